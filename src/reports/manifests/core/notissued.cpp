/*
 * Lists the non-issued consignments of a range of days, and the destinations to choose from, out
 * of a table in the configuration database. Both queries start from ofDays(), so the choice and
 * the listing cover the same range. readNotIssued() runs the listing with its definition, whose
 * fields name the selected columns.
 */
#include "reports/manifests/core/notissued.h"

#include "data/database.h"

namespace reports {

namespace {
QString table(QSqlDatabase cn) { return db::qualified(cn, db::kConfigDb, QStringLiteral("TBL_NOT_ISSUED_CONSIGNMENT_DET")); }

ReportQuery ofDays(QSqlDatabase cn, const QString &columns, const QDate &from, const QDate &to)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT %1 FROM %2").arg(columns, table(cn));
    // The range applies to TRAN_DATE, while the listing shows and sorts by MF_DATE, so a row can
    // bear a manifest day outside the chosen range.
    q.dayColumn = QStringLiteral("TRAN_DATE");
    q.from = from;
    q.to = to;
    return q;
}

Column col(const char *caption, int twips, const char *field, Align a = Align::Left, Format f = Format::Text)
{
    return Column{QString::fromLatin1(caption), twips, a, f, QString::fromLatin1(field), {}, false};
}
}  // namespace

ReportQuery notIssuedDestinationQuery(QSqlDatabase cn, const QDate &from, const QDate &to)
{
    ReportQuery q = ofDays(cn, QStringLiteral("DISTINCT MF_Destination"), from, to);
    q.tail = QStringLiteral("ORDER BY MF_Destination");
    return q;
}

ReportQuery notIssuedQuery(QSqlDatabase cn, const QDate &from, const QDate &to, const QString &destination)
{
    ReportQuery q = ofDays(cn, QStringLiteral("Origin, ConsignmentNo, MF_DATE, MF_Destination, MF_No, MF_PKTNO, MF_SLNO, ENTRY_TIME"),
                           from, to);
    // Not marked always, so an empty destination lists every destination of the range.
    q.conditions << Condition{QStringLiteral("MF_Destination = ?"), destination};
    q.tail = QStringLiteral("ORDER BY MF_DATE, MF_No, MF_SLNO");
    return q;
}

ReportDefinition notIssuedDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Non Issued Consignments in Outging Manifest");
    // The serial column has an empty field because it has no column in the query; the other fields
    // must stay among those notIssuedQuery() selects.
    d.columns = {col("S No", 700, "", Align::Right, Format::Serial), col("Origin", 1000, "Origin"),
                 col("Consign. No", 1800, "ConsignmentNo", Align::Right, Format::Integer), col("MF Date", 1400, "MF_DATE", Align::Left, Format::FullDay),
                 col("MF Destination", 1500, "MF_Destination"), col("MF No", 1000, "MF_No", Align::Right, Format::Integer),
                 col("MF Pkt No.", 1200, "MF_PKTNO", Align::Right, Format::Integer),
                 col("MF SlNo", 1000, "MF_SLNO", Align::Right, Format::Integer), col("Entry Time", 2600, "ENTRY_TIME")};
    d.shape.gapRows = 0;
    d.shape.totalRow = false;
    d.byColumn = true;  // the manifest day kept as stored, shown "dd-MM-yyyy" by its column
    return d;
}

ReportData readNotIssued(QSqlDatabase cn, const QDate &from, const QDate &to, const QString &destination)
{
    return run(cn, notIssuedDefinition(), notIssuedQuery(cn, from, to, destination));
}

}  // namespace reports
