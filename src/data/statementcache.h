#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QList>
#include <QVariantList>
#include <optional>

struct sqlite3_stmt;

// Prepared statements kept per connection for the hot paths of the booking save and the
// tariff functions (one round trip per call on PostgreSQL instead of prepare, execute and
// deallocate). Same contract as db::exec: every value bound, DbError on failure. A
// statement is reset after its first row is read, so it holds no lock or snapshot. On a
// listed SQLite connection cachedScalar, cachedFirstRow and cachedExecCount run through
// the library's own calls, their values, fields and failures as the driver gives them.
namespace db::proc {

// Runs a cached statement; the caller reads the rows and must not keep the query.
QSqlQuery &cachedExec(QSqlDatabase cn, const QString &sql, const QVariantList &values = {});
QVariant cachedScalar(QSqlDatabase cn, const QString &sql, const QVariantList &values = {});
std::optional<QSqlRecord> cachedFirstRow(QSqlDatabase cn, const QString &sql, const QVariantList &values = {});
int cachedExecCount(QSqlDatabase cn, const QString &sql, const QVariantList &values = {});

// A statement of SQLite's own library kept prepared for a read that runs again with other
// values (the invoice query's live search at every key): on a listed SQLite connection,
// on the program's own thread (the kept statements are that thread's), reset and its
// values cleared; null where none is kept (another engine or thread, or the one kept for
// the text is in use: the caller prepares its own). Prepared anew when the connection
// was opened again; a connection keeps those of its last eight texts. A failed prepare throws DbError as db::exec does. Hand it back with
// releaseKeptSqlite when the read ends (reset then, so it holds no lock).
sqlite3_stmt *keptSqlite(QSqlDatabase cn, const QString &sql);
void releaseKeptSqlite(sqlite3_stmt *statement);

// Inserts many rows with few statements: `head` ("INSERT INTO T (a, b, c) VALUES") followed
// by `row` (one row's values, e.g. "(?, ?, 'N')") once per row of `rows`, each row's
// values bound in order; the rows go in the order given, some hundreds of values to a
// statement (full statements kept prepared). Throws DbError; call inside a transaction
// to have all or none.
void insertRows(QSqlDatabase cn, const QString &head, const QString &row, const QList<QVariantList> &rows);

}  // namespace db::proc
