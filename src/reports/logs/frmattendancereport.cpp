/*
 * Declares the attendance screen as data (filters, grid, reading step, export names) and hands it
 * to ReportScreen, which runs it. Both the branch list and the reading step get their filter
 * through filterOf(), so the session's branch limit holds for each.
 */
#include "reports/logs/frmattendancereport.h"

#include "session/session.h"

#include <QComboBox>

namespace reports {

namespace {
AttendanceFilter filterOf(const FilterValues &v)
{
    const Session &s = session();
    // Outside the head office the login's branch is always set, whatever the Branch box holds.
    return {v.from, v.to, v.text(QStringLiteral("cboBranch")), s.gblnHeadOffice ? QString() : s.gstrUserBranchCode};
}
}  // namespace

ReportDeclaration attendanceReportDeclaration()
{
    ReportDeclaration d = rangeListScreen(QStringLiteral("frmAttendanceReport"), QStringLiteral("Attendance Report"),
                                          QStringLiteral("Attendance From"), QStringLiteral("Attendance To Date"),
                                          QStringLiteral("Select Correct To Date"), QStringLiteral("LynxGrid"));
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBranch"), QStringLiteral("Branch"));
    branch.editable = true;
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) {
        AttendanceFilter f = filterOf(v);
        f.branch.clear();
        // Only branches with an entry in the chosen days are listed, so the list depends on the
        // dates.
        return listValues(cn, attendanceBranchQuery(cn, f));
    };
    branch.emptyText = QStringLiteral("There is No Branch");
    branch.escape = Escape::Exit;
    d.boldType = true;
    d.filters << branch;
    // The same definition readAttendance() uses, so the headings fit the rows.
    d.definition = attendanceDefinition();
    // The rows fill the grid and the focus stays where it was; nothing listed empties the
    // grid to its headings, without a row, and is told.
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = readAttendance(cn, filterOf(v));
        r.empty = r.grid.rows.isEmpty();
        r.keepFocus = true;
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Data"), {}, QStringLiteral("cmdExit")};
    d.flow = ScreenFlow::listGrid();
    d.csvCaption = QStringLiteral("Attendance_Report");
    d.csvFile = [](const FilterValues &v) {
        // The days 1 to 31 March 2026 give "Attendance_Detail_Rpt2026-03-01_2026-03-31".
        return QStringLiteral("Attendance_Detail_Rpt") + v.from.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
               + v.to.toString(QStringLiteral("yyyy-MM-dd"));
    };
    return d;
}

AttendanceReportWindow::AttendanceReportWindow(QWidget *parent) : ReportScreen(parent, attendanceReportDeclaration())
{
    // The base constructor has already taken the declaration, so the list can be looked up here;
    // the name must be the one given to makeFilter().
    cboBranch = list(QStringLiteral("cboBranch"));
    cmdShow = cmdPreview;
}

}  // namespace reports
