#include "reports/manifests/core/outmfreport.h"

#include <QSqlQuery>

namespace reports {

namespace {
QList<Condition> detailsConditions(const QDate &day)
{
    return {{QStringLiteral("ManifestDate = ?"), day, true}, {QStringLiteral("ManifestMode <> 'HOTC'"), {}, true}};
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The runs of rows of one destination (codes compared without case).
QList<std::pair<int, int>> destinationRuns(const ReportData &rows)
{
    QList<std::pair<int, int>> runs;
    QString code;  // the destination of the run so far
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QString next = rows.value(i, 1).toString();
        if (runs.isEmpty() || next.compare(code, Qt::CaseInsensitive) != 0) {
            runs.append({i, 0});
            code = next;
        }
        ++runs.last().second;
    }
    return runs;
}
}  // namespace

ReportQuery outMFDestinationsQuery(const QDate &day)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT Destination FROM Manifest");
    q.conditions = detailsConditions(day);
    q.tail = QStringLiteral("ORDER BY Destination");
    return q;
}

ReportQuery outMFQuery(const OutMFFilter &f, const db::Dialect &dialect)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT Destination, OriginCode, ConsignmentNo, Weight, ManifestNo, PacketNo, Remarks FROM Manifest");
    q.conditions = detailsConditions(f.day);
    q.conditions << Condition{QStringLiteral("Destination = ?"), f.destination};
    q.tail = QStringLiteral("ORDER BY %1, ManifestNo, SlNo").arg(dialect.caselessOrder(QStringLiteral("Destination")));
    return q;
}

ReportDefinition outMFDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Outgoing manifest details");
    d.columns = {{QStringLiteral("S No"), 700, Align::Left, Format::Serial, {}, {}, false},
                 {QStringLiteral("Destination"), 1100, Align::Left, Format::Text, QStringLiteral("Destination"), {}, false},
                 {QStringLiteral("Origin"), 1100, Align::Left, Format::Text, QStringLiteral("OriginCode"), {}, false},
                 {QStringLiteral("Con. No."), 1600, Align::Left, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
                 {QStringLiteral("Weight"), 1800, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, false},
                 {QStringLiteral("M.F No."), 1200, Align::Left, Format::Integer, QStringLiteral("ManifestNo"), {}, false},
                 {QStringLiteral("Pkt No."), 1000, Align::Left, Format::Integer, QStringLiteral("PacketNo"), {}, false},
                 {QStringLiteral("Remarks"), 2000, Align::Left, Format::Text, QStringLiteral("Remarks"), {}, false}};
    d.shape.gapRows = 1;
    d.shape.totalRow = false;
    d.byColumn = true;  // shown as read: a day's manifest rows without a list a row
    return d;
}

ReportData readOutMF(QSqlDatabase db, const OutMFFilter &f) { return run(db, outMFDefinition(), outMFQuery(f, db::dialect(db))); }

QHash<QString, QString> cityNames(QSqlDatabase db, const QDate &day)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT CityCode, CityName FROM CityMaster");
    q.conditions << Condition{QStringLiteral("CityCode IN (SELECT Destination FROM Manifest WHERE ManifestDate = ?)"), day, true};
    QHash<QString, QString> out;
    QSqlQuery query = exec(db, q);
    while (query.next()) out.insert(query.value(0).toString().trimmed().toUpper(), query.value(1).toString().trimmed());
    return out;
}

int outMFRangePages(int rows) { return rows > 0 ? (rows - 1) / kOutMFRangeFlow.rowsPerPage + 1 : 1; }

print::LineDocument outMFDocument(const OutMFPrint &p, int firstPage, int lastPage)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const ReportDefinition def = outMFDefinition();
    const ReportData &rows = p.rows;
    const bool range = firstPage > 0;
    // The fields stand where the layout puts them (a number longer than its field pushes
    // the rest of its line on); the page-range print's destination is 6 wide, so its
    // weight, manifest, packet and remarks stand 4 further left, under the print's headings
    // (by destination, the headings after the weight stand one further right).
    const int destWidth = range ? 6 : 10;
    const bool wideHeadings = range && p.byDestination;
    const QString headings = textField(QStringLiteral("S.No"), 5) + textField(QStringLiteral("Origin"), 7)
                             + textField(QStringLiteral("Con. No."), 15)
                             + textField(p.remarks ? QStringLiteral("Dest.") : QStringLiteral("Destn"), 11)
                             + textField(QStringLiteral("Weight"), wideHeadings ? 9 : 8)
                             + textField(QStringLiteral("M.F. No."), 11)
                             + (p.remarks ? textField(QStringLiteral("Pkt No"), 7) + QStringLiteral("Remarks") : QStringLiteral("Pkt No"));
    print::LineDocument doc(s.normal);
    const QList<std::pair<int, int>> runs =
        p.byDestination ? destinationRuns(rows) : QList<std::pair<int, int>>{{0, rows.rowCount()}};
    for (int run = 0; run < runs.size(); ++run) {
        const int first = runs[run].first, count = runs[run].second;  // named, not bound: the lambdas below capture them
        const bool last = run + 1 == runs.size();
        const QString code = first < rows.rowCount() ? rows.value(first, 1).toString().trimmed() : QString();
        print::PagedLayout layout;
        layout.heading = [&](print::LineDocument &d, int page) {
            d.line(m).line(m);
            // The details' whole print prints the page as a number (a blank before it), the
            // range and the HOTC documents as text.
            d.line(s.normal, m + blanks(65) + QStringLiteral("Page No: ") + (range || !p.pageBlank ? QString() : blanks(1))
                                 + QString::number(page));
            d.line(s.wide, s.centred(p.company.toUpper())).line(m).line(s.centred(p.city.toUpper())).line(m);
            QString title = p.title + p.day.toString(QStringLiteral("dd-MM-yy"));
            if (p.byDestination) title += blanks(5) + QStringLiteral("Destination :") + p.cities.value(code.toUpper());
            d.line(s.normal, m + title).line(s.dashes(80)).line(m + headings).line(s.dashes(80));
        };
        layout.row = [&](print::LineDocument &d, int i) {
            const auto cell = [&](int c) { return cellText(def.columns[c], rows.value(first + i, c), 0); };
            d.line(m + numberField(QString::number(i + 1), 4) + blanks(1) + textField(cell(2), 6) + blanks(1)
                       + print::leftNumber(cell(3), 14) + blanks(1) + textField(cell(1), destWidth) + blanks(1)
                       + numberField(cell(4), 7) + blanks(1) + print::leftNumber(cell(5), 10) + blanks(1)
                       + numberField(cell(6), 6) + (p.remarks ? blanks(1) + textField(cell(7), 10) : QString()),
                   40);
        };
        layout.pageClose = [&](print::LineDocument &d) { d.line(s.dashes(80)); };
        layout.endBlock = [&](print::LineDocument &d) {
            if (!last) {
                d.line(m).line(s.dashes(80));
                return;
            }
            d.line(s.dashes(80));
            if (range) return;  // a page range closes with the dashed line alone
            if (p.totalWeight) {
                d.line(m + blanks(27) + textField(QStringLiteral("Total"), 10) + blanks(1) + numberField(weightText(*p.totalWeight), 7));
                d.line(s.dashes(80));
            }
            d.line(m + QStringLiteral("Print Out Date/Time : ") + blanks(1) + p.printedAt);
        };
        if (run > 0) doc.newPage();
        if (range) {
            // An end page before the start page: the start page's heading alone; a start page
            // past the rows' last page: its heading and the dashed line.
            const int pages = int(print::paginate(kOutMFRangeFlow, count).size());
            if (lastPage < firstPage || firstPage > pages) {
                layout.heading(doc, firstPage);
                if (lastPage >= firstPage) layout.pageClose(doc);
                continue;
            }
        }
        print::writePaged(doc, range ? kOutMFRangeFlow : kOutMFFlow, count, layout, range ? firstPage : 1, range ? lastPage : 0);
    }
    return doc;
}

}  // namespace reports
