#pragma once

#include "booking/save/invoicerow.h"
#include "booking/save/notice.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// Looking up a counter booking to cancel it, or to reissue it under a new number.
// Widget-free: the screen shows what these return. Every change runs in one
// transaction on the monthly connection, guarded by the row's own CancelStatus, so of
// two counters acting on one booking only one succeeds.
namespace reprint {

struct BookingContext {
    QSqlDatabase main;    // gcnMain
    QSqlDatabase config;  // gcnConfig (branch names)
    QString userCategory; // gstrUserCategory
    QString regionCode;   // gstrRegionCode: the Origin of this region's run-sheet lines
    QString loginUser;    // gstrLoginUser
    QString hostName;     // gstrHostName
    QString branchCode;   // gstrBranchCode: Booked_Branch of a reissued row

    // The session's values and connections.
    static BookingContext fromSession();
};


struct LookupResult {
    enum class Kind { Empty, NotFound, TooLate, Cancelled, Found } kind = Kind::Empty;
    booking::Notice notice;             // for every kind but Empty and Found
    booking::InvoiceRow row;   // Found
    QString branchName;        // BranchMaster name of the row's branch
};

// Lookup of a typed number (digits; leading zeros allowed) among computer bookings.
// An operator who is not an administrator sees only bookings of the last 20 minutes
// (booking date and time against the server's clock).
// The same-number reprint looks up without the time rule (`timeRule` false).
LookupResult lookupBooking(const BookingContext &ctx, const QString &typed, bool timeRule = true);
// Minutes counted between the booked moment and now as the refusal rule counts them
// (minute boundaries passed); a booking without a time counts 0.
qint64 minutesSinceBooking(const booking::InvoiceRow &row, const QDateTime &serverNow);

struct ChangeResult {
    enum class Kind { Done, Refused, Failed } kind = Kind::Failed;
    booking::Notice notice;  // what to tell the operator (also for Done)
    bool done() const { return kind == Kind::Done; }
};

// Cancels the computer booking of that number: no manifest row, no delivered run-sheet
// line of this region, an administrator; then CancelStatus 1 on the live row only.
// The same-number reprint's cancel (`checks` false) makes none of the three checks.
ChangeResult cancelBooking(const BookingContext &ctx, qint64 number, bool checks = true);

// Whether a number is free for a reissue (no Invoice row of any kind).
ChangeResult checkNewNumber(const BookingContext &ctx, const QString &typed);

// Reissues the live computer booking `oldNumber` under `newNumber`: the whole row is
// copied (status marks, print and update stamps excepted), entry and create dates are
// the server's, the old row is cancelled; all in one transaction.
ChangeResult reissueBooking(const BookingContext &ctx, qint64 oldNumber, qint64 newNumber);

// The typed number as a value: digits only, above 0, at most 14 digits; else 0.
qint64 typedNumber(const QString &typed);

}  // namespace reprint
