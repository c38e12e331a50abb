/*
 * Lists a day's bookings of one region with their outgoing manifest rows, their incoming rows and
 * figures from two delivery run sheets. omfDrsDefinition sets the columns and readOmfDrs fills
 * them by position from a single SELECT, so the column list and the select list must change
 * together. The run-sheet joins are written one way for SQLite and another way otherwise, but both
 * name them l and h, which lets the rest of the statement stay the same. Values are bound by
 * position, so each list of values must follow the order of the question marks in its text.
 */
#include "reports/manifests/core/omfdrs.h"

#include "data/database.h"

#include <QLocale>
#include <QSqlQuery>

namespace reports {

namespace {
// The field name is left empty, so a value belongs to its column only by its place in the row.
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
    // Each booking's run sheets of the range under the origin, twice: the newest and the
    // heaviest is the one shown. SQLite picks each by a probe of the consignment's own
    // sheets (its number index), from the day's bookings of the region. PostgreSQL
    // numbers the sheets per consignment instead, only the origin's sheets of those
    // bookings; SQLite would join the two numbered sets without an index.
    QString latest, heaviest;
    QVariantList sheetValues;
    if (db::isSqlite(cn)) {
        // %3 decides which sheet wins: the highest UDATE for l, the highest WEIGHT for h. LIMIT 1
        // keeps one sheet even on a tie, so this join never multiplies a booking's lines; as an
        // inner join it drops a booking with no sheet in the range.
        const QString pick = QStringLiteral("JOIN %1 %2 ON %2.rowid = (SELECT d.rowid FROM %1 d WHERE d.ORIGIN = ? AND "
                                            "d.CNO = i.ConsignmentNo AND d.TDATE >= ? AND d.TDATE <= ? ORDER BY d.%3 DESC LIMIT 1) ");
        latest = pick.arg(drs, QStringLiteral("l"), QStringLiteral("UDATE"));
        heaviest = pick.arg(drs, QStringLiteral("h"), QStringLiteral("WEIGHT"));
        sheetValues << s.origin << s.drsFrom << s.drsTo << s.origin << s.drsFrom << s.drsTo;
    } else {
        const QString ranked = QStringLiteral(
            "SELECT ORIGIN, CNO, TDATE, RCODE, UDATE, WEIGHT, ROW_NUMBER() OVER (PARTITION BY ORIGIN, CNO "
            "ORDER BY %2 DESC) AS rn FROM %1 WHERE TDATE >= ? AND TDATE <= ? AND ORIGIN = ? AND CNO IN (SELECT ConsignmentNo "
            "FROM Invoice WHERE BookingDate >= ? AND BookingDate < ? AND Region = ?)");
        // In the order of the question marks in ranked. Both end days of the sheet range count,
        // while the booking day stops short of the next midnight: for 5 March, 23:59 is in and 6
        // March 00:00 is out.
        const QVariantList rankedValues{s.drsFrom, s.drsTo, s.origin, QDateTime(s.omfDay, QTime(0, 0)),
                                        QDateTime(s.omfDay.addDays(1), QTime(0, 0)), s.homeRegion};
        latest = QStringLiteral("JOIN (%1) l ON l.ORIGIN = ? AND l.CNO = i.ConsignmentNo AND l.rn = 1 ").arg(ranked.arg(drs, QStringLiteral("UDATE")));
        heaviest = QStringLiteral("JOIN (%1) h ON h.ORIGIN = l.ORIGIN AND h.CNO = i.ConsignmentNo AND h.rn = 1 ")
                       .arg(ranked.arg(drs, QStringLiteral("WEIGHT")));
        // l has one more question mark for the origin after its subquery; h takes the origin from
        // l, so nothing follows its values.
        sheetValues << rankedValues << s.origin << rankedValues;
    }
    // The left joins keep a booking that has no manifest or incoming row, with nulls in those
    // columns. Rows found on both sides multiply: 2 manifest rows and 3 incoming rows give 6
    // lines, each repeating the same run-sheet figures.
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT i.BookingDate, i.ConsignmentNo, i.CityCode, i.Destination, i.Weight, m.ManifestDate, m.Destination, "
                       "m.Weight, c.TDATE, c.WEIGHT, l.TDATE, l.RCODE, h.WEIGHT, l.UDATE FROM Invoice i %1%2"
                       "LEFT JOIN Manifest m ON m.ConsignmentNo = i.ConsignmentNo "
                       "LEFT JOIN %3 c ON c.ORIGIN = ? AND c.CNO = i.ConsignmentNo AND c.TDATE >= ? AND c.TDATE <= ? "
                       "WHERE i.BookingDate >= ? AND i.BookingDate < ? AND i.Region = ? "
                       "ORDER BY i.BookingDate, i.ConsignmentNo, m.ManifestDate, c.TDATE")
            .arg(latest, heaviest, cnFile),
        sheetValues
            + QVariantList{s.origin, s.drsFrom, s.drsTo, QDateTime(s.omfDay, QTime(0, 0)), QDateTime(s.omfDay.addDays(1), QTime(0, 0)),
                           s.homeRegion});
    ReportData d;
    DayTexts text("dd-MMM-yyyy");
    // A null day, as from a left join that found nothing, stays null and is not formatted.
    const auto day = [&](const QVariant &v) { return v.isNull() ? QVariant() : QVariant(text(v)); };
    while (q.next()) {
        QVariantList r;
        for (int c = 0; c < 14; ++c) r << q.value(c);
        // The places of the five day columns in the select list; a column added before one of them
        // shifts these numbers.
        for (int c : {0, 5, 8, 10, 13}) r[c] = day(r[c]);
        d.rows << r;
    }
    return d;
}

}  // namespace reports
