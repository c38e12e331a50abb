#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace setup {

// Columns a caller sets on every generated booking, beside the generated ones or in
// their place (a bench month's region and pincode, its booking types).
struct DemoBookingColumns {
    QStringList names;  // Invoice columns
    // Sets their values, in the order of `names`, for the i-th generated booking (numbered
    // `consignmentNo`); each arrives holding the generated value (null for an added column).
    std::function<void(int i, qint64 consignmentNo, QVariantList &values)> values;
};

// How the generated bookings take their numbers and days.
enum class DemoNumbering {
    // The i-th booking on day i % days: a day's numbers spread over the whole month's.
    RoundTheDays,
    // As a counter numbers them: the month's numbers rise with the booking day and time,
    // each day a run of numbers of its own (demoBookingDay).
    TimeOrder,
};

// The day (0 = the month's first) of the i-th of n bookings over `days` days numbered
// in time order: the first n % days days one booking more than the others.
int demoBookingDay(qint64 i, qint64 n, int days);
// The first of the bookings of day d so numbered (n on d = days: every booking before it).
qint64 demoFirstBookingOf(int d, qint64 n, int days);

// A month of demo bookings so that no statement is empty: `perMonth` rows over every
// day of the month (up to `lastDay`), all transaction modes, booking and payment
// types, two branches (MO, EKM) and their centres, rows cancelled by two users,
// packed rows and rows without an amount. Deterministic: the same month gives the
// same rows. Numbers are 9yyyymm0nnn, outside every issued series; the i-th booking is
// on day i % days of the month, or in time order its day's (`numbering`). The rows are
// written in order of booking day and time, as the counters' bookings of a month arrive,
// through one prepared statement (RowWriter).
void generateDemoBookings(QSqlDatabase cn, const QDate &month, int perMonth, const QDate &lastDay,
                          const DemoBookingColumns &more = {}, DemoNumbering numbering = DemoNumbering::RoundTheDays);

}  // namespace setup
