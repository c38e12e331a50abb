/*
 * Reads the log of corrected piece counts and prints it as a paged line document. readSetPieces()
 * turns each cell of the query's rows into finished text, so the grid and setPiecesDocument() show
 * strings and do no formatting of values themselves. The query, both definitions, the reading step
 * and the print share one order of ten cells with the serial at 0; a column moved in one place
 * must be moved in all of them.
 */
#include "reports/logs/core/setpieceslog.h"

#include "data/database.h"

namespace reports {

namespace {
// Used twice: as the fields that tie columns to the query's result names, and as the captions of
// setPiecesResultDefinition(). The order must be that of heads in setPiecesDefinition(), as both
// are walked with one index.
const QStringList kResultNames = {"SlNo",    "TRAN_DATE",    "REF_NO",      "CONSIGNMENTNO",  "PARTYNAME",
                                  "EXISTING_PCS", "NEW_PCS", "CREATE_USER", "CREATE_MACHINE", "CREATE_DATETIME"};
}  // namespace

ReportQuery setPiecesQuery(const QDate &from, const QDate &to)
{
    ReportQuery q;
    // The left join keeps a correction whose booking is not in Apps_Invoice; its party name is
    // then null and shown empty. The alias PARTYNAME is needed to match kResultNames.
    q.select = QStringLiteral(
        "SELECT l.TRAN_DATE, l.REF_NO, l.CONSIGNMENTNO, a.FromAddress1 AS PARTYNAME, l.EXISTING_PCS, l.NEW_PCS, "
        "l.CREATE_USER, l.CREATE_MACHINE, l.CREATE_DATETIME FROM TBL_SET_PIECES_UPDATE_LOG l "
        "LEFT JOIN Apps_Invoice a ON a.REF_NO = l.REF_NO");
    // TRAN_DATE is a calendar day; a month's log is read in runs of days side by side.
    q.dayColumn = QStringLiteral("l.TRAN_DATE");
    q.calendarDays = true;
    q.from = from;
    q.to = to;
    q.tail = QStringLiteral("ORDER BY l.TRAN_DATE, l.TRAN_ID");
    return q;
}

ReportDefinition setPiecesDefinition()
{
    const QList<std::pair<QString, int>> heads = {{"S No", 600},         {"Tran Date", 1200},    {"Ref No.", 1600},
                                                  {"Consign No.", 1600}, {"Party Name", 2800},   {"Existing Pcs", 1500},
                                                  {"Updated Pcs", 1500}, {"Create User", 1800},  {"System Name", 1800},
                                                  {"Create Date", 2400}};
    QList<Column> columns;
    for (int i = 0; i < heads.size(); ++i) {
        // Right-aligned are the serial, the reference number and the two piece counts; the
        // consignment number stays left although it is read as a number.
        const bool right = i == 0 || i == 2 || i == 5 || i == 6;
        Column c = textColumn(heads[i].first, heads[i].second, right ? Align::Right : Align::Left);
        c.field = kResultNames[i];
        columns << c;
    }
    // The query returns no SlNo, so the first column loses its field and is numbered as a serial
    // instead.
    columns[0].format = Format::Serial;
    columns[0].field.clear();
    return laidOutGrid(QStringLiteral("Set Pieces Correction Log Report"), columns);
}

ReportDefinition setPiecesResultDefinition()
{
    // Only captions and the gap change, so rows read under setPiecesDefinition() fit this one cell
    // for cell.
    ReportDefinition d = setPiecesDefinition();
    for (int i = 0; i < d.columns.size(); ++i) d.columns[i].caption = kResultNames[i];
    d.shape.gapRows = 1;  // one empty row always follows the last filled row
    return d;
}

ReportData readSetPieces(QSqlDatabase cn, const QDate &from, const QDate &to)
{
    // Every value as the text the grid shows, written as the parts are read; the serial
    // once the parts are joined and numbered.
    ReportData data = run(cn, setPiecesDefinition(), setPiecesQuery(from, to), {}, [] {
        // Each call of the outer lambda makes a row step with a DayTexts of its own, kept from row
        // to row; mutable lets it change.
        return [days = DayTexts("yyyy-MM-dd")](QVariantList &r) mutable {
            // Cell 0 is skipped, as the serial is not known until the parts are joined.
            for (int c = 1; c < r.size(); ++c) {
                const QVariant &v = r.at(c);
                QString t;
                // Null is tested first: toLongLong() would turn it into 0, which would read as a
                // real count. A time that stampText() cannot read becomes empty as well. In plain
                // texts only the pair "\r\n" is removed, with nothing put in its place, so
                // "A\r\nB" becomes "AB".
                if (v.isNull()) t.clear();
                else if (c == 1) t = days(v);
                else if (c == 9) t = stampText(v, StampForm::DayClock).value_or(QString());
                else if (c == 3 || c == 5 || c == 6) t = QString::number(v.toLongLong());
                else t = v.toString().remove(QStringLiteral("\r\n"));
                r[c] = t;
            }
        };
    });
    for (QVariantList &r : data.rows) r[0] = QString::number(r.at(0).toLongLong());
    return data;
}

print::LineDocument setPiecesDocument(const SetPiecesPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const QList<QVariantList> &rows = p.rows.rows;
    const QString dash = s.dashes(102);
    const auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(s.normal, m + sp(68) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(p.company.toUpper())).line(m).line(s.centred(p.city.toUpper())).line(m);
        d.line(s.normal, QStringLiteral("Set Pieces Correction Log Report"));
        d.line(dash);
        // The gaps are set by hand to the field widths of layout.row: SNo takes 3 and a space, so
        // Bk. Date starts at 4, Ref No. at 15 and Consign No. at 28. A width changed there must be
        // followed here.
        d.line(m + QStringLiteral("SNo") + sp(1) + QStringLiteral("Bk. Date") + sp(3) + QStringLiteral("Ref No.") + sp(6)
               + QStringLiteral("Consign No.") + sp(3) + QStringLiteral("Party Name") + sp(21) + QStringLiteral("EPcs") + sp(1)
               + QStringLiteral("NPcs") + sp(1) + QStringLiteral("Create Date"));
        d.line(dash);
    };
    layout.row = [&](print::LineDocument &d, int i) {
        const QVariantList &r = rows[i];
        // value() gives an empty cell when a row is shorter than expected. Cells 7 and 8, the user
        // and the machine, are not printed.
        const auto t = [&](int c) { return r.value(c).toString(); };
        // Numbers are never cut: a wider serial, number or count widens its field.
        d.line(m + numberField(t(0), 3) + QLatin1Char(' ') + textField(t(1), 10) + QLatin1Char(' ') + textField(t(2), 12)
                   + QLatin1Char(' ') + numberField(t(3), 12) + QLatin1Char(' ') + textField(t(4), 30) + QLatin1Char(' ')
                   + numberField(t(5), 4) + QLatin1Char(' ') + numberField(t(6), 4) + QLatin1Char(' ') + textField(t(9), 25),
               50);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(dash); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(dash);
        d.line(m + QStringLiteral("Print Out Date/Time : ") + QLatin1Char(' ') + p.printedAt);
    };
    // The layout's lambdas refer to locals of this function, so the pages are written here, before
    // it returns.
    print::writePaged(doc, kSetPiecesFlow, rows.size(), layout);
    return doc;
}

}  // namespace reports
