/*
 * Reads, lays out and prints the manifest cut sheet and the outgoing manifest summary of a day.
 * Both take the same path: a query, a reader that gathers lines and running totals, a function
 * that places them in a grid, and one that prints them page by page. The cut sheet can add the
 * HOTC consignments, listed below the totals in the grid and on pages of their own on paper.
 * Readers and printers lean on the order the queries set, since rows of one destination are joined
 * by comparing neighbours.
 */
#include "reports/manifests/core/cutsheet.h"

#include "data/transaction.h"
#include "reports/engine/gridplan.h"
#include "reports/engine/reportdays.h"
#include "print/core/linefields.h"

#include <QSqlQuery>

namespace reports {

namespace {
const QString kHotc = QStringLiteral("HOTC");

// Serves the queries that read Manifest without an alias; those that join CityMaster spell the
// condition out with the m prefix.
Condition onDay(const QDate &day) { return {QStringLiteral("ManifestDate = ?"), day, true}; }

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The page number line and the firm's name and city, centred in the wide font.
void firmHeading(print::LineDocument &d, const ReportStyle &s, const QString &company, const QString &city, int page)
{
    d.line(s.normal, s.margin + blanks(65) + QStringLiteral("Page No: ") + QString::number(page));
    d.line(s.wide, s.centred(company.toUpper())).line(s.margin).line(s.centred(city.toUpper())).line(s.margin);
}

// A missing count prints as blanks of the full width and not as 0, so the columns after it keep
// their place.
QString count(const std::optional<qint64> &n, int width)
{
    return n ? numberField(QString::number(*n), width) : blanks(width);
}
}  // namespace

ReportQuery manifestHubsQuery(const QDate &day)
{
    ReportQuery q;
    // The inner join drops destinations that have no CityMaster row, so they bring no hub into the
    // list.
    q.select = QStringLiteral("SELECT DISTINCT c.HubCode FROM Manifest m JOIN CityMaster c ON c.CityCode = m.Destination");
    q.conditions << Condition{QStringLiteral("m.ManifestDate = ?"), day, true}
                 << Condition{QStringLiteral("c.HubCode IS NOT NULL"), {}, true};
    q.tail = QStringLiteral("ORDER BY c.HubCode");
    return q;
}

ReportQuery packetModesQuery(const QDate &day, const QString &hub)
{
    // The day's distinct packets first, then counted by destination and mode: the same
    // counts as COUNT(DISTINCT ManifestNo) by destination and mode (a number is never
    // null), which on PostgreSQL sorted the day's rows by the caseless destination, each
    // comparison lower-casing both texts (3-4x the statement's time); the distinct rows
    // are hashed, then a few hundred grouped.
    ReportQuery q;
    // The select opens a parenthesis that the tail closes, so the conditions fall inside the inner
    // query and narrow the rows before they are made distinct. A packet of 30 consignments becomes
    // one inner row and adds 1 to its destination and mode.
    q.select = QStringLiteral("SELECT Destination, ManifestMode, COUNT(*) AS packets FROM (SELECT DISTINCT Destination, ManifestMode, "
                              "ManifestNo FROM Manifest");
    // The hub is matched through a subquery, so a city listed twice in CityMaster could not double
    // the rows as a join would.
    q.conditions << onDay(day)
                 << Condition{QStringLiteral("Destination IN (SELECT CityCode FROM CityMaster WHERE HubCode = ?)"), hub};
    q.tail = QStringLiteral(") p GROUP BY Destination, ManifestMode ORDER BY Destination, ManifestMode");
    return q;
}

// Folds the rows of one destination, one for each mode, into a single line and sums the totals on
// the way. Rows of 5 packets in another mode and 2 in HOTC for the same destination become one
// line with documents 5 and hotc 2.
PacketCounts readPacketCounts(QSqlDatabase db, const QDate &day, const QString &hub)
{
    PacketCounts out;
    QSqlQuery q = exec(db, packetModesQuery(day, hub));
    while (q.next()) {
        const QString destination = q.value(0).toString();
        // Comparing with the last line is enough because the query sorts by destination. The
        // comparison ignores case, so two spellings of a destination that follow each other share
        // the line, which keeps the first spelling.
        if (out.lines.isEmpty() || out.lines.last().destination.compare(destination, Qt::CaseInsensitive) != 0)
            out.lines << PacketLine{destination, {}, {}};
        PacketLine &line = out.lines.last();
        // The line is added before this check, so a destination whose packets all lack a mode
        // still shows, with both counts blank and nothing added to the totals.
        if (q.value(1).isNull()) continue;  // a packet without a mode is of neither kind
        const qint64 packets = q.value(2).toLongLong();
        // Exactly "HOTC": any other spelling is a document packet.
        if (q.value(1).toString() == kHotc) {
            // The count begins without a value and starts from 0 at the first HOTC row, which
            // keeps "none" apart from a number in the grid and on paper.
            line.hotc = line.hotc.value_or(0) + packets;
            out.hotc += packets;
        } else {
            // Several other modes add up here: 3 packets of one and 4 of another give 7. A
            // manifest number that occurs under two modes is counted under each.
            line.documents = line.documents.value_or(0) + packets;
            out.documents += packets;
        }
    }
    return out;
}

// Both widths give the same four columns in the same order, so cutSheetGrid fills either of them.
ReportDefinition cutSheetDefinition(CutSheetGrid widths)
{
    const bool wide = widths == CutSheetGrid::Wide;
    return laidOutGrid(QStringLiteral("Manifest cut sheet"),
                       {textColumn(QStringLiteral("Sl. No"), wide ? 1700 : 1200),
                        textColumn(QStringLiteral("Destination"), 3500),
                        textColumn(QStringLiteral("No.Of Doc Pkts"), wide ? 2200 : 2100, Align::Right),
                        textColumn(QStringLiteral("No. Hotc Pkts"), wide ? 1800 : 1700, Align::Right)});
}

QList<HotcConsignment> readHotcConsignments(QSqlDatabase db, const QDate &day, const QString &hub)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT m.ConsignmentNo, m.Weight, m.Destination, m.ManifestNo FROM Manifest m "
                              "JOIN CityMaster c ON c.CityCode = m.Destination");
    // Number 0, the open packets, is left out. The list goes by the first four letters of Remarks
    // while the packet counts go by ManifestMode, so its length need not agree with the HOTC
    // count.
    q.conditions << Condition{QStringLiteral("m.ManifestDate = ?"), day, true} << Condition{QStringLiteral("m.ManifestNo <> 0"), {}, true}
                 << Condition{QStringLiteral("c.HubCode = ?"), hub.trimmed(), true}
                 << Condition{QStringLiteral("SUBSTR(m.Remarks, 1, 4) = 'HOTC'"), {}, true};
    // writeHotcList cuts the list into blocks of neighbouring equal destinations, so this order
    // has to lead with the destination.
    q.tail = QStringLiteral("ORDER BY m.Destination, m.ConsignmentNo");
    QSqlQuery rows = exec(db, q);
    QList<HotcConsignment> out;
    // A weight that toMilli cannot give a value for enters the list as 0.
    while (rows.next())
        out << HotcConsignment{rows.value(0).toLongLong(), toMilli(rows.value(1)).value_or(0), rows.value(2).toString(),
                               rows.value(3).toLongLong()};
    return out;
}

CutSheetHotc readCutSheetHotc(QSqlDatabase db, const QDate &day, const QString &hub)
{
    // One snapshot covers both reads, so a packet entered between them cannot show in the list and
    // be missing from the counts.
    db::Transaction snapshot(db, db::Transaction::Kind::Snapshot);
    CutSheetHotc out{readPacketCounts(db, day, hub), readHotcConsignments(db, day, hub)};
    snapshot.commit();
    return out;
}

ReportData cutSheetGrid(const PacketCounts &counts, const QList<HotcConsignment> &hotc)
{
    // Row 0 is left for the headings and the data starts at row 1. Each grow adds the row that the
    // next set writes to, so the two have to stay in step.
    GridPlan g(4);
    const auto cell = [](const std::optional<qint64> &n) { return n ? QVariant(QString::number(*n)) : QVariant(QString()); };
    int r = 1;
    for (const PacketLine &l : counts.lines) {
        g.set(r, 0, QString::number(r));
        g.set(r, 1, l.destination);
        g.set(r, 2, cell(l.documents));
        g.set(r, 3, cell(l.hotc));
        g.grow();
        ++r;
    }
    // After the loop r is the first free row and stays blank; the totals go one below. With 3
    // destinations the lines fill rows 1 to 3, row 4 is blank and the totals stand in row 5.
    g.grow();
    g.set(r + 1, 1, QStringLiteral("Total No. Of Packets :"));
    g.set(r + 1, 2, QString::number(counts.documents));
    g.set(r + 1, 3, QString::number(counts.hotc));
    // Without consignments the grid ends at the totals.
    if (hotc.isEmpty()) return g.data();
    // The positions below count from the totals row t. With t = 5 and 2 consignments, the second
    // headings stand in row 7, the consignments in rows 9 and 10, and their total in row 12, with
    // rows 6, 8 and 11 blank.
    const int t = r + 1;
    g.grow(2);
    g.set(t + 2, 0, QStringLiteral("Con. No"));
    g.set(t + 2, 1, QStringLiteral("Destination"));
    g.set(t + 2, 2, QStringLiteral("Weight"));
    g.grow(2);
    int k = 0;
    for (const HotcConsignment &c : hotc) {
        ++k;
        g.set(t + 3 + k, 0, QString::number(c.number));
        // The grid has no column for the manifest number here, so it is joined to the destination.
        g.set(t + 3 + k, 1, c.destination + QStringLiteral(" - MF No. ") + QString::number(c.manifestNo));
        g.set(t + 3 + k, 2, weightText(c.milli));
        g.grow();
    }
    g.grow();
    g.set(t + k + 5, 1, QStringLiteral("Total No. Of Documents :"));
    g.set(t + k + 5, 2, QString::number(k));
    return g.data();
}

// Prints one block for each destination, two consignments to a line, and carries the page's line
// budget from block to block. An empty list prints nothing.
void writeHotcList(print::LineDocument &doc, const ReportStyle &s, const QList<HotcConsignment> &hotc)
{
    const QString &m = s.margin;
    print::PrintFont normalBold = s.normal;
    normalBold.bold = true;
    const QString heads = QStringLiteral("S No Con. No") + blanks(8) + QStringLiteral("Weight") + blanks(2) + QStringLiteral("MF No") + blanks(5);
    int used = 0;  // the list's line budget runs on from destination to destination
    for (qsizetype first = 0; first < hotc.size();) {
        // The scan first compares the row at first with itself, so a block holds at least one row
        // and the outer loop moves forward. This comparison is exact: spellings that differ in
        // case make separate blocks.
        qsizetype end = first;
        while (end < hotc.size() && hotc[end].destination == hotc[first].destination) ++end;
        const QList<HotcConsignment> rows = hotc.mid(first, end - first);
        // Rounding up gives an odd last consignment a line of its own: 5 consignments take 3
        // lines, the third with its left half alone.
        const int k = int(rows.size()), lines = (k + 1) / 2;
        // The fields and gaps of a half add up to 37 places, so two halves with 2 blanks between
        // them take 76 of the 80 under the dashes. The serial number starts again at 1 in each
        // block, as rows holds one destination.
        const auto half = [&](int i) {
            const HotcConsignment &c = rows[i];
            return print::rightNumber(QString::number(i + 1), 4) + blanks(1) + print::leftNumber(QString::number(c.number), 14) + blanks(1)
                   + print::rightNumber(weightText(c.milli), 7) + blanks(1) + print::leftNumber(QString::number(c.manifestNo), 9);
        };
        print::PageFlow flow;
        flow.flow = print::Flow::LineBudget;
        flow.lineBudget = 26;
        flow.turnAtBudget = true;
        flow.headingLines = 4;
        flow.headingCountsOnTurn = false;
        // The block starts with the lines the earlier ones have used, so short blocks share a
        // page. With 5 consignments the rows add 2 to the budget, since the third line holds one
        // and counts none.
        flow.usedBefore = used;
        flow.rowLines = [k](int line) { return 2 * line + 1 < k ? 1 : 0; };  // a line holding one consignment counts none
        print::PagedLayout l;
        l.heading = [&](print::LineDocument &d, int) {
            d.line(m);
            d.line(normalBold, m + QStringLiteral("HOTC LIST") + blanks(1) + QStringLiteral(" - ") + print::leftField(rows.first().destination, 10));
            d.line(s.normal, s.dashes(80)).line(m + heads.trimmed() + blanks(5) + heads.trimmed()).line(s.dashes(80));
        };
        l.row = [&](print::LineDocument &d, int line) {
            d.text(m + half(2 * line));
            // A line with one consignment is left open here, without a line end; as it can be none
            // but the last, endBlock finishes it.
            if (2 * line + 1 < k) d.text(m + blanks(2) + half(2 * line + 1)).newLine(40);
        };
        l.pageClose = [&](print::LineDocument &d) { d.line(m).line(s.dashes(80)); };
        // The margin ends a line of one consignment, or stands as a blank line.
        l.endBlock = [&](print::LineDocument &d) { d.text(m).newLine().line(s.dashes(80)); };
        print::writePaged(doc, flow, lines, l);
        // budgetRun has to get the same flow and line count as the printing above, or the next
        // block would turn its page at the wrong place.
        used = print::budgetRun(flow, lines).usedAfter;
        first = end;
    }
}

// Prints the packet counts as a hub's cut sheet or as the day's packet details, which share rows
// and paging and differ in heading and closing lines. With p.otc set the HOTC list follows.
print::LineDocument cutSheetDocument(const CutSheetPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const bool hub = p.kind == CutSheetKind::Hub;
    // The style is const, so the bold fonts are copies and the plain ones remain for the other
    // lines.
    print::PrintFont wideBold = s.wide, normalBold = s.normal;
    wideBold.bold = normalBold.bold = true;
    const QList<PacketLine> &lines = p.counts.lines;
    print::LineDocument doc(s.normal);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    // The layout functions hold the local variables by reference, so the printing has to happen
    // before this function returns.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(s.normal, m);
        firmHeading(d, s, p.company, p.city, page);
        // A hub's sheet names origin and hub on one line, changing between the normal and the bold
        // wide font; the OTC name and vehicle appear when p.otc is set.
        if (hub) {
            d.line(wideBold, m + blanks(13) + QStringLiteral("CUT SHEET"));
            d.line(s.wide, m);
            if (p.otc) {
                d.line(s.normal, m + QStringLiteral("OTC Name : ") + print::leftField(p.otcName.trimmed(), 20) + blanks(15)
                                     + QStringLiteral("Vec. No. : ") + print::leftField(p.vehicle.trimmed(), 15));
                d.line(m);
            }
            d.text(s.normal, m + QStringLiteral("ORGIN :") + blanks(1)).text(wideBold, m + p.region.toUpper() + blanks(5));
            d.text(s.normal, m + QStringLiteral("HUB DESTINATION : ") + blanks(1)).text(wideBold, m + textField(p.hub, 10));
            d.text(s.normal, m + blanks(1) + QStringLiteral("Date :") + headingDate(p.day)).newLine();
        } else {
            d.line(s.normal, m + blanks(13) + QStringLiteral("Outgoing Manifest Packet Details Report As On ").toUpper()
                                 + blanks(1) + headingDate(p.day));
        }
        d.line(s.normal, m).line(s.dashes(80));
        d.line(m + QStringLiteral("S No") + blanks(1) + QStringLiteral("Destination") + blanks(2) + QStringLiteral("No.Of Packets")
               + blanks(1) + QStringLiteral("No. Of Hotc") + blanks(1) + QStringLiteral("Remarks"));
        d.line(s.dashes(80));
    };
    // The index runs over the whole list, so the serial number carries on from page to page.
    layout.row = [&](print::LineDocument &d, int i) {
        const PacketLine &l = lines[i];
        d.line(m + numberField(QString::number(i + 1), 4) + blanks(1) + textField(l.destination, 10) + blanks(2)
                   + count(l.documents, 10) + blanks(1) + count(l.hotc, 10),
               50);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(s.dashes(80)); };
    layout.lastPage = print::LastPage::ClosedWhenFull;
    // The totals are the ones gathered in the reading, not sums of the printed rows.
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(s.dashes(80));
        d.line(m + (hub ? QStringLiteral("Tot No Of Packets") : QStringLiteral("Total No Of Packets")) + blanks(1)
               + numberField(QString::number(p.counts.documents), 9) + blanks(1)
               + numberField(QString::number(p.counts.hotc), 10));
        d.line(s.dashes(80)).line(m).line(m + QStringLiteral("Checked  By :"));
        // A hub's sheet has no print time at this place; with p.otc it comes after the HOTC list.
        if (!hub) d.line(m + QStringLiteral("Print Out Date/Time : ") + blanks(1) + p.printedAt);
    };
    print::writePaged(doc, kCutSheetFlow, lines.size(), layout);
    if (!p.otc) return doc;
    // The HOTC list starts its line budget at 0, which is right for a fresh page and would not be
    // below the totals.
    doc.newPage();
    writeHotcList(doc, s, p.hotc);
    doc.line(s.normal, m + QStringLiteral("Print Out Date/Time : ") + blanks(1) + p.printedAt);
    return doc;
}

ReportQuery manifestOfDayQuery(const QDate &day)
{
    ReportQuery q;
    // There is no DISTINCT and no order here: a consignment entered twice that day comes back
    // twice.
    q.select = QStringLiteral("SELECT ConsignmentNo FROM Manifest");
    q.conditions << onDay(day);
    return q;
}

ReportQuery summaryOptionsQuery(const QDate &day, SummaryScope scope)
{
    // A column name cannot be bound as a value, so it is put into the text, taken from these two
    // fixed names. Any scope other than User reads the machines.
    const QString column = scope == SummaryScope::User ? QStringLiteral("CreateUser") : QStringLiteral("MachineID");
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT %1 FROM Manifest").arg(column);
    // Comparing null with a text is never true in SQL, so this drops rows with no name as well as
    // those with an empty one.
    q.conditions << onDay(day) << Condition{column + QStringLiteral(" <> ''"), {}, true};
    q.tail = QStringLiteral("ORDER BY %1").arg(column);
    return q;
}

ReportQuery summaryQuery(const QDate &day, SummaryScope scope, const QString &option)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT Destination, COUNT(DISTINCT ManifestNo) AS packets, COUNT(ConsignmentNo) AS docs FROM Manifest");
    q.conditions << onDay(day);
    // The Overall scope meets neither condition, so its option is ignored and the whole day is
    // counted.
    if (scope == SummaryScope::Machine) q.conditions << Condition{QStringLiteral("MachineID = ?"), option, true};
    if (scope == SummaryScope::User) q.conditions << Condition{QStringLiteral("CreateUser = ?"), option, true};
    q.tail = QStringLiteral("GROUP BY Destination ORDER BY Destination");
    return q;
}

// The packet total is the sum of the destinations' distinct counts, so manifest number 12 sent to
// two destinations counts as 2 packets, one on each line.
ManifestSummary readManifestSummary(QSqlDatabase db, const QDate &day, SummaryScope scope, const QString &option)
{
    ManifestSummary out;
    QSqlQuery q = exec(db, summaryQuery(day, scope, option));
    while (q.next()) {
        const SummaryLine l{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong()};
        out.lines << l;
        out.packets += l.packets;
        out.documents += l.documents;
    }
    return out;
}

ReportDefinition summaryDefinition()
{
    return laidOutGrid(QStringLiteral("Outgoing manifest summary"),
                       {textColumn(QStringLiteral("Sl. No"), 1000), textColumn(QStringLiteral("Destination"), 4300),
                        textColumn(QStringLiteral("No.Of Packets"), 1800, Align::Right),
                        textColumn(QStringLiteral("No.Of Docs."), 1800, Align::Right)});
}

// Follows the numbering of cutSheetGrid, with row 0 for the headings and a grow before each new
// row.
ReportData summaryGrid(const ManifestSummary &s)
{
    GridPlan g(4);
    int r = 1;
    for (const SummaryLine &l : s.lines) {
        g.set(r, 0, QString::number(r));
        g.set(r, 1, l.destination);
        g.set(r, 2, QString::number(l.packets));
        g.set(r, 3, QString::number(l.documents));
        g.grow();
        ++r;
    }
    // With 3 destinations r is 4 here: row 4 stays blank, the packets go to row 5 and the
    // documents to row 7, each total under its own column.
    g.grow(2);
    g.set(r + 1, 1, QStringLiteral("Total No. Of Packets :"));
    g.set(r + 1, 2, QString::number(s.packets));
    g.grow(2);
    g.set(r + 3, 1, QStringLiteral("Total No. Of Documents :"));
    g.set(r + 3, 3, QString::number(s.documents));
    return g.data();
}

// Prints the summary on the pattern of cutSheetDocument, with narrower rules and its own page
// flow.
print::LineDocument summaryDocument(const SummaryPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const QList<SummaryLine> &lines = p.summary.lines;
    print::LineDocument doc(s.normal);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m).line(m);
        firmHeading(d, s, p.company, p.city, page);
        d.line(m);
        // The user or machine is named for the two narrower scopes; an overall report goes
        // without.
        d.line(s.normal, m + (p.scope == SummaryScope::Overall
                                  ? QStringLiteral("Outgoing Manifest Overall Report as on ") + headingDate(p.day)
                                  : QStringLiteral("Outgoing Manifest Report as on ") + headingDate(p.day) + QStringLiteral(" for ")
                                        + p.option.trimmed()));
        d.line(m).line(s.dashes(62));
        d.line(m + QStringLiteral("Sl.No") + blanks(3) + QStringLiteral("Destination") + blanks(15) + QStringLiteral("No.Of Packets")
               + blanks(2) + QStringLiteral("No. Of Docs."));
        d.line(s.dashes(62));
    };
    // Fields and gaps add up to 55 places, within the 62 dashes of the rules. Widening one means
    // moving the captions in the heading too.
    layout.row = [&](print::LineDocument &d, int i) {
        const SummaryLine &l = lines[i];
        d.line(m + numberField(QString::number(i + 1), 3) + blanks(5) + textField(l.destination, 20) + blanks(4)
                   + numberField(QString::number(l.packets), 10) + blanks(8) + numberField(QString::number(l.documents), 5),
               50);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(s.dashes(62)); };
    layout.lastPage = print::LastPage::ClosedWhenFull;
    layout.endBlock = [&](print::LineDocument &d) {
        // Both captions passed in are padded to 23 characters, so the two figures end in the same
        // place.
        const auto total = [&](const QString &caption, qint64 n) {
            d.line(m + blanks(6) + caption + blanks(3) + numberField(QString::number(n), 10));
        };
        d.line(s.dashes(62));
        total(QStringLiteral("Total No Of Packets   :"), p.summary.packets);
        d.line(s.dashes(62)).line(m);
        total(QStringLiteral("Total No Of Documents :"), p.summary.documents);
        d.line(m + QStringLiteral("Print Out Date/Time : ") + blanks(1) + p.printedAt);
    };
    // The page flow decides the breaks from the number of lines alone; the layout functions above
    // are called back from here while their captured variables still exist.
    print::writePaged(doc, kSummaryFlow, lines.size(), layout);
    return doc;
}

}  // namespace reports
