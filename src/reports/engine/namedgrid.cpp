#include "reports/engine/namedgrid.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/sidebyside.h"
#include "data/transaction.h"
#include "data/valuecolumn.h"
#include "reports/engine/reportdays.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <bit>
#include <cstring>
#include <string>
#include <limits>
#include <vector>

namespace reports {

QString dayText(const QVariant &v)
{
    QDate day;
    QTime time;
    if (!db::toDayAndTime(v, day, time)) return v.toString();
    // A listing's rows come day by day: the last day's text is kept (one a thread, for
    // the parts read side by side), no date-time made or formatted a row.
    thread_local qint64 lastDay = std::numeric_limits<qint64>::min();
    thread_local QString lastText;
    if (day.toJulianDay() != lastDay) {
        lastText = QLocale::c().toString(day, QStringLiteral("dd-MM-yyyy"));
        lastDay = day.toJulianDay();
    }
    return lastText;
}

QString namedSelect(const QList<NamedColumn> &columns, const QString &from)
{
    QStringList list;
    for (const NamedColumn &c : columns) list << c.expression;
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QLatin1Char(' ') + from;
}

namespace {
// The texts a column's own function wrote for the values met so far (a day's text, a
// weight's; the first few hundred distinct values a column meets): the function writes
// once a value, not once a row.
class CellTexts {
public:
    QString operator()(const CellText &text, const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QString: return written(m_texts, *static_cast<const QString *>(v.constData()), text, v);
        case QMetaType::LongLong:
        case QMetaType::Int: return written(m_whole, v.toLongLong(), text, v);
        case QMetaType::Double: return written(m_real, std::bit_cast<quint64>(v.toDouble()), text, v);
        default: return text(v);
        }
    }

private:
    template <typename Key>
    QString written(QHash<Key, QString> &seen, const Key &key, const CellText &text, const QVariant &v)
    {
        const auto it = seen.constFind(key);
        if (it != seen.constEnd()) return *it;
        const QString made = text(v);
        if (seen.size() < 512) seen.insert(key, made);
        return made;
    }

    QHash<QString, QString> m_texts;
    QHash<qint64, QString> m_whole;
    QHash<quint64, QString> m_real;
};

// The UTF-8 a column shows for the values met so far (its own function's text or the
// value's, each carriage-return and line-feed pair removed; the first few hundred
// distinct values a column meets): made once a value, not once a row, and appended as
// kept. A value read on PostgreSQL is known by the server's text of it (the same text,
// the same value), so a repeated amount or weight is not even read again.
class CellBytes {
public:
    const QByteArray &operator()(const CellText &text, const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QString: return written(m_texts, *static_cast<const QString *>(v.constData()), [&] { return text(v); });
        case QMetaType::LongLong:
        case QMetaType::Int: return written(m_whole, v.toLongLong(), [&] { return text(v); });
        case QMetaType::Double: return written(m_real, std::bit_cast<quint64>(v.toDouble()), [&] { return text(v); });
        default: m_made = shown(text(v)); return m_made;
        }
    }
    // The server's text of a value (bytes); make() its text when not met before.
    template <typename Make>
    const QByteArray &ofServerText(const char *bytes, int size, const Make &make)
    {
        // The row before's value again (a day's stamps, a repeated weight) at one look.
        if (m_lastKept && m_lastServer.size() == size_t(size) && std::memcmp(m_lastServer.data(), bytes, size_t(size)) == 0) return m_lastMade;
        const auto it = m_server.constFind(QByteArray::fromRawData(bytes, size));
        if (it != m_server.constEnd()) {
            m_lastMade = *it;
        } else {
            QByteArray made = shown(make());
            if (m_server.size() < 512) m_server.insert(QByteArray(bytes, size), made);
            m_lastMade = std::move(made);
        }
        m_lastServer.assign(bytes, size_t(size));
        m_lastKept = true;
        return m_lastMade;
    }

private:
    static QByteArray shown(QString text)
    {
        if (text.contains(QLatin1Char('\r'))) text.remove(QStringLiteral("\r\n"));
        return text.toUtf8();
    }
    template <typename Key, typename Make>
    const QByteArray &written(QHash<Key, QByteArray> &seen, const Key &key, const Make &make)
    {
        const auto it = seen.constFind(key);
        if (it != seen.constEnd()) return *it;
        QByteArray made = shown(make());
        if (seen.size() < 512) return *seen.insert(key, std::move(made));
        m_made = std::move(made);
        return m_made;
    }

    QHash<QString, QByteArray> m_texts;
    QHash<qint64, QByteArray> m_whole;
    QHash<quint64, QByteArray> m_real;
    QHash<QByteArray, QByteArray> m_server;
    std::string m_lastServer;  // the server's text met last, and its made UTF-8
    QByteArray m_lastMade;
    bool m_lastKept = false;
    QByteArray m_made;
};

// Whether every time of the day is a local time: no change of the zone's offset that day
// (a local date-time made of a time the clocks skip is invalid, and dayText() then gives
// the value's own text).
bool wholeLocalDay(const QDate &day)
{
    const QDateTime start(day, QTime(0, 0)), end(day.addDays(1), QTime(0, 0));
    return start.isValid() && end.isValid() && start.offsetFromUtc() == end.offsetFromUtc();
}

// One part's rows by column: every cell the text the list form holds, written straight
// from the engine's bytes where the value is a text (no string made a cell), a whole
// number's digits written here, any other value's text (a real, a column's own text)
// made once a value and kept as UTF-8 (CellBytes).
void readColumns(db::BulkRead &q, const QList<NamedColumn> &columns, std::vector<db::ValueColumn> &out)
{
    out.clear();
    out.resize(size_t(columns.size()));
    std::vector<CellBytes> written(size_t(columns.size()));
    const CellText plain = [](const QVariant &v) { return v.toString(); };
    // The UTF-8 of the text made last for each column.
    std::vector<QByteArray> lastWritten(size_t(columns.size()));
    std::vector<std::string> lastInput(size_t(columns.size()));  // the stored text it was made of
    std::vector<char> inputKept(size_t(columns.size()), 0);        // ... when it was one
    // The day columns (dayText): each plain stamp's day written from its bytes, the text of
    // the day met last kept with its ten bytes and whether its text stands for every time
    // of it (a stored text always; a timestamp read as a local date-time where the day has
    // no change of offset).
    struct Day {
        char bytes[10] = {};
        bool set = false, typed = false, whole = false;
        char text[10] = {};
    };
    std::vector<char> dayColumn(size_t(columns.size()), 0);
    for (int i = 0; i < columns.size(); ++i) {
        const auto *f = columns[i].text.target<QString (*)(const QVariant &)>();
        dayColumn[size_t(i)] = f && *f == &dayText;
    }
    std::vector<Day> days(size_t(columns.size()));
    // Each column's own text function, null for none, at hand beside its cells (the
    // columns' descriptions are not looked at again a cell).
    std::vector<const CellText *> textOf(size_t(columns.size()), nullptr);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].text) textOf[size_t(i)] = &columns[i].text;
    // A row's cells, read at one call.
    std::vector<db::BulkRead::Cell> cells(size_t(columns.size()));
    const auto appendMade = [&](int i, const QByteArray &bytes) { out[size_t(i)].appendUtf8(bytes.constData(), bytes.size()); };
    // A value without a text of its own in the engine's bytes (a real, a date-time): its
    // column's text of it, as kept for the server's text where there is one; a null as "".
    const auto madeOf = [&](int i, const db::BulkRead::Cell &c, const CellText &text) -> const QByteArray & {
        if (c.kind == db::BulkRead::Cell::Other && c.bytes)
            return written[size_t(i)].ofServerText(c.bytes, c.size, [&] {
                const QVariant v = q.value(i);
                return v.isNull() ? QString() : text(v);
            });
        static const QByteArray none;
        const QVariant v = q.value(i);
        return v.isNull() ? none : written[size_t(i)](text, v);
    };
    const int count = int(columns.size());
    while (q.next()) {
        q.cells(cells.data(), count);
        for (int i = 0; i < count; ++i) {
            db::ValueColumn &column = out[size_t(i)];
            const db::BulkRead::Cell &c = cells[size_t(i)];
            if (dayColumn[size_t(i)] && c.bytes && (c.kind == db::BulkRead::Cell::Text || c.kind == db::BulkRead::Cell::Other)) {
                const bool typed = c.kind == db::BulkRead::Cell::Other;
                if (const QDate day = plainStampDay(c.bytes, c.size, typed); day.isValid()) {
                    Day &d = days[size_t(i)];
                    if (!d.set || d.typed != typed || std::memcmp(d.bytes, c.bytes, sizeof d.bytes) != 0) {
                        std::memcpy(d.bytes, c.bytes, sizeof d.bytes);
                        d.set = true;
                        d.typed = typed;
                        d.whole = !typed || wholeLocalDay(day);
                        const char text[10] = {c.bytes[8], c.bytes[9], '-', c.bytes[5], c.bytes[6], '-',
                                               c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]};
                        std::memcpy(d.text, text, sizeof text);
                    }
                    if (d.whole) {
                        column.appendUtf8(d.text, sizeof d.text);
                        inputKept[size_t(i)] = false;
                        continue;
                    }
                }
            }
            if (const CellText *text = textOf[size_t(i)]) {
                // A stored text the row before had too (a day's rows share their day) is
                // written as it was then.
                std::string &input = lastInput[size_t(i)];
                const bool again = c.kind == db::BulkRead::Cell::Text && inputKept[size_t(i)]
                                   && input.size() == size_t(c.size) && std::memcmp(input.data(), c.bytes, size_t(c.size)) == 0;
                if (again) {
                    const QByteArray &bytes = lastWritten[size_t(i)];
                    column.appendUtf8(bytes.constData(), bytes.size());
                    continue;
                }
                if (c.kind == db::BulkRead::Cell::Null) {
                    column.appendUtf8("", 0);
                    inputKept[size_t(i)] = false;
                    continue;
                }
                const QByteArray &made = madeOf(i, c, *text);
                appendMade(i, made);
                lastWritten[size_t(i)] = made;
                inputKept[size_t(i)] = c.kind == db::BulkRead::Cell::Text;
                if (inputKept[size_t(i)]) input.assign(c.bytes, size_t(c.size));
                continue;
            }
            switch (c.kind) {
            case db::BulkRead::Cell::Null: column.appendUtf8("", 0); break;
            case db::BulkRead::Cell::Whole: {
                // The digits from the right, as QString::number writes them.
                char digits[24];
                int at = sizeof digits;
                quint64 a = c.whole < 0 ? 0 - quint64(c.whole) : quint64(c.whole);
                do {
                    digits[--at] = char('0' + a % 10);
                    a /= 10;
                } while (a);
                if (c.whole < 0) digits[--at] = '-';
                column.appendUtf8(digits + at, qsizetype(sizeof digits) - at);
                break;
            }
            case db::BulkRead::Cell::Text:
                if (c.size > 0 && std::memchr(c.bytes, '\r', size_t(c.size))) {
                    QString text = QString::fromUtf8(c.bytes, c.size);
                    text.remove(QStringLiteral("\r\n"));
                    const QByteArray bytes = text.toUtf8();
                    column.appendUtf8(bytes.constData(), bytes.size());
                } else {
                    column.appendUtf8(c.bytes, c.size);
                }
                break;
            case db::BulkRead::Cell::Other: appendMade(i, madeOf(i, c, plain)); break;
            }
        }
    }
}
}  // namespace

NamedGrid runNamedGrid(QSqlDatabase db, const QList<NamedColumn> &columns, const ReportQuery &query, int twips, bool byColumn)
{
    NamedGrid g;
    g.definition = laidOutGrid(QStringLiteral("Named grid"), {});
    g.definition.shape.gapRows = 1;
    for (const NamedColumn &c : columns) g.definition.columns << textColumn(c.name, twips);
    // A month's listing runs to tens of thousands of rows of thirty columns: read in bulk,
    // in runs of days side by side (as the report runner reads a month), joined in order.
    const QList<ReportQuery> parts = dayParts(query, db::isSqlite(db) ? 8 : 4);
    g.data.totals = QList<qint64>(columns.size(), 0);
    if (byColumn) {
        std::vector<std::vector<db::ValueColumn>> read(size_t(parts.size()));
        db::readSideBySide(db, int(parts.size()), [&](int part, QSqlDatabase cn) {
            db::readInBulk(cn);
            db::BulkRead q(cn, parts[part].sql(db::dialect(cn)), parts[part].values());
            readColumns(q, columns, read[size_t(part)]);
        });
        g.data.table = ReportTable::ofColumns(std::move(read));
        return g;
    }
    std::vector<QList<QVariantList>> rows(size_t(parts.size()));
    db::readSideBySide(db, int(parts.size()), [&](int part, QSqlDatabase cn) {
        QList<QVariantList> &out = rows[size_t(part)];
        out.clear();
        db::readInBulk(cn);
        db::BulkRead q(cn, parts[part].sql(db::dialect(cn)), parts[part].values());
        std::vector<CellTexts> written(size_t(columns.size()));
        while (q.next()) {
            QVariantList row;
            row.reserve(columns.size());
            for (int i = 0; i < columns.size(); ++i) {
                QString text;
                if (columns[i].text) {
                    const QVariant v = q.value(i);
                    if (!v.isNull()) text = written[size_t(i)](columns[i].text, v);
                } else {
                    bool null = false;
                    text = q.text(i, null);
                }
                if (text.contains(QLatin1Char('\r'))) text.remove(QStringLiteral("\r\n"));
                row << text;
            }
            out << row;
        }
    });
    for (QList<QVariantList> &part : rows) {
        if (g.data.rows.isEmpty()) g.data.rows = std::move(part);
        else g.data.rows.append(std::move(part));
    }
    return g;
}

}  // namespace reports
