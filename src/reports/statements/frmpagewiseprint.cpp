/*
 * Prints a chosen range of pages of a booking statement again. pagewisePrintFor takes the filters
 * and the statement from an opening statement screen, and load reads the rows into m_rows, which
 * the page count, the range checks and the document then share. Enter leads from the start box to
 * the end box to Print, checking each number on the way, and Print checks the range once more
 * before it builds the document. load must have succeeded before pages are counted or printed.
 */
#include "reports/statements/frmpagewiseprint.h"

#include "reports/statements/frmbookingreport.h"
#include "reports/statements/frmbookingreportbranch.h"

#include "common/controls.h"
#include "common/shellform.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "session/session.h"

#include "reports/engine/reportgridmodel.h"

#include <QKeyEvent>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

namespace {
// Title of the dialog's messages, and the print job's name when the statement has no title.
const QString kReprint = QStringLiteral("Reprint");
// The texts go by position: start below 1, start past the last page, end before start, end past
// the last page.
const print::PageRangeTexts kTexts{QStringLiteral("Page Number Starts from 1"),
                            QStringLiteral("Starting Page Number Cannot Exceed Total No. of Pages"),
                            QStringLiteral("End Page Number Cannot Less than Starting Page Number"),
                            QStringLiteral("End Page Number Cannot Exceed Total No. of Pages")};
}

// The filter and title are copied and the kind is worked out here, so later changes on the opener
// do not alter this reprint.
PagewisePrintWindow::PagewisePrintWindow(QWidget *parent, const StatementFilter &filter,
                                         const screenargs::Statement &statement)
    : QDialog(parent), m_filter(filter), m_kind(statementKind(screenargs::text(statement.mode), statement.branchWise)),
      m_title(statement.title)
{
    setObjectName(QStringLiteral("frmPagewisePrint"));
    setWindowTitle(QStringLiteral("Pagewise Print"));
    common::setBackScreen(this);
    txtStartPageNo = new QLineEdit(this);
    txtStartPageNo->setObjectName(QStringLiteral("txtStartPageNo"));
    txtEndPageNo = new QLineEdit(this);
    txtEndPageNo->setObjectName(QStringLiteral("txtEndPageNo"));
    // Twelve digits fit the 64-bit numbers used by the Enter checks but can exceed an int, which
    // cmdPrint_Click has to allow for.
    for (QLineEdit *box : {txtStartPageNo, txtEndPageNo}) box->setMaxLength(12);
    ui::KeyRouter::install(txtStartPageNo, ui::FieldKind::Digits)->on(Qt::Key_Return, [this] { startPageEnter(); });
    ui::KeyRouter::install(txtEndPageNo, ui::FieldKind::Digits)
        ->on(Qt::Key_Return, [this] { endPageEnter(); })
        ->on(Qt::Key_Up, [this] { txtStartPageNo->setFocus(); });
    cmdPrint = common::makeFormButton(this, QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    cmdCancel = common::makeFormButton(this, QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
    common::layoutShellForm(this, common::makeFormTitle(this, QStringLiteral("Pagewise Print"), 4),
                         {{QStringLiteral("Starting Page No :"), txtStartPageNo},
                          {QStringLiteral("Ending Page No :"), txtEndPageNo}},
                         {cmdPrint, cmdCancel});
    connect(cmdPrint, &QPushButton::clicked, this, &PagewisePrintWindow::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    msgReprint = new QTableView(this);
    msgReprint->setObjectName(QStringLiteral("msgReprint"));
    // load casts the model back to ReportGridModel without a check, so no other model type may be
    // set on this grid.
    msgReprint->setModel(new ReportGridModel(msgReprint));
    common::ReadOnlyGrid(msgReprint);
    msgReprint->hide();
}

// Returns true when there are rows to print. A failed read and an empty result each show their own
// message and return false, so callers need not tell the user again. Each call reads the database
// anew and replaces m_rows.
bool PagewisePrintWindow::load()
{
    try {
        m_rows = run(gcnMain(), statementPrintDefinition(), reprintQuery(m_kind, m_filter));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), kReprint, ui::Icon::Critical, ui::Buttons::Ok, this);
        return false;
    }
    static_cast<ReportGridModel *>(msgReprint->model())->setReport(statementPrintDefinition(), m_rows);
    if (m_rows.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("There is No Record in ") + m_filter.from.toString(QStringLiteral("dd-MMM-yyyy")),
                        kReprint, ui::Icon::Information, ui::Buttons::Ok, this);
        return false;
    }
    return true;
}

// Puts the cursor in the start box however the dialog is shown, also when the caller of
// pagewisePrintFor shows it.
void PagewisePrintWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtStartPageNo->setFocus();
}

// The window comes back loaded but not yet shown; showing it is left to the caller. It is a child
// of the opener, and is deleted here at once when the load fails.
PagewisePrintWindow *pagewisePrintFor(QWidget *opener)
{
    std::optional<StatementFilter> filter;
    const ReportScreen *screen = nullptr;
    // The comma sets filter and screen together, so a filter that is present guarantees a screen
    // to take the statement from. A null opener matches neither cast and ends in nullptr.
    if (const auto *mode = qobject_cast<const BookingReportWindow *>(opener)) filter = mode->filter(), screen = mode;
    else if (const auto *branch = qobject_cast<const BookingReportBranchWindow *>(opener)) filter = branch->filter(), screen = branch;
    if (!filter) return nullptr;
    auto *w = new PagewisePrintWindow(opener, *filter, screen->statement());
    if (w->load()) return w;
    delete w;
    return nullptr;
}

// Blocks in exec until the dialog is closed; true means that it was shown, not that something was
// printed.
bool PagewisePrintWindow::showIfRows()
{
    if (!load()) return false;
    txtStartPageNo->setFocus();
    exec();
    return true;
}

// An empty box is passed over silently. A refused number is cleared for retyping; an accepted one
// fills the end box with the last page, so pressing Enter again takes the rest of the statement.
// With 100 rows at 42 a page there are 3 pages: typing 2 offers 2 to 3.
void PagewisePrintWindow::startPageEnter()
{
    const QString text = txtStartPageNo->text().trimmed();
    if (text.isEmpty()) return;
    const QString refusal = print::startPageRefusal(text.toLongLong(), totalPages(), kTexts);
    if (!refusal.isEmpty()) {
        ui::showMessage(refusal, kReprint, ui::Icon::Information, ui::Buttons::Ok, this);
        txtStartPageNo->clear();
        txtStartPageNo->setFocus();
        return;
    }
    txtEndPageNo->setText(QString::number(totalPages()));
    txtEndPageNo->setFocus();
}

void PagewisePrintWindow::endPageEnter()
{
    if (txtEndPageNo->text().trimmed().isEmpty()) return;
    // The start is read again because it may have been changed since its own Enter; an empty start
    // box counts as 0 here.
    const qint64 s = txtStartPageNo->text().trimmed().toLongLong();
    const qint64 e = txtEndPageNo->text().trimmed().toLongLong();
    const QString refusal = print::endPageRefusal(s, e, totalPages(), kTexts);
    if (!refusal.isEmpty()) {
        ui::showMessage(refusal, kReprint, ui::Icon::Information, ui::Buttons::Ok, this);
        txtEndPageNo->clear();
        txtEndPageNo->setFocus();
        return;
    }
    cmdPrint->setFocus();
}

// Builds the pages from the rows already read, without going back to the database. The range is
// not checked here; cmdPrint_Click does that first.
print::LineDocument PagewisePrintWindow::document(int firstPage, int lastPage) const
{
    const Session &s = session();
    StatementPrint p;
    p.style = ReportStyle::fromSession();
    p.company = s.gstrCompanyName;
    p.workBranchName = s.gstrWorkBranchName;
    p.city = s.gstrCompanyCity;
    p.branchNameAsStored = true;
    const QString dates = QStringLiteral(" From ") + headingDate(m_filter.from) + QStringLiteral(" To ")
                          + headingDate(m_filter.to);
    // A branch-wise statement has a fixed title and a line naming branch and party; the other
    // kinds put the dates after the opener's title.
    if (m_kind == StatementKind::BranchWise) {
        p.titleLine = QStringLiteral("Account Party Statement For ") + dates;
        p.filterLines = {reprintBranchWiseLine(p.style, m_filter.branch, m_filter.party)};
    } else {
        p.titleLine = m_title + dates;
    }
    p.serialWidth = 4;
    p.rows = m_rows;
    // totalPages paginates with this same flow, so the checked page numbers match the printed
    // pages; change both together.
    p.flow = kStatementReprintFlow;
    print::LineDocument doc = statementDocument(p, firstPage, lastPage);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    return doc;
}

void PagewisePrintWindow::cmdPrint_Click()
{
    // The boxes as typed; a range outside the statement is refused as on Enter.
    const int first = txtStartPageNo->text().trimmed().toInt();
    const int last = txtEndPageNo->text().trimmed().toInt();
    // Print can be clicked without Enter in either box, so the range is tested again. toInt gives
    // 0 for empty text and for numbers too large for an int, so both are refused: 99999999999 as
    // the end becomes 0, which lies before a valid start.
    if (first < 1 || last < first || last > totalPages()) {
        ui::showMessage(first < 1 ? QStringLiteral("Page Number Starts from 1")
                                  : QStringLiteral("End Page Number Cannot Exceed Total No. of Pages"),
                        kReprint, ui::Icon::Information, ui::Buttons::Ok, this);
        txtStartPageNo->setFocus();
        return;
    }
    print::printLines(document(first, last), {.printerName = print::currentPrinter(), .paperForm = QStringLiteral("ZVN3"),
                                              .documentName = m_title.isEmpty() ? kReprint : m_title});
}

}  // namespace reports
