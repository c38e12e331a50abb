/*
 * Reads the rows of one statement through the fastest way its connection offers. The BulkRead
 * constructor chooses a source: SQLite's own library, the PostgreSQL rows made elsewhere in the
 * data layer, or a plain QSqlQuery for the rest. Its other methods hand each call to that source.
 * A caller moves with next() and takes the current row's columns only after it returned true, as
 * variants, texts, cells or straight into value columns. SQLite failures are thrown as DbError,
 * from the constructor or from next().
 */
#include "data/bulkread.h"

#include "data/bulkreadsource.h"
#include "data/boundvalues.h"
#include "data/statementwatch.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "data/valuecolumn.h"
#include "data/statementcache.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QHash>
#include <QMutex>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>
#include <sqlite3.h>

namespace db {


namespace {

using bulk::ColumnTexts;


class QueryRows : public BulkRead::Source {
public:
    QueryRows(QSqlDatabase cn, const QString &sql, const QVariantList &values)
        : m_query(exec(cn, sql, values)), m_record(m_query.record())
    {
    }
    int indexOf(const QString &name) const override { return m_record.indexOf(name); }
    bool next() override { return m_query.next(); }
    QVariant value(int column) const override { return m_texts[column].shared(m_query.value(column)); }

private:
    QSqlQuery m_query;
    QSqlRecord m_record;
    // Must stay declared after m_record, and m_record after m_query: members are initialised in
    // that order, and each is made from the one before it.
    mutable std::vector<ColumnTexts> m_texts = std::vector<ColumnTexts>(size_t(m_record.count()));
};

// Holds the raw handle but not the QSqlDatabase, so the connection has to stay open as long as the
// rows are read. Preparing and binding happen in the constructor; the statement first runs at
// next(), so errors of its execution come out there.
class SqliteRows : public BulkRead::Source {
public:
    SqliteRows(sqlite3 *handle, QSqlDatabase cn, const QString &sql, const QVariantList &values, BulkRead::Preparing preparing)
        : m_handle(handle), m_sql(sql)
    {
        // m_kept tells who owns the statement: set, it belongs to the cache and is given back;
        // null, whether not asked for or not obtained, the statement is prepared below and
        // finalized here.
        if (preparing == BulkRead::Preparing::Kept) m_stmt = m_kept = proc::keptSqlite(cn, sql);
        const QByteArray text = m_kept ? QByteArray() : sql.toUtf8();
        // On an error SQLite sets the statement to null, so throwing from here leaves nothing to
        // finalize.
        if (!m_kept && sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
            fail();
        for (int i = 0; i < values.size(); ++i)
            if (bindSqlite(m_stmt, i + 1, toSqlValue(cn, values[i])) != SQLITE_OK) {
                // The constructor fails: its statement goes now (the destructor does not
                // run), after the library's words of the failure are taken.
                const DbError e = failure();
                if (m_kept) proc::releaseKeptSqlite(m_kept);
                else sqlite3_finalize(m_stmt);
                throw e;
            }
        m_texts.resize(size_t(sqlite3_column_count(m_stmt)));
    }
    ~SqliteRows() override
    {
        if (m_kept) proc::releaseKeptSqlite(m_kept);
        else sqlite3_finalize(m_stmt);
    }

    int indexOf(const QString &name) const override
    {
        // The names are loaded at the first look-up, so a read that goes by column numbers does
        // not pay for them.
        if (m_names.isEmpty())
            for (int i = 0, n = sqlite3_column_count(m_stmt); i < n; ++i) m_names.add(sqlite3_column_name(m_stmt, i));
        return m_names.indexOf(name);
    }

    bool next() override
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        // Any code other than a row or the end is thrown, so a read broken off midway is not taken
        // for a complete one. After false the caller must stop: another step would run the
        // statement again from its start.
        if (rc != SQLITE_DONE) fail();
        return false;
    }

    QVariant value(int column) const override
    {
        // SQLite types each value, not the column, so the type is asked anew for each row, and
        // before any call that could convert the value.
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_stmt, column));
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            // Copied, because the engine's bytes last only until the next step.
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)),
                              sqlite3_column_bytes(m_stmt, column));
        default: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
            // The text is fetched before its size: fetching may convert the value to UTF-8, and
            // the size must count those bytes.
            return m_texts[size_t(column)].fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
        }
        }
    }

    QString text(int column, bool &null) const override
    {
        null = false;
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER: return QString::number(qint64(sqlite3_column_int64(m_stmt, column)));
        case SQLITE_NULL: null = true; return {};
        case SQLITE_TEXT: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
            return m_texts[size_t(column)].textOf(text, sqlite3_column_bytes(m_stmt, column));
        }
        // Reals and blobs take the longer way through a variant.
        default: return value(column).toString();
        }
    }

    BulkRead::Cell cell(int column) const override { return cellAt(column); }
    void cells(BulkRead::Cell *out, int count) const override
    {
        // Fills columns 0 to count - 1 with one virtual call for the row instead of one for each
        // column.
        for (int i = 0; i < count; ++i) out[i] = cellAt(i);
    }

    void readInto(int column, ValueColumn &out) const override { put(column, out); }
    void readInto(const int *columns, ValueColumn *const *out, int count) const override
    {
        for (int i = 0; i < count; ++i) put(columns[i], *out[i]);
    }

private:
    Q_ALWAYS_INLINE BulkRead::Cell cellAt(int column) const
    {
        // One look at the engine's value (each sqlite3_column_* call is a look of its own).
        sqlite3_value *v = sqlite3_column_value(m_stmt, column);
        BulkRead::Cell c;
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: c.kind = BulkRead::Cell::Null; break;
        case SQLITE_INTEGER:
            c.kind = BulkRead::Cell::Whole;
            c.whole = sqlite3_value_int64(v);
            break;
        case SQLITE_TEXT:
            // The cell points into the engine's memory: its bytes must be used or copied before
            // the next step or the end of the read.
            c.bytes = reinterpret_cast<const char *>(sqlite3_value_text(v));
            c.size = sqlite3_value_bytes(v);
            if (c.bytes) c.kind = BulkRead::Cell::Text;
            break;
        // Reals and blobs keep the kind a new Cell starts with, as does a text whose bytes the
        // engine could not supply.
        default: break;
        }
        return c;
    }

    Q_ALWAYS_INLINE void put(int column, ValueColumn &out) const
    {
        // One look at the engine's value of the column (each sqlite3_column_* call is a
        // look of its own); the value is used on this connection's thread only.
        sqlite3_value *v = sqlite3_column_value(m_stmt, column);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: out.appendInt64(sqlite3_value_int64(v)); break;
        case SQLITE_FLOAT: out.appendDouble(sqlite3_value_double(v)); break;
        case SQLITE_NULL: out.appendNull(int(QMetaType::QString)); break;  // the id as a constant, not asked of the type
        case SQLITE_TEXT: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
            out.appendUtf8(text, sqlite3_value_bytes(v));
            break;
        }
        default: out.append(value(column));
        }
    }

    DbError failure() const
    {
        // Reads the connection's latest error, so it has to run before another call on the handle
        // replaces it. The extended code keeps the finer cause: a stale snapshot gives 517, where
        // the plain code would be 5 (busy).
        const QSqlError e(QString(), QString::fromUtf8(sqlite3_errmsg(m_handle)), QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(m_handle)));
        return DbError::fromSqlError(e, m_sql);
    }
    [[noreturn]] void fail() const { throw failure(); }

    sqlite3 *m_handle;
    sqlite3_stmt *m_stmt = nullptr;
    sqlite3_stmt *m_kept = nullptr;  // the kept statement in use (not finalized here)
    QString m_sql;
    // Mutable, like the names below, because the const read methods fill them as they go.
    mutable std::vector<ColumnTexts> m_texts;
    mutable bulk::ColumnNames m_names;
};






}  // namespace


// Only the PostgreSQL source is given `delivery` and only the SQLite one `preparing`; the
// QSqlQuery way ignores both.
BulkRead::BulkRead(QSqlDatabase cn, const QString &sql, const QVariantList &values, Delivery delivery, Preparing preparing)
{
    watchStatement(sql, values);
    if (cn.isOpen() && !isSqlite(cn)) requireOpen(cn);  // a connection found lost outside a transaction is opened again first
    if (sqlite3 *handle = sqliteHandle(cn))
        m_source = std::make_unique<SqliteRows>(handle, cn, sql, values, preparing);
    else if (pg_conn *conn = bulk::postgresHandle(cn))
        m_source = bulk::postgresRows(conn, cn, sql, values, delivery);
    else
        m_source = std::make_unique<QueryRows>(cn, sql, values);
}

BulkRead::~BulkRead() = default;

void BulkRead::Source::readInto(int column, ValueColumn &out) const
{
    out.append(value(column));
}

// The numbers and targets go in pairs: columns {2, 0} put column 2 into out[0] and column 0 into
// out[1]. Each goes through the virtual one-column form, so a source that overrides only that one
// is served here too.
void BulkRead::Source::readInto(const int *columns, ValueColumn *const *out, int count) const
{
    for (int i = 0; i < count; ++i) readInto(columns[i], *out[i]);
}

void BulkRead::Source::cells(BulkRead::Cell *out, int count) const
{
    for (int i = 0; i < count; ++i) out[i] = cell(i);
}

QString BulkRead::Source::text(int column, bool &null) const
{
    const QVariant v = value(column);
    // The flag tells a NULL from an empty text, which a caller looking at the length alone would
    // confuse.
    null = v.isNull();
    return null ? QString() : v.toString();
}

int BulkRead::indexOf(const QString &name) const
{
    return m_source->indexOf(name);
}

bool BulkRead::next()
{
    return m_source->next();
}

QVariant BulkRead::value(int column) const
{
    return m_source->value(column);
}

QString BulkRead::text(int column, bool &null) const
{
    return m_source->text(column, null);
}

void BulkRead::readInto(int column, ValueColumn &out) const
{
    m_source->readInto(column, out);
}

void BulkRead::readInto(const int *columns, ValueColumn *const *out, int count) const
{
    m_source->readInto(columns, out, count);
}

BulkRead::Cell BulkRead::cell(int column) const
{
    return m_source->cell(column);
}

void BulkRead::cells(Cell *out, int count) const
{
    m_source->cells(out, count);
}

}  // namespace db
