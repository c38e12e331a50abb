#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace db {

// Takes the next number of a counter column atomically across counters:
// "UPDATE table SET column = column + 1 WHERE <where> RETURNING column" inside a
// write transaction (joining the caller's when one is open). `table`, `column`
// and `whereSql` come from the program; the where values are bound.
// Throws DbError when no row matches.
qint64 takeNextNumber(QSqlDatabase db, const QString &table, const QString &column,
                      const QString &whereSql, const QVariantList &whereValues);

}  // namespace db
