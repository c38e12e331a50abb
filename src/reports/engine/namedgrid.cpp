#include "reports/engine/namedgrid.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"

namespace reports {

QString dayText(const QVariant &v)
{
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() ? dt.toString(QStringLiteral("dd-MM-yyyy")) : v.toString();
}

QString namedSelect(const QList<NamedColumn> &columns, const QString &from)
{
    QStringList list;
    for (const NamedColumn &c : columns) list << c.expression;
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QLatin1Char(' ') + from;
}

NamedGrid runNamedGrid(QSqlDatabase db, const QList<NamedColumn> &columns, const ReportQuery &query, int twips)
{
    NamedGrid g;
    g.definition = laidOutGrid(QStringLiteral("Named grid"), {});
    g.definition.shape.gapRows = 1;
    for (const NamedColumn &c : columns) g.definition.columns << textColumn(c.name, twips);
    // A month's listing runs to tens of thousands of rows of thirty columns: read in bulk.
    db::readInBulk(db);
    db::BulkRead q(db, query.sql(db::dialect(db)), query.values());
    while (q.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = q.value(i);
            QString text = v.isNull() ? QString() : columns[i].text ? columns[i].text(v) : v.toString();
            if (text.contains(QLatin1Char('\r'))) text.remove(QStringLiteral("\r\n"));
            row << text;
        }
        g.data.rows << row;
    }
    g.data.totals = QList<qint64>(columns.size(), 0);
    return g;
}

}  // namespace reports
