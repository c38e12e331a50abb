/*
 * Declares two day reports on a common dayReport base: a branch's daily transactions, and a
 * cumulative one meant for export. In the first, scopeOf turns the date, the lists and the session
 * into one scope that the sub-branch list, the grid read and the print read share. The second
 * passes the date and branch to its read directly. Both mark their results as not empty, whatever
 * rows come back.
 */
#include "reports/statements/frmdailyoverall.h"

#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

namespace {
// A day report's screen: "Tran Date" (Esc: to Exit), the grid "msgGrid".
ReportDeclaration dayReport(const QString &objectName, const QString &title, OpenDate openDate)
{
    ReportDeclaration d = dayScreen(objectName, title, QStringLiteral("Tran Date"), QStringLiteral("msgGrid"), openDate);
    d.filters[0].escape = Escape::Exit;
    d.titleName = QStringLiteral("Label2");
    return d;
}

// Also called while the sub-branch list is being filled, which uses the day, the branch and the
// centre but not the sub branch it is about to offer. The values are positional, so their order
// has to follow the members of DailyOverallScope.
DailyOverallScope scopeOf(const FilterValues &v)
{
    const Session &s = session();
    return {v.from, v.text(QStringLiteral("cboBCode")), v.text(QStringLiteral("cboSubBranch")), s.gstrOfficeType, s.gstrCentreCode};
}
}  // namespace

ReportDeclaration dailyOverallDeclaration()
{
    ReportDeclaration d = dayReport(QStringLiteral("frmDailyReport"), QStringLiteral("Daily Transaction Report"), OpenDate::ServerDay);
    d.filters[0].dates.closed = ClosedDay::OnEnter;
    d.filters[0].labelName = QStringLiteral("lblBDate");
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBCode"), QStringLiteral("Branch"));
    branch.labelName = QStringLiteral("Label1");
    branch.fill = [](QSqlDatabase cn, const FilterValues &) {
        const Session &s = session();
        return dailyOverallBranches(cn, s.gblnHeadOffice, s.gstrUserBranchCode);
    };
    branch.clearFirst = true;
    branch.required = true;
    branch.requiredText = QStringLiteral("Select Branch Code");
    branch.escape = Escape::Exit;
    Filter sub = makeFilter(FilterKind::List, QStringLiteral("cboSubBranch"), QStringLiteral("Sub Branch"));
    sub.labelName = QStringLiteral("Label3");
    sub.fill = [](QSqlDatabase cn, const FilterValues &v) {
        const DailyOverallScope sc = scopeOf(v);
        // The flag is true only for a centre login outside the head office; at the head office it
        // is false even for a centre login.
        return dailySubBranches(cn, sc.day, sc.branch, !session().gblnHeadOffice && sc.centreLogin(), sc.centre);
    };
    sub.clearFirst = true;
    // A collection centre's or PBO's login views and prints its own centre alone, at the
    // head office too.
    sub.required = {When::Always, When::CentreOffice};
    sub.requiredText = QStringLiteral("Select Sub Branch Code");
    sub.escape = Escape::Exit;
    d.filters << branch << sub;
    d.definition = dailyOverallDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        // Set without looking at the rows, so a day with no transactions does not count as an
        // empty result.
        r.empty = false;
        r.grid.rows = dailyOverallGridRows(readDailyOverall(cn, scopeOf(v)));
        return r;
    };
    d.readPrint = [](QSqlDatabase cn, const FilterValues &v) {
        const DailyOverallScope sc = scopeOf(v);
        ReportResult r;
        r.empty = false;
        // The data are read here, while the connection is at hand; the closure keeps the result
        // and needs no database when it is called. Unlike the grid's read, this one passes true as
        // the last argument.
        r.document = [sc, overall = readDailyOverall(cn, sc, true)](const PrintContext &c) {
            return dailyOverallDocument({c.style, c.company, c.city, sc.day, sc.branch, c.printedAt, overall});
        };
        return r;
    };
    d.printGate = PrintGate::HeadOffice;
    // The head office prints only a day the branch has not closed.
    d.printRefusal = [](QSqlDatabase cn, const FilterValues &v) {
        // Gives the closed-day text as the refusal, or an empty string when there is nothing to
        // refuse.
        return isClosedDay(cn, v.from, session().gstrUserBranchCode) ? kClosedDayText : QString();
    };
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

ReportDeclaration hoDailyOverallDeclaration()
{
    ReportDeclaration d = dayReport(QStringLiteral("frmHODailyReport"), QStringLiteral("Daily Cumulative Report"), OpenDate::Today);
    d.filters[0].labelName = QStringLiteral("lblBDate");
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBranch"), QStringLiteral("Booked Branch"));
    branch.labelName = QStringLiteral("Label1");
    // The branches offered belong to the day in the date field, so the list depends on the date
    // being set first.
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return dailyBookedBranches(cn, v.from); };
    branch.emptyText = QStringLiteral("There is No Branch Details");
    branch.clearFirst = true;
    // The list takes Enter alone; of the buttons only Exit closes the screen, and Esc on
    // View or Excel does nothing.
    branch.escape = Escape::Stay;
    d.filters << branch;
    d.flow.escapeNeverCloses = true;
    d.definition = dailyCumulativeDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.empty = false;
        r.grid.rows = readDailyCumulative(cn, v.from, v.text(QStringLiteral("cboBranch")));
        return r;
    };
    // For 5 December 2026 the name is Daily_Overall_Rpt_05-Dec, without the year; the heading
    // carries the full 05-Dec-2026.
    d.excelFile = [](const FilterValues &v) { return QStringLiteral("Daily_Overall_Rpt_") + v.from.toString(QStringLiteral("dd-MMM")); };
    d.excelHeading = [](const FilterValues &v) {
        const QString branch = v.text(QStringLiteral("cboBranch"));
        // The second heading line stays empty when no branch is chosen; with RWK chosen it reads
        // Branch:-RWK.
        return std::pair{QStringLiteral("Daily Overall report as on ") + v.from.toString(QStringLiteral("dd-MMM-yyyy")),
                         branch.isEmpty() ? QString() : QStringLiteral("Branch:-") + branch};
    };
    d.excelEmpty = true;
    // The screen prints nothing: its "&Excel" button is cmdPrint.
    d.excelName = QStringLiteral("cmdPrint");
    return d;
}

DailyOverallWindow::DailyOverallWindow(QWidget *parent) : ReportScreen(parent, dailyOverallDeclaration())
{
    // dtpDate and cmdView point at the base's own date field and Preview button. The lists are
    // looked up by the names used in the declaration.
    dtpDate = dtpFromDate;
    cboBCode = list(QStringLiteral("cboBCode"));
    cboSubBranch = list(QStringLiteral("cboSubBranch"));
    cmdView = cmdPreview;
}

HODailyOverallWindow::HODailyOverallWindow(QWidget *parent) : ReportScreen(parent, hoDailyOverallDeclaration())
{
    dtpDate = dtpFromDate;
    cboBranch = list(QStringLiteral("cboBranch"));
    cmdView = cmdPreview;
}

}  // namespace reports
