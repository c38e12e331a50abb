#include "reports/books/core/stockreport.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "data/valuecolumn.h"
#include "reports/engine/reportdays.h"

#include <QDateTime>
#include <cstring>
#include <vector>

namespace reports {

namespace {
QString series(QSqlDatabase cn) { return db::qualified(cn, db::kConfigDb, QStringLiteral("InvoiceNoMaster")); }

// The issue date's text as the grid shows it ("yyyy-MM-dd HH:mm:ss"), written from the
// engine's bytes when they are a plain stored stamp ("yyyy-MM-dd HH:mm:ss", a "T" for the
// blank, any digits of a fraction after a point, as db::toDateTime() reads it) of a year
// of four digits: the same characters, the fraction dropped as the format drops it. False
// for anything else (read as a date-time and formatted).
bool writeStoredStamp(const char *bytes, int size, char (&out)[19])
{
    if (!plainStampDay(bytes, size, false).isValid()) return false;
    std::memcpy(out, bytes, sizeof out);
    out[10] = ' ';
    return true;
}
}  // namespace

ReportQuery stockBranchQuery(QSqlDatabase cn, const QString &onlyBranch)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT BranchCode FROM ") + series(cn);
    q.conditions << Condition{QStringLiteral("ActiveStatus = 0"), {}, true}
                 << Condition{QStringLiteral("BranchCode = ?"), onlyBranch};
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return q;
}

ReportQuery stockQuery(QSqlDatabase cn, const QString &branch)
{
    ReportQuery q;
    q.select = QStringLiteral(
                   "SELECT IssueDate, BranchCode, BookingType, BookingMode, InvoiceStartNo, InvoiceEndNo, "
                   "InvoiceEndNo - InvoiceStartNo + 1 AS Total_Cons, "
                   "InvoiceEndNo - CASE WHEN LAST_BOOKING_NO IS NULL OR LAST_BOOKING_NO < InvoiceStartNo "
                   "THEN InvoiceStartNo - 1 ELSE LAST_BOOKING_NO END AS Remaining_Cons, "
                   "BOOKING_MACHINE, LAST_BOOKING_NO FROM ")
               + series(cn);
    q.conditions << Condition{QStringLiteral("IssueDate >= ?"), QDateTime(QDate(2020, 9, 1), QTime(0, 0)), true}
                 << Condition{QStringLiteral("ActiveStatus = 0"), {}, true}
                 << Condition{QStringLiteral("BranchCode = ?"), branch};
    q.tail = QStringLiteral("ORDER BY BranchCode, BookingMode, InvoiceStartNo");
    return q;
}

ReportDefinition stockDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Consignment Stock Details Report");
    const auto col = [](const char *caption, int twips, const char *field, Align a = Align::Left, Format f = Format::Text) {
        return Column{QString::fromLatin1(caption), twips, a, f, QString::fromLatin1(field), {}, false};
    };
    d.columns = {col("S No", 700, "", Align::Left, Format::Serial), col("Issue Date", 1300, "IssueDate"),
                 col("Branch", 900, "BranchCode", Align::Right), col("B Type", 1200, "BookingType"),
                 col("B Mode", 1200, "BookingMode"), col("Starting No", 1600, "InvoiceStartNo", Align::Left, Format::Integer),
                 col("Ending No", 1600, "InvoiceEndNo", Align::Left, Format::Integer),
                 col("Tot Cons", 1100, "Total_Cons", Align::Left, Format::Integer),
                 col("Remaining Cons", 1300, "Remaining_Cons", Align::Left, Format::Integer),
                 col("Bk Machine", 1900, "BOOKING_MACHINE"),
                 col("Last BK ConNo", 1600, "LAST_BOOKING_NO", Align::Left, Format::Integer)};
    d.shape.gapRows = 0;
    d.shape.totalRow = false;
    return d;
}

ReportData readStock(QSqlDatabase cn, const QString &branch)
{
    // The rows by column as run() reads them (the same statement, each value as it gives
    // it), the issue date's text written as they are read: no list or date-time made a row.
    const ReportDefinition def = stockDefinition();
    const ReportQuery query = stockQuery(cn, branch);
    db::readInBulk(cn);
    db::BulkRead q(cn, query.unorderedSql(db::dialect(cn)), query.values());
    const qsizetype columnCount = def.columns.size();
    std::vector<int> index;
    for (const Column &c : def.columns) index.push_back(c.field.isEmpty() ? -1 : q.indexOf(c.field));
    std::vector<std::vector<db::ValueColumn>> parts(1);
    std::vector<db::ValueColumn> &out = parts.front();
    out.resize(size_t(columnCount));
    constexpr int issued = 1;  // the issue date's column
    char text[19];
    int n = 0;
    while (q.next()) {
        ++n;
        for (int i = 0; i < columnCount; ++i) {
            db::ValueColumn &column = out[size_t(i)];
            if (def.columns[i].format == Format::Serial) column.appendInt(n);
            else if (index[size_t(i)] < 0) column.append(QVariant());
            else if (i != issued) q.readInto(index[size_t(i)], column);
            else if (const db::BulkRead::Cell c = q.cell(index[size_t(i)]);
                     c.kind == db::BulkRead::Cell::Text && writeStoredStamp(c.bytes, c.size, text))
                column.appendUtf8(text, sizeof text);
            else if (const QVariant v = q.value(index[size_t(i)]); v.isNull()) column.append(v);
            else column.append(db::toDateTime(v).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    }
    ReportData data;
    data.totals = QList<qint64>(columnCount, 0);
    data.table = ReportTable::ofColumns(std::move(parts));
    return data;
}

}  // namespace reports
