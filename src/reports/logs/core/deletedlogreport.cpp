/*
 * Builds the queries of the deleted-entries log, reads its rows for the grid and lays the same
 * rows out as a paged line print. deletedDefinition() fixes the order of the cells, and the other
 * steps rely on it by number: readDeleted() rewrites cell 9, and deletedDocument() formats cells 0
 * to 9 with the definition's own columns. Rows go from deletedQuery() through run() into a
 * ReportData, which comes back inside DeletedPrint to be printed. Creation stamps are stored as
 * text, so createdAt() does the parsing for both the grid and deletedCreateDate().
 */
#include "reports/logs/core/deletedlogreport.h"

#include "print/core/linefields.h"

#include <QLocale>

namespace reports {

namespace {
// The names here must match the fields in deletedDefinition(). The positions differ by one:
// CreateDate is at 8 in this list but is cell 9 of a row, as the serial column stands first there.
const QString kSelect = QStringLiteral(
    "SELECT TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate FROM tab_Deleted");
}  // namespace

ReportQuery deletedQuery(const DeletedFilter &f)
{
    ReportQuery q;
    q.select = kSelect;
    q.dayColumn = QStringLiteral("EntryDate");
    q.from = f.from;
    q.to = f.to;
    // Added for an empty type too, which by the filter's rule means every type; leaving the
    // condition out is then up to the code that runs the query.
    q.conditions << Condition{QStringLiteral("EntryType = ?"), f.entryType};
    q.tail = QStringLiteral("ORDER BY EntryDate, EntryType, TransNo");
    return q;
}

ReportQuery deletedTypesQuery(const QDate &from, const QDate &to)
{
    ReportQuery q;
    // Bound to the same day column as deletedQuery(), so a type is listed only when a row of the
    // range has it.
    q.select = QStringLiteral("SELECT DISTINCT EntryType FROM tab_Deleted");
    q.dayColumn = QStringLiteral("EntryDate");
    q.from = from;
    q.to = to;
    q.tail = QStringLiteral("ORDER BY EntryType");
    return q;
}

ReportDefinition deletedDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Deleted Details Report");
    d.columns = {{QStringLiteral("SNo"), 600, Align::Right, Format::Serial, {}, {}, false},
                 {QStringLiteral("Tr.No"), 1200, Align::Right, Format::Integer, QStringLiteral("TransNo"), {}, false},
                 {QStringLiteral("EDate"), 900, Align::Left, Format::Day, QStringLiteral("EntryDate"), {}, true},
                 {QStringLiteral("Origin"), 1000, Align::Left, Format::Text, QStringLiteral("Origin"), {}, false},
                 {QStringLiteral("Con.No"), 1400, Align::Right, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
                 {QStringLiteral("Entry Type"), 3000, Align::Left, Format::Text, QStringLiteral("EntryType"), {}, false},
                 {QStringLiteral("Remarks"), 2500, Align::Left, Format::Text, QStringLiteral("Remarks"), {}, false},
                 {QStringLiteral("MachineId"), 1000, Align::Left, Format::Text, QStringLiteral("MachineId"), {}, false},
                 {QStringLiteral("CreateUser"), 1100, Align::Left, Format::Text, QStringLiteral("CreateUser"), {}, false},
                 {QStringLiteral("CreateDate"), 1000, Align::Left, Format::Day, QStringLiteral("CreateDate"), {}, false}};
    // Without a gap the total row stands directly under the last row. Its caption takes column 1,
    // next to the count in column 2 (EDate, the one column whose last flag is true).
    d.shape.gapRows = 0;
    d.shape.totalCaptionColumn = 1;
    d.shape.totalCaption = QStringLiteral("No.of Docs");
    return d;
}

namespace {
// The stored creation text's day and time: the form the log writes, "12/16/2026 03:05:09
// PM", read directly (a month's log runs to many thousand rows); any other text through
// the locale's reading. False when it does not parse.
bool createdAt(const QString &stored, QDate &date, QTime &time)
{
    const QString s = stored.trimmed();
    // Two digits as a number, "07" giving 7, or -1 when either character is no digit. It does not
    // check the length, so it may be called only after the size test below.
    const auto digits = [&](int at) {
        const char16_t a = s[at].unicode(), b = s[at + 1].unicode();
        return a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' ? (a - u'0') * 10 + (b - u'0') : -1;
    };
    // Fixed places in 22 characters: date 0-9, space, hour 11-12, minute 14-15, second 17-18,
    // space, AM or PM from 20.
    if (s.size() == 22 && s[2] == QLatin1Char('/') && s[5] == QLatin1Char('/') && s[10] == QLatin1Char(' ')
        && s[13] == QLatin1Char(':') && s[16] == QLatin1Char(':') && s[19] == QLatin1Char(' ')) {
        const QStringView half = QStringView(s).mid(20);
        const bool am = half.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0;
        const bool pm = half.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        // The year is read as two pairs: "2026" gives century 20 and year 26, joined again as 20 *
        // 100 + 26.
        const int month = digits(0), day = digits(3), century = digits(6), year = digits(8), hour = digits(11);
        const int minute = digits(14), second = digits(17);
        if ((am || pm) && month >= 0 && day >= 0 && century >= 0 && year >= 0 && hour >= 1 && hour <= 12 && minute >= 0
            && second >= 0) {
            date = QDate(century * 100 + year, month, day);
            // hour % 12 turns 12 into 0 before the afternoon's 12 is added: 12 AM is 0, 12 PM is
            // 12 and 03 PM is 15.
            time = QTime(hour % 12 + (pm ? 12 : 0), minute, second);
            // A day such as 02/30 gets here with good digits but is not valid, and goes on to the
            // locale's reading. By then date and time are already overwritten, so a caller may use
            // them only when the result is true.
            if (date.isValid() && time.isValid()) return true;
        }
    }
    // The C locale keeps the reading independent of the language set on the machine.
    const QDateTime at = QLocale::c().toDateTime(s, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!at.isValid()) return false;
    date = at.date();
    time = at.time();
    return true;
}
}  // namespace

QDateTime deletedCreateDate(const QString &stored)
{
    QDate date;
    QTime time;
    return createdAt(stored, date, time) ? QDateTime(date, time) : QDateTime();
}

ReportData readDeleted(QSqlDatabase cn, const DeletedFilter &f, const Progress &progress)
{
    // The column shows the creation day: kept as that day (no date-time made of it), as
    // the parts are read.
    ReportData data = run(cn, deletedDefinition(), deletedQuery(f), progress, [] {
        return [](QVariantList &r) {
            QDate date;
            QTime time;
            // Text that does not parse leaves the cell untouched, so the column then holds a
            // string instead of a QDate.
            if (createdAt(r.at(9).toString(), date, time)) r[9] = date;
        };
    });
    // Column 2 of the total row is the count of rows (a day column's total).
    return data;
}

print::LineDocument deletedDocument(const DeletedPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const ReportDefinition def = deletedDefinition();
    const QList<QVariantList> &rows = p.rows.rows;
    // Serial cells are numbered from the row's place, counted from 1, hence row + 1.
    const auto text = [&](int row, int c) { return cellText(def.columns[c], rows[row].value(c), row + 1); };
    // Numbers are never cut: the serial and number fields widen to their widest value.
    int sw = 4, tw = 7, cw = 14;
    // All rows are measured before the first line is written, because the heading and dashes of
    // page 1 already need the final widths.
    for (int i = 0; i < rows.size(); ++i) {
        sw = qMax(sw, int(text(i, 0).size()));
        tw = qMax(tw, int(text(i, 1).size()));
        cw = qMax(cw, int(text(i, 4).size()));
    }
    // 134 is the ten base widths (4+7+8+6+14+30+25+8+15+8 = 125) plus nine spaces between them. A
    // serial of five digits makes sw 5 and the rule 135 long, so a width changed in fields must be
    // changed here too.
    const QString dash = m + print::dashes(134 + (sw - 4) + (tw - 7) + (cw - 14));
    // Text too long for the 60 places gets no padding and starts at the margin.
    const auto centred60 = [](const QString &t) { return QString(qMax(0, print::centreSpaces(60, int(t.size()))), QLatin1Char(' ')) + t; };
    const QString blanks60(60, QLatin1Char(' '));
    const auto fields = [&](const QStringList &v) {
        return m + numberField(v[0], sw) + QLatin1Char(' ') + numberField(v[1], tw) + QLatin1Char(' ') + textField(v[2], 8)
               + QLatin1Char(' ') + textField(v[3], 6) + QLatin1Char(' ') + v[4].leftJustified(cw) + QLatin1Char(' ')
               + textField(v[5], 30) + QLatin1Char(' ') + textField(v[6], 25) + QLatin1Char(' ') + textField(v[7], 8)
               + QLatin1Char(' ') + textField(v[8], 15) + QLatin1Char(' ') + textField(v[9], 8);
    };
    // Made with the rows' own fields helper so that the headings move with widened columns. Only
    // the part from EDate on is used: the cut skips the margin, both number fields and their two
    // spaces, 13 characters past the margin at the base widths.
    const QString headings = fields({QStringLiteral("S.No"), QStringLiteral("Trs.No"), QStringLiteral("EDate"),
                                     QStringLiteral("Origin"), QStringLiteral("Con.No"), QStringLiteral("Entry Type"),
                                     QStringLiteral("Remarks"), QStringLiteral("Mach.Id"), QStringLiteral("CUser"),
                                     QStringLiteral("CDate")});
    // The headings start at their field's first column (the right-aligned ones too).
    const QString headingLine = m + QStringLiteral("S.No").leftJustified(sw) + QLatin1Char(' ')
                                + QStringLiteral("Trs.No").leftJustified(tw) + QLatin1Char(' ') + headings.mid(m.size() + sw + tw + 2);
    const QString range = QStringLiteral("Deleted Details Report From : ") + p.filter.from.toString(QStringLiteral("dd-MMM-yy"))
                          + QStringLiteral(" To : ") + p.filter.to.toString(QStringLiteral("dd-MMM-yy"));
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    // These steps capture local variables by reference, so the layout must be used up by
    // writePaged() before this function returns.
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(s.normal, m).line(m);
        d.line(m + blanks60 + QStringLiteral("Page No: ") + QString::number(page).rightJustified(3));
        d.line(m);
        d.line(s.wide, m + centred60(p.company.toUpper())).line(m).line(m + centred60(p.city.toUpper()));
        d.feed(60);
        d.line(s.normal, m + blanks60 + QStringLiteral("Phone No :") + p.phone);
        d.line(m + range);
        if (!p.filter.entryType.isEmpty()) d.feed(50).line(m + QStringLiteral("Entry Type : ") + p.filter.entryType);
        d.line(dash).line(headingLine).line(dash);
    };
    layout.row = [&](print::LineDocument &d, int i) {
        QStringList v;
        // Ten cells, as fields reads v[0] to v[9]; a column added to the definition needs both
        // changed.
        for (int c = 0; c < 10; ++c) v << text(i, c);
        d.line(fields(v), 40);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(dash); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(dash);
        // Counted from the rows themselves, so an empty listing prints 0.
        d.line(m + QStringLiteral("No.of Docs : ") + QLatin1Char(' ') + QString::number(rows.size()) + QLatin1Char(' '));
        d.line(dash);
        d.line(m + QStringLiteral("Print Out Date/Time : ") + QLatin1Char(' ') + p.printedAt);
    };
    print::writePaged(doc, kDeletedFlow, rows.size(), layout);
    return doc;
}

}  // namespace reports
