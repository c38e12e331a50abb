/*
 * Raises a counter column and reads its new value in one statement, so no separate read can fall
 * between the two.
 */
#include "data/numbers.h"

#include "data/database.h"
#include "data/statementcache.h"
#include "data/transaction.h"

namespace db {

qint64 takeNextNumber(QSqlDatabase db, const QString &table, const QString &column,
                      const QString &whereSql, const QVariantList &whereValues)
{
    Transaction tx(db);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %3 RETURNING %2")
                            .arg(table, column, whereSql);
    // Kept prepared: every booking save takes a number.
    QSqlQuery &q = proc::cachedExec(db, sql, whereValues);
    if (!q.next()) {
        q.finish();
        throw DbError(ErrorKind::Other, QStringLiteral("No number row in %1 for the key given.").arg(table));
    }
    // RETURNING reads after the increment: a stored 41 yields 42.
    const qint64 n = q.value(0).toLongLong();
    // Reads the statement to its end before the commit; if several rows match, the first one's
    // number is returned.
    while (q.next()) {
    }
    q.finish();
    tx.commit();
    return n;
}

}  // namespace db
