#include "data/bulkread.h"
#include "data/bulkreadsource.h"
#include "data/boundvalues.h"
#include "data/pgvalues.h"
#include "data/pgwait.h"
#include "data/statementwatch.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/digittexts.h"
#include "data/transaction.h"

#include <QSqlDriver>
#include <QSqlError>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cctype>
#include <cstring>
#include <optional>
#include <libpq-fe.h>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db {

namespace {

using bulk::ColumnTexts;
using pg::numberedMarks;
using pg::PgValues;

// PostgreSQL's rows read with libpq on the connection's own session: the whole result
// in one reply (the driver fetches a forward read one row at a time), each value typed as
// the driver types it (its column's type; a NULL as a null value of that type), so a
// report reads here exactly what it would read through QSqlQuery. The statement is sent
// with its values apart from its text, every value of unstated type, as the driver's
// prepared statements are, so the server gives each "?" the type it would there.
class PostgresRows : public BulkRead::Source {
public:
    PostgresRows(PGconn *conn, QSqlDatabase cn, const QString &sql, const QVariantList &values, BulkRead::Delivery delivery)
        : m_conn(conn), m_sql(sql), m_policy(cn.numericalPrecisionPolicy()), m_wait(pg::waitingFor(cn, true))
    {
        const PgValues p(cn, values);
        const QByteArray statement = numberedMarks(sql);
        if (delivery == BulkRead::Delivery::Streamed && PQtransactionStatus(m_conn) == PQTRANS_INTRANS) {
            if (!openCopy(sql, p)) openCursor(statement, p);
        } else if (delivery == BulkRead::Delivery::Streamed) {
            if (!PQsendQueryParams(m_conn, statement.constData(), p.count(), nullptr, p.pointers.data(), p.lengths.data(),
                                   p.formats.data(), 0))
                fail();
            PQsetSingleRowMode(m_conn);
            m_open = true;
            m_result = pg::nextResult(m_conn, m_wait);
        } else {
            m_result = pg::execParams(m_conn, statement.constData(), p.count(), p.pointers.data(), p.lengths.data(),
                                      p.formats.data(), m_wait);
        }
        const ExecStatusType status = m_result ? PQresultStatus(m_result) : PGRES_FATAL_ERROR;
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_SINGLE_TUPLE) fail();
        readColumns();
    }
    // The rows of a result read already (statements sent together), taken over.
    PostgresRows(PGresult *result, QSql::NumericalPrecisionPolicy policy) : m_conn(nullptr), m_policy(policy), m_result(result)
    {
        readColumns();
    }
    ~PostgresRows() override
    {
        PQclear(m_result);
        m_result = nullptr;
        drain();
        closeCursor();
        PQfreemem(m_line);
    }

    int indexOf(const QString &name) const override
    {
        return m_names.indexOf(name);
    }

    // The value type the driver gives a column of this server type.
    static QMetaType typeOf(Oid oid) { return kindOf(oid).type; }

    bool next() override
    {
        if (m_copying) return nextLine();
        if (++m_row < m_rows) {
            // The next batch comes in while this one is handed out: what the server has
            // sent is taken off the socket, so it never waits for room to send more.
            if (m_fetching && (m_row & 255) == 0) PQconsumeInput(m_conn);
            return true;
        }
        if (!m_cursor.isEmpty()) return nextBatch();
        if (!m_open) return false;
        for (;;) {
            PGresult *r = pg::nextResult(m_conn, m_wait);
            if (!r) {
                m_open = false;
                return false;
            }
            const ExecStatusType status = PQresultStatus(r);
            if (status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE) {
                PQclear(m_result);
                m_result = r;
                fail();
            }
            if (PQntuples(r) == 0) {
                PQclear(r);
                continue;
            }
            PQclear(m_result);
            m_result = r;
            m_rows = PQntuples(r);
            m_row = 0;
            return true;
        }
    }

    QVariant value(int column) const override
    {
        const Kind &k = m_types[size_t(column)];
        const Cell cell = cellAt(column);
        if (cell.null) return QVariant(k.type, nullptr);
        const char *val = cell.value;
        const int size = cell.size;
        switch (k.id) {
        case QMetaType::Bool:
            return QVariant(bool(val[0] == 't'));
        case QMetaType::LongLong: {
            // As the driver: a value without a sign as an unsigned one.
            qint64 signedValue = 0;
            quint64 unsignedValue = 0;
            if (plainWhole(val, size, signedValue, unsignedValue))
                return val[0] == '-' ? QVariant(qlonglong(signedValue)) : QVariant(qulonglong(unsignedValue));
            const QByteArray text = QByteArray::fromRawData(val, size);
            return val[0] == '-' ? QVariant(text.toLongLong()) : QVariant(text.toULongLong());
        }
        case QMetaType::Int:
            return QVariant(int(std::strtol(val, nullptr, 10)));
        case QMetaType::Double:
            return number(val, size, k.numeric);
        case QMetaType::QDate: {
            const QDate d = digits::day(val, size);
            return d.isValid() ? QVariant(d) : QVariant(QDate::fromString(QString::fromLatin1(val, size), Qt::ISODate));
        }
        case QMetaType::QTime:
            return QVariant(QTime::fromString(QString::fromLatin1(val, size), Qt::ISODate));
        case QMetaType::QDateTime: {
            // A column's rows mostly repeat the moment before (a day's bookings share the
            // booking day): it is made once, as a local time costs a look at the zone
            // under the C library's lock, which the reads side by side queue on.
            Moment &last = m_moments[size_t(column)];
            if (!last.text.isNull() && last.text.size() == size && sameBytes(last.text.constData(), val, size_t(size)))
                return last.value;
            last.value = dateTime(val, size, k.zoned);
            last.text = QByteArray(val, size);
            return last.value;
        }
        case QMetaType::QByteArray: {
            size_t length = 0;
            unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(val), &length);
            const QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(length));
            PQfreemem(bytes);
            return out;
        }
        default:
            return m_texts[size_t(column)].fromUtf8(val, size);
        }
    }

    void readInto(int column, ValueColumn &out) const override { put(column, out); }
    void readInto(const int *columns, ValueColumn *const *out, int count) const override
    {
        for (int i = 0; i < count; ++i) put(columns[i], *out[i]);
    }

private:
    Q_ALWAYS_INLINE void put(int column, ValueColumn &out) const
    {
        const Kind &k = m_types[size_t(column)];
        const Cell cell = cellAt(column);
        if (cell.null) {
            out.appendNull(k.id);
            return;
        }
        const char *val = cell.value;
        const int size = cell.size;
        switch (k.id) {
        case QMetaType::Double:
            if (!k.numeric || m_policy == QSql::LowPrecisionDouble) {
                double d = 0;
                bool ok = plainDecimal(val, size, d);
                if (!ok) d = QByteArray::fromRawData(val, size).toDouble(&ok);
                if (ok) {
                    out.appendDouble(d);
                    return;
                }
            }
            out.append(value(column));
            return;
        case QMetaType::LongLong: {
            qint64 signedValue = 0;
            quint64 unsignedValue = 0;
            if (plainWhole(val, size, signedValue, unsignedValue)) {
                if (val[0] == '-') out.appendInt64(signedValue);
                else out.appendUInt64(unsignedValue);
                return;
            }
            const QByteArray text = QByteArray::fromRawData(val, size);
            if (val[0] == '-') out.appendInt64(text.toLongLong());
            else out.appendUInt64(text.toULongLong());
            return;
        }
        case QMetaType::Int: out.appendInt(int(std::strtol(val, nullptr, 10))); return;
        case QMetaType::QString: out.appendUtf8(val, size); return;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            // The day or moment of the row before in this column (a day's bookings share
            // their booking day) is appended again, not made and held anew.
            Held &held = m_held[size_t(column)];
            if (held.column == &out && held.size == out.size() && held.text.size() == size
                && sameBytes(held.text.constData(), val, size_t(size))) {
                out.appendRepeat();
            } else {
                out.append(value(column));
                held.text = QByteArray(val, size);
                held.column = &out;
            }
            held.size = out.size();
            return;
        }
        default: out.append(value(column));
        }
    }

public:
    BulkRead::Cell cell(int column) const override
    {
        BulkRead::Cell c;
        const Cell v = cellAt(column);
        if (v.null) {
            c.kind = BulkRead::Cell::Null;
            return c;
        }
        switch (m_types[size_t(column)].id) {
        case QMetaType::QString:
            c.kind = BulkRead::Cell::Text;
            c.bytes = v.value;
            c.size = v.size;
            break;
        case QMetaType::LongLong:
        case QMetaType::Int: {
            c.kind = BulkRead::Cell::Whole;
            // Digits read here (the same number the C library's read gives for them).
            quint64 unused = 0;
            if (!plainWhole(v.value, v.size, c.whole, unused)) c.whole = std::strtoll(v.value, nullptr, 10);
            break;
        }
        default:
            // Any other value: its text as the server wrote it, beside the kind.
            c.bytes = v.value;
            c.size = v.size;
            break;
        }
        return c;
    }

private:
    // A value of the row: its text (ending in a zero byte) and its length, or a null.
    struct Cell {
        const char *value;
        int size;
        bool null;
    };
    Q_ALWAYS_INLINE Cell cellAt(int column) const
    {
        if (m_copying) return m_cells[size_t(column)];
        // A null has no bytes: only an empty value is asked whether it is one.
        const int size = PQgetlength(m_result, m_row, column);
        return {PQgetvalue(m_result, m_row, column), size, size == 0 && PQgetisnull(m_result, m_row, column)};
    }

    void readColumns()
    {
        m_rows = PQntuples(m_result);
        const int columns = PQnfields(m_result);
        m_types.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i) {
            m_types.push_back(kindOf(PQftype(m_result, i)));
            m_types.back().id = m_types.back().type.id();
            m_names.add(PQfname(m_result, i));
        }
        m_texts.resize(size_t(columns));
        m_moments.resize(size_t(columns));
        m_held.resize(size_t(columns));
        m_cells.resize(size_t(columns));
    }

    // The last moment a column's value appended to a held column: its text, the column
    // and its size just after.
    struct Held {
        QByteArray text;
        const ValueColumn *column = nullptr;
        qsizetype size = -1;
    };

    // The last timestamp text of a column and its value.
    struct Moment {
        QByteArray text;
        QVariant value;
    };

    struct Kind {
        QMetaType type;
        bool numeric = false;  // NUMERIC (the connection's precision policy applies)
        bool zoned = false;    // a timestamp with its zone
        int id = QMetaType::UnknownType;  // the type's id, looked up once
    };

    // The value type of a column of this server type, as the driver gives it.
    static Kind kindOf(Oid oid)
    {
        switch (oid) {
        case 16: return {QMetaType::fromType<bool>()};
        case 20: return {QMetaType::fromType<qlonglong>()};
        case 21: case 23: case 24: case 26: case 28: case 29: return {QMetaType::fromType<int>()};
        case 1700: return {QMetaType::fromType<double>(), true};
        case 700: case 701: return {QMetaType::fromType<double>()};
        case 1082: return {QMetaType::fromType<QDate>()};
        case 1083: case 1266: return {QMetaType::fromType<QTime>()};
        case 1114: return {QMetaType::fromType<QDateTime>()};
        case 1184: return {QMetaType::fromType<QDateTime>(), false, true};
        case 17: return {QMetaType::fromType<QByteArray>()};
        default: return {QMetaType::fromType<QString>()};
        }
    }

    QVariant number(const char *val, int size, bool numeric) const
    {
        if (numeric && m_policy == QSql::HighPrecision) return QString::fromLatin1(val, size);
        double d = 0;
        bool ok = plainDecimal(val, size, d);
        if (!ok) d = QByteArray::fromRawData(val, size).toDouble(&ok);
        if (!ok) {
            if (qstricmp(val, "NaN") == 0) d = qQNaN();
            else if (qstricmp(val, "Infinity") == 0) d = qInf();
            else if (qstricmp(val, "-Infinity") == 0) d = -qInf();
            else return QVariant();
        }
        if (numeric && m_policy == QSql::LowPrecisionInt64) return QVariant(qlonglong(d));
        if (numeric && m_policy == QSql::LowPrecisionInt32) return QVariant(int(d));
        return QVariant(d);
    }

    // A decimal as the server writes a NUMERIC or a real ("-1234.50", "0.125"), read
    // here: the nearest double, as the text's general parse gives it, at a fraction of its
    // cost (a statement's weights and amounts, every row). False for any other text
    // (an exponent, NaN, Infinity), read then as the driver reads it.
    Q_ALWAYS_INLINE static bool plainDecimal(const char *val, int size, double &d)
    {
        if (size < 1 || size > 40) return false;
        int digitsSeen = 0, points = 0, decimals = 0;
        quint64 whole = 0;  // the digits without the point
        for (int i = val[0] == '-' ? 1 : 0; i < size; ++i) {
            if (val[i] >= '0' && val[i] <= '9') {
                ++digitsSeen;
                decimals += points;
                whole = whole * 10 + quint64(val[i] - '0');
            } else if (val[i] == '.' && points++ == 0) {
                continue;
            } else {
                return false;
            }
        }
        if (digitsSeen == 0) return false;
        if (digitsSeen <= 15) {
            d = digits::decimalOf(whole, decimals);
            if (val[0] == '-') d = -d;
            return true;
        }
        const auto [end, fault] = std::from_chars(val, val + size, d, std::chars_format::fixed);
        return fault == std::errc() && end == val + size;
    }

    // A whole number of up to 18 digits, with or without its minus, read here (the server
    // writes every BIGINT so; a month's numbers are read by the million): false for any
    // other text, read then as the driver reads it.
    Q_ALWAYS_INLINE static bool plainWhole(const char *val, int size, qint64 &signedValue, quint64 &unsignedValue)
    {
        const int from = size > 0 && val[0] == '-' ? 1 : 0;
        if (size - from < 1 || size - from > 18) return false;
        quint64 n = 0;
        for (int i = from; i < size; ++i) {
            if (val[i] < '0' || val[i] > '9') return false;
            n = n * 10 + quint64(val[i] - '0');
        }
        unsignedValue = n;
        signedValue = from ? -qint64(n) : qint64(n);
        return true;
    }

    // The server's "yyyy-MM-dd HH:mm:ss[.ffffff]" read as the driver reads it (a local
    // date and time, the fraction to the nearest millisecond); any other form (a zone,
    // a fraction that rounds up to the next second, BC, infinity) through the driver's
    // own parse.
    static QVariant dateTime(const char *val, int size, bool zoned)
    {
        if (size == 0) return QDateTime();
        if (!zoned) {
            const QDate day = digits::day(val, size);
            const int ms = day.isValid() ? digits::millisecondsOfDay(val, size) : -1;
            if (ms >= 0) return QDateTime(day, QTime::fromMSecsSinceStartOfDay(ms));
        }
        // The driver's way: an offset of whole hours completed, the moment in local time.
        if (size < 10) return QDateTime();
        QString text = QString::fromLatin1(val, size);
        const QChar sign = text.at(text.size() - 3);
        if (sign == QLatin1Char('-') || sign == QLatin1Char('+')) text += QStringLiteral(":00");
        return QDateTime::fromString(text, Qt::ISODate).toLocalTime();
    }

    void drain()
    {
        if (m_copying) {
            // The rows not read are let go (the statement's end leaves the transaction whole).
            char *line = nullptr;
            while (pg::copyData(m_conn, &line, m_wait) > 0) PQfreemem(line);
            m_copying = false;
            m_open = true;
        }
        if (m_open || m_fetching)
            while (PGresult *r = pg::nextResult(m_conn, m_wait)) PQclear(r);
        m_open = m_fetching = false;
    }

    // Streamed inside a transaction, where every value can be written into the statement
    // (none is binary): the rows come as the server's COPY of the statement's result, as
    // fast as it sends them (no batches asked for in turn), each row a line of texts that
    // are read here as the values of its columns, exactly the texts a result would hold.
    // The rows of a result cost libpq more than the server's read of them (every value
    // taken into a result of its own making); a COPY's lines cost a tenth of that. The
    // columns' names and types come from the statement described first; a value
    // is written as a literal libpq quotes for the connection, of no stated type, as a
    // value sent apart is.
    bool openCopy(const QString &sql, const PgValues &p)
    {
        QList<QByteArray> literals;
        for (int i = 0; i < p.count(); ++i) {
            if (p.formats[size_t(i)] != 0) return false;
            if (!p.pointers[size_t(i)]) {
                literals << QByteArrayLiteral("NULL");
                continue;
            }
            char *quoted = PQescapeLiteral(m_conn, p.pointers[size_t(i)], size_t(p.lengths[size_t(i)]));
            if (!quoted) fail();
            literals << QByteArray(quoted);
            PQfreemem(quoted);
        }
        const QByteArray statement = pg::inlinedMarks(sql, literals);
        m_result = pg::prepare(m_conn, "", statement.constData(), m_wait);
        if (PQresultStatus(m_result) != PGRES_COMMAND_OK) fail();
        PQclear(m_result);
        m_result = pg::describePrepared(m_conn, "", m_wait);
        if (PQresultStatus(m_result) != PGRES_COMMAND_OK) fail();
        PGresult *copy = pg::exec(m_conn, ("COPY (" + statement + ") TO STDOUT").constData(), m_wait);
        if (PQresultStatus(copy) != PGRES_COPY_OUT) {
            PQclear(m_result);
            m_result = copy;
            fail();
        }
        PQclear(copy);
        m_copying = true;
        return true;
    }
    // The next line of the COPY as the row's values; false after the last (the statement's
    // end, or its failure thrown).
    bool nextLine()
    {
        PQfreemem(m_line);
        m_line = nullptr;
        const int length = pg::copyData(m_conn, &m_line, m_wait);
        if (length < 0) {
            m_copying = false;
            m_open = true;
            if (length == -2) {
                PQclear(m_result);  // the failure is the connection's
                m_result = nullptr;
                fail();
            }
            PGresult *r = pg::nextResult(m_conn, m_wait);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                PQclear(m_result);
                m_result = r;
                fail();
            }
            PQclear(r);
            drain();
            return false;
        }
        ++m_row;
        char *const end = m_line + (length > 0 && m_line[length - 1] == '\n' ? length - 1 : length);
        *end = '\0';
        // The line is split at its tabs in one pass, which also sees the fields that hold
        // an escape (most hold none; a null is one): a search of each of a month's twenty
        // million fields for its tab, or for an escape, cost more than the rest of the
        // read's work on them.
        Cell *const cells = m_cells.data(), *const last = cells + m_cells.size();
        Cell *cell = cells;
        char *field = m_line, *at = m_line;
        const char *slash = nullptr;  // the last backslash seen
#if defined(__SSE2__)
        const __m128i tabs = _mm_set1_epi8('\t'), slashes = _mm_set1_epi8('\\');
        for (; end - at >= 16; at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
            const unsigned slashBits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, slashes)));
            for (unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tabs))); found; found &= found - 1) {
                const int tab = std::countr_zero(found);
                const unsigned before = slashBits & ((1u << tab) - 1);
                if (before) slash = at + (31 - std::countl_zero(before));
                endField(cell, last, field, at + tab, slash && slash >= field);
            }
            if (slashBits) slash = at + (31 - std::countl_zero(slashBits));
        }
#endif
        for (; at < end; ++at) {
            if (*at == '\t') endField(cell, last, field, at, slash && slash >= field);
            else if (*at == '\\') slash = at;
        }
        endField(cell, last, field, end, slash && slash >= field);
        if (cell != last) failLine();
        return true;
    }
    // The field up to this tab (or the line's end) is the next column's value: "\N" a
    // null, any other escape read in place.
    Q_ALWAYS_INLINE void endField(Cell *&cell, const Cell *last, char *&field, char *tab, bool escaped)
    {
        if (cell == last) failLine();
        *tab = '\0';
        const int size = int(tab - field);
        if (!escaped) *cell++ = {field, size, false};
        else if (size == 2 && field[0] == '\\' && field[1] == 'N') *cell++ = {field, 0, true};
        else *cell++ = {field, unescape(field, size), false};
        field = tab + 1;
    }
    // A COPY text's escapes read in place (the text only shortens); its new length.
    static int unescape(char *text, int size)
    {
        char *out = text;
        for (int i = 0; i < size; ++i) {
            if (text[i] != '\\' || i + 1 == size) {
                *out++ = text[i];
                continue;
            }
            const char c = text[++i];
            switch (c) {
            case 'b': *out++ = '\b'; break;
            case 'f': *out++ = '\f'; break;
            case 'n': *out++ = '\n'; break;
            case 'r': *out++ = '\r'; break;
            case 't': *out++ = '\t'; break;
            case 'v': *out++ = '\v'; break;
            case 'x':
                if (i + 1 < size && std::isxdigit(uchar(text[i + 1]))) {
                    int v = 0;
                    for (int n = 0; n < 2 && i + 1 < size && std::isxdigit(uchar(text[i + 1])); ++n) {
                        const char h = text[++i];
                        v = v * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
                    }
                    *out++ = char(v);
                } else {
                    *out++ = c;
                }
                break;
            default:
                if (c >= '0' && c <= '7') {
                    int v = c - '0';
                    for (int n = 0; n < 2 && i + 1 < size && text[i + 1] >= '0' && text[i + 1] <= '7'; ++n) v = v * 8 + (text[++i] - '0');
                    *out++ = char(v);
                } else {
                    *out++ = c;
                }
            }
        }
        *out = '\0';
        return int(out - text);
    }
    [[noreturn]] void failLine()
    {
        const QSqlError e(QStringLiteral("QPSQL: Unable to create query"),
                          QStringLiteral("a row of the statement's copy not of its %1 columns").arg(m_cells.size()), QSqlError::StatementError);
        PQclear(m_result);
        m_result = nullptr;
        drain();
        throw DbError::fromSqlError(e, m_sql, QSqlDatabase::database(m_wait.connection, false));
    }

    // Streamed inside a transaction: the rows come through a cursor in batches, each
    // asked for as the one before is handed out, so the server goes on reading while the
    // rows are taken in. A row a result (libpq's single-row mode) makes and copies a
    // result of every row, its column names too, which cost a month's read as much as
    // all its values. The cursor is planned as the statement itself would be (its whole
    // result, not the first rows).
    void openCursor(const QByteArray &statement, const PgValues &p)
    {
        static std::atomic<int> serial{0};
        m_cursor = "tamsell_bulk_" + QByteArray::number(++serial);
        command("SET LOCAL cursor_tuple_fraction = 1");
        const QByteArray declare = "DECLARE " + m_cursor + " NO SCROLL CURSOR FOR " + statement;
        m_result = pg::execParams(m_conn, declare.constData(), p.count(), p.pointers.data(), p.lengths.data(),
                                  p.formats.data(), m_wait);
        if (PQresultStatus(m_result) != PGRES_COMMAND_OK) {
            m_cursor.clear();
            fail();
        }
        PQclear(m_result);
        m_result = nullptr;
        m_declared = true;
        sendFetch();
        takeFetch();
    }
    void command(const char *sql)
    {
        m_result = pg::exec(m_conn, sql, m_wait);
        if (PQresultStatus(m_result) != PGRES_COMMAND_OK) fail();
        PQclear(m_result);
        m_result = nullptr;
    }
    void sendFetch()
    {
        const QByteArray fetch = "FETCH " + QByteArray::number(m_batch) + " FROM " + m_cursor;
        if (!PQsendQuery(m_conn, fetch.constData())) {
            PQclear(m_result);  // the failure is the connection's, not the batch's
            m_result = nullptr;
            fail();
        }
        m_fetching = true;
    }
    // The batch asked for becomes the result; a full one asks for the next (each twice
    // the one before, up to kMostBatch rows: the first rows come soon, a month's in few
    // round trips).
    void takeFetch()
    {
        PGresult *r = pg::nextResult(m_conn, m_wait);
        for (PGresult *more = r ? pg::nextResult(m_conn, m_wait) : nullptr; more; more = pg::nextResult(m_conn, m_wait)) PQclear(more);
        m_fetching = false;
        PQclear(m_result);
        m_result = r;
        if (!r || PQresultStatus(r) != PGRES_TUPLES_OK) fail();
        m_rows = PQntuples(r);
        m_row = -1;
        if (m_rows == m_batch) {
            m_batch = qMin(m_batch * 2, kMostBatch);
            sendFetch();
        } else {
            m_done = true;
        }
    }
    bool nextBatch()
    {
        if (m_done) return false;
        takeFetch();
        return ++m_row < m_rows;
    }
    // Closes the cursor, so the transaction goes on as if it never was; after a failure
    // the transaction's end does.
    void closeCursor()
    {
        if (!m_declared || !m_conn) return;
        m_declared = false;
        if (PQtransactionStatus(m_conn) != PQTRANS_INTRANS) return;
        const QByteArray close = "CLOSE " + m_cursor + "; SET LOCAL cursor_tuple_fraction TO DEFAULT";
        PQclear(pg::exec(m_conn, close.constData(), m_wait));
    }

    [[noreturn]] void fail()
    {
        const QString code = m_result ? QString::fromLatin1(PQresultErrorField(m_result, PG_DIAG_SQLSTATE)) : QString();
        const QString text = QString::fromUtf8(m_result ? PQresultErrorMessage(m_result) : PQerrorMessage(m_conn));
        PQclear(m_result);
        m_result = nullptr;
        drain();
        closeCursor();
        const QSqlError e(QStringLiteral("QPSQL: Unable to create query"), code.isEmpty() ? text : text + QLatin1Char('(') + code + QLatin1Char(')'),
                          QSqlError::StatementError, code);
        throw DbError::fromSqlError(e, m_sql, QSqlDatabase::database(m_wait.connection, false));
    }

    PGconn *m_conn;
    QString m_sql;
    QSql::NumericalPrecisionPolicy m_policy;
    pg::Waiting m_wait;  // how long each answer is waited for
    PGresult *m_result = nullptr;
    bool m_open = false;  // results of a streamed statement still to come
    static constexpr int kFirstBatch = 500, kMostBatch = 8000;
    QByteArray m_cursor;      // a streamed read's cursor (inside a transaction)
    bool m_declared = false;  // the cursor is open on the server
    bool m_fetching = false;  // a batch asked for and not yet taken
    bool m_done = false;      // the cursor's last batch taken
    int m_batch = kFirstBatch;
    int m_rows = 0;
    int m_row = -1;
    std::vector<Kind> m_types;
    bulk::ColumnNames m_names;
    mutable std::vector<ColumnTexts> m_texts;
    mutable std::vector<Moment> m_moments;
    mutable std::vector<Held> m_held;
    bool m_copying = false;     // a COPY's lines still to come
    char *m_line = nullptr;     // the COPY's line read last, its values ended in place
    std::vector<Cell> m_cells;  // that line's values
};

}  // namespace

namespace bulk {

// The connection's libpq session, when it is PostgreSQL's and idle (no statement of the
// driver still handing out rows on it, which would stand in the way).
pg_conn *postgresHandle(const QSqlDatabase &cn)
{
    if (isSqlite(cn) || !cn.driver()) return nullptr;
    const QVariant h = cn.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)) return nullptr;
    PGconn *conn = *static_cast<PGconn *const *>(h.data());
    if (!conn || PQstatus(conn) != CONNECTION_OK || PQisBusy(conn) || PQtransactionStatus(conn) == PQTRANS_ACTIVE || pg::waitedOn(conn))
        return nullptr;
    return conn;
}

std::unique_ptr<BulkRead::Source> postgresRows(pg_conn *conn, const QSqlDatabase &cn, const QString &sql,
                                               const QVariantList &values, BulkRead::Delivery delivery)
{
    return std::make_unique<PostgresRows>(conn, cn, sql, values, delivery);
}

}  // namespace bulk

QList<QList<QVariant>> pg::typedRows(pg_result *result, QSql::NumericalPrecisionPolicy policy)
{
    PostgresRows typed(result, policy);  // clears the result
    const int m = PQnfields(result);
    QList<QList<QVariant>> out;
    while (typed.next()) {
        QList<QVariant> values;
        for (int c = 0; c < m; ++c) values << typed.value(c);
        out << values;
    }
    return out;
}

QMetaType pg::columnType(unsigned int serverType)
{
    return PostgresRows::typeOf(serverType);
}

}  // namespace db
