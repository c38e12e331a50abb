/*
 * Builds the queries, column layouts and prints of two listings of a day: outgoing manifest rows
 * and the regional office's rows. Both share narrowing() and regionsQuery(), which works because
 * the two tables use the same names for destination and weight; the differing day column is passed
 * in. The prints take cells by position, so they depend on the column order of the definition
 * their rows were read with. One print re-orders the rows and leaves the paging to
 * outMFDocument(), the other lays out its own pages through writePaged().
 */
#include "reports/manifests/core/hotcdocs.h"

#include <QRegularExpression>

namespace reports {

namespace {
Condition onDay(const QDate &day, const QString &alias = {}) { return {alias + QStringLiteral("ManifestDate = ?"), day, true}; }
Condition hotcMode() { return {QStringLiteral("ManifestMode = 'HOTC'"), {}, true}; }
}  // namespace

std::optional<double> leastWeight(const QString &text)
{
    // Takes a number only at the start of the text, after optional spaces: " .5x" gives 0.5, "1,5"
    // gives 1 and "kg 2" gives none. Exponents are not part of the pattern, so "1e3" reads as 1.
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

namespace {
// The regions of a table's destinations of the day: the city's region, else OTHERS.
ReportQuery regionsQuery(const QString &table, const QString &dayColumn, const QDate &day, const QString &destination)
{
    ReportQuery q;
    // The left join keeps destinations that have no city row; COALESCE then gives them, and cities
    // with a null region, the same name that narrowing() tests for.
    q.select = QStringLiteral("SELECT DISTINCT COALESCE(c.Region, '%1') AS Region FROM %2 m "
                              "LEFT JOIN CityMaster c ON c.CityCode = m.Destination").arg(kOtherRegion, table);
    q.conditions << onDay(day, QStringLiteral("m.")) << Condition{QStringLiteral("m.Destination = ?"), destination};
    // onDay() writes ManifestDate, so the name is swapped for the table's own: "m.ManifestDate =
    // ?" becomes "m.MFDate = ?". This touches the first condition, so the day has to stay first in
    // the list.
    q.conditions[0].sql.replace(QStringLiteral("ManifestDate"), dayColumn);
    q.tail = QStringLiteral("ORDER BY 1");
    return q;
}

// The least weight, destination and region of a listing.
QList<Condition> narrowing(const HotcDocsFilter &f)
{
    // The region is tested through a subselect and not a join, so the column names need no alias
    // and no row is doubled. A city with a null region is missing from the OTHERS subselect, so
    // its destination passes NOT IN, in step with regionsQuery(). An empty region ends in the last
    // branch, where its empty value sets no condition.
    QList<Condition> c;
    // Without a limit there is no condition at all, so rows with a null weight stay listed. A
    // limit in force leaves them out, even a negative one.
    if (const auto least = leastWeight(f.weight)) c << Condition{QStringLiteral("Weight >= ?"), *least, true};
    c << Condition{QStringLiteral("Destination = ?"), f.destination};
    // OTHERS: the destinations without a city row or without a region.
    if (f.region == kOtherRegion)
        c << Condition{QStringLiteral("Destination NOT IN (SELECT CityCode FROM CityMaster WHERE Region IS NOT NULL)"), {}, true};
    else
        c << Condition{QStringLiteral("Destination IN (SELECT CityCode FROM CityMaster WHERE Region = ?)"), f.region};
    return c;
}
}  // namespace

ReportQuery hotcRegionsQuery(const QDate &day, const QString &destination)
{
    return regionsQuery(QStringLiteral("Manifest"), QStringLiteral("ManifestDate"), day, destination);
}

ReportQuery hotcDocsQuery(const HotcDocsFilter &f, const db::Dialect &dialect)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT OriginCode, ConsignmentNo, Destination, Weight, ManifestNo, PacketNo FROM Manifest");
    q.conditions << onDay(f.day);
    if (f.hotcOnly) q.conditions << hotcMode();
    q.conditions << narrowing(f);
    q.tail = QStringLiteral("ORDER BY %1, ManifestNo, SlNo").arg(dialect.caselessOrder(QStringLiteral("Destination")));
    return q;
}

ReportDefinition hotcDocsDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Outgoing HOTC documents");
    // The positions matter beyond this function: hotcDocsDocument() picks cells by index, and
    // roOutgoingDefinition() keeps the first five columns.
    d.columns = {{QStringLiteral("S No"), 700, Align::Left, Format::Serial, {}, {}, false},
                 {QStringLiteral("Origin"), 1100, Align::Left, Format::Text, QStringLiteral("OriginCode"), {}, false},
                 {QStringLiteral("Con. No."), 1600, Align::Left, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
                 {QStringLiteral("Destination"), 1800, Align::Left, Format::Text, QStringLiteral("Destination"), {}, false},
                 {QStringLiteral("Weight"), 1100, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, true},
                 {QStringLiteral("M.F No."), 1200, Align::Left, Format::Integer, QStringLiteral("ManifestNo"), {}, false},
                 {QStringLiteral("Pkt No."), 1000, Align::Left, Format::Integer, QStringLiteral("PacketNo"), {}, false}};
    d.shape.gapRows = 1;
    d.shape.totalRow = true;
    d.shape.totalCaptionColumn = 3;
    d.byColumn = true;  // shown as read: a day's manifest rows without a list a row
    return d;
}

ReportData readHotcDocs(QSqlDatabase db, const HotcDocsFilter &f)
{
    return run(db, hotcDocsDefinition(), hotcDocsQuery(f, db::dialect(db)));
}

print::LineDocument hotcDocsDocument(const ReportStyle &style, const QString &company, const QString &city, const QDate &day,
                                     const QString &printedAt, const ReportData &rows)
{
    // In the details' column order: serial, destination, origin, number, weight, manifest, packet.
    ReportData lines;
    // A row read as (1, A, 500, B, 2.5, 77, 3) becomes (1, B, A, 500, 2.5, 77, 3) with an empty
    // eighth value.
    lines.rows.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i)
        lines.rows << QVariantList{rows.value(i, 0), rows.value(i, 3), rows.value(i, 1), rows.value(i, 2), rows.value(i, 4),
                                   rows.value(i, 5), rows.value(i, 6), QVariant()};
    // Filled by position, so the six values must follow the order in which OutMFPrint declares its
    // members.
    OutMFPrint p{style, company, city, day, printedAt, lines};
    p.title = QStringLiteral("Outgoing Hotc Documents Report As on ");
    p.remarks = false;
    p.pageBlank = false;
    // The re-ordered data was given rows only, so the total comes from the data as read, where the
    // weight is column 4.
    p.totalWeight = rows.total(4);
    return outMFDocument(p);
}

ReportQuery roDestinationsQuery(const QDate &day)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT Destination FROM tbl_RO_Outgoing_Details");
    q.conditions << Condition{QStringLiteral("MFDate = ?"), day, true};
    q.tail = QStringLiteral("ORDER BY Destination");
    return q;
}

ReportQuery roRegionsQuery(const QDate &day, const QString &destination)
{
    return regionsQuery(QStringLiteral("tbl_RO_Outgoing_Details"), QStringLiteral("MFDate"), day, destination);
}

ReportQuery roOutgoingQuery(const HotcDocsFilter &f, const db::Dialect &dialect)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT Origin, ConsignNo, Destination, Weight, Amount FROM tbl_RO_Outgoing_Details");
    q.conditions << Condition{QStringLiteral("MFDate = ?"), f.day, true} << narrowing(f);
    q.tail = QStringLiteral("ORDER BY %1, ConsignNo").arg(dialect.caselessOrder(QStringLiteral("Destination")));
    return q;
}

ReportDefinition roOutgoingDefinition()
{
    ReportDefinition d = hotcDocsDefinition();
    d.name = QStringLiteral("Regional office outgoing consignments");
    // This table has its own names for the origin and the number. Cutting to five columns drops
    // manifest and packet, which puts the amount at position 5, where roOutgoingDocument() looks
    // for it.
    d.columns[1].field = QStringLiteral("Origin");
    d.columns[2].field = QStringLiteral("ConsignNo");
    d.columns.resize(5);
    d.columns << Column{QStringLiteral("Amount"), 1200, Align::Right, Format::Money, QStringLiteral("Amount"), {}, true};
    return d;
}

print::LineDocument roOutgoingDocument(const ReportStyle &s, const QString &company, const QString &city, const QDate &day,
                                       const QString &printedAt, const ReportData &data)
{
    const QString &m = s.margin;
    const ReportDefinition def = roOutgoingDefinition();
    // Holds for rows read with roOutgoingDefinition(): 4 is the weight and 5 the amount.
    const QString weightTotal = weightText(data.total(4)), amountTotal = moneyText(data.total(5));
    // The fields stand where the layout puts them; a number longer than its field pushes
    // the rest of its line on.
    const QString blank(1, QLatin1Char(' '));
    print::LineDocument doc(s.normal);
    // The callbacks below capture locals by reference, so the layout must not outlive this call;
    // writePaged() uses it before the return.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m).line(m);
        d.line(s.normal, m + QString(65, QLatin1Char(' ')) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(company.toUpper())).line(m).line(s.centred(city.toUpper())).line(m);
        d.line(s.normal, m + QStringLiteral("Outgoing Hotc Documents Report As on ") + day.toString(QStringLiteral("dd-MM-yy")));
        d.line(s.dashes(80));
        // Each heading width is the row's field plus the blank after it: 4+1, 6+1, 14+1, 10+1 and
        // 7+1 give 5, 7, 15, 11 and 8, so the amount starts at offset 46 in both. Change the two
        // together.
        d.line(m + textField(QStringLiteral("S.No"), 5) + textField(QStringLiteral("Origin"), 7)
               + textField(QStringLiteral("Con. No."), 15) + textField(QStringLiteral("Destn"), 11)
               + textField(QStringLiteral("Weight"), 8) + QStringLiteral("Amount"));
        d.line(s.dashes(80));
    };
    layout.row = [&](print::LineDocument &d, int i) {
        const auto cell = [&](int c) { return cellText(def.columns[c], data.value(i, c), 0); };
        // The serial comes from the index into the whole data, so it runs on from page to page.
        d.line(m + numberField(QString::number(i + 1), 4) + blank + textField(cell(1), 6) + blank + print::leftNumber(cell(2), 14)
                   + blank + textField(cell(3), 10) + blank + numberField(cell(4), 7) + blank + print::leftNumber(cell(5), 10),
               40);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(s.dashes(80)); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(s.dashes(80));
        // The 27 blanks are the first three fields, 5+7+15, so "Total" stands under the
        // destination. Then 10+1 puts the weight total at offset 38 and 7+1 the amount total at
        // 46, under their columns.
        d.line(m + QString(27, QLatin1Char(' ')) + textField(QStringLiteral("Total"), 10) + blank + numberField(weightTotal, 7)
               + blank + amountTotal);
        d.line(s.dashes(80)).line(m + QStringLiteral("Print Out Date/Time : ") + blank + printedAt);
    };
    print::writePaged(doc, kOutMFFlow, data.rowCount(), layout);
    return doc;
}

}  // namespace reports
