/*
 * Builds the queries, the grid and the printed report of a day's outgoing documents, either those
 * in HOTC mode alone or without regard to mode. Two queries list the destinations and the regions
 * of a destination, hotcDocsQuery picks the rows for the choice, and hotcDocsDocument puts the
 * grid's rows into the column order of the details report and uses its layout. The region list and
 * the row query must agree on what counts as kOtherRegion.
 */
#include "reports/hotcdocs.h"

#include <QRegularExpression>

namespace reports {

namespace {
Condition onDay(const QDate &day, const QString &alias = {}) { return {alias + QStringLiteral("ManifestDate = ?"), day, true}; }
Condition hotcMode() { return {QStringLiteral("ManifestMode = 'HOTC'"), {}, true}; }
}  // namespace

// Reads the number at the start of the text and ignores what follows: 2.5 kg gives 2.5. Text
// without a leading number gives nothing, and so does 0, and hotcDocsQuery then sets no lower
// limit on the weight.
std::optional<double> leastWeight(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const double value = m.captured(1).toDouble();
    if (value == 0) return std::nullopt;
    return value;
}

ReportQuery hotcDestinationsQuery(const QDate &day, bool hotcOnly)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT Destination FROM Manifest");
    q.conditions << onDay(day);
    if (hotcOnly) q.conditions << hotcMode();
    q.tail = QStringLiteral("ORDER BY Destination");
    return q;
}

ReportQuery hotcRegionsQuery(const QDate &day, const QString &destination)
{
    ReportQuery q;
    // The left join keeps manifests whose destination has no city row, and COALESCE turns both
    // that case and a NULL region into kOtherRegion.
    q.select = QStringLiteral("SELECT DISTINCT COALESCE(c.Region, '%1') AS Region FROM Manifest m "
                              "LEFT JOIN CityMaster c ON c.CityCode = m.Destination").arg(kOtherRegion);
    q.conditions << onDay(day, QStringLiteral("m.")) << Condition{QStringLiteral("m.Destination = ?"), destination};
    q.tail = QStringLiteral("ORDER BY 1");
    return q;
}

ReportQuery hotcDocsQuery(const HotcDocsFilter &f)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT OriginCode, ConsignmentNo, Destination, Weight, ManifestNo, PacketNo FROM Manifest");
    q.conditions << onDay(f.day);
    if (f.hotcOnly) q.conditions << hotcMode();
    if (const auto least = leastWeight(f.weight)) q.conditions << Condition{QStringLiteral("Weight >= ?"), *least, true};
    q.conditions << Condition{QStringLiteral("Destination = ?"), f.destination};
    // OTHERS: the destinations without a city row or without a region.
    if (f.region == kOtherRegion)
        q.conditions << Condition{QStringLiteral("Destination NOT IN (SELECT CityCode FROM CityMaster WHERE Region IS NOT NULL)"), {}, true};
    else
        q.conditions << Condition{QStringLiteral("Destination IN (SELECT CityCode FROM CityMaster WHERE Region = ?)"), f.region};
    q.tail = QStringLiteral("ORDER BY Destination, ManifestNo, SlNo");
    return q;
}

ReportDefinition hotcDocsDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Outgoing HOTC documents");
    // hotcDocsDocument picks cells by their place in this list, so a column moved here has to be
    // moved there too.
    d.columns = {{QStringLiteral("S No"), 700, Align::Left, Format::Serial, {}, {}, false},
                 {QStringLiteral("Origin"), 1100, Align::Left, Format::Text, QStringLiteral("OriginCode"), {}, false},
                 {QStringLiteral("Con. No."), 1600, Align::Left, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
                 {QStringLiteral("Destination"), 1800, Align::Left, Format::Text, QStringLiteral("Destination"), {}, false},
                 {QStringLiteral("Weight"), 1100, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, true},
                 {QStringLiteral("M.F No."), 1200, Align::Left, Format::Integer, QStringLiteral("ManifestNo"), {}, false},
                 {QStringLiteral("Pkt No."), 1000, Align::Left, Format::Integer, QStringLiteral("PacketNo"), {}, false}};
    d.shape.gapRows = 1;
    d.shape.totalRow = true;
    // Column 3 is Destination, so the caption stands just left of the weight total in column 4.
    d.shape.totalCaptionColumn = 3;
    return d;
}

ReportData readHotcDocs(QSqlDatabase db, const HotcDocsFilter &f) { return run(db, hotcDocsDefinition(), hotcDocsQuery(f)); }

print::LineDocument hotcDocsDocument(const ReportStyle &style, const QString &company, const QString &city, const QDate &day,
                                     const QString &printedAt, const ReportData &rows)
{
    // In the details' column order: serial, destination, origin, number, weight, manifest, packet.
    ReportData lines;
    // A grid row 1, A, 55, B, 2.5, 7, 3 becomes 1, B, A, 55, 2.5, 7, 3 and an empty eighth cell.
    for (const QVariantList &r : rows.rows) lines.rows << QVariantList{r.value(0), r.value(3), r.value(1), r.value(2), r.value(4),
                                                                       r.value(5), r.value(6), QVariant()};
    DetailsPrint p{style, company, city, day, printedAt, lines};
    p.title = QStringLiteral("Outgoing Hotc Documents Report As on ");
    p.remarks = false;
    // Summed over the grid's rows, where the weight is column 4.
    p.totalWeight = rows.total(4);
    return detailsDocument(p);
}

}  // namespace reports
