/*
 * Reads and writes a user's attendance rows, where one row holds a pair: the In time when it is
 * inserted and the Out time when it is completed. Attendance_Status is 0 while the pair is open
 * and 1 once it is closed. offerFor turns the newest row of the day into the entry that may come
 * next, and saveAttendance then either inserts a row or closes the open one. Both writes run in a
 * transaction and take their time from the database server.
 */
#include "masters/core/attendancecore.h"

#include "data/database.h"

#include <QSqlQuery>

namespace masters::attendance {

namespace {

QString table(QSqlDatabase cn)
{
    return db::qualified(cn, db::kConfigDb, QStringLiteral("tbl_Attendance_Entry"));
}

// rowOf reads these by position, 0 to 10. A column added or moved here needs the same change
// there, and in the order of AttendanceRow's members.
const QString kColumns = QStringLiteral(
    "Tran_Id, Tran_Date, BranchCode, Booking_Centre, Attendance_InTime, Attendance_OutTime, Remarks, CreateDate, "
    "CreateMachine, Attendance_Type, Attendance_Status");

AttendanceRow rowOf(const QSqlQuery &q)
{
    return {q.value(0).toLongLong(),     db::toDate(q.value(1)),     q.value(2).toString().trimmed(),
            q.value(3).toString(),       db::toDateTime(q.value(4)), db::toDateTime(q.value(5)),
            q.value(6).toString(),       db::toDateTime(q.value(7)), q.value(8).toString(),
            q.value(9).toString().trimmed(), q.value(10).toInt()};
}

// Newest means highest Tran_Id, not latest time. Day and user are bound as values; the column
// list, table name and limit are put into the text, and they come from this code alone.
QList<AttendanceRow> read(QSqlDatabase cn, const QDate &day, const QString &user, int limit)
{
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT %1 FROM %2 WHERE Tran_Date = ? AND Login_UserName = ? AND ActiveStatus = 1 "
                                          "ORDER BY Tran_Id DESC LIMIT %3")
                               .arg(kColumns, table(cn))
                               .arg(limit),
                           {day, user.trimmed()});
    QList<AttendanceRow> out;
    while (q.next()) out << rowOf(q);
    return out;
}

}  // namespace

std::optional<AttendanceRow> newestRow(QSqlDatabase cn, const QDate &day, const QString &user)
{
    // A limit of 1 is enough, because the order puts the newest row first.
    const QList<AttendanceRow> rows = read(cn, day, user, 1);
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

QList<AttendanceRow> dayRows(QSqlDatabase cn, const QDate &day, const QString &user)
{
    return read(cn, day, user, 30);
}

Offer offerFor(const std::optional<AttendanceRow> &newest)
{
    // The status is looked at before the type: a closed pair allows a new In whatever its type
    // says, and so does a day without rows. An open row offers Out if its type is "IN_TIME"; an
    // open row of another type offers nothing.
    if (!newest || newest->status == 1) return Offer::In;
    return newest->type == QLatin1String("IN_TIME") ? Offer::Out : Offer::Neither;
}

Outcome saveAttendance(QSqlDatabase cn, const AttendanceEntry &e, const QDate &serverDay, const QString &loginUser)
{
    // The first check that fails decides the message and the control that gets the focus, so the
    // order matters. Blanks alone count as empty for the centre and the user name. The date check
    // holds serverDay by reference, which is fine as the checks do not outlive this call.
    const Checks<AttendanceEntry> checks{
        Check<AttendanceEntry>{QStringLiteral("date"), [&](const AttendanceEntry &x) { return x.date != serverDay; },
         {QStringLiteral("Check Attendance Date"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}},
        Check<AttendanceEntry>{QStringLiteral("bookingCentre"), [](const AttendanceEntry &x) { return x.bookingCentre.trimmed().isEmpty(); },
         {QStringLiteral("Enter Booking Centre Name"), {}, ui::Icon::Information, QStringLiteral("txtBookingCentre")}},
        Check<AttendanceEntry>{QStringLiteral("userName"), [](const AttendanceEntry &x) { return x.userName.trimmed().isEmpty(); },
         {QStringLiteral("User Name is Empty"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}},
        Check<AttendanceEntry>{QStringLiteral("inOrOut"), [](const AttendanceEntry &x) { return !x.in && !x.out; },
         {QStringLiteral("Select Any One Option (InTime/OutTime)"), {}, ui::Icon::Information, QStringLiteral("optInTime")}},
    };
    if (auto refusal = firstRefusal(checks, e)) return Outcome::refused(*refusal);
    return inTransaction(cn, [&] {
        // Read once, so that within one save the attendance time and the create or modify time are
        // the same.
        const QDateTime now = db::serverNow(cn);
        const QString machine = db::clientHostName(cn);
        // In is tested first: an entry with both flags set is saved as an In.
        if (e.in) {
            db::exec(cn,
                     QStringLiteral("INSERT INTO %1 (Tran_Date, Login_UserName, BranchCode, Booking_Centre, "
                                    "Attendance_InTime, Attendance_Type, Remarks, Attendance_Status, ActiveStatus, "
                                    "CreateUser, CreateDate, CreateMachine) VALUES (?, ?, ?, ?, ?, 'IN_TIME', ?, 0, 1, ?, ?, ?)")
                         .arg(table(cn)),
                     {e.date, e.userName.trimmed(), e.branch.trimmed(), e.bookingCentre.trimmed().toUpper(), now,
                      e.remarks.trimmed().toUpper(), loginUser, now, machine});
            return Outcome::done({QStringLiteral("Successfully Attendance InTime Entry Saved"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, 1);
        }
        // Only an open pair is completed: a pair closed meanwhile (another window) is not overwritten.
        const int n = db::execCount(
            cn,
            QStringLiteral("UPDATE %1 SET Attendance_OutTime = ?, Attendance_Type = 'OUT_TIME', "
                           "Remarks = COALESCE(Remarks, '') || '|' || COALESCE(?, ''), Attendance_Status = 1, ModiUser = ?, ModiDate = ?, "
                           "ModiMachine = ? WHERE Tran_Id = ? AND Attendance_Status = 0")
                .arg(table(cn)),
            {now, e.remarks.trimmed().toUpper(), loginUser, now, machine, e.openRowId});
        // No row changed means openRowId names no open pair, for example because another window
        // has just closed it. The user is told so instead of seeing a success message.
        if (n == 0)
            return Outcome::notWritten({QStringLiteral("Not Saved: there is no open Attendance In entry to complete. "
                                                       "Press New again."),
                                        {}, ui::Icon::Information, QStringLiteral("cmdNew")});
        return Outcome::done({QStringLiteral("Successfully Attendance OutTime Entry Saved"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, n);
    });
}

}  // namespace masters::attendance
