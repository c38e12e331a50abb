/*
 * Builds the queries and the column layout for the stock of consignment numbers, and runs them.
 * Both queries read the same series table and take active series only. readStock joins the layout
 * to the stock query and then rewrites the issue dates as text, so select aliases, column fields
 * and column order have to stay in step.
 */
#include "reports/books/stockreport.h"

#include "data/database.h"

#include <QDateTime>

namespace reports {

namespace {
QString series(QSqlDatabase cn) { return db::qualified(cn, db::kConfigDb, QStringLiteral("InvoiceNoMaster")); }
}  // namespace

ReportQuery stockBranchQuery(QSqlDatabase cn, const QString &onlyBranch)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT BranchCode FROM ") + series(cn);
    // The fixed condition carries the true flag and no value; the branch condition goes without
    // the flag, as its value may be an empty string.
    q.conditions << Condition{QStringLiteral("ActiveStatus = 0"), {}, true}
                 << Condition{QStringLiteral("BranchCode = ?"), onlyBranch};
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return q;
}

ReportQuery stockQuery(QSqlDatabase cn, const QString &branch)
{
    ReportQuery q;
    // Both ends of a series count: 1001 to 1100 is 100 numbers. With 1040 booked last, 60 remain.
    // A last number that is null or below the start is taken as 1000, one before the start, so all
    // 100 remain.
    q.select = QStringLiteral(
                   "SELECT IssueDate, BranchCode, BookingType, BookingMode, InvoiceStartNo, InvoiceEndNo, "
                   "InvoiceEndNo - InvoiceStartNo + 1 AS Total_Cons, "
                   "InvoiceEndNo - CASE WHEN LAST_BOOKING_NO IS NULL OR LAST_BOOKING_NO < InvoiceStartNo "
                   "THEN InvoiceStartNo - 1 ELSE LAST_BOOKING_NO END AS Remaining_Cons, "
                   "BOOKING_MACHINE, LAST_BOOKING_NO FROM ")
               + series(cn);
    // The cut-off day itself is included, from midnight. stockBranchQuery has no such limit, so a
    // listed branch can still give an empty grid.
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
    // The field must match a column or alias of stockQuery's select, such as Total_Cons.
    const auto col = [](const char *caption, int twips, const char *field, Align a = Align::Left, Format f = Format::Text) {
        return Column{QString::fromLatin1(caption), twips, a, f, QString::fromLatin1(field), {}, false};
    };
    // The serial column has no field behind it. Issue Date must stay second, because readStock
    // reaches it by index 1.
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
    ReportData data = run(cn, stockDefinition(), stockQuery(cn, branch));
    // Rows are changed in place through the reference; a null issue date is left null instead of
    // being converted.
    for (QVariantList &r : data.rows)
        if (!r.value(1).isNull()) r[1] = db::toDateTime(r[1]).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return data;
}

}  // namespace reports
