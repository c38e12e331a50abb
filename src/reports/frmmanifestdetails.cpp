/*
 * Previews and prints the outstanding statement of the session's work branch, in full or as a
 * range of pages. Preview, Print and both reprint steps get their data from readPrint, which reads
 * it anew each time. A reprint runs in a fixed order: Reprint counts the pages into m_pages and
 * opens the frame, Enter on the start box checks the first page, and Enter on the end box checks
 * the last and enables the page print button. Both checks depend on m_pages, so the count has to
 * come first.
 */
#include "reports/frmmanifestdetails.h"

#include "common/fields.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/pagedwriter.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace reports {

namespace {
const QString kReprint = QStringLiteral("Reprint");
// One set of texts serves both Enter checks and the page print command, so they refuse in the same
// words.
const print::PageRangeTexts kTexts{QStringLiteral("Page Number Starts from 1."), QStringLiteral("Page Number Cannot Exceed Total No. Of Pages."),
                            QStringLiteral("End Page Number Cannot Less than Starting Page Number"),
                            QStringLiteral("End Page Number Cannot Exceed Total No. of Pages")};
}  // namespace

OutstandingWindow::OutstandingWindow(QWidget *parent) : ReportWindow(parent, QStringLiteral("frmManifestDetails"))
{
    setWindowTitle(QStringLiteral("Outgoing Manifest Details print."));
    lblTitle->setObjectName(QStringLiteral("lbltitle"));
    lblTitle->setText(QStringLiteral("Outgoing Manifest Details Report"));
    pickersTakeServerDate = false;
    dtpDate = dtpFromDate;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpToDate->hide();
    cboDestination = makeList(QStringLiteral("cboDestination"));
    msgReportPreview->setObjectName(QStringLiteral("msgOutstanding"));
    cmdPreview->setText(QStringLiteral("P&review"));
    cmdReprint = makeButton(QStringLiteral("&Reprint"), QStringLiteral("cmdRePrint"));
    fraRePrint = new QFrame(this);
    fraRePrint->setObjectName(QStringLiteral("fraRePrint"));
    fraRePrint->setFrameShape(QFrame::Box);
    txtStartNo = new QLineEdit(fraRePrint);
    txtStartNo->setObjectName(QStringLiteral("txtStartNo"));
    txtEndNo = new QLineEdit(fraRePrint);
    txtEndNo->setObjectName(QStringLiteral("txtEndNo"));
    // Five characters keep a page number at 99999 or below, which fits an int when the boxes are
    // converted for printing.
    for (QLineEdit *box : {txtStartNo, txtEndNo}) {
        watch(box, ui::FieldKind::Digits);
        box->setMaxLength(5);
    }
    cmdPagePrint = makeButton(QStringLiteral("Prin&t"), QStringLiteral("cmdPagePrint"));
    cmdCancel = makeButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
    auto *row = new QHBoxLayout(fraRePrint);
    row->addWidget(new QLabel(QStringLiteral("RePrint"), fraRePrint));
    row->addWidget(new QLabel(QStringLiteral("Start Page No."), fraRePrint));
    row->addWidget(txtStartNo);
    row->addWidget(new QLabel(QStringLiteral("End Page No."), fraRePrint));
    row->addWidget(txtEndNo);
    // Adding the two buttons to this row makes them children of the frame, so they appear and
    // vanish with it.
    row->addWidget(cmdPagePrint);
    row->addWidget(cmdCancel);
    layoutScreen({{QStringLiteral("M.F Date"), dtpDate}, {QStringLiteral("Destination"), cboDestination}},
                 {cmdPreview, cmdPrint, cmdReprint, cmdExit});
    // Must follow layoutScreen, which sets up the layout used here. The cast is unchecked and
    // relies on that layout being a box layout; index 3 is the frame's place within it.
    static_cast<QBoxLayout *>(layout())->insertWidget(3, fraRePrint);
    fraRePrint->hide();
    cmdExcel->hide();
    connect(cmdPreview, &QPushButton::clicked, this, &OutstandingWindow::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &OutstandingWindow::cmdPrint_Click);
    connect(cmdReprint, &QPushButton::clicked, this, &OutstandingWindow::cmdReprint_Click);
    connect(cmdPagePrint, &QPushButton::clicked, this, &OutstandingWindow::cmdPagePrint_Click);
    // Cancel only closes the frame. The page count and the typed numbers remain until the next
    // Reprint replaces or clears them.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        fraRePrint->hide();
        cmdExit->setFocus();
    });
}

// Returns nothing only when the read fails. A statement without lines is still returned, so each
// caller makes its own empty check.
std::optional<OutstandingPrint> OutstandingWindow::readPrint()
{
    const Session &s = session();
    const auto statement = attempt([&] { return readOutstanding(gcnMain(), s.gstrWorkBranchCode); });
    if (!statement) return std::nullopt;
    // A missing rate is told but doesn't stop the command; the statement goes on as it was read.
    if (statement->rateMissing)
        ui::showMessage(QStringLiteral("Please Enter The Service Tax Rate in Administration"),
                        QStringLiteral("ServiceTax Rate Error"), ui::Icon::Information, ui::Buttons::Ok, this);
    return OutstandingPrint{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, s.gstrWorkBranchName,
                            s.gstrMonthDb, *statement};
}

void OutstandingWindow::cmdPreview_Click()
{
    const auto p = readPrint();
    if (!p) return;
    if (p->statement.lines.isEmpty()) {
        // Gives the grid the definition with no rows, so an earlier statement doesn't stay on
        // screen beside the message.
        grid()->setReport(outstandingDefinition(), {});
        return tell(QStringLiteral("There is No Transaction in This Month"), msgReportPreview, QStringLiteral("Party Invoice"));
    }
    showGrid(outstandingDefinition(), outstandingGridData(p->statement));
}

void OutstandingWindow::cmdPrint_Click()
{
    const auto p = readPrint();
    if (!p) return;
    if (p->statement.lines.isEmpty())
        return tell(QStringLiteral("There is No Party OutStanding Invoice"), nullptr, QStringLiteral("Party Invoice"));
    printDocument(outstandingDocument(*p), QStringLiteral("ZVN3"), lblTitle->text());
}

void OutstandingWindow::cmdReprint_Click()
{
    const auto p = readPrint();
    if (!p) return;
    // The count is worked out from the number of lines, without building the document.
    m_pages = outstandingPages(int(p->statement.lines.size()));
    // Cleared before the empty check, so numbers from an earlier reprint are gone on either path.
    txtStartNo->clear();
    txtEndNo->clear();
    if (m_pages == 0) return tell(QStringLiteral("No Records Found in this Date"), cmdExit, QStringLiteral("Quimbly "));
    fraRePrint->show();
    // Stays disabled until endEnter accepts a range, which leads the user through both boxes
    // first.
    cmdPagePrint->setEnabled(false);
    txtStartNo->setFocus();
}

// Empty text is ignored and the focus stays. A refused number is cleared and told. An accepted one
// proposes the last page as the end: with 7 pages and a start of 3, the end box gets 7, and a
// further Enter submits 3 to 7.
void OutstandingWindow::startEnter()
{
    const QString text = txtStartNo->text().trimmed();
    if (text.isEmpty()) return;
    const QString refusal = print::startPageRefusal(text.toLongLong(), m_pages, kTexts);
    if (!refusal.isEmpty()) {
        txtStartNo->clear();
        return tell(refusal, txtStartNo, kReprint);
    }
    txtEndNo->setText(QString::number(m_pages));
    txtEndNo->setFocus();
}

void OutstandingWindow::endEnter()
{
    if (txtEndNo->text().trimmed().isEmpty()) return;
    // The start number is read again here, because it may have been edited after startEnter
    // accepted it.
    const QString refusal =
        print::endPageRefusal(txtStartNo->text().trimmed().toLongLong(), txtEndNo->text().trimmed().toLongLong(), m_pages, kTexts);
    if (!refusal.isEmpty()) {
        txtEndNo->clear();
        return tell(refusal, txtEndNo, kReprint);
    }
    cmdPagePrint->setEnabled(true);
    cmdPagePrint->setFocus();
}

void OutstandingWindow::cmdPagePrint_Click()
{
    const int first = txtStartNo->text().trimmed().toInt();
    const int last = txtEndNo->text().trimmed().toInt();
    // The boxes can still be edited once the button is enabled, so the order is tested again.
    // Empty text converts to 0 and is refused by the first test; a start of 5 with an end of 3 is
    // refused by the second.
    if (first < 1 || last < first) return tell(kTexts.startZero, txtStartNo, kReprint);
    const auto p = readPrint();
    if (!p) return;
    printDocument(outstandingRangeDocument(*p, first, last), QStringLiteral("ZVN3"), lblTitle->text());
}

bool OutstandingWindow::onEnter(QWidget *control)
{
    if (control == dtpDate) {
        try {
            QStringList places;
            QSqlQuery q = db::exec(gcnMain(), QStringLiteral("SELECT DISTINCT Destination FROM Manifest WHERE ManifestDate = ?"),
                                   {dtpDate->date()});
            while (q.next()) places << q.value(0).toString();
            // The list is replaced only when the day has destinations; otherwise the entries and
            // the focus stay as they were.
            if (!places.isEmpty()) {
                cboDestination->clear();
                cboDestination->addItems(places);
                cboDestination->setFocus();
            }
        } catch (const db::DbError &e) {
            tell(e.message(), dtpDate);
        }
    } else if (control == cboDestination) {
        cmdPreview->setFocus();
    } else if (control == msgReportPreview) {
        // Enter moves from the grid to Print, which makes preview and then print possible from the
        // keyboard alone.
        cmdPrint->setFocus();
    } else if (control == txtStartNo) {
        startEnter();
    } else if (control == txtEndNo) {
        endEnter();
    } else {
        return false;
    }
    return true;
}

bool OutstandingWindow::onEscape(QWidget *control)
{
    // Escape on the date is consumed with no action, so the base's handling isn't reached from
    // there.
    if (control == dtpDate) return true;
    if (control == msgReportPreview) {
        msgReportPreview->hide();
        return true;
    }
    return ReportWindow::onEscape(control);
}

}  // namespace reports
