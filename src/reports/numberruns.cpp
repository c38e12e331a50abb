/*
 * Folds a selection of numbers into runs of consecutive ones, optionally kept apart by further
 * columns. The SQL does the folding; the reader relies on its column order, split values first,
 * then start and end.
 */
#include "reports/numberruns.h"

#include "data/database.h"
#include "reports/textfold.h"

#include <QSqlQuery>

namespace reports {

QString numberRunsSql(const db::Dialect &dialect, const ReportQuery &selection, const QStringList &split, const QString &number)
{
    // The split columns (or expressions) are named Split0, Split1 ... inside the runs.
    QStringList named, inSplit;
    for (qsizetype i = 0; i < split.size(); ++i) {
        named << QStringLiteral("Split%1").arg(i);
        inSplit << split[i] + QStringLiteral(" AS ") + named.last();
    }
    const QString splitList = split.isEmpty() ? QString() : inSplit.join(QStringLiteral(", ")) + QStringLiteral(", ");
    ReportQuery inner = selection;
    // A number less its row number stays the same while numbers follow one another: 5, 6, 7, 9
    // less 1, 2, 3, 4 gives 4, 4, 4, 5, hence the runs 5 to 7 and 9 to 9.
    inner.select = QStringLiteral("SELECT %1%2 AS RunNo, %2 - ROW_NUMBER() OVER (ORDER BY %2) AS Stretch ")
                       .arg(splitList, number)
                   + selection.select;
    // The outer query groups and sorts by itself, so the selection's own ending is dropped.
    inner.tail.clear();
    inner.orderBy.clear();
    // The split columns are grouped as the server compares them (textfold.h).
    const QString shown = split.isEmpty() ? QString() : foldedShown(named) + QStringLiteral(", ");
    const QString keys = split.isEmpty() ? QString() : QStringLiteral(", ") + foldedKeys(named);
    return QStringLiteral("SELECT %1MIN(RunNo) AS StartNo, MAX(RunNo) AS EndNo FROM (%2) runs "
                          "GROUP BY Stretch%3 ORDER BY Stretch, MIN(RunNo)%3")
        .arg(shown, inner.sql(dialect), keys);
}

QList<NumberRun> readNumberRuns(QSqlDatabase cn, const ReportQuery &selection, const QStringList &split,
                                const QString &number)
{
    QSqlQuery rs = db::exec(cn, numberRunsSql(db::dialect(cn), selection, split, number), selection.values());
    QList<NumberRun> runs;
    const int n = int(split.size());
    while (rs.next()) {
        NumberRun r;
        for (int i = 0; i < n; ++i) r.group << rs.value(i).toString();
        // The start stands right after the n split values.
        r.start = rs.value(n).toLongLong();
        r.end = rs.value(n + 1).toLongLong();
        runs << r;
    }
    return runs;
}

}  // namespace reports
