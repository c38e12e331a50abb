/*
 * Shows and prints a day's collection in two forms, by mode or branch-wise, and shows the
 * consignment book stock in a frame of its own. Both print buttons first run their view, which
 * sets m_noCollection, and go on to the staff-name step only if there was something to show. The
 * shared submit handler then looks at m_branchWisePrint to decide which document to build. The
 * stock ranges read by cmdStock_Click are kept in m_stock, because the statement prints them as
 * well.
 */
#include "reports/frmcollectionstatus.h"

#include "common/fields.h"
#include "common/gridexport.h"
#include "common/message.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {


CollectionStatusWindow::CollectionStatusWindow(QWidget *parent)
    : ReportWindow(parent, QStringLiteral("frmCollectionStatus"))
{
    setWindowTitle(QStringLiteral("Zavonex - Collection Status"));
    lblTitle->setObjectName(QStringLiteral("lblCaption"));
    lblTitle->setText(QStringLiteral("Collection Report"));
    // The base window's controls are reused under this screen's names, so dtpCollectionDate and
    // dtpFromDate are one widget.
    dtpCollectionDate = dtpFromDate;
    dtpCollectionDate->setObjectName(QStringLiteral("dtpCollectionDate"));
    dtpCollectionDate->setDate(common::pickerDateForMonth(QDate::currentDate(), session().gstrMonthDb));
    dtpToDate->hide();
    cboBranch = makeList(QStringLiteral("cboBranch"));
    cmdView = cmdPreview;
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setText(QStringLiteral("&View"));
    cmdDetailView = makeButton(QStringLiteral("D&et.View"), QStringLiteral("cmdDetailView"));
    cmdDetailPrint = makeButton(QStringLiteral("&Det.Print"), QStringLiteral("cmdDetailPrint"));
    cmdStock = makeButton(QStringLiteral("Con Book &Stock"), QStringLiteral("cmdStock"));
    cmdCalculator = makeButton(QStringLiteral("&Calculator"), QStringLiteral("cmdCalculator"));
    msgReportPreview->setObjectName(QStringLiteral("msgView"));

    fraStock = new QFrame(this);
    fraStock->setObjectName(QStringLiteral("fraStock"));
    fraStock->setFrameShape(QFrame::Box);
    // The stock has its own model, so opening it does not replace the report in the main grid.
    m_stockModel = new ReportGridModel(this);
    msgGrid = new QTableView(fraStock);
    msgGrid->setObjectName(QStringLiteral("msgGrid"));
    msgGrid->setModel(m_stockModel);
    msgGrid->verticalHeader()->hide();
    msgGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    watch(msgGrid);
    cmdStockExcel = new QPushButton(QStringLiteral("Excel"), fraStock);
    // The object name is cmdExcel but the member is cmdStockExcel. The cmdExcel member belongs to
    // the base window and is hidden below, and cmdExcel_Click here serves the stock frame.
    cmdStockExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdCancel = new QPushButton(QStringLiteral("C&ancel"), fraStock);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *stockLayout = new QVBoxLayout(fraStock);
    stockLayout->addWidget(msgGrid, 1);
    auto *stockButtons = new QHBoxLayout;
    stockButtons->addStretch();
    stockButtons->addWidget(cmdStockExcel);
    stockButtons->addWidget(cmdCancel);
    stockLayout->addLayout(stockButtons);

    QWidget *runs = addRunLabels(QStringLiteral("Start No :"), QStringLiteral("End No :"));
    layoutScreen({{QStringLiteral("Date"), dtpCollectionDate}, {QStringLiteral("Booked Branch"), cboBranch},
                  {QStringLiteral("Invoice Runs"), runs}},
                 {cmdView, cmdPrint, cmdDetailView, cmdDetailPrint, cmdStock, cmdCalculator, cmdExit});
    // Needs the layout that must exist by now, so it stays after layoutScreen. The cast is
    // unchecked and holds only while the window's top layout is a box layout.
    static_cast<QBoxLayout *>(layout())->addWidget(fraStock, 1);
    addStaffNameStep(dtpCollectionDate, false, 20);
    fraStock->hide();
    cmdExcel->hide();
    connect(cmdView, &QPushButton::clicked, this, &CollectionStatusWindow::cmdView_Click);
    connect(cmdDetailView, &QPushButton::clicked, this, &CollectionStatusWindow::cmdDetailView_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &CollectionStatusWindow::cmdPrint_Click);
    connect(cmdDetailPrint, &QPushButton::clicked, this, &CollectionStatusWindow::cmdDetailPrint_Click);
    connect(cmdStock, &QPushButton::clicked, this, &CollectionStatusWindow::cmdStock_Click);
    connect(cmdStockExcel, &QPushButton::clicked, this, &CollectionStatusWindow::cmdExcel_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Closing the frame only hides it; m_stock and the stock grid keep their contents.
        fraStock->hide();
        cmdView->setFocus();
    });
    connect(cmdCalculator, &QPushButton::clicked, this, [this] { startCalculator(); });
    connect(cmdSubmit, &QPushButton::clicked, this, &CollectionStatusWindow::cmdSubmit_Click);
}

CollectionFilter CollectionStatusWindow::filter() const { return {dtpCollectionDate->date(), trimmed(cboBranch)}; }

// A failed read leaves the list as it was. An empty result clears it and keeps the focus where it
// is, as there is nothing to choose.
void CollectionStatusWindow::FillBranchList()
{
    QStringList branches;
    if (!succeeded([&] { branches = collectionBranches(gcnMain(), dtpCollectionDate->date()); })) return;
    cboBranch->clear();
    cboBranch->addItems(branches);
    // Undoes Qt's selection of the first added item, so that a blank branch goes into the filter
    // unless the user picks one.
    cboBranch->setCurrentIndex(-1);
    cboBranch->setEditText(QString());
    if (!branches.isEmpty()) cboBranch->setFocus();
}

bool CollectionStatusWindow::onEnter(QWidget *control)
{
    if (control == dtpCollectionDate) {
        // A head-office date is moved into the session's month and the list is filled in the same
        // key press, with no second Enter.
        if (session().gblnHeadOffice)
            dtpCollectionDate->setDate(common::pickerDateForMonth(dtpCollectionDate->date(), session().gstrMonthDb));
        FillBranchList();
    } else if (control == cboBranch) {
        cmdView->setFocus();
    } else {
        return false;
    }
    return true;
}

bool CollectionStatusWindow::onEscape(QWidget *control)
{
    if (control == dtpCollectionDate) {
        close();
        return true;
    }
    if (control == msgReportPreview) {
        hideView();
        dtpCollectionDate->setFocus();
        return true;
    }
    if (control == msgGrid) {
        // Escape in the stock grid goes to the Cancel button and leaves the frame open; pressing
        // that button closes it.
        cmdCancel->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

// The run labels describe the report in the grid, so they are blanked along with it.
void CollectionStatusWindow::hideView()
{
    msgReportPreview->hide();
    showRuns({});
}

void CollectionStatusWindow::tellNoCollection()
{
    hideView();
    // Remembered for the print handlers, which call a view handler and have no return value to
    // test.
    m_noCollection = true;
    ui::showMessage(QStringLiteral("There is No Collection in ") + dtpCollectionDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
                    QStringLiteral("Colletion View"), ui::Icon::Information, ui::Buttons::Ok, this);
    dtpCollectionDate->setFocus();
}

void CollectionStatusWindow::cmdView_Click()
{
    CollectionStatus s;
    if (!succeeded([&] { s = readCollectionStatus(gcnMain(), filter()); })) return;
    if (s.modes.isEmpty()) return tellNoCollection();
    // Cleared only once there are modes to show, which is what lets cmdPrint_Click go on to the
    // staff name.
    m_noCollection = false;
    showRuns(s.runs);
    ReportData data;
    data.rows = collectionStatusRows(s);
    showGrid(collectionStatusDefinition(), data);
}

void CollectionStatusWindow::cmdDetailView_Click()
{
    BranchDetail d;
    if (!succeeded([&] { d = readBranchDetail(gcnMain(), filter(), session().gstrBranchCode); })) return;
    // Bookings in either group are enough for a report; only when both are empty is the day told
    // as having no collection.
    if (d.own.isEmpty() && d.others.isEmpty()) return tellNoCollection();
    m_noCollection = false;
    showRuns(d.runs);
    ReportData data;
    data.rows = branchDetailRows(d);
    showGrid(branchDetailDefinition(), data);
}

// Fills the stock frame for the chosen branch; the date plays no part in this read. cmdPrint_Click
// calls it too, for the sake of m_stock.
void CollectionStatusWindow::cmdStock_Click()
{
    fraStock->show();
    if (!succeeded([&] { m_stock = readBookStock(gcnMain(), trimmed(cboBranch)); })) return;
    ReportData data;
    data.rows = bookStockRows(m_stock.ranges);
    m_stockModel->setReport(bookStockDefinition(), data);
    const ReportDefinition def = bookStockDefinition();
    // Widths are given in twips, 1440 to the inch. At 96 dots per inch a column of 720 twips
    // becomes 720 * 96 / 1440 = 48 pixels.
    for (int c = 0; c < def.columns.size(); ++c) msgGrid->setColumnWidth(c, def.columns[c].twips * logicalDpiX() / 1440);
    if (!m_stock.anySeries) {
        ui::showMessage(QStringLiteral("There is No Records"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        return;
    }
    // Export is open only to a session whose branch code is MO.
    cmdStockExcel->setEnabled(session().gstrBranchCode == QLatin1String("MO"));
}

// Exports what the stock model holds at the moment, without a new read. The date and branch in the
// subtitle come from the controls; a blank branch is left out.
void CollectionStatusWindow::cmdExcel_Click()
{
    const QDate day = dtpCollectionDate->date();
    QString subtitle = QStringLiteral("Booking Date ") + day.toString(QStringLiteral("dd-MMM-yyyy"));
    if (!trimmed(cboBranch).isEmpty()) subtitle += QStringLiteral(" Branch:-") + trimmed(cboBranch);
    common::ExportGridToExcel(QStringLiteral("Consignment_stock_Rpt") + day.toString(QStringLiteral("dd-MM-yy")), m_stockModel,
                              QStringLiteral("Consignment Stock Report"), subtitle);
}

void CollectionStatusWindow::cmdPrint_Click()
{
    m_branchWisePrint = false;
    cmdView_Click();
    // Run for its data: the statement prints m_stock.ranges. It also opens the stock frame, which
    // is why the next line hides it again.
    cmdStock_Click();
    fraStock->hide();
    // The view has already told the user, so the print just ends at the Exit button.
    if (m_noCollection) {
        msgReportPreview->hide();
        cmdExit->setFocus();
        return;
    }
    openStaffNameStep();
}

void CollectionStatusWindow::cmdDetailPrint_Click()
{
    cmdDetailView_Click();
    if (m_noCollection) {
        msgReportPreview->hide();
        cmdExit->setFocus();
        return;
    }
    // Set after the check, just before the step whose submit handler reads it; cmdPrint_Click sets
    // the opposite value.
    m_branchWisePrint = true;
    openStaffNameStep();
}

// Gathers what both documents share. printedAt is left out because it needs the server, whereas
// stockDay is the workstation's current day.
CollectionPrint CollectionStatusWindow::printBase() const
{
    const Session &s = session();
    CollectionPrint p;
    p.style = ReportStyle::fromSession();
    p.company = s.gstrCompanyName;
    p.city = s.gstrCompanyCity;
    p.workBranchName = s.gstrWorkBranchName;
    p.filter = filter();
    p.staff = txtStaffName->text().trimmed();
    p.stockDay = QDate::currentDate();
    return p;
}

void CollectionStatusWindow::cmdSubmit_Click()
{
    fraStaffName->hide();
    CollectionPrint p = printBase();
    print::LineDocument doc;
    // All the reads stand inside one guarded call, so a failure in any of them leaves nothing
    // half-built to print.
    const bool read = succeeded([&] {
        if (m_branchWisePrint) {
            doc = branchCollectionDocument(p, readBranchDetail(gcnMain(), p.filter, session().gstrBranchCode));
        } else {
            p.printedAt = serverDateTimeText();
            // Collection figures are read afresh here, but the stock ranges are the ones
            // cmdPrint_Click loaded.
            doc = collectionStatementDocument(p, readCollectionStatus(gcnMain(), p.filter), m_stock.ranges);
        }
    });
    if (!read) return;
    printDocument(doc, QStringLiteral("ZVN3"), lblTitle->text());
    cmdExit->setFocus();
}

}  // namespace reports
