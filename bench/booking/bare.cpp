#include "bare.h"

#include "data/database.h"
#include "data/dberror.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace benchbooking {

namespace {

struct Finalize {
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

struct FreeValue {
    void operator()(sqlite3_value *v) const { sqlite3_value_free(v); }
};
using Value = std::unique_ptr<sqlite3_value, FreeValue>;

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A connection of its own through the library's own file layer ("unix": not the program's
// layer, which the process made the default), closed when it goes.
class Connection {
public:
    Connection()
    {
        if (sqlite3_open_v2(":memory:", &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix") != SQLITE_OK)
            fail(QStringLiteral("open"));
        sqlite3_busy_timeout(m_handle, 20000);
    }
    ~Connection() { sqlite3_close_v2(m_handle); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    [[noreturn]] void fail(const QString &what) const
    {
        throw db::DbError(db::ErrorKind::Other,
                          QStringLiteral("bare rows: %1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(m_handle))));
    }

    Statement prepare(const QString &sql) const
    {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v3(m_handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            fail(sql.left(200));
        return Statement(s);
    }

    // Steps a statement to its end and resets it (its bindings stay).
    void run(sqlite3_stmt *s) const
    {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) fail(QString::fromUtf8(sqlite3_sql(s)).left(200));
    }

    void exec(const QString &sql) const
    {
        Statement s = prepare(sql);
        run(s.get());
    }

    // The first column of the first row as an integer (0 without a row).
    qint64 integer(const QString &sql, const std::vector<qint64> &values = {}) const
    {
        Statement s = prepare(sql);
        for (size_t i = 0; i < values.size(); ++i) sqlite3_bind_int64(s.get(), int(i + 1), values[i]);
        const int rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(sql.left(200));
        return rc == SQLITE_ROW ? sqlite3_column_int64(s.get(), 0) : 0;
    }

    QStringList texts(const QString &sql, const QStringList &values = {}) const
    {
        Statement s = prepare(sql);
        std::vector<QByteArray> kept;
        for (const QString &v : values) {
            kept.push_back(v.toUtf8());
            sqlite3_bind_text(s.get(), int(kept.size()), kept.back().constData(), int(kept.back().size()), SQLITE_STATIC);
        }
        QStringList out;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s.get(), 0)));
        if (rc != SQLITE_DONE) fail(sql.left(200));
        return out;
    }

    // A file attached as the program's connection attaches it: WAL, synchronous=FULL.
    void attach(const QString &file, const QString &name) const
    {
        Statement s = prepare(QStringLiteral("ATTACH DATABASE ? AS ") + name);
        const QByteArray path = file.toUtf8();
        sqlite3_bind_text(s.get(), 1, path.constData(), int(path.size()), SQLITE_STATIC);
        run(s.get());
        exec(QStringLiteral("PRAGMA %1.journal_mode=WAL").arg(name));
        exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(name));
    }

    sqlite3 *handle() const { return m_handle; }

private:
    sqlite3 *m_handle = nullptr;
};

// The rows of one month table the save stored, and the statement that writes a copy.
struct Copy {
    QString table;
    int numberAt = -1;                    // the ConsignmentNo column among the written ones
    std::vector<std::vector<Value>> rows;  // the stored values, as the engine holds them
    Statement insert;
};

// The number's rows of a month table (none: an empty Copy), with the columns a copy writes:
// every column but a rowid alias (which the engine gives). A unique index a copy with a
// fresh number cannot keep apart from its row refuses the table.
Copy rowsOf(const Connection &c, const QString &month, const QString &table, qint64 number)
{
    Copy copy;
    copy.table = table;
    struct Column {
        QString name;
        QString type;
        int pk;
    };
    std::vector<Column> columns;
    {
        Statement info = c.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?)"));
        const QByteArray t = table.toUtf8(), m = month.toUtf8();
        sqlite3_bind_text(info.get(), 1, t.constData(), int(t.size()), SQLITE_STATIC);
        sqlite3_bind_text(info.get(), 2, m.constData(), int(m.size()), SQLITE_STATIC);
        while (sqlite3_step(info.get()) == SQLITE_ROW)
            columns.push_back({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info.get(), 0))),
                               QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info.get(), 1))),
                               sqlite3_column_int(info.get(), 2)});
    }
    int pkColumns = 0;
    for (const Column &col : columns) pkColumns += col.pk > 0;
    const QStringList made = c.texts(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(month), {table});
    const bool withoutRowid = !made.isEmpty() && made.first().contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);
    QString rowidAlias;
    for (const Column &col : columns)
        if (col.pk == 1 && pkColumns == 1 && !withoutRowid && col.type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            rowidAlias = col.name;
    QStringList written;
    for (const Column &col : columns) {
        if (col.name == rowidAlias) continue;
        if (col.name.compare(QLatin1String("ConsignmentNo"), Qt::CaseInsensitive) == 0) copy.numberAt = int(written.size());
        written << quoted(col.name);
    }
    const QString from = month + QLatin1Char('.') + quoted(table);
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE ConsignmentNo = ?").arg(written.join(u','), from);
    Statement rows = c.prepare(select);
    sqlite3_bind_int64(rows.get(), 1, number);
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::vector<Value> row;
        for (int i = 0; i < int(written.size()); ++i) row.emplace_back(sqlite3_value_dup(sqlite3_column_value(rows.get(), i)));
        copy.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) c.fail(select);
    if (copy.rows.empty()) return copy;

    // Unique indexes: each must hold the number (the copies' numbers are fresh) or be the rowid.
    const QStringList unique = c.texts(QStringLiteral("SELECT name FROM pragma_index_list(?, ?) WHERE \"unique\""), {table, month});
    for (const QString &index : unique) {
        const QStringList keys =
            c.texts(QStringLiteral("SELECT coalesce(name, '(expression)') FROM pragma_index_info(?, ?)"), {index, month});
        bool holdsNumber = false;
        for (const QString &k : keys) holdsNumber = holdsNumber || k.compare(QLatin1String("ConsignmentNo"), Qt::CaseInsensitive) == 0;
        if (!holdsNumber)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("bare rows: the unique index %1 of %2 (%3) holds no consignment number:"
                                                                   " copies of its rows would collide")
                                                        .arg(index, table, keys.join(u',')));
    }
    QStringList marks;
    for (int i = 0; i < int(written.size()); ++i) marks << QStringLiteral("?");
    copy.insert = c.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(from, written.join(u','), marks.join(u',')));
    return copy;
}

// Binds a stored row into the copy's insert with `number` for its consignment number (in the
// stored value's own type), and writes it.
void writeCopy(const Connection &c, Copy &copy, qint64 number)
{
    sqlite3_stmt *s = copy.insert.get();
    for (const std::vector<Value> &row : copy.rows) {
        for (int i = 0; i < int(row.size()); ++i) {
            if (i != copy.numberAt) {
                sqlite3_bind_value(s, i + 1, row[i].get());
            } else if (sqlite3_value_type(row[i].get()) == SQLITE_TEXT) {
                const QByteArray t = QByteArray::number(number);
                sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(s, i + 1, number);
            }
        }
        c.run(s);
    }
}

qint64 tenTo(int digits)
{
    qint64 p = 1;
    for (int i = 0; i < digits; ++i) p *= 10;
    return p;
}

}  // namespace

void bareBeside(const db::ServerSetting &server, const QString &monthDb, bench::SaveAnchor &anchor, const QString &label,
                const QString &kind, qint64 number, int n, const bench::Stats &save, const BareShape &shape)
{
    if (server.engine != db::Engine::SQLite || n <= 0) return;
    const auto file = [&](const QString &name) { return QDir(server.folder).filePath(name + QStringLiteral(".sqlite")); };
    Connection c;
    c.exec(QStringLiteral("PRAGMA foreign_keys=ON"));  // as the program's connections
    // The files in the order the program's connection attaches them (db::open): the
    // configuration first, the month, then the other fixed ones.
    const bool config = QFileInfo::exists(file(db::kConfigDb));
    if (config) c.attach(file(db::kConfigDb), db::kConfigDb);
    c.attach(file(monthDb), monthDb);
    for (const QString &other : {db::kMobAppsDb, db::kInventoryDb})
        if (QFileInfo::exists(file(other))) c.attach(file(other), other);
    // The configuration's commits go without their wait, as the save's (the month's rows prove it again).
    if (config) c.exec(QStringLiteral("PRAGMA %1.synchronous=NORMAL").arg(db::kConfigDb));

    // The number's rows in every month table with a consignment number: the booking's own
    // first, then the others in the order the month lists its tables.
    const QStringList tables = c.texts(QStringLiteral("SELECT m.name FROM %1.sqlite_master m WHERE m.type = 'table' AND EXISTS"
                                                      " (SELECT 1 FROM pragma_table_info(m.name, ?) WHERE name = 'ConsignmentNo'"
                                                      " COLLATE NOCASE) ORDER BY m.rowid")
                                           .arg(monthDb),
                                       {monthDb});
    std::vector<Copy> booking, others;
    for (const QString &table : tables) {
        Copy copy = rowsOf(c, monthDb, table, number);
        if (copy.rows.empty()) continue;
        (table.compare(shape.bookingTable, Qt::CaseInsensitive) == 0 ? booking : others).push_back(std::move(copy));
    }
    if (booking.empty())
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("bare rows: no %1 row of %2 in %3").arg(shape.bookingTable).arg(number).arg(monthDb));
    // The series row the number source moved on to the number.
    const qint64 series =
        config ? c.integer(QStringLiteral("SELECT ISSUEID FROM %1.InvoiceNoMaster WHERE ? BETWEEN InvoiceStartNo AND InvoiceEndNo"
                                          " AND LAST_BOOKING_NO = ? ORDER BY ISSUEID LIMIT 1")
                               .arg(db::kConfigDb),
                           {number, number})
               : 0;

    // Fresh numbers above the save's, as a next save's would be (its rows go at the end of
    // every index the number orders, as the saves' did, not between the saves' rows), a gap
    // of a thousandth of its magnitude past it (past the numbers the kind's next saves
    // take), in no range of the configuration and with no row in the tables written: the
    // first such run of n.
    int digits = 1;
    while (digits < 18 && tenTo(digits) <= number) ++digits;
    qint64 first = number + tenTo(std::max(digits - 3, 1));
    for (int tries = 0;; ++tries) {
        if (tries == 1000 || first > tenTo(18) - n)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("bare rows: no free run of %1 numbers above %2").arg(n).arg(number));
        const qint64 last = first + n - 1;
        if (config) {
            const qint64 rangeEnd = c.integer(
                QStringLiteral("SELECT MAX(InvoiceEndNo) FROM %1.InvoiceNoMaster WHERE InvoiceStartNo <= ? AND InvoiceEndNo >= ?").arg(db::kConfigDb),
                {last, first});
            if (rangeEnd > 0) {
                first = rangeEnd + 1;
                continue;
            }
        }
        qint64 taken = 0;
        for (const std::vector<Copy> *set : {&booking, &others})
            for (const Copy &copy : *set)
                taken = std::max(taken, c.integer(QStringLiteral("SELECT MAX(ConsignmentNo) FROM %1.%2 WHERE ConsignmentNo BETWEEN ? AND ?")
                                                      .arg(monthDb, quoted(copy.table)),
                                                  {first, last}));
        if (taken == 0) break;
        first = taken + 1;
    }

    const bool twoCommits = !others.empty() && !shape.oneTransaction;
    Statement begin = c.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    Statement commit = c.prepare(QStringLiteral("COMMIT"));
    Statement relaxed = c.prepare(QStringLiteral("PRAGMA %1.synchronous=NORMAL").arg(monthDb));
    Statement full = c.prepare(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(monthDb));
    Statement upkeep;
    if (series) upkeep = c.prepare(QStringLiteral("UPDATE %1.InvoiceNoMaster SET LAST_BOOKING_NO = ? WHERE ISSUEID = ?").arg(db::kConfigDb));

    std::vector<qint64> times, anchors;
    times.reserve(n);
    anchors.reserve(n);
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        const qint64 no = first + i;
        t.start();
        if (twoCommits) c.run(relaxed.get());
        c.run(begin.get());
        if (upkeep) {
            sqlite3_bind_int64(upkeep.get(), 1, no);
            sqlite3_bind_int64(upkeep.get(), 2, series);
            c.run(upkeep.get());
        }
        for (Copy &copy : booking) writeCopy(c, copy, no);
        if (twoCommits) {
            c.run(commit.get());
            c.run(full.get());
            c.run(begin.get());
        }
        for (Copy &copy : others) writeCopy(c, copy, no);
        c.run(commit.get());
        times.push_back(t.nsecsElapsed());
        // The save figures' own anchor; its time taken here (the anchor keeps its times to itself).
        t.start();
        anchor.once();
        anchors.push_back(t.nsecsElapsed());
    }
    anchor.clear();

    // The month as the saves left it: the copies gone, the series row back at the save's number.
    c.run(begin.get());
    for (const std::vector<Copy> *set : {&booking, &others})
        for (const Copy &copy : *set) {
            Statement remove = c.prepare(QStringLiteral("DELETE FROM %1.%2 WHERE ConsignmentNo = ?").arg(monthDb, quoted(copy.table)));
            for (int i = 0; i < n; ++i) {
                sqlite3_bind_int64(remove.get(), 1, first + i);
                c.run(remove.get());
            }
        }
    if (upkeep) {
        sqlite3_bind_int64(upkeep.get(), 1, number);
        sqlite3_bind_int64(upkeep.get(), 2, series);
        c.run(upkeep.get());
    }
    c.run(commit.get());

    const bench::Stats s = bench::stats(times), a = bench::stats(anchors);
    bench::printAnchor(label, ", one after each bare round", int(anchors.size()), a);
    char ratio[48] = "";
    if (s.median > 0) std::snprintf(ratio, sizeof ratio, "  save/bare %.1fx", save.median / s.median);
    QStringList rows;
    const auto describe = [&rows](const std::vector<Copy> &set) {
        for (const Copy &copy : set) rows << (copy.rows.size() == 1 ? copy.table : QStringLiteral("%1 x%2").arg(copy.table).arg(copy.rows.size()));
    };
    describe(booking);
    if (series) rows.prepend(QStringLiteral("series row"));
    QString written = rows.join(QLatin1String(" + "));
    rows.clear();
    describe(others);
    if (!rows.isEmpty()) written += (twoCommits ? QLatin1String(", then ") : QLatin1String(" + ")) + rows.join(QLatin1String(" + "));
    std::printf("%-10s bare, %-26s n=%d  median %.3f ms  p99 %.3f ms%s%s | load %s | %s\n", qPrintable(label), qPrintable(kind), n,
                s.median, s.p99, bench::timesRaw(s.median, a).c_str(), ratio, bench::loadNow().c_str(), qPrintable(written));
    std::fflush(stdout);
}

}  // namespace benchbooking
