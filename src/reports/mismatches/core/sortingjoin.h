#pragma once

#include "reports/engine/reportrunner.h"
#include "reports/mismatches/core/sortingcode.h"

#include <QSqlDatabase>
#include <optional>

// The sorting-code bookings list of a month on SQLite joined in the program: the
// bookings' runs of days read from their index alone, the month's manifest read once by
// number beside them and the pincode master once before them, each booking's manifest
// rows found by its number in the program and kept where the destination is the
// booking's expected code, as the engine compares them (docs/reports.md, "Parts of
// numbers").
namespace reports {

// The list's rows read so, or nothing where the engine's statement reads them (another
// engine, a range read whole, a value held as the engine's own comparison alone matches).
std::optional<ReportData> readSortingBookingsJoined(QSqlDatabase cn, const SortingScope &scope);

// Whether two texts are one under SQLite's NOCASE collation (ASCII letters without case,
// compared up to a zero byte in either, then by length), as the engine's "=" of two text
// columns of that collation takes them.
bool sameWithoutCase(const char *a, int aSize, const char *b, int bSize);

}  // namespace reports
