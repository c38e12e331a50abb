/*
 * Runs one screen in two kinds, collection per user or per machine, as a grid or a printed sheet.
 * The kind is fixed at construction and selects the captions, the list's source, the query, the
 * row layout and the document. Enter on the date fills the list and Enter on the list moves to
 * View. View and Print both start from read(), which returns a report only when it has at least
 * one block. The number-run labels belong to the grid on show, so the two are cleared together.
 */
#include "reports/frmcollectionblocks.h"

#include "reports/collectionstatus.h"

#include "common/fields.h"
#include "common/message.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace reports {

CollectionBlocksWindow::CollectionBlocksWindow(Kind kind, const screenargs::Report &report, QWidget *parent)
    : ReportWindow(parent, kind == Kind::User ? QStringLiteral("frmUserCollection") : QStringLiteral("frmSystemWiseCollectionReport")),
      m_kind(kind), m_report(report)
{
    const bool user = kind == Kind::User;
    // The default depends on the kind and applies only when the caller gave no title. The result
    // is also the print job's name.
    if (m_report.title.isEmpty())
        m_report.title = user ? QStringLiteral("Overall User Collection Report") : QStringLiteral("Overall System Wise Collection");
    setWindowTitle(user ? QStringLiteral("User-Wise Collection Report") : QStringLiteral("System wise collection"));
    lblTitle->setObjectName(QStringLiteral("lblCaption"));
    lblTitle->setText(m_report.title);
    pickersTakeServerDate = false;
    // The base window's first date picker becomes the only date here; its second one is hidden
    // below.
    dtpCollectionDate = dtpFromDate;
    dtpCollectionDate->setObjectName(QStringLiteral("dtpCollectionDate"));
    dtpCollectionDate->setDate(common::pickerDateForMonth(QDate::currentDate(), session().gstrMonthDb));
    dtpToDate->hide();
    cboList = makeList(user ? QStringLiteral("cboBranch") : QStringLiteral("cboSystem"));
    cmdView = cmdPreview;
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setText(QStringLiteral("&View"));
    cmdCalculator = makeButton(QStringLiteral("&Calculator"), QStringLiteral("cmdCalculator"));
    msgReportPreview->setObjectName(QStringLiteral("msgUserCollection"));
    // Creates the labels for the starting and ending invoice numbers; showRuns fills or blanks
    // them later.
    QWidget *runs = addRunLabels(QStringLiteral("Invoice Starting No:"), QStringLiteral("Invoice Ending No:"));
    layoutScreen({{QStringLiteral("Report Date :"), dtpCollectionDate},
                  {user ? QStringLiteral("Booked Branch") : QStringLiteral("System Name"), cboList},
                  {QString(), runs}},
                 {cmdView, cmdPrint, cmdCalculator, cmdExit});
    cmdExcel->hide();
    connect(cmdView, &QPushButton::clicked, this, &CollectionBlocksWindow::cmdView_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &CollectionBlocksWindow::cmdPrint_Click);
    connect(cmdCalculator, &QPushButton::clicked, this, [this] { startCalculator(); });
}

// Values are read before the list is changed, so a failed read leaves the previous entries in
// place.
void CollectionBlocksWindow::FillList()
{
    const auto read = attempt([&] {
        return m_kind == Kind::User ? collectionBranches(gcnMain(), dtpCollectionDate->date())
                                    : systemCollectionMachines(gcnMain(), dtpCollectionDate->date());
    });
    if (!read) return;
    const QStringList &values = *read;
    // The machine kind stops here before the list is cleared. The user kind has no message: an
    // empty result simply empties the list.
    if (m_kind == Kind::System && values.isEmpty()) return tell(QStringLiteral("There is No Details"), dtpCollectionDate);
    cboList->clear();
    cboList->addItems(values);
    cboList->setCurrentIndex(-1);
    // With no index and no text, the filter gets an empty name until the user picks or types one.
    cboList->setEditText(QString());
    if (m_kind == Kind::System) cboList->setFocus();
}

bool CollectionBlocksWindow::onEnter(QWidget *control)
{
    if (control == dtpCollectionDate) {
        const QDate shown = dtpCollectionDate->date();
        if (session().gblnHeadOffice) {
            const QDate inMonth = common::pickerDateForMonth(shown, session().gstrMonthDb);
            if (inMonth != shown) {
                dtpCollectionDate->setDate(inMonth);
                // The date had to be moved into the session's month. Enter ends here so that the
                // new date can be seen, and the list waits for the next Enter.
                return true;
            }
        }
        FillList();
    } else if (control == cboList) {
        cmdView->setFocus();
    } else {
        return false;
    }
    return true;
}

bool CollectionBlocksWindow::onEscape(QWidget *control)
{
    if (control == dtpCollectionDate) {
        close();
        return true;
    }
    if (control == msgReportPreview) {
        clearView();
        dtpCollectionDate->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

// Passing an empty value to showRuns blanks the labels, so no invoice numbers stay behind from a
// grid that is no longer visible.
void CollectionBlocksWindow::clearView()
{
    msgReportPreview->hide();
    showRuns({});
}

std::optional<BlockReport> CollectionBlocksWindow::read()
{
    BlockReport r;
    try {
        const Session &s = session();
        // The user filter takes an individual flag, hence the negated overall(), and the login
        // user. The machine filter needs just the day and the name.
        r = m_kind == Kind::User
            ? readUserCollection(gcnMain(), {dtpCollectionDate->date(), trimmed(cboList),
                                             !overall(), s.gstrLoginUser})
            : readSystemCollection(gcnMain(), {dtpCollectionDate->date(), trimmed(cboList)});
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), session().gstrCompanyName, ui::Icon::Critical, ui::Buttons::Ok, this);
        return std::nullopt;
    }
    if (r.blocks.isEmpty()) {
        // An earlier grid would otherwise stay on screen under a date that has no records.
        clearView();
        tell(QStringLiteral("There is No Record in ") + dtpCollectionDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
             dtpCollectionDate, QStringLiteral("User Collection Report"));
        return std::nullopt;
    }
    return r;
}

void CollectionBlocksWindow::cmdView_Click()
{
    const auto r = read();
    if (!r) return;
    showRuns(r->runs);
    ReportData data;
    const bool user = m_kind == Kind::User;
    // Only the user rows depend on the scope; machine rows are built from the report alone.
    if (user) data.rows = userCollectionRows(*r, overall());
    else data = systemCollectionRows(*r);
    showGrid(user ? userCollectionDefinition() : systemCollectionDefinition(), data);
}

void CollectionBlocksWindow::cmdPrint_Click()
{
    // This result is what gets printed. Reading first also means that an empty day is told once,
    // since the view is not refreshed after a failure here; cmdView_Click then reads for the grid
    // on its own.
    const auto r = read();
    if (!r) return;
    cmdView_Click();
    const Session &s = session();
    BlockPrint p{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrBranchName, s.gstrCompanyCity, dtpCollectionDate->date(),
                 overall(), {}};
    // Only the machine sheet is given a printing time. The user sheet leaves printedAt empty and
    // so needs no further call to the server.
    if (m_kind == Kind::System) {
        const auto printedAt = attempt([&] { return serverDateTimeText(); }, s.gstrCompanyName);
        // If the server's time can't be read, the print is dropped, though the grid is already
        // showing.
        if (!printedAt) return;
        p.printedAt = *printedAt;
    }
    printDocument(m_kind == Kind::User ? userCollectionDocument(p, *r) : systemCollectionDocument(p, *r), QStringLiteral("ZVN3"),
                  m_report.title);
    cmdExit->setFocus();
}

}  // namespace reports
