#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace setup {

// A month of demo bookings so that no statement is empty: `perMonth` rows over every
// day of the month (up to `lastDay`), all transaction modes, booking and payment
// types, two branches (MO, EKM) and their centres, rows cancelled by two users,
// packed rows and rows without an amount. Deterministic: the same month gives the
// same rows. Numbers are 9yyyymm0nnn, outside every issued series.
void generateDemoBookings(QSqlDatabase cn, const QDate &month, int perMonth, const QDate &lastDay);

}  // namespace setup
