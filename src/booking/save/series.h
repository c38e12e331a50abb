#pragma once

#include "common/core/check.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

// Consignment-number series (InvoiceNoMaster of the configuration database) and the
// machine's own sequence. Numbers are 64-bit everywhere. The checks raise db::DbError.
namespace booking {

inline const QString kComputer = QStringLiteral("Computer");

// The value of a typed number: leading zeros do not matter; anything but digits gives 0.
qint64 consignNoValue(const QString &text);

// True when n lies in an open "Computer" series of the branch (the login branch).
bool IsComputerConsignNo(QSqlDatabase config, const QString &branchCode, qint64 n);
// The same check, giving the series row it found (the lowest ISSUEID), nothing when none.
std::optional<qint64> ComputerSeriesId(QSqlDatabase config, const QString &branchCode, qint64 n);
// The same, restricted to the series of a booking mode.
bool IsComputerConsignNoForMode(QSqlDatabase config, const QString &branchCode, qint64 n, const QString &bookingMode);
// True when n lies in an open series of that type and branch, or its digits less the last
// lie in an active app or local stock range of the branch. A one-digit number has nothing
// left after its last digit and is not in any stock range.
bool IsConsignNoInStock(QSqlDatabase config, qint64 n, const QString &bookingType, const QString &branchCode);
// The series a number was checked against: branch, booking type and (when not empty)
// booking mode.
struct SeriesKey {
    QString branchCode;
    QString bookingType = QStringLiteral("Computer");
    QString bookingMode;
};
// When n is the end number of an open series of that key holding n, closes that series
// row (only that row) and returns true (the save's seriesClosed). Another
// type's book (a hand-numbered one) ending on the same number stays open. A series that
// another counter closed in the meantime is not closed twice (false).
bool CloseExhaustedRange(QSqlDatabase config, const SeriesKey &series, qint64 n);
// Whether any open series of any branch, type or mode ends on n (a read alone): when none
// does, no CloseExhaustedRange of n has anything to close.
bool AnyOpenSeriesEndsAt(QSqlDatabase config, qint64 n);

// The machine's next number: its last counted "Computer" booking of the open month that is
// a note of a "Computer" book (of any branch, open or closed) + 1, 0 when it has none. Bookings of one second (the time is kept to the second) are told
// apart by their number, the highest being the last, the same on every engine.
qint64 NextMachineConsignNo(QSqlDatabase main, const QString &hostName);
// True when the number is already in Invoice.
bool ConsignNoExists(QSqlDatabase main, qint64 n);
// True when n is the first number of an open series of any branch and type (read through
// the monthly connection).
bool IsOpenSeriesStart(QSqlDatabase main, qint64 n);

// Series upkeep after an insert, in the caller's transaction on the monthly connection:
// the open series of the branch and booking type ("Computer" unless given) holding n
// records n as LAST_BOOKING_NO (never moving it back) and the machine as BOOKING_MACHINE.
void RecordSeriesBooking(QSqlDatabase main, const QString &branchCode, qint64 n, const QString &hostName,
                         const QString &bookingType = kComputer);
// That upkeep as a statement and its values, for a caller that runs it with its insert.
struct SeriesUpkeep {
    QString sql;
    QVariantList values;
};
SeriesUpkeep seriesBookingUpkeep(QSqlDatabase main, const QString &branchCode, qint64 n, const QString &hostName,
                                 const QString &bookingType = kComputer);
// The next number to propose from the series: after LAST_BOOKING_NO of the open series the
// machine booked from last (else the branch's oldest open series), its start when nothing
// was booked from it yet; 0 when the branch has no open series with a number left.
qint64 NextSeriesConsignNo(QSqlDatabase main, const QString &branchCode, const QString &hostName);

// Enter in the consignment-number box of a booking screen.
struct ConsignNoCheck {
    enum class Action { Nothing, Refuse, Accept } action = Action::Nothing;
    ui::Notice notice;  // Refuse: the message (information icon), the box is emptied
    qint64 nextMachineNo = 0;  // the machine's next number as read again by the check
    bool seriesStart = false;  // accepted as the first number of an open series
};
ConsignNoCheck checkConsignNoEntry(QSqlDatabase main, QSqlDatabase config, const QString &text,
                                   const QString &branchCode, const QString &hostName);

// "Consignment No : <n>  Already Exists." (title "Reprinting").
QString alreadyExistsMessage(qint64 n);

}  // namespace booking
