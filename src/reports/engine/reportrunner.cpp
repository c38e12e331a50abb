#include "reports/engine/reportrunner.h"

#include "reports/engine/rowkeys.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/sidebyside.h"
#include "data/transaction.h"
#include "data/valuecolumn.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

namespace reports {

QString ReportQuery::sql(const db::Dialect &dialect) const
{
    if (orderBy.isEmpty()) return unorderedSql(dialect);
    ReportQuery ordered = *this;
    ordered.orderBy.clear();
    ordered.tail = (tail.isEmpty() ? QString() : tail + QLatin1Char(' ')) + QStringLiteral("ORDER BY ") + orderBy;
    return ordered.unorderedSql(dialect);
}

QString ReportQuery::unorderedSql(const db::Dialect &dialect) const
{
    QStringList where;
    if (!dayColumn.isEmpty()) {
        const QString lower = dayColumn + QStringLiteral(" >= ?"),
                      upper = dayColumn + (calendarDays ? QStringLiteral(" <= ?") : QStringLiteral(" < ?"));
        const qint64 days = from.daysTo(to) + 1;
        if (days > 1 && from.isValid()) {
            // Each bound keeps the square root of the share, so both together hold it.
            const double share = std::sqrt(qMin(1.0, double(days) / from.daysInMonth()));
            where << dialect.likely(lower, share) << dialect.likely(upper, share);
        } else {
            where << lower << upper;
        }
    }
    QString text = select;
    if (numberPart) {
        const bool low = !numbersFrom.isNull(), high = !numbersBelow.isNull();
        if (!joinedNumber.isEmpty() && low) text += QStringLiteral(" AND ") + joinedNumber + QStringLiteral(" >= ?");
        if (!joinedNumber.isEmpty() && high) text += QStringLiteral(" AND ") + joinedNumber + QStringLiteral(" < ?");
        if (low) where << numberColumn + QStringLiteral(" >= ?");
        if (high) where << numberColumn + QStringLiteral(" < ?");
    }
    for (const Condition &c : conditions)
        if (c.always || !c.each.isEmpty() || (c.value.isValid() && !c.value.toString().isEmpty()))
            where << (c.share > 0 ? dialect.likely(c.sql, c.share) : c.sql);
    if (!where.isEmpty()) text += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!tail.isEmpty() && !numberPart) text += QLatin1Char(' ') + tail;
    return text;
}

QVariantList ReportQuery::values() const
{
    QVariantList v = selectValues;
    const bool low = numberPart && !numbersFrom.isNull(), high = numberPart && !numbersBelow.isNull();
    if (!joinedNumber.isEmpty() && low) v << numbersFrom;
    if (!joinedNumber.isEmpty() && high) v << numbersBelow;
    if (!dayColumn.isEmpty() && calendarDays) v << from << to;
    else if (!dayColumn.isEmpty()) v << QDateTime(from, QTime(0, 0)) << QDateTime(to.addDays(1), QTime(0, 0));
    if (low) v << numbersFrom;
    if (high) v << numbersBelow;
    for (const Condition &c : conditions) {
        if (!c.each.isEmpty()) v << c.each;
        else if (c.always || (c.value.isValid() && !c.value.toString().isEmpty()))
            for (qsizetype i = c.sql.count(QLatin1Char('?')); i > 0; --i) v << c.value;
    }
    return v;
}

QStringList listValues(QSqlDatabase cn, const ReportQuery &query)
{
    QSqlQuery r = exec(cn, query);
    QStringList out;
    while (r.next()) out << (r.value(0).isNull() ? QString() : r.value(0).toString().trimmed());
    return out;
}

void readTogether(QSqlDatabase cn, const QList<std::function<void(QSqlDatabase)>> &reads)
{
    if (db::isSqlite(cn) || db::Transaction::depth(cn) > 0) {
        db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
        for (const auto &read : reads) read(cn);
        snapshot.commit();
        return;
    }
    db::readSideBySide(cn, int(reads.size()), [&](int part, QSqlDatabase partCn) { reads.at(part)(partCn); });
}

QSqlQuery exec(QSqlDatabase cn, const ReportQuery &query)
{
    return db::exec(cn, query.sql(db::dialect(cn)), query.values());
}

std::optional<QSqlRecord> firstRow(QSqlDatabase cn, const ReportQuery &query)
{
    return db::firstRow(cn, query.sql(db::dialect(cn)), query.values());
}

struct ReportTable::Store {
    enum Source : char { Value, Serial, None };
    std::vector<Source> sources;                  // per column: where its values come from
    std::vector<std::vector<db::ValueColumn>> parts;  // per part, per column (Value columns)
    std::vector<int> starts;                      // the first row of each part
    std::vector<int> order;                       // when the rows moved: the stored row of each
    int rows = 0;
    std::function<QVariant(int, int)> cell;       // instead of parts: each cell made when asked for
};

ReportTable::ReportTable() = default;
ReportTable::ReportTable(std::shared_ptr<const Store> store) : m_store(std::move(store)) {}
ReportTable::~ReportTable() = default;
ReportTable::ReportTable(const ReportTable &) = default;
ReportTable &ReportTable::operator=(const ReportTable &) = default;
ReportTable::ReportTable(ReportTable &&) noexcept = default;
ReportTable &ReportTable::operator=(ReportTable &&) noexcept = default;

ReportTable ReportTable::ofColumns(std::vector<std::vector<db::ValueColumn>> parts)
{
    auto store = std::make_shared<Store>();
    for (std::vector<db::ValueColumn> &part : parts) {
        const int rows = part.empty() ? 0 : int(part.front().size());
        if (rows == 0) continue;
        if (store->sources.empty()) store->sources.assign(part.size(), Store::Value);
        store->starts.push_back(store->rows);
        store->parts.push_back(std::move(part));
        store->rows += rows;
    }
    if (store->rows == 0) return {};
    return ReportTable(std::move(store));
}

ReportTable ReportTable::ofCells(int rows, int columns, std::function<QVariant(int row, int column)> cell)
{
    if (rows <= 0) return {};
    auto store = std::make_shared<Store>();
    store->sources.assign(size_t(qMax(columns, 0)), Store::Value);
    store->rows = rows;
    store->cell = std::move(cell);
    return ReportTable(std::move(store));
}

int ReportTable::size() const
{
    return m_store ? m_store->rows : 0;
}

QVariant ReportTable::value(int row, int column) const
{
    if (!m_store || row < 0 || row >= m_store->rows || column < 0 || column >= int(m_store->sources.size())) return {};
    switch (m_store->sources[size_t(column)]) {
    case Store::Serial: return QVariant(row + 1);
    case Store::None: return {};
    case Store::Value: break;
    }
    if (m_store->cell) return m_store->cell(row, column);
    const int at = m_store->order.empty() ? row : m_store->order[size_t(row)];
    size_t part = m_store->starts.size() - 1;
    while (m_store->starts[part] > at) --part;
    return m_store->parts[part][size_t(column)].at(at - m_store->starts[part]);
}

QVariantList ReportTable::row(int row) const
{
    QVariantList out;
    if (row < 0 || row >= size()) return out;
    out.reserve(qsizetype(m_store->sources.size()));
    for (int c = 0; c < int(m_store->sources.size()); ++c) out.append(value(row, c));
    return out;
}

namespace {

// A key value of a row ordered by a day and a number, compared as the server's ORDER BY
// compares it: a day or a moment by its day and time, a number as it is, a null after
// every value (the server's ascending order).
qint64 orderValue(const QVariant &v)
{
    if (v.isNull()) return std::numeric_limits<qint64>::max();
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime &t = *static_cast<const QDateTime *>(v.constData());
        return t.date().toJulianDay() * 86400000 + t.time().msecsSinceStartOfDay();
    }
    case QMetaType::QDate: return static_cast<const QDate *>(v.constData())->toJulianDay() * 86400000;
    case QMetaType::LongLong: return *static_cast<const qlonglong *>(v.constData());
    case QMetaType::ULongLong: return qint64(*static_cast<const qulonglong *>(v.constData()));
    case QMetaType::Int: return *static_cast<const int *>(v.constData());
    default: break;
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok) throw db::DbError(db::ErrorKind::Other, QStringLiteral("The report's rows cannot be ordered by the value %1").arg(v.toString()));
    return n;
}

// The rows of one part of a run, before the parts are joined: as lists, or by column.
struct PartRows {
    QList<QVariantList> rows;
    std::vector<db::ValueColumn> columns;
    QList<int> index;  // per column: its place in the statement's columns (-1: none)
    int count = 0;
    std::vector<RowKey> keys;  // when the program orders the rows: each row's key, in that order
    QList<qint64> totals;
};

// Whether the statement's tail only orders its rows by the day column first (ascending),
// so runs of days read apart and joined in their order give the rows in that order. A
// grouping before that order may stand when the day column is one of its keys: each
// group then lies within one run of days (its sums add up over the runs as they are).
bool orderedByDayFirst(const ReportQuery &query)
{
    if (query.dayColumn.isEmpty()) return false;
    QString order = query.tail;
    static const QString groupBy = QStringLiteral("GROUP BY ");
    if (order.startsWith(groupBy, Qt::CaseInsensitive)) {
        const qsizetype at = order.indexOf(QStringLiteral(" ORDER BY "), 0, Qt::CaseInsensitive);
        if (at < 0) return false;
        const QString keys = order.mid(groupBy.size(), at - groupBy.size());
        for (const char *word : {"(", "?", "HAVING", "ROLLUP", "CUBE", "GROUPING"})
            if (keys.contains(QLatin1String(word), Qt::CaseInsensitive)) return false;
        bool byDay = false;
        for (const QString &key : keys.split(QLatin1Char(',')))
            if (key.trimmed().compare(query.dayColumn, Qt::CaseInsensitive) == 0) byDay = true;
        if (!byDay) return false;
        order = order.mid(at + 1);
    }
    const QString head = QStringLiteral("ORDER BY ") + query.dayColumn;
    if (!order.startsWith(head, Qt::CaseInsensitive)) return false;
    const QString rest = order.mid(head.size()).trimmed();
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(','))) return false;
    // Only more columns of the order: no grouping, limit or direction of the day column.
    for (const char *word : {"GROUP ", "LIMIT", "OFFSET", "HAVING", "UNION", "(", "?"})
        if (rest.contains(QLatin1String(word), Qt::CaseInsensitive)) return false;
    // Nor values that look at the other rows.
    for (const char *word : {"DISTINCT", " OVER", "GROUP BY"})
        if (query.select.contains(QLatin1String(word), Qt::CaseInsensitive)) return false;
    return true;
}

// The runs of days a read takes: one a core (or as many a core as the query asks), two
// to `most`; where the server's read of
// the rows is the cost (`byServer`: PostgreSQL's rows, not its groups) `most` whatever
// the counter's cores: each run is one server process's read, which costs more than the
// program's work on its rows, so a two-core counter reading a month in halves waited on
// two server processes while the server had more.
int runsOfDays(int most, bool byServer, int perCore = 1)
{
    return byServer ? qMax(2, most) : qBound(2, QThread::idealThreadCount() * qMax(1, perCore), most);
}

// The parts a run reads side by side: a range of a week or more, when the program
// orders the rows (orderBy, no tail) or the tail orders them by the day first, in runs of
// days (runsOfDays); else the query whole.
// Whether partsOf gives the query more than one part.
bool readsInParts(const ReportQuery &query, int most, bool byServer = false)
{
    const qint64 days = query.from.isValid() ? query.from.daysTo(query.to) + 1 : 0;
    if (query.whole || query.dayColumn.isEmpty() || days < 7 || qMin<qint64>(days, runsOfDays(most, byServer, query.runsPerCore)) < 2)
        return false;
    return query.orderBy.isEmpty() ? orderedByDayFirst(query) : query.tail.isEmpty();
}

QList<ReportQuery> partsOf(const ReportQuery &query, int most, bool byServer = false)
{
    if (!readsInParts(query, most, byServer)) return {query};
    const qint64 days = query.from.daysTo(query.to) + 1;
    const int n = int(qMin<qint64>(days, runsOfDays(most, byServer, query.runsPerCore)));
    QList<ReportQuery> parts;
    for (int i = 0; i < n; ++i) {
        ReportQuery q = query;
        q.from = query.from.addDays(days * i / n);
        q.to = query.from.addDays(days * (i + 1) / n - 1);
        parts << q;
    }
    return parts;
}

// The order the program gives the rows: by one unique number column (orderBy), or by
// a day column and a number column.
struct RowOrder {
    QString first, second;
};

// A column of a statement's rows by its name in the statement ("i.ConsignmentNo":
// "ConsignmentNo").
QString resultName(const QString &column)
{
    return column.mid(column.lastIndexOf(QLatin1Char('.')) + 1).trimmed();
}

// The parts by ranges of numbers of a query that asks for them (ReportQuery::numberColumn),
// on PostgreSQL, over a week or more, its tail only "ORDER BY <day column>, <number>":
// the bounds taken from a sample of two hundred of the table's pages over the days, so
// the parts hold about as many rows each (every number is in exactly one part, whatever
// the sample: the first part has no lower bound, the last no upper one). Empty when the
// query does not ask for them or the sample holds no row; `order` then is left as it is.
QList<ReportQuery> numberPartsOf(QSqlDatabase cn, const ReportQuery &query, int most, RowOrder &order)
{
    if (query.whole || query.numberColumn.isEmpty() || query.numberTable.isEmpty() || !query.orderBy.isEmpty() || db::isSqlite(cn)) return {};
    const qint64 days = query.from.isValid() ? query.from.daysTo(query.to) + 1 : 0;
    if (days < 7 || !orderedByDayFirst(query) || query.tail.startsWith(QStringLiteral("GROUP "), Qt::CaseInsensitive)) return {};
    const QStringList keys = query.tail.mid(QStringLiteral("ORDER BY ").size()).split(QLatin1Char(','));
    if (keys.size() != 2 || keys.at(1).trimmed().compare(query.numberColumn, Qt::CaseInsensitive) != 0) return {};
    const QString table = query.numberTable.section(QLatin1Char(' '), 0, 0);
    const qint64 pages = db::scalar(cn, QStringLiteral("SELECT pg_relation_size(to_regclass(?)) / current_setting('block_size')::bigint"),
                                    {table}).toLongLong();
    const double share = pages > 200 ? 200.0 * 100 / double(pages) : 100.0;
    ReportQuery sample;
    sample.select = QStringLiteral("SELECT %1 FROM %2 TABLESAMPLE SYSTEM (%3) REPEATABLE (0)")
                        .arg(query.numberColumn, query.numberTable, QString::number(share, 'f', 4));
    sample.dayColumn = query.dayColumn;
    sample.from = query.from;
    sample.to = query.to;
    sample.calendarDays = query.calendarDays;
    std::vector<qint64> numbers;
    QSqlQuery r = exec(cn, sample);
    while (r.next())
        if (!r.value(0).isNull()) numbers.push_back(r.value(0).toLongLong());
    if (numbers.empty()) return {};
    std::sort(numbers.begin(), numbers.end());
    // As many parts as asked, whatever the counter's cores: each part is one server
    // process's read of its range, costlier than the program's work on the part's rows,
    // so a two-core counter reading the month in halves waits on two server processes.
    const int n = qMax(2, most);
    std::vector<qint64> bounds;
    for (int i = 1; i < n; ++i) {
        const qint64 b = numbers[numbers.size() * size_t(i) / size_t(n)];
        if (bounds.empty() || b > bounds.back()) bounds.push_back(b);
    }
    QList<ReportQuery> parts;
    for (size_t i = 0; i <= bounds.size(); ++i) {
        ReportQuery q = query;
        q.numberPart = true;
        q.numbersFrom = i == 0 ? QVariant() : QVariant(bounds[i - 1]);
        q.numbersBelow = i == bounds.size() ? QVariant() : QVariant(bounds[i]);
        parts << q;
    }
    order = {resultName(query.dayColumn), resultName(query.numberColumn)};
    return parts;
}

// A small table's rows read for the rows to take in the program (ReportQuery::lookUpTable):
// each key's row, and its columns' values as read. Keys that lie close together (a
// master's numbers) are found by their place from the lowest, the others by a hash.
struct LookUpRows {
    std::unordered_map<qint64, qsizetype> hashed;
    std::vector<qsizetype> placed;  // by key - lowest: the row, or -1
    qint64 lowest = 0;
    QStringList names;
    std::vector<db::ValueColumn> columns;
    // SQLite: a row's key names a table row only when it is held as a whole number (every
    // key of the table is one), as the engine compares the two; a text or a real is left
    // out as the join leaves it.
    bool wholeKeys = false;
    qsizetype rowOf(qint64 key) const
    {
        if (!placed.empty()) {
            const quint64 at = quint64(key) - quint64(lowest);
            return key >= lowest && at < placed.size() ? placed[size_t(at)] : -1;
        }
        const auto found = hashed.find(key);
        return found == hashed.end() ? -1 : found->second;
    }
};
using LookUp = std::shared_future<std::shared_ptr<const LookUpRows>>;

// Reads the query's small table on the connection (in the snapshot the parts read).
// wholeKeys (SQLite): null when a key of the table is held as anything but a whole
// number, which only the engine's own comparison matches as the join does.
std::shared_ptr<const LookUpRows> readLookUp(QSqlDatabase cn, const ReportQuery &query, bool wholeKeys = false)
{
    auto rows = std::make_shared<LookUpRows>();
    rows->wholeKeys = wholeKeys;
    rows->names = query.lookUpColumns;
    rows->columns.resize(size_t(query.lookUpColumns.size()));
    db::readInBulk(cn);
    db::BulkRead q(cn, QStringLiteral("SELECT %1, %2 FROM %3").arg(query.lookUpTableKey, query.lookUpColumns.join(QStringLiteral(", ")), query.lookUpTable),
                   {}, db::BulkRead::Delivery::Streamed);
    std::vector<int> from;
    std::vector<db::ValueColumn *> into;
    for (int i = 0; i < query.lookUpColumns.size(); ++i) {
        from.push_back(i + 1);
        into.push_back(&rows->columns[size_t(i)]);
    }
    qsizetype at = 0;
    qint64 lowest = std::numeric_limits<qint64>::max(), highest = std::numeric_limits<qint64>::min();
    while (q.next()) {
        const db::BulkRead::Cell key = q.cell(0);
        if (key.kind == db::BulkRead::Cell::Null) continue;
        if (wholeKeys && key.kind != db::BulkRead::Cell::Whole) return nullptr;
        const qint64 k = key.kind == db::BulkRead::Cell::Whole ? key.whole : q.value(0).toLongLong();
        rows->hashed.emplace(k, at++);
        lowest = qMin(lowest, k);
        highest = qMax(highest, k);
        q.readInto(from.data(), into.data(), int(from.size()));
    }
    if (at > 0 && quint64(highest) - quint64(lowest) < quint64(4 * at + 4096)) {
        rows->lowest = lowest;
        rows->placed.assign(size_t(quint64(highest) - quint64(lowest) + 1), -1);
        for (const auto &[k, row] : rows->hashed) rows->placed[size_t(quint64(k) - quint64(lowest))] = row;
        rows->hashed.clear();
    }
    return rows;
}

// Reads one statement's rows into `out` (anything it held goes); rows the program orders
// leave in the order of their keys. more(rows) is told of every 500 rows read; false
// stops the read. lookUp (a grid held by column): the small table each row takes its
// values from by its key `lookUpKey` (a row without one left out), waited for once the
// statement is sent.
void readRows(QSqlDatabase cn, const ReportDefinition &def, const QString &sql, const QVariantList &values,
              const RowOrder &order, PartRows &out, const std::function<bool(int)> &more, db::BulkRead::Delivery delivery,
              const RowShape &shape, db::BulkRead::Preparing preparing = db::BulkRead::Preparing::Anew,
              const LookUp *lookUp = nullptr, const QString &lookUpKey = {})
{
    out = PartRows{};
    out.totals = QList<qint64>(def.columns.size(), 0);
    if (def.byColumn) out.columns.resize(size_t(def.columns.size()));
    db::readInBulk(cn);
    db::BulkRead q(cn, sql, values, delivery, preparing);
    const LookUpRows *table = lookUp && def.byColumn ? lookUp->get().get() : nullptr;
    // The columns taken from the table: (the grid's column, the table's column).
    std::vector<std::pair<size_t, int>> lookedUp;
    int lookUpAt = -1;
    if (table) {
        lookUpAt = q.indexOf(lookUpKey);
        if (lookUpAt < 0) throw db::DbError(db::ErrorKind::Other, QStringLiteral("The report's rows have no column %1").arg(lookUpKey));
    }
    for (const Column &c : def.columns) {
        int inTable = -1;
        for (int j = 0; table && !c.field.isEmpty() && j < table->names.size() && inTable < 0; ++j)
            if (table->names.at(j).compare(c.field, Qt::CaseInsensitive) == 0) inTable = j;
        if (inTable >= 0) lookedUp.emplace_back(size_t(out.index.size()), inTable);
        out.index << (inTable >= 0 ? lookUpAt : c.field.isEmpty() ? -1 : q.indexOf(c.field));
    }
    // Read through a const view: the list's own operator[] would check for a shared copy
    // at every value.
    const QList<int> &index = out.index;
    const auto keyOf = [&q](const QString &name) {
        if (name.isEmpty()) return -1;
        const int at = q.indexOf(name);
        if (at < 0) throw db::DbError(db::ErrorKind::Other, QStringLiteral("The report's rows have no column %1").arg(name));
        return at;
    };
    const int keyIndex = keyOf(order.first), secondIndex = keyOf(order.second);
    const bool byDay = secondIndex >= 0;
    StampKeys stampKeys;
    // A row held as a list takes its key from its own column of the key, where it has one
    // (a statement's number), not from a value read again.
    int keyColumn = -1;
    for (int i = 0; i < def.columns.size() && keyColumn < 0 && !def.byColumn && keyIndex >= 0 && !byDay; ++i)
        if (index[i] == keyIndex && def.columns[i].format != Format::Serial) keyColumn = i;

    // Weights in thousandths, money in paise, counts as they are; a day or time column
    // counts its rows (no sum of days means anything).
    const auto addTotal = [&](int i, const QVariant &v) {
        const Format f = def.columns[i].format;
        if (f == Format::Day || f == Format::FullDay || f == Format::NamedDay || f == Format::Time || f == Format::LongTime) {
            ++out.totals[i];
            return;
        }
        const auto x = f == Format::Weight ? toMilli(v) : f == Format::Integer ? std::optional<qint64>(v.toLongLong()) : toPaise(v);
        if (x) out.totals[i] += *x;
    };
    // Held by column: the row's values of the statement's columns appended at once, then
    // the totals taken.
    std::vector<int> from, totalled;
    std::vector<db::ValueColumn *> into;
    if (def.byColumn)
        for (int i = 0; i < def.columns.size(); ++i) {
            if (def.columns[i].total) totalled.push_back(i);
            if (def.columns[i].format == Format::Serial || index[i] < 0) continue;
            if (std::any_of(lookedUp.cbegin(), lookedUp.cend(), [i](const auto &l) { return l.first == size_t(i); })) continue;
            from.push_back(index[i]);
            into.push_back(&out.columns[size_t(i)]);
        }
    int n = 0;
    while (q.next()) {
        qsizetype tableRow = -1;
        if (table) {
            const db::BulkRead::Cell key = q.cell(lookUpAt);
            if (key.kind == db::BulkRead::Cell::Null || (table->wholeKeys && key.kind != db::BulkRead::Cell::Whole)) continue;
            tableRow = table->rowOf(key.kind == db::BulkRead::Cell::Whole ? key.whole : q.value(lookUpAt).toLongLong());
            if (tableRow < 0) continue;
        }
        if (byDay) {
            // The number as the engine holds it where it is a whole number.
            // The day from the server's text of it where it is a plain one.
            const db::BulkRead::Cell day = q.cell(keyIndex);
            qint64 dayKey = 0;
            if (day.kind != db::BulkRead::Cell::Other || !stampKeys.key(day.bytes, day.size, dayKey)) dayKey = orderValue(q.value(keyIndex));
            const db::BulkRead::Cell number = q.cell(secondIndex);
            out.keys.push_back({dayKey,
                                number.kind == db::BulkRead::Cell::Whole ? number.whole : orderValue(q.value(secondIndex)), n});
        } else if (keyIndex >= 0 && keyColumn < 0) {
            // The key as the engine holds it where it is a whole number (no value made a row).
            const db::BulkRead::Cell key = q.cell(keyIndex);
            out.keys.push_back({key.kind == db::BulkRead::Cell::Whole ? key.whole : q.value(keyIndex).toLongLong(), 0, n});
        }
        ++n;
        if (def.byColumn) {
            q.readInto(from.data(), into.data(), int(from.size()));
            for (const auto &[column, inTable] : lookedUp) out.columns[column].appendFrom(table->columns[size_t(inTable)], tableRow);
            for (const int i : totalled) {
                const Column &c = def.columns[i];
                if (c.format == Format::Serial || index[i] < 0) {
                    addTotal(i, c.format == Format::Serial ? QVariant(n) : QVariant());
                    continue;
                }
                const db::ValueColumn &column = out.columns[size_t(i)];
                // A weight or an amount held as a number summed as toMilli/toPaise take it,
                // without a variant made a row.
                double d = 0;
                if ((c.format == Format::Weight || c.format == Format::Money) && column.lastNumber(d)) {
                    out.totals[i] += static_cast<qint64>(std::llround(d * (c.format == Format::Weight ? 1000 : 100)));
                    continue;
                }
                addTotal(i, column.at(column.size() - 1));
            }
        } else {
            QVariantList row;
            row.reserve(def.columns.size());
            for (int i = 0; i < def.columns.size(); ++i) {
                const Column &c = def.columns[i];
                row.append(c.format == Format::Serial ? QVariant(n) : index[i] < 0 ? QVariant() : q.value(index[i]));
                if (c.total) addTotal(i, row.constLast());
            }
            if (keyColumn >= 0) out.keys.push_back({row.at(keyColumn).toLongLong(), 0, n - 1});
            if (shape) shape(row);
            out.rows.append(std::move(row));
        }
        out.count = n;
        if (n % 500 == 0 && !more(500)) return;
    }
    // Each part put in order in its own thread: the parts are only merged when joined.
    orderKeys(out.keys);
}

// Joins the parts in their order; the rows then follow their keys (each part's in order,
// the parts merged), and the Serial columns number them again when the rows moved or
// came from several parts.
ReportData join(std::vector<PartRows> &parts, const ReportDefinition &def)
{
    ReportData data;
    data.totals = QList<qint64>(def.columns.size(), 0);
    std::vector<int> starts;  // each part's first row
    auto store = def.byColumn ? std::make_shared<ReportTable::Store>() : nullptr;
    int count = 0;
    for (PartRows &p : parts) {
        starts.push_back(count);
        if (store) {
            if (p.count > 0) {
                store->starts.push_back(count);
                store->parts.push_back(std::move(p.columns));
            }
        } else if (data.rows.isEmpty()) {
            data.rows = std::move(p.rows);
        } else {
            data.rows.append(std::move(p.rows));
        }
        count += p.count;
        for (int i = 0; i < data.totals.size(); ++i) data.totals[i] += p.totals.value(i);
    }
    // The rows stay where they are read when their keys, in order, name them in turn.
    std::vector<std::span<const RowKey>> partKeys;
    for (const PartRows &p : parts) partKeys.emplace_back(p.keys);
    std::vector<int> order = mergedOrder(partKeys, starts);
    if (store) {
        if (count == 0) return data;
        for (int i = 0; i < def.columns.size(); ++i)
            store->sources.push_back(def.columns[i].format == Format::Serial ? ReportTable::Store::Serial
                                     : parts.front().index.value(i, -1) < 0 ? ReportTable::Store::None
                                                                           : ReportTable::Store::Value);
        store->order = std::move(order);
        store->rows = count;
        data.table = ReportTable(std::move(store));
        return data;
    }
    bool renumber = parts.size() > 1;
    if (!order.empty()) {
        QList<QVariantList> rows;
        rows.reserve(data.rows.size());
        for (const int r : order) rows.append(std::move(data.rows[r]));
        data.rows = std::move(rows);
        renumber = true;
    }
    if (renumber)
        for (int i = 0; i < def.columns.size(); ++i)
            if (def.columns[i].format == Format::Serial)
                for (int r = 0; r < data.rows.size(); ++r) data.rows[r][i] = r + 1;
    return data;
}
// Whether the query finds at most wholeUpTo rows: counted up to one more, without the
// query's order (the server stops at the one more), over its select's table, in one round
// trip (the bulk read: QtSql's prepared statement takes three on PostgreSQL).
bool fewRows(QSqlDatabase cn, const ReportQuery &query)
{
    const qsizetype from = query.select.indexOf(QStringLiteral(" FROM "), 0, Qt::CaseInsensitive);
    if (from < 0) return false;
    ReportQuery probe = query;
    probe.select = QStringLiteral("SELECT 1") + query.select.mid(from);
    probe.tail = QStringLiteral("LIMIT %1").arg(query.wholeUpTo + 1);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM (%1) AS few").arg(probe.unorderedSql(db::dialect(cn)));
    // Kept prepared: the live search counts again at every key.
    db::BulkRead count(cn, sql, probe.values(), db::BulkRead::Delivery::Whole, db::BulkRead::Preparing::Kept);
    if (!count.next()) return false;
    const db::BulkRead::Cell n = count.cell(0);
    return (n.kind == db::BulkRead::Cell::Whole ? n.whole : count.value(0).toLongLong()) <= query.wholeUpTo;
}
// On PostgreSQL a month's rows in four runs of days (runsOfDays); a grouped read's few
// rows cost the program nothing, and its runs' plans take helper processes of their
// own, which in four runs only contend for the server's cores: one a core as before.
bool readByServer(QSqlDatabase cn, const ReportQuery &query)
{
    return !db::isSqlite(cn) && !query.tail.startsWith(QStringLiteral("GROUP "), Qt::CaseInsensitive);
}

}  // namespace

QList<ReportQuery> dayParts(const ReportQuery &query, int most)
{
    return partsOf(query, most);
}

QList<ReportQuery> dayParts(QSqlDatabase cn, const ReportQuery &query, int most)
{
    return partsOf(query, most, readByServer(cn, query));
}

ReportData joinedByColumn(const ReportDefinition &def, std::vector<std::vector<db::ValueColumn>> columns)
{
    std::vector<PartRows> parts(columns.size());
    for (size_t p = 0; p < parts.size(); ++p) {
        PartRows &part = parts[p];
        part.columns = std::move(columns[p]);
        part.columns.resize(size_t(def.columns.size()));
        for (const Column &c : def.columns) part.index << (c.format == Format::Serial ? -1 : 0);
        for (const db::ValueColumn &c : part.columns) part.count = qMax(part.count, int(c.size()));
    }
    ReportDefinition held = def;
    held.byColumn = true;
    return join(parts, held);
}

ReportData run(QSqlDatabase cn, const ReportDefinition &def, const ReportQuery &query, const Progress &progress,
               const RowShapes &shapes)
{
    // Four parts at most: a read selective by another column than the day repeats that
    // selection in every part, and on PostgreSQL each part holds a server connection (every
    // counter's count against the server's limit). A grid held by column reads the better
    // part of the month by the day alone: on SQLite, where a part costs only a core, in up
    // to eight.
    RowOrder order{query.orderBy, {}};
    QList<ReportQuery> queries = numberPartsOf(cn, query, 4, order);
    const int most = def.byColumn && db::isSqlite(cn) ? 8 : 4;
    const bool byServer = readByServer(cn, query);
    // A bounded read that finds few rows is read whole, its runs of days never made (it
    // runs again at every key: on SQLite its statements are kept prepared).
    const bool bounded = query.wholeUpTo > 0 && (queries.size() > 1 || (queries.isEmpty() && readsInParts(query, most, byServer)));
    const bool counted = db::isSqlite(cn) || !query.orderBy.isEmpty();
    const bool few = bounded && counted && fewRows(cn, query);
    if (bounded && !counted) {
        // On PostgreSQL the first wholeUpTo + 1 rows in the query's order are read at
        // once: as many or fewer are all its rows (no round trip to count them first);
        // more are dropped for the runs of days (the server stops at the one more).
        ReportQuery first = query;
        first.tail += QStringLiteral(" LIMIT %1").arg(query.wholeUpTo + 1);
        std::vector<PartRows> firstRows(1);
        int seen = 0;
        bool stopped = false;
        readRows(cn, def, first.unorderedSql(db::dialect(cn)), first.values(), order, firstRows[0], [&](int rows) {
            seen += rows;
            stopped = progress && !progress(seen);
            return !stopped;
        }, db::BulkRead::Delivery::Whole, shapes && !def.byColumn ? shapes() : RowShape());
        if (stopped) {
            ReportData none;
            none.totals = QList<qint64>(def.columns.size(), 0);
            none.cancelled = true;
            return none;
        }
        if (firstRows[0].count <= query.wholeUpTo) return join(firstRows, def);
    }
    if (few) queries = {query};
    else if (queries.isEmpty()) queries = partsOf(query, most, byServer);
    // A month in parts takes its small table's values in the program. In ranges of numbers
    // the table is read first on the caller's connection (the first part's, in the parts'
    // snapshot), the other parts waiting for it once their statements are sent. On SQLite
    // (runs of days, each part seeing the file as its read starts) it is read before the
    // parts, and the engine's two look-ups a booking (the table's key, then its row, a
    // sixth of its work on the pincode entry list) are left to the program; a table with a
    // key that is not a whole number is joined by the engine as before.
    const bool mayLookUp = def.byColumn && queries.size() > 1 && !query.lookUpTable.isEmpty();
    bool lookingUp = mayLookUp && queries.front().numberPart;
    std::promise<std::shared_ptr<const LookUpRows>> lookUpRead;
    const LookUp lookUp = lookUpRead.get_future().share();
    bool lookUpReadFirst = false;
    if (mayLookUp && !lookingUp && db::isSqlite(cn))
        if (std::shared_ptr<const LookUpRows> table = readLookUp(cn, query, true)) {
            lookUpRead.set_value(std::move(table));
            lookingUp = lookUpReadFirst = true;
        }
    if (lookingUp)
        for (ReportQuery &q : queries) q.select = q.unjoinedSelect;
    QStringList texts;
    QList<QVariantList> values;
    for (const ReportQuery &q : queries) {
        texts << q.unorderedSql(db::dialect(cn));
        values << q.values();
    }
    // The parts of numbers, each in a transaction of the read's own, are read by one server
    // process each: the parts are the read's processes side by side, and helper processes
    // of each part's plan would only contend with the other parts for the server's cores.
    const bool onePerPart = queries.size() > 1 && queries.front().numberPart && db::Transaction::depth(cn) == 0;
    std::vector<PartRows> parts(size_t(queries.size()));
    // Progress is told on this thread only; a cancel stops every part.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> read{0};
    std::atomic<bool> cancelled{false};
    const auto tell = [&] {
        if (progress && !progress(read)) cancelled = true;
    };
    db::readSideBySide(
        cn, int(queries.size()),
        [&](int part, QSqlDatabase partCn) {
            // A month's parts stream in (each then ends about when the server's read does),
            // unless the caller's progress (which may let the caller's events run) is told
            // during the read on the caller's own connection.
            const bool callersOwn = partCn.connectionName() == cn.connectionName();
            const auto delivery = queries.size() > 1 && !(progress && callersOwn) ? db::BulkRead::Delivery::Streamed
                                                                                 : db::BulkRead::Delivery::Whole;
            const RowShape shape = shapes && !def.byColumn ? shapes() : RowShape();
            if (onePerPart) db::exec(partCn, QStringLiteral("SET LOCAL max_parallel_workers_per_gather = 0"));
            if (lookingUp && !lookUpReadFirst && part == 0) {
                try {
                    lookUpRead.set_value(readLookUp(partCn, query));
                } catch (...) {
                    lookUpRead.set_exception(std::current_exception());
                    throw;
                }
            }
            readRows(partCn, def, texts.at(part), values.at(part), order, parts[size_t(part)], [&](int rows) {
                read += rows;
                if (std::this_thread::get_id() == caller) tell();
                return !cancelled;
            }, delivery, shape, few ? db::BulkRead::Preparing::Kept : db::BulkRead::Preparing::Anew, lookingUp ? &lookUp : nullptr,
                     query.lookUpKey);
        },
        tell);
    if (cancelled) {
        ReportData none;
        none.totals = QList<qint64>(def.columns.size(), 0);
        none.cancelled = true;
        return none;
    }
    return join(parts, def);
}

}  // namespace reports
