#pragma once

#include <QSqlDatabase>

// Repairs of the consignment-number series upkeep (InvoiceNoMaster of the configuration
// database) from what the open month's Invoice proves. The upkeep can lag the stored
// bookings: on SQLite the configuration file and the month file commit one after the
// other, so a counter that dies between the two leaves the booking without its
// LAST_BOOKING_NO; on both engines the series close follows the commit of the booking
// that used its end number. Both repairs only ever move a series forward.
namespace db::proc {

// The series whose upkeep the saves keep: the counters' "Computer" series and the
// hand-numbered "CPOD-Manual" books.
//
// At the start of the program, on the monthly connection: every open kept series
// gets LAST_BOOKING_NO (and BOOKING_MACHINE) of the highest number of it stored in the
// month when that is above its own, and a series whose end number is stored is closed.
// Returns the number of series rows changed. Throws DbError.
int RepairSeriesUpkeep(QSqlDatabase main);

// When a save finds its number already stored: the open kept series holding n
// records n when its LAST_BOOKING_NO is below it, and closes when n is its end. Returns
// true when a row was changed. Throws DbError.
bool CatchUpStoredNumber(QSqlDatabase main, qint64 n);

}  // namespace db::proc
