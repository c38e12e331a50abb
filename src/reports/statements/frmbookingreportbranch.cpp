/*
 * Declares the branch-by-branch account-party statement on top of statementDeclaration. The shared
 * part gives the dates, the reads, the print and Reprint; this code fixes the mode, adds a branch
 * and a party list, and changes some date and print settings. One function, branchWiseFilter,
 * reads the controls for the lists, the reads and filter().
 */
#include "reports/statements/frmbookingreportbranch.h"

#include <QComboBox>

namespace reports {

namespace {
// Overwrites the mode that statementFilterOf took from the menu's argument, so this screen stays
// an account-party statement whatever mode it was opened with.
StatementFilter branchWiseFilter(const FilterValues &v, const screenargs::Statement &statement)
{
    StatementFilter f = statementFilterOf(v, statement);
    f.mode = kAcctParty;
    f.branch = v.text(QStringLiteral("cboBranchName"));
    f.party = v.text(QStringLiteral("cboPartyCode"));
    return f;
}

Filter branchWiseList(const QString &name, const QString &caption, StatementList which, const screenargs::Statement &statement)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    f.editable = true;
    f.nothingFound = NothingFound::GoesOn;  // nothing found keeps the list untold; Enter still moves on to it
    f.fill = [which, statement](QSqlDatabase cn, const FilterValues &v) {
        return statementListValues(cn, which, branchWiseFilter(v, statement));
    };
    return f;
}
}  // namespace

ReportDeclaration bookingReportBranchDeclaration(screenargs::Statement statement)
{
    // The title has to be settled before statementDeclaration, which copies it into the
    // declaration's title, the document name and the print's title line. The argument is taken by
    // value, so the default does not reach the caller's statement.
    if (statement.title.isEmpty()) statement.title = QStringLiteral("A/C. Party Statement -BranchWise");
    // reprintChecksDates is not given and stays false, so Reprint here skips the datesOpen check
    // that the mode statement makes.
    ReportDeclaration d = statementDeclaration({QStringLiteral("frmBookingReportBranch"), statement, branchWiseFilter,
                                                branchWiseStatementQuery, branchWiseStatementDefinition(),
                                                [](StatementPrint &p, const StatementFilter &f) {
                                                    p.filterLines = {branchWiseFilterLine(p.style, f.branch, f.party)};
                                                    p.serialWidth = 4;
                                                    p.nullAmount = QStringLiteral("0.00");
                                                    p.branchWiseTotal = true;
                                                }});
    d.openDate = OpenDate::MonthDay;
    // Index 1 is the To date made by statementDeclaration. This replaces the OwnDay fix set there,
    // and the label name below replaces lblToDate.
    d.filters[1].dates.orderFix = OrderFix::FromDay;
    d.filters[1].escape = Escape::Close;
    d.filters[1].labelName = QStringLiteral("Label2");
    Filter branch = branchWiseList(QStringLiteral("cboBranchName"), QStringLiteral("Branch Code:"),
                                   StatementList::BranchWiseBranch, statement);
    branch.labelName = QStringLiteral("Label1");
    branch.selectFirst = When::BranchMode;
    Filter party = branchWiseList(QStringLiteral("cboPartyCode"), QStringLiteral("Party Code"), StatementList::Party, statement);
    party.labelName = QStringLiteral("lblParty");
    d.filters << branch << party;
    // Reprint and Exit take no Esc: the focus stays on them.
    d.flow.escapeIgnoredOn = {QStringLiteral("cmdReprint"), QStringLiteral("cmdExit")};
    // Preview between the dates and the branch; the party after the grid.
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cmdPreview"), QStringLiteral("cboBranchName"), QStringLiteral("cmdPrint"), QStringLiteral("cmdReprint"), QStringLiteral("cmdExit"), QStringLiteral("msgReportPreview"), QStringLiteral("cboPartyCode")};
    return d;
}

BookingReportBranchWindow::BookingReportBranchWindow(const screenargs::Statement &statement, QWidget *parent)
    : ReportScreen(parent, bookingReportBranchDeclaration(statement))
{
    cboBranchName = list(QStringLiteral("cboBranchName"));
    cboPartyCode = list(QStringLiteral("cboPartyCode"));
}

StatementFilter BookingReportBranchWindow::filter() const { return branchWiseFilter(values(), statement()); }

}  // namespace reports
