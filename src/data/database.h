#pragma once

#include "data/dberror.h"
#include "data/serversetting.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <optional>

class QSqlDriver;
struct sqlite3;

// The database layer: named connections on either engine, statements with bound
// values only, names of other databases' tables, and the server clock.
namespace db {

// The firm's fixed databases; monthly databases are "RWK" + MMM + YY.
inline const QString kConfigDb = QStringLiteral("RWKAdminConfig");
inline const QString kMobAppsDb = QStringLiteral("RWKMOB_APPS");
inline const QString kInventoryDb = QStringLiteral("COURIER_INVENTORY");

// A database or table name the program builds must match this before it is used.
bool isValidName(const QString &name);
// PostgreSQL: one row when the schema holding a database (bound: its name in small
// letters) is there and the login may use it, as the standard schema list shows it,
// read from the catalogue itself (the list's view is planned anew in every new session).
inline const QString kPgSchemaVisible = QStringLiteral(
    "SELECT 1 FROM pg_namespace n WHERE n.nspname = ? "
    "AND (pg_has_role(n.nspowner, 'USAGE') OR has_schema_privilege(n.oid, 'CREATE, USAGE'))");
// "RWK" + JAN..DEC + two digits.
bool isMonthDatabaseName(const QString &name);
// The monthly database name of a date: region + upper-case month abbreviation + yy.
QString monthDatabaseName(const QDate &date, const QString &region = QStringLiteral("RWK"));

Engine engineOf(const QSqlDatabase &db);
inline bool isSqlite(const QSqlDatabase &db) { return engineOf(db) == Engine::SQLite; }
// The library's own connection under a SQLite connection's driver (null for another
// driver, none, or a closed connection).
sqlite3 *sqliteHandle(const QSqlDriver *driver);
inline sqlite3 *sqliteHandle(const QSqlDatabase &db) { return sqliteHandle(db.driver()); }

// Opens (or reopens) the named connection with `database` as its own database.
// The other fixed databases are reachable by qualified names. Throws DbError:
// ServerUnreachable, DatabaseNotFound (never creates the database) or Other.
QSqlDatabase open(const QString &connectionName, const ServerSetting &dbServer, const QString &database);
void close(const QString &connectionName);
// What a part of the layer keeps for a connection by its name (the statements kept
// prepared on its session, the threads reading beside it) is dropped by `drop` when the
// connection is closed or opened again, while its old session is still open. Given while
// the program's static objects are made, by the part that keeps.
void dropWithConnection(void (*drop)(const QString &connectionName));
// Opens a connection like open() for work in one other thread: the connection is not
// listed with the layer's own, so only exec, BulkRead and readInBulk serve on it (the
// calls that look a connection up refuse it). The caller closes and removes it in that
// thread. `database` is the database of a connection open() made. Throws as open().
QSqlDatabase openUnlisted(const QString &connectionName, const ServerSetting &dbServer, const QString &database);
// Before a new piece of work on a long-lived connection: when the server dropped it (a
// restart, a network break) or its SQLite file is no longer the one it opened (removed
// and put back), opens it again on the same server and database. True when the
// connection answers now; false (and nothing changed) while the server is still away.
// Never call it inside a transaction. The connection is opened again on its own driver:
// every handle of it works again. While it cannot be opened, its statements fail with the
// reason (the server or folder that did not answer, the file that is missing).
// A lost PostgreSQL connection's probe and its server's are waited for with the windows
// painting (answerwait.h), each up to 5 s.
bool reopenIfLost(const QString &connectionName);
// The same, its waits ended after `within` at most (a look-up that waits so long in all).
bool reopenIfLost(const QString &connectionName, std::chrono::milliseconds within);
// How often the connection was opened again: statements kept prepared on it are prepared
// anew when this changes.
int connectionGeneration(const QSqlDatabase &db);
// A count that moves whenever the layer opens, closes or opens again a connection (any of
// them, listed or not): while it holds, every connection's driver, whether it is listed and
// its SQLite library handle (while the driver stays open: a connection closed past the
// layer has none) are what they were when it was read. Statements check a kept look-up of
// those against it instead of making it again.
quint64 listingChanges();
// Before every statement of the layer: a connection open() made that is found lost (its
// PostgreSQL session ended by its server, a restart or a crash, or given up by a deadline)
// or closed (its opening again failed, or it was closed past the layer) is opened again
// first (reopenIfLost: its probe and its wait for the server), when no transaction guard of
// it is open, on its own thread. Not in the program's turn (pg::idleTurns: one action, as a
// screen's load or a save) in which it was given up by a deadline, or an opening again of
// it waited for its server in vain: a server that does not answer is waited for once an
// action, and the statements after fail at once. Then throws the reason (DbError) when
// the connection is not open.
void requireOpen(const QSqlDatabase &db);
QSqlDatabase connection(const QString &connectionName);

// Whether the connection was opened by open() and is still listed (not closed by close()).
bool isListed(const QSqlDatabase &db);
// The server and database a connection was opened on.
ServerSetting serverOf(const QSqlDatabase &db);
QString databaseOf(const QSqlDatabase &db);

// True when the database exists on the server (a file in the folder, a schema on PostgreSQL).
bool databaseExists(const ServerSetting &dbServer, const QString &database);

// A SQLite database file that is there with nothing in it (0 bytes) is as damaged as a cut
// one: SQLite would take it for a new, empty database, and the month's bookings would be
// read as none. Throws DbError naming the file; a missing file is the caller's to judge.
void refuseEmptyDatabaseFile(const QString &file);

// "DB.Table": the same text on both engines (an attached file or a schema).
// Makes the database reachable on this connection first; throws DatabaseNotFound.
QString qualified(QSqlDatabase db, const QString &database, const QString &table);

// A query of the connection, as QSqlQuery(db) makes one, whose statements wait for their
// answers as the layer's own do (on PostgreSQL, up to their deadline: answerwait.h).
QSqlQuery newQuery(QSqlDatabase db);
// Runs one statement; every value goes in as a bound parameter ("?" placeholders).
// Throws DbError on failure. Dates and times are bound in the engine's form.
QSqlQuery exec(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
// Number of rows changed by an INSERT, UPDATE or DELETE.
int execCount(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
// Runs `sql`, which holds one "%1" for an IN list, over `keys` in parts of a few hundred
// values (every key bound); each row read goes to `take`. Throws DbError.
void selectIn(QSqlDatabase db, const QString &sql, const QVariantList &keys, const std::function<void(const QSqlQuery &)> &take);
// First column of the first row; an invalid QVariant when there is no row.
QVariant scalar(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
// First row, or nothing.
std::optional<QSqlRecord> firstRow(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
// The first column of every row, trimmed (a list's entries).
QStringList texts(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
// A filter that applies only when its value is given: appends " AND " + `condition` (one
// "?") and binds the trimmed value; a blank value adds nothing.
void andWhenGiven(QString &sql, QVariantList &values, const QString &condition, const QString &value);

// A LIKE pattern for texts that begin with `prefix` as typed: "%", "_" and a backslash in
// it match themselves. The statement says `LIKE ?` followed by kLikeEscape (both engines).
QString likePrefix(const QString &prefix);
inline const QString kLikeEscape = QStringLiteral(" ESCAPE '\\'");

// Values as both engines store and return them.
QVariant toSqlValue(const QSqlDatabase &db, const QVariant &v);
// The same for a connection of `engine` (a statement's values: the engine read once).
QVariant toSqlValue(Engine engine, const QVariant &v);
QDateTime toDateTime(const QVariant &v);
QDate toDate(const QVariant &v);
// The day and the time of day of a value as toDateTime() reads it (a stored text read
// directly, without a date-time made of it); false where toDateTime() gives an invalid one.
bool toDayAndTime(const QVariant &v, QDate &day, QTime &time);

// The server's current local date and time, to the millisecond ("Select Getdate()").
QDateTime serverNow(QSqlDatabase db);
// "HH:mm:ss" (with milliseconds "HH:mm:ss:zzz", the server's time converted to a text of
// 12 by style 114), and "yyyy-MM-dd HH:mm:ss.zzz" (or without ".zzz"), exactly as QTime's
// and QDateTime's toString give them, written digit by digit (a save writes several; the
// format reader costs more than the text); the years outside 1000 to 9999 and invalid
// times through toString.
QString clockText(const QTime &t, bool withMilliseconds = false);
QString stampText(const QDateTime &dt, bool withMilliseconds = true);
// The server clock's text (Dialect::nowText: "yyyy-MM-dd HH:mm:ss.zzz") as a local time,
// read digit by digit (the format parser costs a save more than the statement); anything
// else as that format's parser reads it (invalid where it fails).
QDateTime serverClockTime(const QString &text);
// The server's current day.
inline QDate serverDay(QSqlDatabase db) { return serverNow(db).date(); }
// The name the server knows this client by (host of the machine).
QString clientHostName(QSqlDatabase db);

}  // namespace db
