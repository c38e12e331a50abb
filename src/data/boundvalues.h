#pragma once

#include <QVariant>

struct sqlite3_stmt;

// Values bound by the data layer itself, past the driver (the bulk reads, the statements
// sent together, the generated rows' writer), by the rules Qt's drivers bind them by, so
// such a statement stores and compares exactly what the same statement would through
// QSqlQuery.
namespace db {

// A bound value that the drivers send as NULL: no value, a null of any type, or a null
// text, byte array, date, time or date and time.
bool boundNull(const QVariant &v);

// Binds `v` at place `at` (from 1) of a statement prepared with SQLite's own library, as
// Qt's SQLite driver binds it: NULL as above; bytes as a blob; an int or bool as a 32-bit
// whole number, an unsigned int or a signed 64-bit one as a 64-bit one; a double as a real;
// a time as "hh:mm:ss.zzz", a date and time as its ISO text with milliseconds; every other
// value (a date, a short or an unsigned 64-bit number among them) as its text. The value
// reaches here as the driver would receive it (`toSqlValue` applied by the caller).
// Returns SQLite's result code.
int bindSqlite(sqlite3_stmt *stmt, int at, const QVariant &v);

}  // namespace db
