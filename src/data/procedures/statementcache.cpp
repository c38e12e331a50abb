#include "data/procedures/statementcache.h"

#include "data/boundvalues.h"
#include "data/database.h"

#include <QCoreApplication>
#include <QThread>
#include <sqlite3.h>

#include <unordered_map>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <memory>

namespace db::proc {

namespace {

struct Entry {
    QPointer<QSqlDriver> driver;  // null once the connection it was prepared on is gone
    int generation = 0;           // the connection opened again since: prepared anew
    std::unique_ptr<QSqlQuery> query;
    sqlite3_stmt *own = nullptr;  // cachedExecCount's statement of SQLite's own library
    sqlite3 *ownHandle = nullptr;  // the library's connection it was prepared on
    bool lent = false;             // a kept read's statement handed out (keptSqlite)
    quint64 used = 0;              // a kept read's: when it was last handed out
    Entry() = default;
    Entry(const Entry &) = delete;
    Entry &operator=(const Entry &) = delete;
    ~Entry() { dropOwn(); }
    void dropOwn();
};

sqlite3 *handleOf(const QSqlDriver *driver)
{
    if (!driver) return nullptr;
    const QVariant h = driver->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(h.data());
}

// The library cannot close a connection while a statement of it is left (the driver's
// close then only lets go of it): one closed past close() (which forgets its statements
// first) is closed here once its last kept statement is finalized.
void Entry::dropOwn()
{
    if (!own) return;
    sqlite3_finalize(own);
    own = nullptr;
    if (handleOf(driver.data()) != ownHandle && !sqlite3_next_stmt(ownHandle, nullptr)) sqlite3_close(ownHandle);
    ownHandle = nullptr;
}

std::unordered_map<QString, Entry> &cache();

// The SQLite library's handle of a connection open() made and close() has not closed
// (close() and a reopen forget its statements first), else null.
sqlite3 *listedSqlite(const QSqlDatabase &cn)
{
    if (!isSqlite(cn) || !cn.driver() || !isListed(cn)) return nullptr;
    return handleOf(cn.driver());
}

// A failure of SQLite's own library, in the words Qt's driver gives it.
QSqlError sqliteError(sqlite3 *handle, const char *what, QSqlError::ErrorType type, int code)
{
    return QSqlError(QCoreApplication::translate("QSQLiteResult", what),
                     QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(handle))), type, QString::number(code));
}

// The entry's statement of the library's own, prepared on `handle` for `sql` unless it was
// already, on this very connection as it is open now (the entry under `key` goes when the
// text does not prepare).
void prepareOwn(Entry &e, sqlite3 *handle, QSqlDatabase cn, const QString &key, const QString &sql)
{
    const int generation = connectionGeneration(cn);
    if (e.own && !e.driver.isNull() && e.driver == cn.driver() && e.generation == generation && e.ownHandle == handle) return;
    e.dropOwn();
    sqlite3_stmt *stmt = nullptr;
    const int rc = sqlite3_prepare16_v3(handle, sql.utf16(), int((sql.size() + 1) * sizeof(char16_t)), SQLITE_PREPARE_PERSISTENT,
                                        &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        const QSqlError err = sqliteError(handle, "Unable to execute statement", QSqlError::StatementError, rc);
        if (stmt) sqlite3_finalize(stmt);
        cache().erase(key);
        throw DbError::fromSqlError(err, sql, cn);
    }
    e.own = stmt;
    e.ownHandle = handle;
    e.driver = cn.driver();
    e.generation = generation;
}

// cachedExecCount on a listed SQLite connection: the statement prepared, bound and run
// with the library's own calls (binding through the driver took a tenth of a booking's
// work: a text key and a hash look-up a value), as the driver runs it: one step, then a
// reset, so it holds no lock.
int ownExecCount(QSqlDatabase cn, sqlite3 *handle, const QString &sql, const QVariantList &values)
{
    const QString key = cn.connectionName() + QLatin1Char('\x1f') + QLatin1Char('\x1e') + sql;
    Entry &e = cache()[key];
    prepareOwn(e, handle, cn, key, sql);
    sqlite3_stmt *stmt = e.own;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (sqlite3_bind_parameter_count(stmt) != values.size())
        throw DbError::fromSqlError(QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"), QString(),
                                              QSqlError::StatementError),
                                    sql, cn);
    for (int i = 0; i < values.size(); ++i) {
        const int rc = bindSqlite(stmt, i + 1, toSqlValue(cn, values.at(i)));
        if (rc != SQLITE_OK) {
            const QSqlError err = sqliteError(handle, "Unable to bind parameters", QSqlError::StatementError, rc);
            sqlite3_reset(stmt);
            throw DbError::fromSqlError(err, sql, cn);
        }
    }
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        if (rc == SQLITE_ERROR) rc = sqlite3_reset(stmt);  // the specific code, as the driver asks it
        const QSqlError err = sqliteError(handle, "Unable to fetch row", QSqlError::ConnectionError, rc);
        sqlite3_reset(stmt);
        throw DbError::fromSqlError(err, sql, cn);
    }
    const int changed = sqlite3_changes(handle);
    sqlite3_reset(stmt);
    return changed;
}

std::unordered_map<QString, Entry> &cache()
{
    static std::unordered_map<QString, Entry> c;
    return c;
}

}  // namespace

// The kept reads' statements a connection holds at most.
constexpr int kMostKeptReads = 8;

sqlite3_stmt *keptSqlite(QSqlDatabase cn, const QString &sql)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    sqlite3 *handle = listedSqlite(cn);
    if (!handle) return nullptr;
    const QString key = cn.connectionName() + QLatin1Char('\x1f') + QLatin1Char('\x1d') + sql;
    Entry &e = cache()[key];
    if (e.lent) return nullptr;
    if (!e.own || e.driver.isNull() || e.driver != cn.driver() || e.generation != connectionGeneration(cn) || e.ownHandle != handle) {
        e.dropOwn();
        // A connection keeps the reads of its last few texts (each filter and range a
        // text of its own): the one used longest ago goes.
        const QString prefix = cn.connectionName() + QLatin1Char('\x1f') + QLatin1Char('\x1d');
        int kept = 0;
        auto oldest = cache().end();
        for (auto it = cache().begin(); it != cache().end(); ++it)
            if (it->second.own && !it->second.lent && it->first.startsWith(prefix)) {
                ++kept;
                if (oldest == cache().end() || it->second.used < oldest->second.used) oldest = it;
            }
        if (kept >= kMostKeptReads && oldest != cache().end()) cache().erase(oldest);
        prepareOwn(e, handle, cn, key, sql);
    }
    static quint64 uses = 0;
    sqlite3_reset(e.own);
    sqlite3_clear_bindings(e.own);
    e.lent = true;
    e.used = ++uses;
    return e.own;
}

void releaseKeptSqlite(sqlite3_stmt *statement)
{
    if (!statement) return;
    // Only a statement still kept is touched (one its connection's close let go is freed).
    for (auto &[key, e] : cache())
        if (e.own == statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            e.lent = false;
            return;
        }
}

void forgetStatements(const QString &connectionName)
{
    const QString prefix = connectionName + QLatin1Char('\x1f');
    for (auto it = cache().begin(); it != cache().end();)
        it = it->first.startsWith(prefix) ? cache().erase(it) : std::next(it);
}

QSqlQuery &cachedExec(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    const QString key = cn.connectionName() + QLatin1Char('\x1f') + sql;
    requireOpen(cn);
    Entry &e = cache()[key];
    const int generation = connectionGeneration(cn);
    if (!e.query || e.driver.isNull() || e.driver != cn.driver() || e.generation != generation) {
        e.query.reset();
        auto q = std::make_unique<QSqlQuery>(cn);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            const QSqlError err = q->lastError();
            cache().erase(key);
            throw DbError::fromSqlError(err, sql, cn);
        }
        e.driver = cn.driver();
        e.generation = generation;
        e.query = std::move(q);
    }
    QSqlQuery &q = *e.query;
    q.finish();
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, toSqlValue(cn, values.at(i)));
    if (!q.exec()) {
        const QSqlError err = q.lastError();
        q.finish();
        throw DbError::fromSqlError(err, sql, cn);
    }
    return q;
}

QVariant cachedScalar(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    QSqlQuery &q = cachedExec(cn, sql, values);
    QVariant v;
    if (q.next()) v = q.value(0);
    q.finish();
    return v;
}

std::optional<QSqlRecord> cachedFirstRow(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    QSqlQuery &q = cachedExec(cn, sql, values);
    std::optional<QSqlRecord> r;
    if (q.next()) r = q.record();
    q.finish();
    return r;
}

int cachedExecCount(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    if (sqlite3 *handle = listedSqlite(cn)) {
        requireOpen(cn);
        return ownExecCount(cn, handle, sql, values);
    }
    QSqlQuery &q = cachedExec(cn, sql, values);
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

void insertRows(QSqlDatabase cn, const QString &head, const QString &row, const QList<QVariantList> &rows)
{
    if (rows.isEmpty()) return;
    // SQLite binds each value by a walk of the statement's parameter list, so a statement
    // of many values costs more per value; PostgreSQL gains from fewer round trips.
    const qsizetype values = isSqlite(cn) ? 250 : 1000;
    const qsizetype perRow = std::max<qsizetype>(1, rows.first().size());
    const qsizetype perStatement = std::max<qsizetype>(1, values / perRow);
    const auto sqlOf = [&](qsizetype n) {
        QString sql = head;
        sql.reserve(head.size() + n * (row.size() + 2));
        for (qsizetype i = 0; i < n; ++i) sql += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + row;
        return sql;
    };
    const QString full = rows.size() >= perStatement ? sqlOf(perStatement) : QString();
    for (qsizetype at = 0; at < rows.size(); at += perStatement) {
        const qsizetype n = std::min(perStatement, rows.size() - at);
        QVariantList bound;
        bound.reserve(n * perRow);
        for (qsizetype i = 0; i < n; ++i) bound += rows.at(at + i);
        if (n == perStatement) cachedExec(cn, full, bound).finish();
        else exec(cn, sqlOf(n), bound);  // the last, shorter one
    }
}

}  // namespace db::proc
