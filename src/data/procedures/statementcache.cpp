#include "data/procedures/statementcache.h"

#include "data/database.h"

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
};

std::unordered_map<QString, Entry> &cache()
{
    static std::unordered_map<QString, Entry> c;
    return c;
}

}  // namespace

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
