/*
 * Shows or prints the bills cancelled on one day, for a chosen branch and either all users or the
 * login user. Enter leads from the date, which fills the branch list, to the branch and then to
 * View. View and the staff-name submit both pass through branchChosen and readRows, so each reads
 * its own rows with the filter of that moment. Print itself only opens the staff-name step; the
 * document is built and sent when that step is submitted.
 */
#include "reports/frmcancelreport.h"

#include "common/fields.h"
#include "common/message.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace reports {

CancelReportWindow::CancelReportWindow(const screenargs::Report &report, QWidget *parent)
    : ReportWindow(parent, QStringLiteral("frmCancelReport")), m_report(report)
{
    // A title from the caller wins. The stored title serves both as the heading and as the name
    // given to the print job, so it must not stay empty.
    if (m_report.title.isEmpty()) m_report.title = QStringLiteral("Invoice Bill - Cancel Report");
    setWindowTitle(QStringLiteral("Invoice Bill - Cancel Report"));
    lblTitle->setObjectName(QStringLiteral("lblCaption"));
    lblTitle->setText(m_report.title);
    pickersTakeServerDate = false;
    // dtpDate and cmdView are second names for controls the base window already owns, not new
    // widgets. A change to one shows through the other pointer too.
    dtpDate = dtpFromDate;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDate(common::pickerDateForMonth(QDate::currentDate(), session().gstrMonthDb));
    dtpToDate->hide();
    cboBranch = makeList(QStringLiteral("cboBranch"));
    cboBranch->setEditable(false);
    cmdView = cmdPreview;
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setText(QStringLiteral("&View"));
    msgReportPreview->setObjectName(QStringLiteral("msgCancelReport"));

    layoutScreen({{QStringLiteral("Bk Date"), dtpDate}, {QStringLiteral("Branch"), cboBranch}}, {cmdView, cmdPrint, cmdExit});
    addStaffNameStep(dtpDate, true, 25);
    cmdReprint->hide();
    cmdExcel->hide();
    connect(cmdView, &QPushButton::clicked, this, &CancelReportWindow::cmdView_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &CancelReportWindow::cmdPrint_Click);
    connect(cmdSubmit, &QPushButton::clicked, this, &CancelReportWindow::cmdSubmit_Click);
}

CancelFilter CancelReportWindow::filter() const
{
    const Session &s = session();
    // The four values are matched by position: day, individual flag, login user, branch. The user
    // is filled in for either scope, and the flag tells the two apart.
    return {dtpDate->date(), m_report.scope == screenargs::Scope::Individual, s.gstrLoginUser, trimmed(cboBranch)};
}

// Reads the codes before touching the list. A failed read leaves the old entries standing, while
// an empty result clears them and sends the user back to the date.
void CancelReportWindow::FillBranchList()
{
    const Session &s = session();
    std::optional<ReportData> codes;
    ReportDefinition list;
    list.columns = {{{}, 0, Align::Left, Format::Text, QStringLiteral("v"), {}, false}};
    // Head office passes an empty branch code; a branch login passes its own.
    codes = runReport(list, cancelBranchQuery(dtpDate->date(), s.gblnHeadOffice ? QString() : s.gstrBranchCode));
    if (!codes) return;
    cboBranch->clear();
    if (codes->rows.isEmpty()) return tell(QStringLiteral("There is No Branch Details"), dtpDate);
    for (const QVariantList &r : codes->rows) cboBranch->addItem(r.value(0).toString());
    // Qt selects the first item added to an empty combo box. Resetting to -1 makes the branch a
    // deliberate choice, which branchChosen relies on.
    cboBranch->setCurrentIndex(-1);
    cboBranch->setFocus();
}

// Head office may go on with no branch, which then reaches the filter as an empty string.
bool CancelReportWindow::branchChosen()
{
    if (session().gblnHeadOffice || !trimmed(cboBranch).isEmpty()) return true;
    tell(QStringLiteral("Select Branch Code"), cboBranch);
    return false;
}

bool CancelReportWindow::onEnter(QWidget *control)
{
    if (control == dtpDate) {
        const QDate shown = dtpDate->date();
        if (session().gblnHeadOffice) {
            const QDate inMonth = common::pickerDateForMonth(shown, session().gstrMonthDb);
            if (inMonth != shown) {
                dtpDate->setDate(inMonth);
                // The key counts as handled, but the list is not filled yet: the user first sees
                // the corrected date and presses Enter again to go on.
                return true;
            }
        }
        FillBranchList();
    } else if (control == cboBranch) {
        // Without a branch the key is still handled, because branchChosen has already told the
        // user.
        if (branchChosen()) cmdView->setFocus();
    } else {
        return false;
    }
    return true;
}

bool CancelReportWindow::onEscape(QWidget *control)
{
    if (control == dtpDate) {
        close();
        return true;
    }
    if (control == msgReportPreview) {
        msgReportPreview->hide();
        dtpDate->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

// A returned value holds at least one row. Both a failed read and a day without cancellations give
// an empty optional, so callers need only one test.
std::optional<ReportData> CancelReportWindow::readRows()
{
    auto data = runReport(cancelDefinition(), cancelQuery(filter()));
    if (data && data->rows.isEmpty()) {
        tell(QStringLiteral("There is No Cancel Entries in ") + dtpDate->date().toString(QStringLiteral("dd-MMM-yyyy")), dtpDate,
             QStringLiteral("Bill Cancel Report"));
        return std::nullopt;
    }
    return data;
}

void CancelReportWindow::cmdView_Click()
{
    if (!branchChosen()) return;
    if (const auto data = readRows()) showGrid(cancelDefinition(), *data);
}

void CancelReportWindow::cmdPrint_Click()
{
    openStaffNameStep();
}

void CancelReportWindow::cmdSubmit_Click()
{
    // Hidden before the checks, so the staff-name frame is gone on the early returns as well.
    fraStaffName->hide();
    if (!branchChosen()) return;
    const auto data = readRows();
    if (!data) return;
    const Session &s = session();
    // The empty braces hold the place of printedAt, which is set from the server below.
    CancelPrint p{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, filter(), txtStaffName->text().trimmed(), {},
                  *data};
    // On a laser printer wide and normal text get the same size, 9.
    if (p.style.laser) p.style.wide.size = p.style.normal.size = 9;
    try {
        p.printedAt = serverDateTimeText();
    } catch (const db::DbError &e) {
        // Without the server's time nothing is printed.
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    printDocument(cancelDocument(p), QStringLiteral("ZVN3"), m_report.title);
    cmdExit->setFocus();
}

}  // namespace reports
