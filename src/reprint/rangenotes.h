#pragma once

#include "print/core/printrun.h"

#include <QSqlDatabase>

// The notes of a range of consignment numbers (live, not hand-numbered bookings), one
// job each, in number order.
namespace reprint {

// The numbers of the range's live computer bookings, ascending.
QList<qint64> rangeBookings(QSqlDatabase main, qint64 from, qint64 to);
// Prints them through the run service; `printOne` defaults to the range note.
print::RunResult printRangeNotes(QSqlDatabase main, const QList<qint64> &numbers, const print::RunProgress &progress = {});

}  // namespace reprint
