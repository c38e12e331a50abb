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

// A month of demo bookings so that no statement is empty: `perMonth` rows over every
// day of the month (up to `lastDay`), all transaction modes, booking and payment
// types, two branches (MO, EKM) and their centres, rows cancelled by two users,
// packed rows and rows without an amount. Deterministic: the same month gives the
// same rows. Numbers are 9yyyymm0nnn, outside every issued series; the i-th booking is
// on day i % days of the month. The rows are written in order of booking day and time,
// as the counters' bookings of a month arrive, through one prepared statement (RowWriter).
void generateDemoBookings(QSqlDatabase cn, const QDate &month, int perMonth, const QDate &lastDay,
                          const DemoBookingColumns &more = {});

}  // namespace setup
