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

// Each spelling of the split values as read (a day holds a few dozen), found by a hash
// of its values, so a row makes no text of its own: its combination (the values
// folded) and its texts as a run shows them are worked out once a spelling.
class Spellings {
public:
    struct Spelling {
        QVariantList values;
        QStringList texts;
        int combination = 0;
    };

    Spellings(int columns, bool caseless) : n(columns), m_caseless(caseless) {}

    const Spelling &operator[](int spelling) const { return *m_spelt[size_t(spelling)]; }
    // A combination's values folded, as the runs and totals are ordered by them.
    const QVariantList &keysOf(int combination) const { return m_combinationKeys[size_t(combination)]; }

    static bool sameValue(const QVariant &a, const QVariant &b)
    {
        const bool na = a.isNull() || !a.isValid(), nb = b.isNull() || !b.isValid();
        if (na || nb) return na == nb;
        if (a.typeId() != b.typeId()) return false;
        if (a.typeId() == QMetaType::QString) return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
        return a == b;
    }
    bool same(int spelling, const QVariantList &values) const
    {
        const QVariantList &known = (*this)[spelling].values;
        for (int i = 0; i < n; ++i)
            if (!sameValue(known[i], values[i])) return false;
        return true;
    }

    // The spelling of these values (made when new; `combination` -1: worked out).
    int of(const QVariantList &values, int combination)
    {
        const size_t h = hashOf(values);
        for (auto it = m_at.constFind(h); it != m_at.cend() && it.key() == h; ++it)
            if (same(*it, values)) return *it;
        // Each value's text once: the run shows it, and the combination's key is made of it.
        QStringList texts;
        texts.reserve(n);
        for (const QVariant &v : values) texts << v.toString();
        if (combination < 0) combination = combinationOf(values, texts);
        m_spellings.push_back({values, texts, combination});
        m_spelt.push_back(&m_spellings.back());
        m_at.insert(h, int(m_spellings.size() - 1));
        return int(m_spellings.size() - 1);
    }

    // The least spelling of a group's rows once a row of `spelling` joins it (`last`: the
    // spelling of its last row; a spelling met again changes nothing): values of one
    // group differ only in ASCII letter case, so their UTF-16 order is their bytes' order.
    void lessen(int &last, int &shownAt, int spelling, int combination, const QVariantList &values)
    {
        if (last == spelling) return;
        last = spelling;
        QVariantList shown = (*this)[shownAt].values;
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
        if (changed) shownAt = of(shown, combination);
    }

private:
    int combinationOf(const QVariantList &values, const QStringList &texts)
    {
        const QString key = keyText(values, texts);
        auto c = m_combinationAt.constFind(key);
        if (c == m_combinationAt.cend()) {
            QVariantList keys(n);
            for (int i = 0; i < n; ++i) keys[i] = m_caseless ? ProgramRuns::folded(values[i]) : values[i];
            c = m_combinationAt.insert(key, int(m_combinationKeys.size()));
            m_combinationKeys.push_back(keys);
        }
        return c.value();
    }
    // A combination's folded values as one text (each marked null, number or text), made
    // of the values' texts: a text folded as the keys fold it (ASCII letters), any other
    // value as it stands.
    QString keyText(const QVariantList &values, const QStringList &texts) const
    {
        QString t;
        for (int i = 0; i < n; ++i) {
            const QVariant &v = values[i];
            if (v.isNull() || !v.isValid()) {
                t += QLatin1Char('0');
            } else if (v.typeId() == QMetaType::QString) {
                t += QLatin1Char('2');
                const qsizetype from = t.size();
                t += texts[i];
                if (m_caseless)
                    for (qsizetype j = from; j < t.size(); ++j)
                        if (const QChar c = t[j]; c >= QLatin1Char('a') && c <= QLatin1Char('z')) t[j] = QChar(c.unicode() - 32);
            } else {
                t += QLatin1Char('1');
                t += texts[i];
            }
            t += QChar(0x1f);
        }
        return t;
    }
    static size_t hashOf(const QVariantList &values)
    {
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
    }

    const int n;
    const bool m_caseless;
    std::deque<Spelling> m_spellings;    // a spelling's values stay where they are as more come
    std::vector<const Spelling *> m_spelt;  // each spelling by its number at one look (a row's, a run's)
    QMultiHash<size_t, int> m_at;
    QHash<QString, int> m_combinationAt;
    std::vector<QVariantList> m_combinationKeys;
};

// A row's split values found without making them: each column's value as the engine
// holds it (a null, a whole number, a text's bytes) numbered among the few the column
// holds, the numbers together naming the spelling read before; only a spelling not
// met yet (or a column of many values, or another kind of value) is read as values.
class RowSpellings {
public:
    explicit RowSpellings(int columns)
        : n(columns), m_idBits(columns > 0 ? qMin(32, 64 / columns) : 0), m_ids(size_t(columns)), m_values(columns)
    {
    }

    // The spelling of the row `q` stands on (made when new).
    int of(const db::BulkRead &q, Spellings &spellings)
    {
        quint64 code = 0;
        bool plain = n <= 64;
        for (int i = 0; i < n && plain; ++i) {
            const int id = idOf(m_ids[size_t(i)], q.cell(i));
            if (id < 0) plain = false;
            else code |= quint64(id) << (m_idBits * i);
        }
        int spelling = -1;
        if (plain && m_lastCoded && m_last >= 0 && code == m_lastCode) {
            spelling = m_last;
        } else if (plain) {
            const auto known = m_spellingOfCode.constFind(code);
            if (known != m_spellingOfCode.cend()) spelling = *known;
        }
        if (spelling < 0) {
            for (int i = 0; i < n; ++i) m_values[i] = q.value(i);
            spelling = m_last >= 0 && spellings.same(m_last, m_values) ? m_last : spellings.of(m_values, -1);
            if (plain) m_spellingOfCode.insert(code, spelling);
        }
        m_last = spelling;
        m_lastCoded = plain;
        m_lastCode = code;
        return spelling;
    }

private:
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
    static constexpr size_t kScanned = 8;  // a column of no more values is looked through, not hashed

    // The cell's number among its column's values (-1: read it as a value).
    int idOf(ColumnIds &column, const db::BulkRead::Cell &c) const
    {
        if (c.kind == db::BulkRead::Cell::Other || m_idBits == 0) return -1;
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
        if (m_idBits < 32 && column.known.size() + 1 >= (size_t(1) << m_idBits)) return -1;
        column.known.push_back({c.kind, c.whole, c.kind == db::BulkRead::Cell::Text ? std::string(c.bytes, size_t(c.size)) : std::string()});
        column.last = int(column.known.size() - 1);
        column.add(c, column.last);
        return column.last;
    }

    const int n;
    const int m_idBits;  // each column's share of the 64 bits that name a combination of values
    std::vector<ColumnIds> m_ids;
    QVariantList m_values;
    int m_last = -1;  // the spelling of the row before: rows of one often follow each other
    quint64 m_lastCode = 0;
    bool m_lastCoded = false;
    QHash<quint64, int> m_spellingOfCode;
};

// The runs as groups of rows by stretch and combination (in number order: the runs as
// they open), each with its first and last number, its rows and its sums.
class RunGroups {
public:
    explicit RunGroups(const RunShape &shape) : m_shape(shape), m_sums(int(shape.sums.size())) {}

    // A row (of `spelling`, `values`, `combination`) on its run: its number, run key and
    // the run's sums' values.
    void take(Spellings &spellings, int spelling, int combination, const QVariantList &values, qint64 run, qint64 runKey,
              const qint64 *sums)
    {
        bool fresh = false;
        qint64 stretch = 0;
        const size_t index = m_shape.inOrder ? inOrder(combination, runKey, fresh, stretch)
                                             : byStretch(combination, run, runKey, fresh, stretch);
        if (fresh) {
            Group g;
            g.stretch = stretch;
            g.combination = combination;
            g.spelling = g.shown = spelling;
            g.start = g.end = run;
            g.sumsAt = m_runSums.size();
            m_runSums.resize(m_runSums.size() + size_t(m_sums), 0);
            m_groups.push_back(g);
        }
        Group &g = m_groups[index];
        if (!fresh) {
            spellings.lessen(g.spelling, g.shown, spelling, g.combination, values);
            g.start = qMin(g.start, run);
            g.end = qMax(g.end, run);
        }
        ++g.count;
        for (int j = 0; j < m_sums; ++j) m_runSums[g.sumsAt + size_t(j)] += sums[j];
    }

    // By stretch, first number, then combination; each combination numbered on its own:
    // by first number (then combination); in number order: as they opened.
    QList<NumberRun> runs(const Spellings &spellings)
    {
        const auto before = [&](const Group &a, const Group &b) {
            if ((m_shape.inOrder || !m_shape.perGroup) && a.stretch != b.stretch) return a.stretch < b.stretch;
            if (a.start != b.start) return a.start < b.start;
            return ProgramRuns::Keys{spellings.keysOf(a.combination)} < ProgramRuns::Keys{spellings.keysOf(b.combination)};
        };
        // Groups are made as their first rows come, in number order: mostly in order already.
        if (!std::is_sorted(m_groups.begin(), m_groups.end(), before)) std::stable_sort(m_groups.begin(), m_groups.end(), before);
        QList<NumberRun> runs;
        runs.reserve(qsizetype(m_groups.size()));
        for (const Group &g : m_groups) {
            NumberRun r;
            r.group = spellings[g.shown].texts;
            r.start = g.start;
            r.end = g.end;
            if (m_shape.count) r.count = g.count;
            r.sums.append(m_runSums.data() + g.sumsAt, m_sums);
            runs << std::move(r);
        }
        return runs;
    }

private:
    struct Group {
        qint64 stretch = 0;
        int combination = 0;
        int spelling = 0;  // the spelling of its last row
        int shown = 0;     // the spelling it shows: each value the least of its rows'
        qint64 start = 0, end = 0, count = 0;
        size_t sumsAt = 0;  // its sums' place in `m_runSums`
    };

    // In number order: the run of the row before, or a new one (the runs numbered as they open).
    size_t inOrder(int combination, qint64 runKey, bool &fresh, qint64 &stretch)
    {
        fresh = m_groups.empty() || m_groups.back().combination != combination || runKey != m_keyBefore + 1;
        m_keyBefore = runKey;
        stretch = qint64(m_groups.size());
        return fresh ? m_groups.size() : m_groups.size() - 1;
    }

    // The group of the row's stretch (its run key less its row number) and combination.
    size_t byStretch(int combination, qint64 run, qint64 runKey, bool &fresh, qint64 &stretch)
    {
        const size_t c = size_t(combination);
        if (m_numbered.size() <= c) {
            m_numbered.resize(c + 1, 0);
            m_lastGroup.resize(c + 1, size_t(-1));
            m_lastNumber.resize(c + 1, 0);
        }
        // The same number again (rows in number order): numbered as the row before was.
        bool again = false;
        if (m_shape.numberOnce) {
            if (m_shape.perGroup) {
                again = m_numbered[c] > 0 && m_lastNumber[c] == run;
                m_lastNumber[c] = run;
            } else {
                again = m_all > 0 && m_lastNumberOfAll == run;
                m_lastNumberOfAll = run;
            }
        }
        qint64 &numberedSoFar = m_shape.perGroup ? m_numbered[c] : m_all;
        const qint64 row = again ? numberedSoFar : ++numberedSoFar;
        stretch = runKey - row;
        // A number again has its row before's stretch: it goes on that row's group.
        if (!again) {
            if (m_anyTaken && runKey <= m_lastKey) m_rising = false;
            m_anyTaken = true;
            m_lastKey = runKey;
        }
        // A row mostly goes on its combination's last group (the run it continues).
        size_t index = m_lastGroup[c];
        if (index != size_t(-1) && m_groups[index].stretch == stretch) return index;
        if (m_rising) {
            index = m_groups.size();
            fresh = true;
        } else {
            if (!m_indexed) {
                for (size_t i = 0; i < m_groups.size(); ++i) {
                    bool placed = false;
                    m_at.findOrPlace(m_groups[i].stretch, m_groups[i].combination, i, placed);
                }
                m_indexed = true;
            }
            index = m_at.findOrPlace(stretch, combination, m_groups.size(), fresh);
        }
        m_lastGroup[c] = index;
        return index;
    }

    const RunShape &m_shape;
    const int m_sums;
    std::vector<Group> m_groups;
    std::vector<qint64> m_runSums;  // the groups' sums, `m_sums` a group
    std::vector<qint64> m_numbered;  // rows numbered so far, per combination
    qint64 m_all = 0;
    GroupIndex m_at;  // by stretch and combination
    std::vector<size_t> m_lastGroup;  // per combination: the group its last row joined
    // While each row's run key is above the row before's, a row's stretch is at least
    // that of every group of its combination made so far, and equal only to its last
    // one's: a row off its combination's last group starts a group, with no look-up. At
    // the first key that does not rise (a number read twice, two numbers of one key) the
    // groups so far go into the index, and from then on a row's group is looked up there.
    bool m_rising = true, m_indexed = false, m_anyTaken = false;
    qint64 m_lastKey = 0;
    std::vector<qint64> m_lastNumber;  // per combination: its last row's number (numberOnce)
    qint64 m_lastNumberOfAll = 0;
    qint64 m_keyBefore = 0;  // in number order (inOrder): the key of the row before
};

// Each tally's totals per combination, from the rows the runs are read from.
class Tallies {
public:
    // `at`: each tally's first value among a row's whole numbers (its choice, then its sums).
    Tallies(const QList<Tally> &tallies, std::vector<int> at)
        : m_tallies(tallies), m_at(std::move(at)), m_totals(size_t(tallies.size()))
    {
    }

    void take(Spellings &spellings, int spelling, int combination, const QVariantList &values, const qint64 *ints)
    {
        for (size_t t = 0; t < m_totals.size(); ++t) {
            const Tally &tally = m_tallies[qsizetype(t)];
            int col = m_at[t];
            if (!tally.picked.isEmpty() && ints[col++] == 0) continue;
            std::vector<Total> &of = m_totals[t];
            if (of.size() <= size_t(combination)) of.resize(size_t(combination) + 1);
            Total &total = of[size_t(combination)];
            if (total.spelling < 0) {
                total.spelling = total.shown = spelling;
                total.sums = QList<qint64>(tally.sums.size(), 0);
            } else {
                spellings.lessen(total.spelling, total.shown, spelling, combination, values);
            }
            ++total.count;
            for (qsizetype j = 0; j < tally.sums.size(); ++j) total.sums[j] += ints[col + int(j)];
        }
    }

    // By the values shown (a null as an empty text, as COALESCE(MIN(x), '') orders it),
    // then by combination: one list a tally.
    QList<QList<GroupTotal>> totals(const Spellings &spellings) const
    {
        QList<QList<GroupTotal>> all;
        for (const std::vector<Total> &of : m_totals) {
            std::vector<int> order;
            for (size_t c = 0; c < of.size(); ++c)
                if (of[c].spelling >= 0) order.push_back(int(c));
            const auto shownOf = [&](int c) {
                QVariantList v = spellings[of[size_t(c)].shown].values;
                for (QVariant &x : v)
                    if (x.isNull() || !x.isValid()) x = QVariant(QStringLiteral(""));
                return ProgramRuns::Keys{v};
            };
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                const ProgramRuns::Keys x = shownOf(a), y = shownOf(b);
                if (x < y) return true;
                if (y < x) return false;
                return ProgramRuns::Keys{spellings.keysOf(a)} < ProgramRuns::Keys{spellings.keysOf(b)};
            });
            QList<GroupTotal> out;
            for (const int c : order) {
                const Total &t = of[size_t(c)];
                out << GroupTotal{spellings[t.shown].texts, t.count, t.sums};
            }
            all << out;
        }
        return all;
    }

private:
    struct Total {
        int spelling = -1, shown = -1;  // -1: none picked yet
        qint64 count = 0;
        QList<qint64> sums;
    };

    const QList<Tally> &m_tallies;
    const std::vector<int> m_at;
    std::vector<std::vector<Total>> m_totals;
};

QList<NumberRun> runsInProgram(QSqlDatabase cn, const ReportQuery &selection, const QStringList &split, const QString &number,
                               const RunShape &shape, const QList<Tally> &tallies = {}, QList<QList<GroupTotal>> *totalsOut = nullptr)
{
    const int n = int(split.size());
    // The split columns, the number and the run key, then the whole numbers: the runs'
    // sums, and each tally's choice (when it has one) and sums.
    QStringList columns = split;
    columns << number << (shape.key.isEmpty() ? number : shape.key) << shape.sums;
    std::vector<int> tallyAt;  // each tally's first column among the whole numbers
    for (const Tally &t : tallies) {
        tallyAt.push_back(int(columns.size()) - n - 2);
        if (!t.picked.isEmpty()) columns << t.picked;
        columns << t.sums;
    }
    ReportQuery rows = selection;
    rows.select = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QLatin1Char(' ') + selection.select;
    rows.tail.clear();
    rows.orderBy.clear();
    db::readInBulk(cn);
    db::BulkRead q(cn, rows.sql(db::dialect(cn)) + (shape.unique ? QString() : QStringLiteral(" ORDER BY ") + number), selection.values());

    Spellings spellings(n, shape.caseless);
    RowSpellings rowSpellings(n);
    RunGroups groups(shape);
    Tallies totals(tallies, std::move(tallyAt));
    // One row: its spelling, number and run key, and its whole numbers (column n + 2 on).
    const auto take = [&](int spelling, qint64 run, qint64 runKey, const qint64 *ints) {
        const Spellings::Spelling &s = spellings[spelling];
        groups.take(spellings, spelling, s.combination, s.values, run, runKey, ints);
        totals.take(spellings, spelling, s.combination, s.values, ints);
    };
    const int ints = int(columns.size()) - n - 2;
    std::vector<qint64> rowInts(size_t(qMax(ints, 1)));
    // A unique number: the rows as they come, put in number order here.
    struct Read {
        qint64 run, runKey;
        int spelling;
    };
    std::vector<Read> read;
    std::vector<qint64> readInts;
    const auto whole = [&](int column) {
        const db::BulkRead::Cell c = q.cell(column);
        return c.kind == db::BulkRead::Cell::Whole ? c.whole : c.kind == db::BulkRead::Cell::Null ? 0 : q.value(column).toLongLong();
    };
    while (q.next()) {
        const int spelling = rowSpellings.of(q, spellings);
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
    QList<NumberRun> runs = groups.runs(spellings);
    if (totalsOut) *totalsOut = totals.totals(spellings);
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
