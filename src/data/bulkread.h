#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

struct pg_conn;

namespace db {

class ValueColumn;

// A SELECT read row by row, for statements that return many rows (a month's statement).
// Values are bound as db::exec binds them, and come back as QSqlQuery hands them out on
// the engine, without its per-value cost:
// - SQLite: straight from the engine: text as QString (from the file's UTF-8), whole
//   numbers as qint64, reals as double, NULL as a null QVariant. Through QtSql every text
//   is first turned into UTF-16 by the engine and then copied, which for a month's
//   290,000 rows costs as much as the query itself.
// - PostgreSQL: through libpq on the connection's own session, the whole result in one
//   reply or streamed (Delivery) (the driver fetches a forward read a row at a time, a result each), each value
//   of its column's type as the driver types it; a timestamp is read without the date
//   parser, a BIGINT and a plain decimal digit by digit (the same numbers the driver's
//   parse gives). While a query of the driver still hands out rows on the connection, the
//   read goes through QSqlQuery.
// Texts repeated down a column (while it holds few distinct ones) share one copy. The read
// sees the connection's own state (its transaction, its memory map). Throws DbError.
class BulkRead {
public:
    // Whole: the read has every row before it hands out the first. Streamed (PostgreSQL):
    // the rows are handed out as the server sends them, so a large read ends about when
    // the server's does: inside a transaction as the server's COPY of the rows (the bound
    // values written into the statement; the rows not read are let go when the read is
    // dropped), or, where a value is binary, through a cursor in batches each asked for
    // while the one before is handed out (the cursor closed when the read is dropped);
    // else a row a result. Until the last row is read or the read is dropped nothing else
    // may use the connection.
    enum class Delivery { Whole, Streamed };
    // Kept (SQLite, on the program's own thread): the statement stays prepared for the
    // next read of the same text (db::proc::keptSqlite), as a read that runs again at
    // every key does; elsewhere, or while the kept one is in use, it is prepared anew.
    enum class Preparing { Anew, Kept };

    BulkRead(QSqlDatabase cn, const QString &sql, const QVariantList &values, Delivery delivery = Delivery::Whole,
             Preparing preparing = Preparing::Anew);
    ~BulkRead();
    BulkRead(const BulkRead &) = delete;
    BulkRead &operator=(const BulkRead &) = delete;

    // The position of a result column by its name (case-insensitive); -1 when absent.
    int indexOf(const QString &name) const;
    // Moves to the next row; false after the last.
    bool next();
    QVariant value(int column) const;
    // The value as value().toString() gives it, without the variant; a NULL as a null
    // text, `null` set.
    QString text(int column, bool &null) const;
    // Appends the value to the column: what value() gives, without making it here.
    void readInto(int column, ValueColumn &out) const;
    // The same for `count` values of the row at once: columns[i] appended to *out[i].
    void readInto(const int *columns, ValueColumn *const *out, int count) const;
    // The value at one look, without making it: a null, a whole number, a text
    // as the engine holds it (its UTF-8 bytes, valid until the next row); Other for any
    // other value (read it by value()), on PostgreSQL with its text as the server wrote
    // it in `bytes` (a timestamp's "yyyy-MM-dd HH:mm:ss.ffffff"), elsewhere no bytes.
    struct Cell {
        enum Kind : char { Null, Whole, Text, Other };
        Kind kind = Other;
        qint64 whole = 0;
        const char *bytes = nullptr;
        int size = 0;
    };
    Cell cell(int column) const;
    // The first `count` columns' cells of the row at once, as cell() gives each, in out[0..count).
    void cells(Cell *out, int count) const;

    struct Source;

private:
    std::unique_ptr<Source> m_source;
};

// A read's rows as an engine gives them: the data layer's own (bulkread.cpp holds the
// SQLite and Qt sources, bulkreadpostgres.cpp libpq's; bulkreadsource.h the text sharing
// they use).
struct BulkRead::Source {
    virtual ~Source() = default;
    virtual int indexOf(const QString &name) const = 0;
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
    virtual void readInto(int column, ValueColumn &out) const;
    virtual void readInto(const int *columns, ValueColumn *const *out, int count) const;
    virtual BulkRead::Cell cell(int) const { return {}; }
    virtual void cells(BulkRead::Cell *out, int count) const;
    virtual QString text(int column, bool &null) const;
};

namespace bulk {
// The connection's libpq session, when it is PostgreSQL's and idle; null otherwise.
pg_conn *postgresHandle(const QSqlDatabase &cn);
// Rows of a statement read through that session (see PostgresRows).
std::unique_ptr<BulkRead::Source> postgresRows(pg_conn *conn, const QSqlDatabase &cn, const QString &sql,
                                               const QVariantList &values, BulkRead::Delivery delivery);
}  // namespace bulk

}  // namespace db
