#include "reports/engine/numberruns.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "reports/engine/textfold.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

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
    const QString key = shape.key.isEmpty() ? number : shape.key;
    const QString splitList = split.isEmpty() ? QString() : inSplit.join(QStringLiteral(", ")) + QStringLiteral(", ");
    const QString sumList = inSums.isEmpty() ? QString() : QStringLiteral(", ") + inSums.join(QStringLiteral(", "));
    const auto keysOf = [&](const QStringList &columns) {
        return shape.caseless ? foldedKeys(columns) : columns.join(QStringLiteral(", "));
    };
    if (shape.inOrder) {
        // Each row marked 1 where it opens a run (the row before it in number order is of
        // another combination, or its key is not that row's key plus 1), the marks added up
        // in the same order name the runs.
        ReportQuery rows = selection;
        rows.select = QStringLiteral("SELECT %1%2 AS RunNo, %3 AS RunKey%4 ").arg(splitList, number, key, sumList) + selection.select;
        rows.tail.clear();
        rows.orderBy.clear();
        QStringList same{QStringLiteral("LAG(RunKey) OVER w = RunKey - 1")};
        for (const QString &c : named) {
            const QString v = shape.caseless ? QStringLiteral("UPPER(%1)").arg(c) : c;
            same << QStringLiteral("(LAG(%1) OVER w = %1 OR (LAG(%1) OVER w IS NULL AND %1 IS NULL))").arg(v);
        }
        const QString marked = QStringLiteral("SELECT picked.*, ROW_NUMBER() OVER w AS Seq, CASE WHEN %1 THEN 0 ELSE 1 END AS Opens "
                                              "FROM (%2) picked WINDOW w AS (ORDER BY RunNo)")
                                   .arg(same.join(QStringLiteral(" AND ")), rows.sql(dialect));
        const QString shown = split.isEmpty() ? QString() : foldedShown(named) + QStringLiteral(", ");
        const QString counted = shape.count ? QStringLiteral(", COUNT(*)") : QString();
        return QStringLiteral("SELECT %1MIN(RunNo) AS StartNo, MAX(RunNo) AS EndNo%2%3 FROM ("
                              "SELECT marked.*, SUM(Opens) OVER (ORDER BY Seq ROWS UNBOUNDED PRECEDING) AS Stretch FROM (%4) marked"
                              ") runs GROUP BY Stretch ORDER BY Stretch")
            .arg(shown, counted, sums.join(QString()), marked);
    }
    const QString partition = shape.perGroup && !split.isEmpty() ? QStringLiteral("PARTITION BY %1 ").arg(keysOf(split)) : QString();
    ReportQuery inner = selection;
    inner.select = QStringLiteral("SELECT %1%2 AS RunNo, %3 - %6() OVER (%4ORDER BY %2) AS Stretch%5 ")
                       .arg(splitList, number, key, partition, sumList,
                            shape.numberOnce ? QStringLiteral("DENSE_RANK") : QStringLiteral("ROW_NUMBER"))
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

namespace {

// The runs worked out in the program from the selection's rows in number order, as
// numberRunsSql's statement works them out on SQLite (whose window function keeps every
// row of the day in a table of its own first: most of a day collection's time): the
// texts folded as its UPPER folds them (ASCII letters only), a group's spelling its
// least value as MIN orders them (numbers before texts, texts by their bytes), the runs
// in the statement's order.
class ProgramRuns {
public:
    // SQLite's order of two values (null least, numbers before texts).
    static int compare(const QVariant &a, const QVariant &b)
    {
        const auto rank = [](const QVariant &v) {
            if (v.isNull() || !v.isValid()) return 0;
            switch (v.typeId()) {
            case QMetaType::LongLong:
            case QMetaType::Int:
            case QMetaType::Double: return 1;
            default: return 2;
            }
        };
        const int ra = rank(a), rb = rank(b);
        if (ra != rb || ra == 0) return ra - rb;
        if (ra == 1) {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    static QVariant folded(const QVariant &v)
    {
        if (v.isNull() || !v.isValid() || v.typeId() != QMetaType::QString) return v;
        QString t = v.toString();
        for (QChar &c : t)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
        return t;
    }
    struct Keys {
        QVariantList values;
        bool operator<(const Keys &o) const
        {
            for (qsizetype i = 0; i < values.size(); ++i)
                if (const int c = compare(values[i], o.values[i])) return c < 0;
            return false;
        }
    };
};

// The groups by stretch and combination: an open table of slots (a day's runs are tens
// of thousands; a general hash's node and its look-up cost more than the rest of a row).
class GroupIndex {
public:
    // The group of (stretch, combination), or `fresh` placed there when there is none.
    size_t findOrPlace(qint64 stretch, int combination, size_t fresh, bool &placed)
    {
        if ((m_used + 1) * 2 > m_slots.size()) grow();
        size_t at = slotOf(stretch, combination);
        while (m_slots[at].group != kEmpty) {
            if (m_slots[at].stretch == stretch && m_slots[at].combination == combination) {
                placed = false;
                return m_slots[at].group;
            }
            at = (at + 1) & (m_slots.size() - 1);
        }
        m_slots[at] = {stretch, combination, fresh};
        ++m_used;
        placed = true;
        return fresh;
    }

private:
    static constexpr size_t kEmpty = size_t(-1);
    struct Slot {
        qint64 stretch = 0;
        int combination = 0;
        size_t group = kEmpty;
    };
    size_t slotOf(qint64 stretch, int combination) const
    {
        quint64 h = quint64(stretch) * 0x9E3779B97F4A7C15ULL ^ (quint64(combination) + 0x632BE59BD9B4E019ULL);
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 32;
        return size_t(h) & (m_slots.size() - 1);
    }
    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
        for (const Slot &s : old)
            if (s.group != kEmpty) {
                size_t at = slotOf(s.stretch, s.combination);
                while (m_slots[at].group != kEmpty) at = (at + 1) & (m_slots.size() - 1);
                m_slots[at] = s;
            }
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

QList<NumberRun> runsInProgram(QSqlDatabase cn, const ReportQuery &selection, const QStringList &split, const QString &number,
                               const RunShape &shape, const QList<Tally> &tallies = {}, QList<QList<GroupTotal>> *totalsOut = nullptr)
{
    const int n = int(split.size()), sums = int(shape.sums.size());
    QStringList columns;
    for (int i = 0; i < n; ++i) columns << split[i];
    columns << number << (shape.key.isEmpty() ? number : shape.key) << shape.sums;
    // Each tally's columns after the runs' own: its choice (when it has one), then its sums.
    std::vector<int> tallyAt;
    for (const Tally &t : tallies) {
        tallyAt.push_back(int(columns.size()));
        if (!t.picked.isEmpty()) columns << t.picked;
        columns << t.sums;
    }
    ReportQuery rows = selection;
    rows.select = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QLatin1Char(' ') + selection.select;
    rows.tail.clear();
    rows.orderBy.clear();
    db::readInBulk(cn);
    db::BulkRead q(cn, rows.sql(db::dialect(cn)) + (shape.unique ? QString() : QStringLiteral(" ORDER BY ") + number), selection.values());
    struct Group {
        qint64 stretch = 0;
        int combination = 0;
        int spelling = 0;  // the spelling of its last row
        int shown = 0;     // the spelling it shows: each value the least of its rows'
        qint64 start = 0, end = 0, count = 0;
        size_t sumsAt = 0;  // its sums' place in `totals`
    };
    // A combination's folded values as one text (each marked null, number or text), made
    // of the values' texts: a text folded as the keys fold it (ASCII letters), any other
    // value as it stands.
    const auto keyText = [&](const QVariantList &values, const QStringList &texts) {
        QString t;
        for (int i = 0; i < n; ++i) {
            const QVariant &v = values[i];
            if (v.isNull() || !v.isValid()) {
                t += QLatin1Char('0');
            } else if (v.typeId() == QMetaType::QString) {
                t += QLatin1Char('2');
                const qsizetype from = t.size();
                t += texts[i];
                if (shape.caseless)
                    for (qsizetype j = from; j < t.size(); ++j)
                        if (const QChar c = t[j]; c >= QLatin1Char('a') && c <= QLatin1Char('z')) t[j] = QChar(c.unicode() - 32);
            } else {
                t += QLatin1Char('1');
                t += texts[i];
            }
            t += QChar(0x1f);
        }
        return t;
    };
    // Each spelling of the split values as read (a day holds a few dozen), found by a hash
    // of its values, so a row makes no text of its own: its combination (the values
    // folded) and its texts as a run shows them are worked out once a spelling.
    struct Spelling {
        QVariantList values;
        QStringList texts;
        int combination = 0;
    };
    const auto hashOf = [](const QVariantList &values) {
        size_t h = 0;
        for (const QVariant &v : values) {
            h = h * 31 + 7;
            if (v.isNull() || !v.isValid()) h = qHash(0, h);
            else if (v.typeId() == QMetaType::QString) h = qHash(QStringView(*static_cast<const QString *>(v.constData())), h);
            else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) h = qHash(v.toLongLong(), h);
            else if (v.typeId() == QMetaType::Double) h = qHash(v.toDouble(), h);
            else h = qHash(v.toString(), h);
        }
        return h;
    };
    const auto sameValue = [](const QVariant &a, const QVariant &b) {
        const bool na = a.isNull() || !a.isValid(), nb = b.isNull() || !b.isValid();
        if (na || nb) return na == nb;
        if (a.typeId() != b.typeId()) return false;
        if (a.typeId() == QMetaType::QString) return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
        return a == b;
    };
    std::deque<Spelling> spellings;  // a spelling's values stay where they are as more come
    std::vector<const Spelling *> spelt;  // each spelling by its number at one look (a row's, a run's)
    QMultiHash<size_t, int> spellingAt;
    QHash<QString, int> combinationAt;
    std::vector<QVariantList> combinationKeys;
    // The spelling of these values (made when new; `combination` -1: worked out).
    const auto spellingOf = [&](const QVariantList &values, int combination) {
        const size_t h = hashOf(values);
        for (auto it = spellingAt.constFind(h); it != spellingAt.cend() && it.key() == h; ++it) {
            const QVariantList &known = spellings[size_t(*it)].values;
            bool same = true;
            for (int i = 0; i < n && same; ++i) same = sameValue(known[i], values[i]);
            if (same) return *it;
        }
        // Each value's text once: the run shows it, and the combination's key is made of it.
        QStringList texts;
        texts.reserve(n);
        for (const QVariant &v : values) texts << v.toString();
        if (combination < 0) {
            const QString key = keyText(values, texts);
            auto c = combinationAt.constFind(key);
            if (c == combinationAt.cend()) {
                QVariantList keys(n);
                for (int i = 0; i < n; ++i) keys[i] = shape.caseless ? ProgramRuns::folded(values[i]) : values[i];
                c = combinationAt.insert(key, int(combinationKeys.size()));
                combinationKeys.push_back(keys);
            }
            combination = c.value();
        }
        spellings.push_back({values, texts, combination});
        spelt.push_back(&spellings.back());
        spellingAt.insert(h, int(spellings.size() - 1));
        return int(spellings.size() - 1);
    };
    std::vector<qint64> numbered;  // rows numbered so far, per combination
    std::vector<qint64> runSums;   // the groups' sums, `sums` a group
    qint64 all = 0;
    std::vector<Group> groups;
    GroupIndex at;  // by stretch and combination
    std::vector<size_t> lastGroup;             // per combination: the group its last row joined
    // While each row's run key is above the row before's, a row's stretch is at least
    // that of every group of its combination made so far, and equal only to its last
    // one's: a row off its combination's last group starts a group, with no look-up. At
    // the first key that does not rise (a number read twice, two numbers of one key) the
    // groups so far go into the index, and from then on a row's group is looked up there.
    bool rising = true, indexed = false, anyTaken = false;
    qint64 lastKey = 0;
    std::vector<qint64> lastNumber;  // per combination: its last row's number (numberOnce)
    qint64 lastNumberOfAll = 0;
    qint64 keyBefore = 0;  // in number order (inOrder): the key of the row before
    // The least spelling of a group's rows once a row of `spelling` joins it (`last`: the
    // spelling of its last row; a spelling met again changes nothing): values of one
    // group differ only in ASCII letter case, so their UTF-16 order is their bytes' order.
    const auto lessen = [&](int &last, int &shownAt, int spelling, int combination, const QVariantList &values) {
        if (last == spelling) return;
        last = spelling;
        QVariantList shown = spellings[size_t(shownAt)].values;
        bool changed = false;
        for (int i = 0; i < n; ++i) {
            const QVariant &v = values[i];
            if (v.isNull()) continue;
            bool less = shown[i].isNull();
            if (!less && v.typeId() == QMetaType::QString && shown[i].typeId() == QMetaType::QString)
                less = QStringView(*static_cast<const QString *>(v.constData())).compare(*static_cast<const QString *>(shown[i].constData())) < 0;
            else if (!less)
                less = ProgramRuns::compare(v, shown[i]) < 0;
            if (less) {
                shown[i] = v;
                changed = true;
            }
        }
        if (changed) shownAt = spellingOf(shown, combination);
    };
    // Each tally's totals, per combination (`spelling` -1: none picked yet).
    struct Total {
        int spelling = -1, shown = -1;
        qint64 count = 0;
        QList<qint64> sums;
    };
    std::vector<std::vector<Total>> totals(size_t(tallies.size()));
    // One row: its spelling, number and run key, and its whole numbers after them (the
    // runs' sums, then each tally's choice and sums), column n + 2 on.
    const auto take = [&](int spelling, qint64 run, qint64 runKey, const qint64 *ints) {
        const Spelling &rowSpelling = *spelt[size_t(spelling)];
        const QVariantList &values = rowSpelling.values;
        const int combination = rowSpelling.combination;
        if (numbered.size() <= size_t(combination)) {
            numbered.resize(size_t(combination) + 1, 0);
            lastGroup.resize(size_t(combination) + 1, size_t(-1));
            lastNumber.resize(size_t(combination) + 1, 0);
        }
        size_t index = size_t(-1);
        bool fresh = false;
        qint64 stretch = 0;
        if (shape.inOrder) {
            // The run of the row before, or a new one: the runs numbered as they open.
            fresh = groups.empty() || groups.back().combination != combination || runKey != keyBefore + 1;
            keyBefore = runKey;
            index = fresh ? groups.size() : groups.size() - 1;
            stretch = qint64(groups.size());
        } else {
            // The same number again (rows in number order): numbered as the row before was.
            bool again = false;
            if (shape.numberOnce) {
                if (shape.perGroup) {
                    again = numbered[size_t(combination)] > 0 && lastNumber[size_t(combination)] == run;
                    lastNumber[size_t(combination)] = run;
                } else {
                    again = all > 0 && lastNumberOfAll == run;
                    lastNumberOfAll = run;
                }
            }
            qint64 &numberedSoFar = shape.perGroup ? numbered[size_t(combination)] : all;
            const qint64 row = again ? numberedSoFar : ++numberedSoFar;
            const std::pair<qint64, int> where{runKey - row, combination};
            // A number again has its row before's stretch: it goes on that row's group.
            if (!again) {
                if (anyTaken && runKey <= lastKey) rising = false;
                anyTaken = true;
                lastKey = runKey;
            }
            // A row mostly goes on its combination's last group (the run it continues).
            index = lastGroup[size_t(combination)];
            if (index == size_t(-1) || groups[index].stretch != where.first) {
                if (rising) {
                    index = groups.size();
                    fresh = true;
                } else {
                    if (!indexed) {
                        for (size_t i = 0; i < groups.size(); ++i) {
                            bool placed = false;
                            at.findOrPlace(groups[i].stretch, groups[i].combination, i, placed);
                        }
                        indexed = true;
                    }
                    index = at.findOrPlace(where.first, where.second, groups.size(), fresh);
                }
                lastGroup[size_t(combination)] = index;
            }
            stretch = runKey - row;
        }
        if (fresh) {
            Group g;
            g.stretch = stretch;
            g.combination = combination;
            g.spelling = g.shown = spelling;
            g.start = g.end = run;
            g.sumsAt = runSums.size();
            runSums.resize(runSums.size() + size_t(sums), 0);
            groups.push_back(g);
        }
        Group &g = groups[index];
        if (!fresh) {
            lessen(g.spelling, g.shown, spelling, g.combination, values);
            g.start = qMin(g.start, run);
            g.end = qMax(g.end, run);
        }
        ++g.count;
        for (int j = 0; j < sums; ++j) runSums[g.sumsAt + size_t(j)] += ints[j];
        for (size_t t = 0; t < totals.size(); ++t) {
            const Tally &tally = tallies[qsizetype(t)];
            int col = tallyAt[t] - n - 2;
            if (!tally.picked.isEmpty() && ints[col++] == 0) continue;
            std::vector<Total> &of = totals[t];
            if (of.size() <= size_t(combination)) of.resize(size_t(combination) + 1);
            Total &total = of[size_t(combination)];
            if (total.spelling < 0) {
                total.spelling = total.shown = spelling;
                total.sums = QList<qint64>(tally.sums.size(), 0);
            } else {
                lessen(total.spelling, total.shown, spelling, combination, values);
            }
            ++total.count;
            for (qsizetype j = 0; j < tally.sums.size(); ++j) total.sums[j] += ints[col + int(j)];
        }
    };
    const int ints = int(columns.size()) - n - 2;
    QVariantList values(n);
    std::vector<qint64> rowInts(size_t(qMax(ints, 1)));
    // A unique number: the rows as they come, put in number order here.
    struct Read {
        qint64 run, runKey;
        int spelling;
    };
    std::vector<Read> read;
    std::vector<qint64> readInts;
    int last = -1;  // the spelling of the row before: rows of one often follow each other
    // A row's split values found without making them: each column's value as the engine
    // holds it (a null, a whole number, a text's bytes) numbered among the few the column
    // holds, the numbers together naming the spelling read before; only a spelling not
    // met yet (or a column of many values, or another kind of value) is read as values.
    struct ColumnIds {
        struct Known {
            db::BulkRead::Cell::Kind kind;
            qint64 whole;
            std::string bytes;
        };
        std::vector<Known> known;
        // Every known value (a column of many values): a whole number by its value, a text
        // by its bytes (looked up over the engine's own bytes, nothing made a row), the null.
        QHash<qint64, int> byWhole;
        QHash<QByteArray, int> byText;
        int null = -1;
        int last = -1;
        int find(const db::BulkRead::Cell &c) const
        {
            switch (c.kind) {
            case db::BulkRead::Cell::Null: return null;
            case db::BulkRead::Cell::Whole: return byWhole.value(c.whole, -1);
            default: return byText.value(QByteArray::fromRawData(c.bytes, c.size), -1);
            }
        }
        void add(const db::BulkRead::Cell &c, int id)
        {
            switch (c.kind) {
            case db::BulkRead::Cell::Null: null = id; break;
            case db::BulkRead::Cell::Whole: byWhole.insert(c.whole, id); break;
            default: byText.insert(QByteArray(c.bytes, c.size), id);
            }
        }
    };
    // Each column's share of the 64 bits that name a combination of values.
    const int idBits = n > 0 ? qMin(32, 64 / n) : 0;
    constexpr size_t kScanned = 8;  // a column of no more values is looked through, not hashed
    std::vector<ColumnIds> ids(static_cast<size_t>(n));
    const auto idOf = [&](ColumnIds &column, const db::BulkRead::Cell &c) {
        if (c.kind == db::BulkRead::Cell::Other || idBits == 0) return -1;
        const auto same = [&](const ColumnIds::Known &k) {
            if (k.kind != c.kind) return false;
            if (c.kind == db::BulkRead::Cell::Whole) return k.whole == c.whole;
            return c.kind == db::BulkRead::Cell::Null
                   || (k.bytes.size() == size_t(c.size) && std::memcmp(k.bytes.data(), c.bytes, size_t(c.size)) == 0);
        };
        if (column.last >= 0 && same(column.known[size_t(column.last)])) return column.last;
        if (column.known.size() <= kScanned) {
            for (size_t i = 0; i < column.known.size(); ++i)
                if (same(column.known[i])) return column.last = int(i);
        } else {
            if (const int id = column.find(c); id >= 0) return column.last = id;
        }
        if (idBits < 32 && column.known.size() + 1 >= (size_t(1) << idBits)) return -1;
        column.known.push_back({c.kind, c.whole, c.kind == db::BulkRead::Cell::Text ? std::string(c.bytes, size_t(c.size)) : std::string()});
        column.last = int(column.known.size() - 1);
        column.add(c, column.last);
        return column.last;
    };
    const bool coded = n <= 64;
    quint64 lastCode = 0;
    bool lastCoded = false;
    QHash<quint64, int> spellingOfCode;
    const auto whole = [&](int column) {
        const db::BulkRead::Cell c = q.cell(column);
        return c.kind == db::BulkRead::Cell::Whole ? c.whole : c.kind == db::BulkRead::Cell::Null ? 0 : q.value(column).toLongLong();
    };
    while (q.next()) {
        quint64 code = 0;
        bool plain = coded;
        for (int i = 0; i < n && plain; ++i) {
            const int id = idOf(ids[size_t(i)], q.cell(i));
            if (id < 0) plain = false;
            else code |= quint64(id) << (idBits * i);
        }
        int spelling = -1;
        if (plain && lastCoded && last >= 0 && code == lastCode) {
            spelling = last;
        } else if (plain) {
            const auto known = spellingOfCode.constFind(code);
            if (known != spellingOfCode.cend()) spelling = *known;
        }
        if (spelling < 0) {
            for (int i = 0; i < n; ++i) values[i] = q.value(i);
            bool again = last >= 0;
            for (int i = 0; i < n && again; ++i) again = sameValue(spellings[size_t(last)].values[i], values[i]);
            spelling = again ? last : spellingOf(values, -1);
            if (plain) spellingOfCode.insert(code, spelling);
        }
        last = spelling;
        lastCoded = plain;
        lastCode = code;
        // Without a key of its own the run key is the number itself (the same column read again).
        const qint64 run = whole(n), runKey = shape.key.isEmpty() ? run : whole(n + 1);
        for (int j = 0; j < ints; ++j) rowInts[size_t(j)] = whole(n + 2 + j);
        if (!shape.unique) {
            take(spelling, run, runKey, rowInts.data());
            continue;
        }
        read.push_back({run, runKey, spelling});
        readInts.insert(readInts.end(), rowInts.begin(), rowInts.begin() + ints);
    }
    if (shape.unique) {
        // Rows read in a day index's order come mostly in number order already (numbers
        // rise with the booking time): then they are taken as read, not sorted.
        std::vector<int> order(read.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
        if (!std::is_sorted(read.begin(), read.end(), [](const Read &a, const Read &b) { return a.run < b.run; }))
            std::sort(order.begin(), order.end(), [&](int a, int b) { return read[size_t(a)].run < read[size_t(b)].run; });
        for (const int i : order) {
            const Read &r = read[size_t(i)];
            take(r.spelling, r.run, r.runKey, readInts.data() + size_t(i) * size_t(ints));
        }
    }
    // By stretch, first number, then combination; each combination numbered on its own:
    // by first number (then combination); in number order: as they opened.
    const auto before = [&](const Group &a, const Group &b) {
        if ((shape.inOrder || !shape.perGroup) && a.stretch != b.stretch) return a.stretch < b.stretch;
        if (a.start != b.start) return a.start < b.start;
        return ProgramRuns::Keys{combinationKeys[size_t(a.combination)]} < ProgramRuns::Keys{combinationKeys[size_t(b.combination)]};
    };
    // Groups are made as their first rows come, in number order: mostly in order already.
    if (!std::is_sorted(groups.begin(), groups.end(), before)) std::stable_sort(groups.begin(), groups.end(), before);
    QList<NumberRun> runs;
    runs.reserve(qsizetype(groups.size()));
    for (const Group &g : groups) {
        NumberRun r;
        r.group = spelt[size_t(g.shown)]->texts;
        r.start = g.start;
        r.end = g.end;
        if (shape.count) r.count = g.count;
        r.sums.append(runSums.data() + g.sumsAt, sums);
        runs << std::move(r);
    }
    if (totalsOut) {
        // By the values shown (a null as an empty text, as COALESCE(MIN(x), '') orders
        // it), then by combination.
        totalsOut->clear();
        for (const std::vector<Total> &of : totals) {
            std::vector<int> order;
            for (size_t c = 0; c < of.size(); ++c)
                if (of[c].spelling >= 0) order.push_back(int(c));
            const auto shownOf = [&](int c) {
                QVariantList v = spellings[size_t(of[size_t(c)].shown)].values;
                for (QVariant &x : v)
                    if (x.isNull() || !x.isValid()) x = QVariant(QStringLiteral(""));
                return ProgramRuns::Keys{v};
            };
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                const ProgramRuns::Keys x = shownOf(a), y = shownOf(b);
                if (x < y) return true;
                if (y < x) return false;
                return ProgramRuns::Keys{combinationKeys[size_t(a)]} < ProgramRuns::Keys{combinationKeys[size_t(b)]};
            });
            QList<GroupTotal> out;
            for (const int c : order) {
                const Total &t = of[size_t(c)];
                out << GroupTotal{spellings[size_t(t.shown)].texts, t.count, t.sums};
            }
            *totalsOut << out;
        }
    }
    return runs;
}

}  // namespace

QList<NumberRun> readNumberRunsWithTotals(QSqlDatabase cn, const ReportQuery &selection, const QStringList &split,
                                          const QString &number, const RunShape &shape, const QList<Tally> &tallies,
                                          QList<QList<GroupTotal>> &totals)
{
    if (!db::isSqlite(cn)) throw db::DbError(db::ErrorKind::Other, QStringLiteral("totals with the number runs: SQLite only"));
    return runsInProgram(cn, selection, split, number, shape, tallies, &totals);
}

QList<NumberRun> readNumberRuns(QSqlDatabase cn, const ReportQuery &selection, const QStringList &split,
                                const QString &number, const RunShape &shape)
{
    if (db::isSqlite(cn)) return runsInProgram(cn, selection, split, number, shape);
    // The server's runs streamed through the bulk read as the server sends them (outside a
    // transaction; inside one in one reply), not through the driver's forward read and its
    // copy of each row's result; each value as the driver gives it: a whole number at one
    // look, a group's text shared down the column.
    db::BulkRead rs(cn, numberRunsSql(db::dialect(cn), selection, split, number, shape), selection.values(),
                    db::Transaction::depth(cn) > 0 ? db::BulkRead::Delivery::Whole : db::BulkRead::Delivery::Streamed);
    QList<NumberRun> runs;
    const int n = int(split.size());
    const auto whole = [&rs](int column) {
        const db::BulkRead::Cell c = rs.cell(column);
        return c.kind == db::BulkRead::Cell::Whole ? c.whole : rs.value(column).toLongLong();
    };
    while (rs.next()) {
        NumberRun r;
        for (int i = 0; i < n; ++i) {
            bool null = false;
            r.group << rs.text(i, null);
        }
        r.start = whole(n);
        r.end = whole(n + 1);
        int at = n + 2;
        if (shape.count) r.count = whole(at++);
        for (qsizetype i = 0; i < shape.sums.size(); ++i) r.sums << whole(at++);
        runs << std::move(r);
    }
    return runs;
}

}  // namespace reports
