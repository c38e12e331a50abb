#include "data/procedures/sortingmismatch.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/boundvalues.h"
#include "data/bulkread.h"
#include "data/dialect.h"
#include "data/sidebyside.h"
#include "data/schema.h"
#include "data/statementwatch.h"
#include "data/transaction.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <sqlite3.h>
#include <vector>

namespace db::proc {

namespace {

// The run's table, made once a connection: rows of about every pincode booking of the
// month are written and read within one View, so the table has no index and lives with
// the connection (an unqualified name finds it before any table of the databases).
void ensureRunTable(QSqlDatabase main)
{
    // Asked first: PostgreSQL tells of a table that exists already (a notice on each run).
    const QString made = isSqlite(main)
        ? QStringLiteral("SELECT COUNT(*) FROM temp.sqlite_master WHERE name = 'tbl_Sorting_MFCode_Mismatch'")
        : QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE oid = to_regclass('pg_temp.tbl_sorting_mfcode_mismatch')");
    if (scalar(main, made).toInt() > 0) return;
    const QString text = QStringLiteral(
        "CREATE TEMPORARY TABLE tbl_Sorting_MFCode_Mismatch (RunId BIGINT NOT NULL, BookingDate DATE, "
        "ConsignmentNo BIGINT, Destination @CI@, CityCode @CI@, PinCode VARCHAR(6), SortGroup @CI@, MFGroup @CI@, "
        "ManifestDate DATE, TransactionMode VARCHAR(20), Weight NUMERIC(12,3), BookingMode VARCHAR(20), BranchCode @CI@);");
    for (const QString &statement : schema::statements(engineOf(main), text)) exec(main, statement);
}

// Empties the run table (on PostgreSQL at once: the table of a session is never
// vacuumed, so deleted rows would keep their room until the session ends).
void emptyRunTable(QSqlDatabase main)
{
    exec(main, isSqlite(main) ? QStringLiteral("DELETE FROM tbl_Sorting_MFCode_Mismatch")
                              : QStringLiteral("TRUNCATE tbl_Sorting_MFCode_Mismatch"));
}

// Writes the rows on SQLite through the library itself: one row's statement prepared once
// and stepped for each (the driver looks each bound value up among all of a statement's,
// which made the month's list of nine thousand rows cost as much to write as to find).
// Bound as the driver binds them (boundvalues.h).
void writeRows(QSqlDatabase main, sqlite3 *handle, const QString &sql, const std::vector<QList<QVariantList>> &found)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const auto fail = [&] {
        const QSqlError e(QString(), QString::fromUtf8(sqlite3_errmsg(handle)), QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(handle)));
        sqlite3_finalize(stmt);
        throw DbError::fromSqlError(e, sql, main);
    };
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) fail();
    for (const QList<QVariantList> &part : found)
        for (const QVariantList &row : part) {
            watchStatement(sql, row);
            for (qsizetype k = 0; k < row.size(); ++k)
                if (bindSqlite(stmt, int(k) + 1, toSqlValue(main, row[k])) != SQLITE_OK) fail();
            if (sqlite3_step(stmt) != SQLITE_DONE) fail();
            sqlite3_reset(stmt);
        }
    sqlite3_finalize(stmt);
}

sqlite3 *sqliteHandle(const QSqlDatabase &cn)
{
    if (!isSqlite(cn) || !cn.driver()) return nullptr;
    const QVariant h = cn.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(h.data());
}

}  // namespace

qint64 SP_SORTING_MF_CODE_MISMATCH(QSqlDatabase main, const QString &bookFrom, const QString &bookTo, const QString &mfFrom,
                                   const QString &mfTo, const QString &region, SortingRows rows)
{
    const auto day = [](const QString &text) {
        const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) throw DbError(ErrorKind::Other, QStringLiteral("SP_SORTING_MF_CODE_MISMATCH: the dates must be yyyy-mm-dd"));
        return d;
    };
    const QDate bf = day(bookFrom), bt = day(bookTo), mf = day(mfFrom), mt = day(mfTo);
    ensureRunTable(main);
    const qint64 run = scalar(main, QStringLiteral("SELECT COALESCE(MAX(RunId), 0) + 1 FROM tbl_Sorting_MFCode_Mismatch")).toLongLong();
    emptyRunTable(main);
    const QString regionOnly = region.trimmed().isEmpty() ? QString() : QStringLiteral(" AND i.Region = ?");
    // The groups as the table's columns hold them (and compare them: case-insensitive
    // text); a list's rows are those whose stored groups meet that list's condition.
    const QString sortGroup = QStringLiteral("COALESCE(sg.Group_Id, p.SORT_CODE)");
    const QString mfGroup = QStringLiteral("CASE WHEN m.ConsignmentNo IS NULL THEN NULL ELSE COALESCE(mg.Group_Id, m.Destination) END");
    const Dialect d = dialect(main);
    QString only;
    switch (rows) {
    case SortingRows::All: break;
    case SortingRows::Equal: only = QStringLiteral(" AND %1 = %2").arg(d.caseless(sortGroup), d.caseless(mfGroup)); break;
    case SortingRows::Mismatch: only = QStringLiteral(" AND %1 <> %2").arg(d.caseless(sortGroup), d.caseless(mfGroup)); break;
    case SortingRows::NonManifest: only = QStringLiteral(" AND (%1) IS NULL").arg(mfGroup); break;
    }
    const QString columns = QStringLiteral("BookingDate, ConsignmentNo, Destination, CityCode, PinCode, SortGroup, MFGroup, ManifestDate, "
                                           "TransactionMode, Weight, BookingMode, BranchCode");
    const QString select = QStringLiteral(
                               "SELECT i.BookingDate, i.ConsignmentNo, i.Destination, i.CityCode, p.PINCODE, %1, %2, "
                               "m.ManifestDate, i.TransactionMode, i.Weight, i.BookingMode, i.BranchCode "
                               "FROM Invoice i JOIN TBL_PINCODE_MASTER p ON p.POST_ID = i.Pincode "
                               "LEFT JOIN Manifest m ON m.ConsignmentNo = i.ConsignmentNo AND m.ManifestDate >= ? AND m.ManifestDate <= ? "
                               "LEFT JOIN TBL_CITY_GROUP_DETAILS sg ON sg.CityCode = p.SORT_CODE "
                               "LEFT JOIN TBL_CITY_GROUP_DETAILS mg ON mg.CityCode = m.Destination "
                               "WHERE i.BookingDate >= ? AND i.BookingDate < ? AND i.CancelStatus = 0 AND i.Pincode IS NOT NULL "
                               "AND i.Pincode <> 0%3%4")
                               .arg(sortGroup, mfGroup, regionOnly, only);
    const auto valuesOf = [&](const QDate &from, const QDate &to) {
        QVariantList v{mf, mt, QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
        if (!regionOnly.isEmpty()) v << region.trimmed();
        return v;
    };
    const qint64 days = bf.daysTo(bt) + 1;
    if ((rows != SortingRows::Mismatch && rows != SortingRows::NonManifest) || days < 7) {
        // One state of the bookings and manifests; the writes touch only the connection's table.
        Transaction tx(main, Transaction::Kind::Snapshot);
        exec(main, QStringLiteral("INSERT INTO tbl_Sorting_MFCode_Mismatch (RunId, %1) SELECT ?, %2").arg(columns, select.mid(7)),
             QVariantList{run} + valuesOf(bf, bt));
        tx.commit();
        return run;
    }
    // The lists of few rows (groups that differ, no manifest) over a week or more: the
    // join read in runs of days side by side (as the reports' month lists are, one part
    // a core, eight at most on SQLite, four on PostgreSQL, one snapshot there), then their
    // rows written here. The list of equal groups (about every pincode booking) and the
    // whole run are written by the server in one statement above.
    const int parts = int(qMin<qint64>(days, qBound(2, QThread::idealThreadCount(), isSqlite(main) ? 8 : 4)));
    std::vector<QList<QVariantList>> found(static_cast<size_t>(parts));
    readSideBySide(main, parts, [&](int part, QSqlDatabase cn) {
        QList<QVariantList> &out = found[size_t(part)];
        out.clear();
        BulkRead r(cn, select, valuesOf(bf.addDays(days * part / parts), bf.addDays(days * (part + 1) / parts - 1)));
        while (r.next()) {
            QVariantList row{run};
            for (int c = 0; c < 12; ++c) row << r.value(c);
            out << row;
        }
    });
    // Through the driver a few rows a statement: it looks each bound value up among all of
    // a statement's values.
    constexpr int kRows = 20;
    const QString head = QStringLiteral("INSERT INTO tbl_Sorting_MFCode_Mismatch (RunId, %1) VALUES ").arg(columns);
    const QString marks = QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Only the connection's own table is written: no lock on the month (a read
    // transaction, as above).
    Transaction tx(main, Transaction::Kind::Snapshot);
    if (sqlite3 *handle = sqliteHandle(main)) {
        writeRows(main, handle, head + marks, found);
        tx.commit();
        return run;
    }
    QVariantList values;
    int pending = 0;
    const auto write = [&] {
        if (!pending) return;
        exec(main, head + QStringList(pending, marks).join(QLatin1Char(',')), values);
        values.clear();
        pending = 0;
    };
    for (const QList<QVariantList> &part : found)
        for (const QVariantList &row : part) {
            values << row;
            if (++pending == kRows) write();
        }
    write();
    tx.commit();
    return run;
}

void dropSortingRun(QSqlDatabase main)
{
    emptyRunTable(main);
}

}  // namespace db::proc
