#pragma once

#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"

// The attendance report (frmAttendanceReport): the counted attendance entries of a range
// of days, of every branch or one; a branch installation lists only its own branch.
namespace reports {

struct AttendanceFilter {
    QDate from, to;
    QString branch;      // the Branch box's trimmed text; empty = every branch
    QString ownBranch;   // branch mode: the login's branch (always applied); empty at the head office
};

// The range's branch codes (every entry, counted or not), in order.
ReportQuery attendanceBranchQuery(QSqlDatabase cn, const AttendanceFilter &f);
ReportQuery attendanceQuery(QSqlDatabase cn, const AttendanceFilter &f);
// Ten text columns, no total row.
ReportDefinition attendanceDefinition();
// The grid's rows as cell texts: the day "dd-MMM-yyyy", the in and out times "HH:mm:ss",
// the entry time "dd-MM-yyyy HH:mm:ss"; a null is empty.
ReportData readAttendance(QSqlDatabase cn, const AttendanceFilter &f);

}  // namespace reports
