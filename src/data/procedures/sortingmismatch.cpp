#include "data/procedures/sortingmismatch.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/boundvalues.h"
#include "data/bulkread.h"
#include "data/dialect.h"
#include "data/pgvalues.h"
#include "data/sidebyside.h"
#include "data/schema.h"
#include "data/statementwatch.h"
#include "data/transaction.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <algorithm>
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

// PostgreSQL: up to parts - 1 rising booking numbers that cut the month's bookings into
// runs of about equal size, read from the number column's histogram in the statistics
// (none, and the caller reads runs of days, when the table has not been analysed yet).
std::vector<qint64> numberCuts(QSqlDatabase main, int parts)
{
    const QString text = scalar(main, QStringLiteral("SELECT s.histogram_bounds::text FROM pg_stats s JOIN pg_class c ON c.relname = s.tablename "
                                                     "JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = s.schemaname "
                                                     "WHERE c.oid = to_regclass('invoice') AND s.attname = 'consignmentno'"))
                             .toString();
    std::vector<qint64> bounds;
    for (const QStringView item : QStringView(text).mid(1, qMax<qsizetype>(text.size() - 2, 0)).split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 n = item.trimmed().toLongLong(&ok);
        if (!ok) return {};
        bounds.push_back(n);
    }
    std::vector<qint64> cuts;
    if (bounds.size() < size_t(parts) + 1) return cuts;
    for (int k = 1; k < parts; ++k) {
        const qint64 cut = bounds[(bounds.size() - 1) * size_t(k) / size_t(parts)];
        if (cuts.empty() || cut > cuts.back()) cuts.push_back(cut);
    }
    return cuts;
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

// PostgreSQL: one column of the found rows as an array's text ({"a",NULL,...}), each value
// written as it would be bound (pgvalues.h).
QString arrayText(QSqlDatabase main, const std::vector<QList<QVariantList>> &found, int column)
{
    QVariantList values;
    for (const QList<QVariantList> &part : found)
        for (const QVariantList &row : part) values << row.at(column);
    const pg::PgValues texts(main, values);
    QByteArray out("{");
    for (int k = 0; k < texts.count(); ++k) {
        if (k) out += ',';
        if (!texts.pointers[size_t(k)]) {
            out += "NULL";
            continue;
        }
        out += '"';
        for (const char ch : texts.texts[size_t(k)]) {
            if (ch == '"' || ch == '\\') out += '\\';
            out += ch;
        }
        out += '"';
    }
    out += '}';
    return QString::fromUtf8(out);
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
    case SortingRows::Mismatch:
        // A destination spelled as its booking's sorting code finds that code's own group
        // row (the table holds one a code), so its groups are equal: such rows, about
        // every manifest row of a month, are set aside by a plain comparison of the two
        // texts before any group is looked up or compared without case.
        only = QStringLiteral(" AND CAST(m.Destination AS TEXT) <> CAST(p.SORT_CODE AS TEXT) AND %1 <> %2")
                   .arg(d.caseless(sortGroup), d.caseless(mfGroup));
        break;
    case SortingRows::NonManifest: break;
    }
    const QString columns = QStringLiteral("BookingDate, ConsignmentNo, Destination, CityCode, PinCode, SortGroup, MFGroup, ManifestDate, "
                                           "TransactionMode, Weight, BookingMode, BranchCode");
    // The bookings without a manifest row of the manifest days (the rows whose manifest
    // group is null, since every manifest row has a destination) are found by that
    // absence alone, not by joining every booking to its manifest rows and their groups.
    const bool absent = rows == SortingRows::NonManifest;
    // The statement; `manifests` and `bookings` bound the manifest rows' and the
    // bookings' numbers (a part's run of numbers), each with its own values.
    const auto statement = [&](const QString &manifests, const QString &bookings) {
        const QString ofDays = QStringLiteral("m.ConsignmentNo = i.ConsignmentNo AND m.ManifestDate >= ? AND m.ManifestDate <= ?") + manifests;
        QString sql = QStringLiteral("SELECT i.BookingDate, i.ConsignmentNo, i.Destination, i.CityCode, p.PINCODE, ") + sortGroup
            + QStringLiteral(", ") + (absent ? QStringLiteral("CAST(NULL AS VARCHAR(30)), CAST(NULL AS DATE)") : mfGroup + QStringLiteral(", m.ManifestDate"))
            + QStringLiteral(", i.TransactionMode, i.Weight, i.BookingMode, i.BranchCode FROM Invoice i "
                             "JOIN TBL_PINCODE_MASTER p ON p.POST_ID = i.Pincode ");
        if (!absent) sql += QStringLiteral("LEFT JOIN Manifest m ON ") + ofDays + QLatin1Char(' ');
        sql += QStringLiteral("LEFT JOIN TBL_CITY_GROUP_DETAILS sg ON sg.CityCode = p.SORT_CODE ");
        if (!absent) sql += QStringLiteral("LEFT JOIN TBL_CITY_GROUP_DETAILS mg ON mg.CityCode = m.Destination ");
        sql += QStringLiteral("WHERE ");
        if (absent) sql += QStringLiteral("NOT EXISTS (SELECT 1 FROM Manifest m WHERE ") + ofDays + QStringLiteral(") AND ");
        return sql + QStringLiteral("i.BookingDate >= ? AND i.BookingDate < ? AND i.CancelStatus = 0 AND i.Pincode IS NOT NULL AND i.Pincode <> 0")
            + regionOnly + bookings + only;
    };
    const QString whole = statement(QString(), QString());
    const auto valuesOf = [&](const QDate &from, const QDate &to) {
        QVariantList v{mf, mt, QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
        if (!regionOnly.isEmpty()) v << region.trimmed();
        return v;
    };
    const qint64 days = bf.daysTo(bt) + 1;
    if ((rows != SortingRows::Mismatch && rows != SortingRows::NonManifest) || days < 7) {
        // One state of the bookings and manifests; the writes touch only the connection's table.
        Transaction tx(main, Transaction::Kind::Snapshot);
        exec(main, QStringLiteral("INSERT INTO tbl_Sorting_MFCode_Mismatch (RunId, %1) SELECT ?, %2").arg(columns, whole.mid(7)),
             QVariantList{run} + valuesOf(bf, bt));
        tx.commit();
        return run;
    }
    // The lists of few rows (groups that differ, no manifest) over a week or more: the
    // join read in runs of days side by side (as the reports' month lists are, one part
    // a core, eight at most on SQLite, four on PostgreSQL, one snapshot there), then their
    // rows written here. The list of equal groups (about every pincode booking) and the
    // whole run are written by the server in one statement above.
    //
    // On PostgreSQL the parts are runs of booking numbers instead, cut where the number
    // column's statistics split the bookings evenly (when it has them): a run of days
    // joins its bookings to every manifest row of the manifest days, so each part would
    // read the whole month's manifests again, where a run of numbers reads only the
    // manifest rows of its own numbers (one booking's manifest rows carry its number).
    const int most = qBound(2, QThread::idealThreadCount(), isSqlite(main) ? 8 : 4);
    const std::vector<qint64> cuts = isSqlite(main) ? std::vector<qint64>{} : numberCuts(main, most);
    const bool byNumbers = !cuts.empty();
    const int parts = byNumbers ? int(cuts.size()) + 1 : int(qMin<qint64>(days, most));
    std::vector<QList<QVariantList>> found(static_cast<size_t>(parts));
    readSideBySide(main, parts, [&](int part, QSqlDatabase cn) {
        QList<QVariantList> &out = found[size_t(part)];
        out.clear();
        QString sql = whole;
        QVariantList values;
        if (byNumbers) {
            // [cuts[part - 1], cuts[part]): the first part from the lowest number, the last
            // to the highest.
            QString manifests, bookings;
            QVariantList low, high;
            if (part > 0) {
                manifests += QStringLiteral(" AND m.ConsignmentNo >= ?");
                bookings += QStringLiteral(" AND i.ConsignmentNo >= ?");
                low << cuts[size_t(part - 1)];
            }
            if (part < parts - 1) {
                manifests += QStringLiteral(" AND m.ConsignmentNo < ?");
                bookings += QStringLiteral(" AND i.ConsignmentNo < ?");
                high << cuts[size_t(part)];
            }
            sql = statement(manifests, bookings);
            const QVariantList dayValues = valuesOf(bf, bt);
            values = dayValues.mid(0, 2) + low + high + dayValues.mid(2) + low + high;
        } else {
            values = valuesOf(bf.addDays(days * part / parts), bf.addDays(days * (part + 1) / parts - 1));
        }
        BulkRead r(cn, sql, values);
        while (r.next()) {
            QVariantList row{run};
            for (int c = 0; c < 12; ++c) row << r.value(c);
            out << row;
        }
    });
    // SQLite steps one prepared row at a time; PostgreSQL takes every row in one
    // statement, each column one array value (a month's list holds thousands of rows, and
    // statements of a few hundred rows' values each cost about as much as the read).
    const QString head = QStringLiteral("INSERT INTO tbl_Sorting_MFCode_Mismatch (RunId, %1) ").arg(columns);
    // Only the connection's own table is written: no lock on the month (a read
    // transaction, as above).
    Transaction tx(main, Transaction::Kind::Snapshot);
    if (sqlite3 *handle = sqliteHandle(main)) {
        writeRows(main, handle, head + QStringLiteral("VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"), found);
        tx.commit();
        return run;
    }
    if (std::any_of(found.begin(), found.end(), [](const QList<QVariantList> &part) { return !part.isEmpty(); })) {
        // The columns' types as the statement reads them (a booking's day and time, stored
        // as its day as before).
        static const char *const types[] = {"TIMESTAMP", "BIGINT", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT",
                                            "DATE",      "TEXT",   "NUMERIC", "TEXT", "TEXT"};
        QStringList arrays;
        QVariantList values{run};
        for (int c = 0; c < 12; ++c) {
            arrays << QStringLiteral("CAST(? AS %1[])").arg(QLatin1String(types[c]));
            values << arrayText(main, found, c + 1);
        }
        exec(main, head + QStringLiteral("SELECT ?, u.* FROM unnest(") + arrays.join(QStringLiteral(", ")) + QStringLiteral(") u"), values);
    }
    tx.commit();
    return run;
}

void dropSortingRun(QSqlDatabase main)
{
    emptyRunTable(main);
}

}  // namespace db::proc
