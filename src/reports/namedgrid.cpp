/*
 * Runs a query whose columns are given as name, expression and optional formatter, and returns the
 * rows as text with a matching grid definition. The order of the column list ties heading, SELECT
 * expression and value together.
 */
#include "reports/namedgrid.h"

#include "data/database.h"

#include <QSqlQuery>

namespace reports {

QString dayText(const QVariant &v)
{
    // A value that is no valid date is shown as it stands.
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
    QSqlQuery q = exec(db, query);
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = q.value(i);
            // A column's formatter is never called for NULL, which becomes an empty text.
            QString text = v.isNull() ? QString() : columns[i].text ? columns[i].text(v) : v.toString();
            row << text.remove(QStringLiteral("\r\n"));
        }
        g.data.rows << row;
    }
    // One zero for each column.
    g.data.totals = QList<qint64>(columns.size(), 0);
    return g;
}

}  // namespace reports
