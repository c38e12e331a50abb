/*
 * Records the SQL statements a piece of work sends through the database layer and replays them
 * straight on the engine's C library, timing the replay. Capture hangs a watch on that layer while
 * the work runs and keeps statement text with its values, in order of arrival. Replay takes the
 * raw handle out of the Qt connection and sends each statement through the SQLite or the libpq
 * runner, inside one transaction that is rolled back. A statement that fails raises a DbError and
 * ends the replay.
 */
#include "bare.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/pgvalues.h"
#include "data/statementwatch.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSqlDriver>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <vector>

namespace benchreports {

namespace {

// The program's own transaction statements (the bare run is one transaction of its
// own) and the tables it makes once a connection (a report's first run makes its
// connection's table of runs; the bare runs find it made).
bool leftOut(const QString &sql)
{
    // Twenty characters hold the longest word below, START TRANSACTION with 17; "  set transaction
    // read only" becomes "SET TRANSACTION READ" and is left out.
    const QString head = sql.trimmed().left(20).toUpper();
    for (const char *word : {"BEGIN", "START TRANSACTION", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE", "SET TRANSACTION", "CREATE "})
        if (head.startsWith(QLatin1String(word))) return true;
    return false;
}

[[noreturn]] void fail(const QString &what, const QString &sql)
{
    throw db::DbError(db::ErrorKind::Other, QStringLiteral("bare run: %1 in %2").arg(what, sql.left(200)));
}

void runSqlite(sqlite3 *handle, const QSqlDatabase &cn, const Statement &s)
{
    const QByteArray text = s.sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // A failed prepare leaves stmt null, so there is nothing to finalize before the throw.
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(handle)), s.sql);
    for (int i = 0; i < s.values.size(); ++i) {
        const QVariant v = db::toSqlValue(cn, s.values[i]);
        // SQLite counts parameters from 1, the list from 0.
        const int at = i + 1;
        if (v.isNull() || !v.isValid()) sqlite3_bind_null(stmt, at);
        else if (v.typeId() == QMetaType::Double) sqlite3_bind_double(stmt, at, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt
                 || v.typeId() == QMetaType::ULongLong)
            sqlite3_bind_int64(stmt, at, v.toLongLong());
        else {
            const QByteArray t = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since t is gone at the end of this
            // block, before the first step.
            sqlite3_bind_text(stmt, at, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
    int rc;
    const int columns = sqlite3_column_count(stmt);
    // Volatile, so that the compiler can't drop the reads of the column values, which are part of
    // the timed work.
    volatile qint64 sink = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: sink = sink + sqlite3_column_int64(stmt, c); break;
            case SQLITE_FLOAT: sink = sink + qint64(sqlite3_column_double(stmt, c)); break;
            case SQLITE_NULL: break;
            default: sink = sink + sqlite3_column_bytes(stmt, c);  // the text or blob as stored
            }
        }
    }
    // The message is copied before the finalize, which may change the connection's error state;
    // finalizing ahead of the check frees the statement on failure too.
    const QString error = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) fail(error, s.sql);
}

void runPostgres(PGconn *conn, const QSqlDatabase &cn, const Statement &s)
{
    // The statement and its values as the program's own libpq path sends them.
    const db::pg::PgValues values(cn, s.values);
    // The closing 0 asks for results as text; with no parameter types given, the server infers
    // them.
    PGresult *r = PQexecParams(conn, db::pg::numberedMarks(s.sql).constData(), values.count(), nullptr, values.pointers.data(),
                               values.lengths.data(), values.formats.data(), 0);
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const QString error = QString::fromUtf8(PQerrorMessage(conn));
        PQclear(r);
        fail(error, s.sql);
    }
    volatile qint64 sink = 0;
    // For an SQL null PQgetvalue gives an empty string, not a null pointer, so reading its first
    // byte holds for each field.
    for (int row = 0, rows = PQntuples(r), columns = PQnfields(r); row < rows; ++row)
        for (int c = 0; c < columns; ++c) sink = sink + PQgetlength(r, row, c) + *PQgetvalue(r, row, c);
    PQclear(r);
}

}  // namespace

QList<Statement> statementsOf(const std::function<void()> &body)
{
    QList<Statement> seen;
    QMutex lock;
    // The watch can be called from several threads at once, hence the lock around the append. It
    // refers to locals of this function, so it must be taken off on both ways out, return and
    // exception.
    db::setStatementWatch([&](const QString &sql, const QVariantList &values) {
        if (leftOut(sql)) return;
        const QMutexLocker hold(&lock);
        seen.append({sql, values});
    });
    try {
        body();
    } catch (...) {
        db::setStatementWatch({});
        throw;
    }
    db::setStatementWatch({});
    return seen;
}

qint64 runBare(QSqlDatabase cn, const QList<Statement> &statements)
{
    const QVariant h = cn.driver()->handle();
    const bool lite = db::isSqlite(cn);
    // The variant's data points to the stored handle, so one dereference yields the connection
    // pointer itself.
    sqlite3 *handle = lite ? *static_cast<sqlite3 *const *>(h.data()) : nullptr;
    PGconn *conn = lite ? nullptr : *static_cast<PGconn *const *>(h.data());
    const auto control = [&](const char *sql) {
        if (lite) runSqlite(handle, cn, {QString::fromLatin1(sql), {}});
        else runPostgres(conn, cn, {QString::fromLatin1(sql), {}});
    };
    QElapsedTimer t;
    t.start();
    control("BEGIN");
    try {
        for (const Statement &s : statements) {
            if (lite) runSqlite(handle, cn, s);
            else runPostgres(conn, cn, s);
        }
    } catch (...) {
        control("ROLLBACK");
        throw;
    }
    // Read before the rollback: the time covers BEGIN and the statements, not the undoing of their
    // writes.
    const qint64 ns = t.nsecsElapsed();
    control("ROLLBACK");
    return ns;
}

}  // namespace benchreports
