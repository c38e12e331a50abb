#include "reports/omfdrs.h"

#include "data/database.h"

#include <QLocale>
#include <QSqlQuery>

namespace reports {

namespace {
Column col(const char *caption, int twips, Format f = Format::Text, Align a = Align::Left)
{
    return Column{QString::fromLatin1(caption), twips, a, f, {}, {}, false};
}
}  // namespace

ReportDefinition omfDrsDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("OMF Vs RO DRS Details");
    d.columns = {col("BOOKINGDATE", 1600), col("Consign No.", 1600, Format::Integer), col("CityCode", 1400),
                 col("DESTINATION", 3200), col("BK_WGT", 1200, Format::Weight), col("MANIFESTDATE", 2000),
                 col("MF DESTN", 2000), col("MF_WEIGHT", 2000, Format::Weight), col("IMF_DATE", 1700),
                 col("IMF_WEIGHT", 1600, Format::Weight), col("DRS_Date", 1600), col("REASON", 1200, Format::Text, Align::Right),
                 col("DRS_WEIGHT", 1600, Format::Weight), col("uDate", 1600)};
    d.shape.gapRows = 0;
    d.shape.totalRow = false;
    return d;
}

ReportData readOmfDrs(QSqlDatabase cn, const OmfDrsScope &s)
{
    const QString drs = db::qualified(cn, db::kConfigDb, QStringLiteral("RO_DrFile"));
    const QString cnFile = db::qualified(cn, db::kConfigDb, QStringLiteral("RO_CnFile"));
    // The run sheets of the range, numbered per consignment twice: newest first and
    // heaviest first; row 1 of each is the one shown. PostgreSQL numbers only the origin's
    // sheets of the day's bookings of the region (a consignment's numbering depends on its
    // own sheets alone) instead of the whole range's; SQLite would then join the two
    // numbered sets without an index, which costs more than numbering the range.
    QString ranked = QStringLiteral("SELECT ORIGIN, CNO, TDATE, RCODE, UDATE, WEIGHT, ROW_NUMBER() OVER (PARTITION BY ORIGIN, CNO "
                                    "ORDER BY %2 DESC) AS rn FROM %1 WHERE TDATE >= ? AND TDATE <= ?");
    QVariantList rankedValues{s.drsFrom, s.drsTo};
    if (!db::isSqlite(cn)) {
        ranked += QStringLiteral(" AND ORIGIN = ? AND CNO IN (SELECT ConsignmentNo FROM Invoice WHERE BookingDate >= ? "
                                 "AND BookingDate < ? AND Region = ?)");
        rankedValues << s.origin << QDateTime(s.omfDay, QTime(0, 0)) << QDateTime(s.omfDay.addDays(1), QTime(0, 0)) << s.homeRegion;
    }
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT i.BookingDate, i.ConsignmentNo, i.CityCode, i.Destination, i.Weight, m.ManifestDate, m.Destination, "
                       "m.Weight, c.TDATE, c.WEIGHT, l.TDATE, l.RCODE, h.WEIGHT, l.UDATE FROM Invoice i "
                       "JOIN (%1) l ON l.ORIGIN = ? AND l.CNO = i.ConsignmentNo AND l.rn = 1 "
                       "JOIN (%2) h ON h.ORIGIN = l.ORIGIN AND h.CNO = i.ConsignmentNo AND h.rn = 1 "
                       "LEFT JOIN Manifest m ON m.ConsignmentNo = i.ConsignmentNo "
                       "LEFT JOIN %3 c ON c.ORIGIN = ? AND c.CNO = i.ConsignmentNo AND c.TDATE >= ? AND c.TDATE <= ? "
                       "WHERE i.BookingDate >= ? AND i.BookingDate < ? AND i.Region = ? "
                       "ORDER BY i.BookingDate, i.ConsignmentNo, m.ManifestDate, c.TDATE")
            .arg(ranked.arg(drs, QStringLiteral("UDATE")), ranked.arg(drs, QStringLiteral("WEIGHT")), cnFile),
        rankedValues + QVariantList{s.origin} + rankedValues
            + QVariantList{s.origin, s.drsFrom, s.drsTo, QDateTime(s.omfDay, QTime(0, 0)), QDateTime(s.omfDay.addDays(1), QTime(0, 0)),
                           s.homeRegion});
    ReportData d;
    DayTexts text("dd-MMM-yyyy");
    const auto day = [&](const QVariant &v) { return v.isNull() ? QVariant() : QVariant(text(v)); };
    while (q.next()) {
        QVariantList r;
        for (int c = 0; c < 14; ++c) r << q.value(c);
        for (int c : {0, 5, 8, 10, 13}) r[c] = day(r[c]);
        d.rows << r;
    }
    return d;
}

}  // namespace reports
