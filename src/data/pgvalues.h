#pragma once

#include <QByteArray>
#include <QList>
#include <QSql>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

// How this program's statements and bound values go to libpq (the bulk reads and the
// statements sent together): the data layer's own, not for callers.
struct pg_result;

namespace db::pg {

// The statement's "?" marks as PostgreSQL's numbered ones ($1, $2, ...), as the driver
// turns them when it prepares a statement; a "?" inside quotes stays.
QByteArray numberedMarks(const QString &sql);
// The statement with each "?" mark (outside quotes) replaced by its literal, in order (a
// mark past the last literal numbered as numberedMarks numbers it).
QByteArray inlinedMarks(const QString &sql, const QList<QByteArray> &literals);

// Values bound as libpq takes them: texts (a byte array as binary), NULL as no pointer.
struct PgValues {
    PgValues(QSqlDatabase cn, const QVariantList &values);
    // The values of a PostgreSQL connection's statement (its engine known).
    explicit PgValues(const QVariantList &values);
    int count() const { return int(texts.size()); }
    std::vector<QByteArray> texts;
    std::vector<const char *> pointers;
    std::vector<int> lengths, formats;
};

// A result's rows, each value typed as the driver types it (as the bulk reads read them);
// the result is cleared.
QList<QList<QVariant>> typedRows(pg_result *result, QSql::NumericalPrecisionPolicy policy);
// The value type the driver gives a column of the server's type (its oid).
QMetaType columnType(unsigned int serverType);

}  // namespace db::pg
