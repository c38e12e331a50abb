/*
 * Picks the SQL text for the connection's engine, so that callers build one statement around it.
 * The methods run nothing and only return strings, and dialect() makes the object from an open
 * connection. Where an engine needs nothing special, the text passed in comes back unchanged, or
 * empty for a lock.
 */
#include "data/dialect.h"

#include "data/database.h"

namespace db {

// PostgreSQL: the program's fixed clock when the connection was told one
// (appclock: the session setting tamsell.clock), else the server's. SQLite's 'now' comes
// from the connections' file layer, which asks the program's clock.
QString Dialect::now() const
{
    // An undefined setting reads as NULL and NULLIF makes an empty one NULL, so neither reaches
    // the cast and COALESCE goes on to the server's clock.
    return m_engine == Engine::SQLite
        ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%f','now','localtime')")
        : QStringLiteral("COALESCE(NULLIF(current_setting('tamsell.clock', true), '')::timestamp, "
                         "date_trunc('milliseconds', clock_timestamp())::timestamp)");
}

QString Dialect::nowText() const
{
    return m_engine == Engine::SQLite ? now() : QStringLiteral("to_char(%1, 'YYYY-MM-DD HH24:MI:SS.MS')").arg(now());
}

QString Dialect::begin() const
{
    return m_engine == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

QString Dialect::beginSnapshot() const
{
    return m_engine == Engine::SQLite ? QStringLiteral("BEGIN DEFERRED")
                                      : QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

QString Dialect::lockTable(const QString &table) const
{
    if (m_engine == Engine::SQLite) return {};
    // A table name cannot be a bound value and goes into the text itself, hence the check first.
    // SQLite has returned before it.
    if (!isValidName(table)) throw DbError(ErrorKind::Other, QStringLiteral("Invalid name: %1").arg(table));
    return QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(table);
}

QString Dialect::likely(const QString &condition, double share) const
{
    if (m_engine != Engine::SQLite) return condition;
    // SQLite wants a constant with a decimal point here, so 0.25 is written 0.250 and a share of 0
    // becomes 0.001.
    return QStringLiteral("likelihood(%1, %2)").arg(condition, QString::number(qBound(0.001, share, 1.0), 'f', 3));
}

QString Dialect::caseless(const QString &expression) const
{
    // Without the parentheses COLLATE would bind only to the last operand of something like a ||
    // b.
    return m_engine == Engine::SQLite ? QStringLiteral("(%1) COLLATE NOCASE").arg(expression)
                                      : QStringLiteral("CAST(%1 AS citext)").arg(expression);
}

QString Dialect::caselessOrder(const QString &column) const
{
    return m_engine == Engine::SQLite ? column : QStringLiteral("LOWER(CAST(%1 AS TEXT))").arg(column);
}

QString Dialect::keyNotFromIndex(const QString &column) const
{
    // The unary plus leaves the value as it is, but the term is no longer a bare column that an
    // index could serve.
    return m_engine == Engine::SQLite ? QLatin1Char('+') + column : column;
}

Dialect dialect(const QSqlDatabase &db)
{
    return Dialect(engineOf(db));
}

}  // namespace db
