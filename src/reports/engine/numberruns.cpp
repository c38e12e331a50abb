#include "reports/engine/numberruns.h"

#include "data/database.h"
#include "reports/engine/textfold.h"

#include <QSqlQuery>

namespace reports {

QString numberRunsSql(const db::Dialect &dialect, const ReportQuery &selection, const QStringList &split, const QString &number,
                      const RunShape &shape)
{
    // The split columns (or expressions) are named Split0, Split1 ... inside the runs,
    // the sums Sum0, Sum1 ...
    QStringList named, inSplit, inSums, sums;
    for (qsizetype i = 0; i < split.size(); ++i) {
        named << QStringLiteral("Split%1").arg(i);
        inSplit << split[i] + QStringLiteral(" AS ") + named.last();
    }
    for (qsizetype i = 0; i < shape.sums.size(); ++i) {
        inSums << shape.sums[i] + QStringLiteral(" AS Sum%1").arg(i);
        sums << QStringLiteral(", SUM(Sum%1)").arg(i);
    }
    const QString splitList = split.isEmpty() ? QString() : inSplit.join(QStringLiteral(", ")) + QStringLiteral(", ");
    const QString sumList = inSums.isEmpty() ? QString() : QStringLiteral(", ") + inSums.join(QStringLiteral(", "));
    const auto keysOf = [&](const QStringList &columns) {
        return shape.caseless ? foldedKeys(columns) : columns.join(QStringLiteral(", "));
    };
    const QString partition = shape.perGroup && !split.isEmpty() ? QStringLiteral("PARTITION BY %1 ").arg(keysOf(split)) : QString();
    const QString key = shape.key.isEmpty() ? number : shape.key;
    ReportQuery inner = selection;
    inner.select = QStringLiteral("SELECT %1%2 AS RunNo, %3 - ROW_NUMBER() OVER (%4ORDER BY %2) AS Stretch%5 ")
                       .arg(splitList, number, key, partition, sumList)
                   + selection.select;
    inner.tail.clear();
    inner.orderBy.clear();
    // The split columns are grouped as the server compares them (textfold.h).
    const QString shown = split.isEmpty() ? QString() : foldedShown(named) + QStringLiteral(", ");
    const QString keys = split.isEmpty() ? QString() : QStringLiteral(", ") + keysOf(named);
    const QString counted = shape.count ? QStringLiteral(", COUNT(*)") : QString();
    const QString order = shape.perGroup ? QStringLiteral("MIN(RunNo)") : QStringLiteral("Stretch, MIN(RunNo)") + keys;
    return QStringLiteral("SELECT %1MIN(RunNo) AS StartNo, MAX(RunNo) AS EndNo%2%3 FROM (%4) runs "
                          "GROUP BY Stretch%5 ORDER BY %6")
        .arg(shown, counted, sums.join(QString()), inner.sql(dialect), keys, order);
}

QList<NumberRun> readNumberRuns(QSqlDatabase cn, const ReportQuery &selection, const QStringList &split,
                                const QString &number, const RunShape &shape)
{
    QSqlQuery rs = db::exec(cn, numberRunsSql(db::dialect(cn), selection, split, number, shape), selection.values());
    QList<NumberRun> runs;
    const int n = int(split.size());
    while (rs.next()) {
        NumberRun r;
        for (int i = 0; i < n; ++i) r.group << rs.value(i).toString();
        r.start = rs.value(n).toLongLong();
        r.end = rs.value(n + 1).toLongLong();
        int at = n + 2;
        if (shape.count) r.count = rs.value(at++).toLongLong();
        for (qsizetype i = 0; i < shape.sums.size(); ++i) r.sums << rs.value(at++).toLongLong();
        runs << r;
    }
    return runs;
}

}  // namespace reports
