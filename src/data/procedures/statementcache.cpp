#include "data/procedures/statementcache.h"

#include "data/database.h"

#include <unordered_map>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <memory>

namespace db::proc {

namespace {

struct Entry {
    QPointer<QSqlDriver> driver;  // null once the connection it was prepared on is gone
    std::unique_ptr<QSqlQuery> query;
};

std::unordered_map<QString, Entry> &cache()
{
    static std::unordered_map<QString, Entry> c;
    return c;
}

}  // namespace

QSqlQuery &cachedExec(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    const QString key = cn.connectionName() + QLatin1Char('\x1f') + sql;
    Entry &e = cache()[key];
    if (!e.query || e.driver.isNull() || e.driver != cn.driver()) {
        e.query.reset();
        auto q = std::make_unique<QSqlQuery>(cn);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            const QSqlError err = q->lastError();
            cache().erase(key);
            throw DbError::fromSqlError(err, sql);
        }
        e.driver = cn.driver();
        e.query = std::move(q);
    }
    QSqlQuery &q = *e.query;
    q.finish();
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, toSqlValue(cn, values.at(i)));
    if (!q.exec()) {
        const QSqlError err = q.lastError();
        q.finish();
        throw DbError::fromSqlError(err, sql);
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

}  // namespace db::proc
