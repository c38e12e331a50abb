/*
 * Shows, prints and reprints the account-party statement for a date range, one branch and one
 * party. Enter leads from the dates to the branch list, then to the party list filled for that
 * branch, then to Preview. Preview and Print each read for themselves through the same branch-wise
 * query, with filter() fixing the mode; Reprint passes that filter to the page-wise window. Blank
 * lists are not refused here.
 */
#include "reports/frmbookingreportbranch.h"

#include "common/fields.h"
#include "common/message.h"
#include "reports/frmpagewiseprint.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace reports {

BookingReportBranchWindow::BookingReportBranchWindow(const screenargs::Statement &statement, QWidget *parent)
    : ReportWindow(parent, QStringLiteral("frmBookingReportBranch"))
{
    m_statement = statement;
    // The default goes into m_statement and not just the label, so the printed heading, the job
    // name and the reprint carry it too.
    if (m_statement.title.isEmpty()) m_statement.title = QStringLiteral("A/C. Party Statement -BranchWise");
    cboBranchName = makeList(QStringLiteral("cboBranchName"));
    cboPartyCode = makeList(QStringLiteral("cboPartyCode"));
    layoutScreen({{QStringLiteral("From BK Date"), dtpFromDate},
                  {QStringLiteral("To BK Date"), dtpToDate},
                  {QStringLiteral("Branch Code:"), cboBranchName},
                  {QStringLiteral("Party Code"), cboPartyCode}},
                 {cmdPreview, cmdPrint, cmdReprint, cmdExit});
    cmdExcel->hide();
    lblTitle->setText(m_statement.title);
    // The day comes from this computer's clock and is fitted to the session's month. Both pickers
    // get it, so the range opens as a single day.
    const QDate today = common::pickerDateForMonth(QDate::currentDate(), session().gstrMonthDb);
    dtpFromDate->setDate(today);
    dtpToDate->setDate(today);
    connect(cmdPreview, &QPushButton::clicked, this, &BookingReportBranchWindow::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &BookingReportBranchWindow::cmdPrint_Click);
    connect(cmdReprint, &QPushButton::clicked, this, &BookingReportBranchWindow::cmdReprint_Click);
}

StatementFilter BookingReportBranchWindow::filter() const
{
    StatementFilter f = baseFilter();
    // Set after baseFilter(), so this mode holds whatever the base filter carried.
    f.mode = kAcctParty;
    // The current text is read, not the index, so a typed value counts as well as a picked one.
    f.branch = cboBranchName->currentText().trimmed();
    f.party = cboPartyCode->currentText().trimmed();
    return f;
}

bool BookingReportBranchWindow::onEnter(QWidget *control)
{
    if (control == dtpFromDate) {
        moveFromDateIntoMonth();
        dtpToDate->setFocus();
    } else if (control == dtpToDate) {
        // True means the step ends here with the key dealt with, before the branch list is read.
        if (fixToDateOrder(true)) return true;
        // The result is not tested: the focus moves on to the branch even when the list comes back
        // empty.
        fillList(cboBranchName, StatementList::BranchWiseBranch, filter(), !session().gblnHeadOffice);
        cboBranchName->setFocus();
    } else if (control == cboBranchName) {
        fillList(cboPartyCode, StatementList::Party, filter());
        // Undoes any selection left by the fill, so a party enters the filter only when the user
        // picks or types one. Enter straight away leads to Preview with a blank party.
        cboPartyCode->setCurrentIndex(-1);
        cboPartyCode->setEditText(QString());
        cboPartyCode->setFocus();
    } else if (control == cboPartyCode) {
        cmdPreview->setFocus();
    } else {
        return false;
    }
    return true;
}

bool BookingReportBranchWindow::onEscape(QWidget *control)
{
    // Esc on the second date closes the window; other controls keep the base window's rule.
    if (control == dtpToDate) {
        close();
        return true;
    }
    return ReportWindow::onEscape(control);
}

void BookingReportBranchWindow::cmdPreview_Click()
{
    const ReportDefinition def = branchWiseStatementDefinition();
    const auto data = runReport(def, branchWiseStatementQuery(filter()));
    // No result ends the step quietly, while an empty one is told with the first date: for 5 March
    // 2024 the text ends in "05-Mar-2024."
    if (!data) return;
    if (data->rows.isEmpty()) {
        ui::showMessage(QStringLiteral("There is No Records in  ")
                            + dtpFromDate->date().toString(QStringLiteral("dd-MMM-yyyy")) + QLatin1Char('.'),
                        QStringLiteral("Report Preview"), ui::Icon::Information, ui::Buttons::Ok, this);
        dtpFromDate->setFocus();
        return;
    }
    showGrid(def, *data);
}

void BookingReportBranchWindow::cmdPrint_Click()
{
    if (printRefusedInBranch()) return;
    // Taken once, so the rows, the heading dates and the filter line all describe the same choice,
    // even though the controls are read at no other point of the print.
    const StatementFilter f = filter();
    const auto data = runReport(statementPrintDefinition(), branchWiseStatementQuery(f));
    if (!data) return;
    if (data->rows.isEmpty()) {
        ui::showMessage(QStringLiteral("There is no Record in ") + f.from.toString(QStringLiteral("dd-MMM-yyyy")),
                        QStringLiteral("Print"), ui::Icon::Information, ui::Buttons::Ok, this);
        dtpFromDate->setFocus();
        return;
    }
    StatementPrint p = statementPrintBase();
    p.titleLine = m_statement.title + QStringLiteral(" From ") + headingDate(f.from) + QStringLiteral(" To ")
                  + headingDate(f.to);
    p.filterLines = {branchWiseFilterLine(p.style, f.branch, f.party)};
    // These three settings go on top of statementPrintBase() and belong to the branch-wise layout;
    // the other statement window leaves them at their base values.
    p.serialWidth = 4;
    p.nullAmount = QStringLiteral("0.00");
    p.branchWiseTotal = true;
    p.rows = *data;
    p.printedAt = serverDateTimeText();
    printDocument(statementDocument(p), QStringLiteral("ZVN3"), m_statement.title);
}

void BookingReportBranchWindow::cmdReprint_Click()
{
    if (printRefusedInBranch()) return;
    // Lives until this method returns. The filter is passed as it stands now, with the
    // account-party mode already in it, and the dates are not checked here first.
    PagewisePrintWindow reprint(this, filter(), m_statement);
    reprint.showIfRows();
    dtpFromDate->setFocus();
}

}  // namespace reports
