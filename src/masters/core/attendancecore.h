#pragma once

#include "editor/core/editorcore.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <optional>

// Staff attendance (tbl_Attendance_Entry of the configuration database, reached
// through the monthly connection), without widgets.
namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::attendance {

struct AttendanceRow {
    qint64 tranId = 0;
    QDate tranDate;
    QString branchCode;
    QString bookingCentre;
    QDateTime inTime;
    QDateTime outTime;  // null while the pair is open
    QString remarks;
    QDateTime createDate;
    QString createMachine;
    QString type;
    int status = 0;
};

// The user's newest active row of the day, if any.
std::optional<AttendanceRow> newestRow(QSqlDatabase cn, const QDate &day, const QString &user);
// The user's 30 newest active rows of the day, newest first.
QList<AttendanceRow> dayRows(QSqlDatabase cn, const QDate &day, const QString &user);

// Which entry New offers: In (no row, or the newest closed), Out (newest open
// "IN_TIME"), or neither.
enum class Offer { In, Out, Neither };
Offer offerFor(const std::optional<AttendanceRow> &newest);

struct AttendanceEntry {
    QDate date;        // the picker's day
    QString userName;
    QString branch;
    QString bookingCentre;
    QString remarks;
    bool in = false;
    bool out = false;
    qint64 openRowId = 0;  // the row an Out completes
};

// Checks in order, then the insert (In) or the completion of the open row (Out).
// `serverDay`: the server's current day.
Outcome saveAttendance(QSqlDatabase cn, const AttendanceEntry &entry, const QDate &serverDay, const QString &loginUser);

}  // namespace masters::attendance
