/*
 * Turns a ReportQuery into SQL with bound values, reads its rows and formats cells as text. run
 * reads without ORDER BY and sorts the rows in memory, while exec and firstRow let the database
 * order them. Amounts and weights are added up as whole hundredths and thousandths, which keeps
 * totals free of binary rounding.
 */
#include "reports/reportrunner.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <vector>

namespace reports {

// Moves the order into the tail of a copy and leaves the query itself unchanged. A tail "GROUP BY
// A" with the order "B" ends as "GROUP BY A ORDER BY B".
QString ReportQuery::sql(const db::Dialect &dialect) const
{
    if (orderBy.isEmpty()) return unorderedSql(dialect);
    ReportQuery ordered = *this;
    ordered.orderBy.clear();
    ordered.tail = (tail.isEmpty() ? QString() : tail + QLatin1Char(' ')) + QStringLiteral("ORDER BY ") + orderBy;
    return ordered.unorderedSql(dialect);
}

// The placeholders appear in the order day bounds, then conditions, and values() must list its
// values in that same order. It supplies none for a placeholder in `select` or `tail`.
QString ReportQuery::unorderedSql(const db::Dialect &dialect) const
{
    QStringList where;
    if (!dayColumn.isEmpty()) {
        // The upper bound is exclusive and bound to midnight after the last day, so times late on
        // that day still count.
        const QString lower = dayColumn + QStringLiteral(" >= ?"), upper = dayColumn + QStringLiteral(" < ?");
        const qint64 days = from.daysTo(to) + 1;
        // Ten days of a 30-day month give a share of 0.333 and about 0.577 for each bound. A
        // single day takes the plain bounds.
        if (days > 1 && from.isValid()) {
            // Each bound keeps the square root of the share, so both together hold it.
            const double share = std::sqrt(qMin(1.0, double(days) / from.daysInMonth()));
            where << dialect.likely(lower, share) << dialect.likely(upper, share);
        } else {
            where << lower << upper;
        }
    }
    // An unset or empty value drops its condition. values() repeats this test, and both must
    // change together or the bindings shift.
    for (const Condition &c : conditions)
        if (c.always || (c.value.isValid() && !c.value.toString().isEmpty())) where << c.sql;
    QString text = select;
    if (!where.isEmpty()) text += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!tail.isEmpty()) text += QLatin1Char(' ') + tail;
    return text;
}

QVariantList ReportQuery::values() const
{
    QVariantList v;
    if (!dayColumn.isEmpty()) v << QDateTime(from, QTime(0, 0)) << QDateTime(to.addDays(1), QTime(0, 0));
    // A condition's value is bound once for each question mark in its SQL, so one that compares
    // two columns with the same value gets it twice.
    for (const Condition &c : conditions)
        if (c.always || (c.value.isValid() && !c.value.toString().isEmpty()))
            for (qsizetype i = c.sql.count(QLatin1Char('?')); i > 0; --i) v << c.value;
    return v;
}

namespace {
// Exact parse of a decimal text to `scale` decimals (rounded half away from zero).
std::optional<qint64> scaled(const QVariant &v, int scale)
{
    if (!v.isValid() || v.isNull()) return std::nullopt;
    // Only the scales 2 and 3 are supported; another one would be multiplied by 1000.
    const int mul = scale == 2 ? 100 : 1000;
    // Text is read digit by digit to avoid binary fractions: "1.005" at scale 2 gives 100 + 0 + 1
    // = 101, where a double would give 100.
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString t = v.toString().trimmed();
        if (t.isEmpty()) return std::nullopt;
        bool neg = t.startsWith(QLatin1Char('-'));
        if (neg || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
        const int dot = t.indexOf(QLatin1Char('.'));
        const QString whole = dot < 0 ? t : t.left(dot);
        QString frac = dot < 0 ? QString() : t.mid(dot + 1);
        bool ok = true;
        for (QChar ch : whole + frac)
            if (!ch.isDigit()) ok = false;
        if (ok) {
            const bool roundUp = frac.size() > scale && frac.at(scale) >= QLatin1Char('5');
            // Pads short fractions, so "12.5" becomes 1250 and not 1205.
            frac = frac.left(scale).leftJustified(scale, QLatin1Char('0'));
            qint64 n = (whole.isEmpty() ? 0 : whole.toLongLong()) * mul + frac.toLongLong() + (roundUp ? 1 : 0);
            return neg ? -n : n;
        }
    }
    // Reached by numeric types and by texts with other characters, such as "1e3"; a text that is
    // no number gives no value.
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return static_cast<qint64>(std::llround(d * mul));
}

// The sign is written separately because -5 / 100 is 0 and would lose it; -5 at scale 2 gives
// "-0.05".
QString fixedText(qint64 n, int scale)
{
    const int mul = scale == 2 ? 100 : 1000;
    const qint64 a = n < 0 ? -n : n;
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(a / mul) + QLatin1Char('.')
           + QString::number(a % mul).rightJustified(scale, QLatin1Char('0'));
}
}  // namespace

std::optional<qint64> toPaise(const QVariant &v) { return scaled(v, 2); }
std::optional<qint64> toMilli(const QVariant &v) { return scaled(v, 3); }
QString moneyText(qint64 paise) { return fixedText(paise, 2); }
QString weightText(qint64 milli) { return fixedText(milli, 3); }

// Serial is handled before the null test, as its number comes from the argument and not from the
// value. Money and weights that cannot be parsed show the column's null text, while integers and
// times fall back to their own text.
QString cellText(const Column &c, const QVariant &v, int serial)
{
    if (c.format == Format::Serial) return QString::number(serial);
    if (!v.isValid() || v.isNull()) return c.nullText;
    switch (c.format) {
    case Format::Money: {
        const auto p = toPaise(v);
        return p ? moneyText(*p) : c.nullText;
    }
    case Format::Weight: {
        const auto m = toMilli(v);
        return m ? weightText(*m) : c.nullText;
    }
    case Format::Integer: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? QString::number(n) : v.toString().trimmed();
    }
    case Format::Time: {
        const QString t = v.toString().trimmed();
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("HH:mm:ss"));
        // Tries the 24-hour form first, then the two with AM or PM: "9:5:7" becomes "09:05:07" and
        // "2:05:00 PM" becomes "14:05:00".
        for (const QString &f : {QStringLiteral("H:m:s"), QStringLiteral("h:m:s AP"), QStringLiteral("h:m:s ap")}) {
            const QTime time = QTime::fromString(t, f);
            if (time.isValid()) return time.toString(QStringLiteral("HH:mm:ss"));
        }
        const QDateTime dt = db::toDateTime(v);
        return dt.isValid() ? dt.toString(QStringLiteral("HH:mm:ss")) : t;
    }
    case Format::Text:
    case Format::Serial:
        break;
    }
    QString t = v.toString();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

QSqlQuery exec(QSqlDatabase cn, const ReportQuery &query)
{
    return db::exec(cn, query.sql(db::dialect(cn)), query.values());
}

std::optional<QSqlRecord> firstRow(QSqlDatabase cn, const ReportQuery &query)
{
    return db::firstRow(cn, query.sql(db::dialect(cn)), query.values());
}

namespace {
// Puts the rows in the order of their keys and numbers the Serial columns again (rows
// that came in order are left as they are).
void sortByKey(ReportData &data, const ReportDefinition &def, std::vector<std::pair<qint64, int>> &keys)
{
    if (std::is_sorted(keys.begin(), keys.end())) return;
    // The second part of a key is the arrival position, so rows with equal keys keep their order.
    // Keys 7, 3, 5 sort to positions 1, 2, 0.
    std::sort(keys.begin(), keys.end());
    QList<QVariantList> sorted;
    sorted.reserve(data.rows.size());
    // Each position occurs once, so no row is moved from twice.
    for (const auto &k : keys) sorted.append(std::move(data.rows[k.second]));
    data.rows = std::move(sorted);
    for (int i = 0; i < def.columns.size(); ++i)
        if (def.columns[i].format == Format::Serial)
            for (int r = 0; r < data.rows.size(); ++r) data.rows[r][i] = r + 1;
}
}  // namespace

// `orderBy` must name a single whole-number column of the result here, since it is looked up as a
// field and compared as an integer. A name that is not found throws before any row is read.
ReportData run(QSqlDatabase cn, const ReportDefinition &def, const ReportQuery &query, const Progress &progress)
{
    ReportData data;
    data.totals = QList<qint64>(def.columns.size(), 0);
    db::readInBulk(cn);
    db::BulkRead q(cn, query.unorderedSql(db::dialect(cn)), query.values());
    QList<int> index;
    for (const Column &c : def.columns) index << (c.field.isEmpty() ? -1 : q.indexOf(c.field));
    const int keyIndex = query.orderBy.isEmpty() ? -1 : q.indexOf(query.orderBy);
    if (!query.orderBy.isEmpty() && keyIndex < 0)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The report's rows have no column %1").arg(query.orderBy));
    std::vector<std::pair<qint64, int>> keys;
    int n = 0;
    while (q.next()) {
        // Taken before n is raised: the key needs the position from 0, the Serial column the
        // number from 1.
        if (keyIndex >= 0) keys.emplace_back(q.value(keyIndex).toLongLong(), n);
        ++n;
        QVariantList row;
        row.reserve(def.columns.size());
        for (int i = 0; i < def.columns.size(); ++i) {
            const Column &c = def.columns[i];
            const QVariant v = c.format == Format::Serial ? QVariant(n)
                               : index[i] < 0           ? QVariant()
                                                        : q.value(index[i]);
            row << v;
            if (c.total) {
                // Formats other than Weight are added up in hundredths, so an Integer 3 adds 300.
                // Values that do not parse are left out.
                const auto x = c.format == Format::Weight ? toMilli(v) : toPaise(v);
                if (x) data.totals[i] += *x;
            }
        }
        data.rows.append(std::move(row));
        // Asked once per 500 rows. After a cancel the rows are gone but the totals keep their
        // partial sums, so test `cancelled` before using them.
        if (progress && n % 500 == 0 && !progress(n)) {
            data.cancelled = true;
            data.rows.clear();
            return data;
        }
    }
    if (keyIndex >= 0) sortByKey(data, def, keys);
    return data;
}

}  // namespace reports
