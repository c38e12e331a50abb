/*
 * Supplies the query, branch list, column set and print of one day's cancelled bookings. The print
 * takes rows arranged as the definition's columns and formats most cells through that definition.
 * It measures the number columns over all rows first, then hands heading, row and closing
 * functions to writePaged. The same CancelFilter sets the query's conditions and the title and
 * branch line of the print, so one object should serve both.
 */
#include "reports/statements/core/cancelreport.h"

#include "reports/statements/core/bookingreport.h"

namespace reports {

ReportQuery cancelQuery(const CancelFilter &f)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT ConsignmentNo, FromAddress1, Destination, Weight, Amount, BranchCode FROM Invoice");
    q.dayColumn = QStringLiteral("BookingDate");
    // A single day is a range that starts and ends on it.
    q.from = q.to = f.day;
    q.conditions << Condition{QStringLiteral("CancelStatus = 1"), {}, true};
    // The user condition is fixed once individual is set, so an empty user doesn't turn the report
    // into the overall one.
    if (f.individual) q.conditions << Condition{QStringLiteral("CreateUser = ?"), f.user, true};
    // Optional, unlike the two before it: an empty branch drops out. The text is passed on
    // untrimmed, so it must arrive trimmed.
    q.conditions << Condition{QStringLiteral("BranchCode = ?"), f.branch};
    q.tail = QStringLiteral("ORDER BY ConsignmentNo");
    return q;
}

// Names its one column v, as the statement lists do. An empty onlyBranch leaves the day's branches
// unrestricted.
ReportQuery cancelBranchQuery(const QDate &day, const QString &onlyBranch)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT BranchCode AS v FROM Invoice");
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = q.to = day;
    q.conditions << Condition{QStringLiteral("CancelStatus = 1"), {}, true}
                 << Condition{QStringLiteral("BranchCode = ?"), onlyBranch};
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return q;
}

// cancelDocument addresses these columns by position, 1 to 6, both for the format and for the cell
// in the row. Moving a column here means changing its indexes there. The serial takes position 0,
// so the positions run one ahead of the query's select list.
ReportDefinition cancelDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Cancelled bills");
    d.columns = {{QStringLiteral("Sl No"), 700, Align::Right, Format::Serial, {}, {}, false},
                 {QStringLiteral("Consign. No"), 1800, Align::Left, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
                 {QStringLiteral("Party Name"), 3400, Align::Left, Format::Text, QStringLiteral("FromAddress1"), {}, false},
                 {QStringLiteral("Destination"), 2500, Align::Left, Format::Text, QStringLiteral("Destination"), {}, false},
                 {QStringLiteral("Weight"), 1200, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, false},
                 {QStringLiteral("Amount"), 1200, Align::Right, Format::Money, QStringLiteral("Amount"), {}, false},
                 {QStringLiteral("Branch"), 1200, Align::Left, Format::Text, QStringLiteral("BranchCode"), {}, false}};
    d.shape.gapRows = 1;
    // No column is marked for summing, and no total row is shown.
    d.shape.totalRow = false;
    return d;
}

// The user's name appears in the individual title alone, which tells the two scopes apart on
// paper.
QString cancelTitle(const CancelFilter &f)
{
    return f.individual ? QStringLiteral("Invoice Bill - Cancel Report as on ") + headingDate(f.day) + QStringLiteral(" for ") + f.user
                        : QStringLiteral("Invoice Bill - Overall Cancel Report as on ") + headingDate(f.day);
}

print::LineDocument cancelDocument(const CancelPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const ReportDefinition def = cancelDefinition();
    const QList<QVariantList> &rows = p.rows.rows;
    // Numbers are never cut: each number column is as wide as its widest value.
    int sw = qMax(3, int(QString::number(rows.size()).size())), cw = 14, ww = 8, aw = 8;
    for (const QVariantList &r : rows) {
        // Measured on the formatted text, since formatting can make a cell longer than the stored
        // value. The row number passed is 0 because none of these three is the serial column.
        cw = qMax(cw, int(cellText(def.columns[1], r.value(1), 0).size()));
        ww = qMax(ww, int(cellText(def.columns[4], r.value(4), 0).size()));
        aw = qMax(aw, int(cellText(def.columns[5], r.value(5), 0).size()));
    }
    const QString sep = s.dashes(90);
    // The text headings include the blank that follows each field in the row: 31 for a name of 30,
    // 19 for a destination of 18. A changed field width has to be changed in both places.
    const QString headings = textField(QStringLiteral("SNo"), sw + 1) + textField(QStringLiteral("Consign.No"), cw + 1)
                             + textField(QStringLiteral("Party Name"), 31) + textField(QStringLiteral("Destination"), 19)
                             + numberField(QStringLiteral("Weight"), ww) + QLatin1Char(' ')
                             + numberField(QStringLiteral("Amount"), aw) + QStringLiteral("   Branch");
    print::LineDocument doc(s.normal);
    // The functions capture rows, widths and the separator by reference and are used up by
    // writePaged before this call returns.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m);
        d.line(s.normal, m + QString(65, QLatin1Char(' ')) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(p.company.toUpper())).line(m).line(s.centred(p.city.toUpper())).line(m);
        d.line(s.normal, m + cancelTitle(p.filter));
        if (!p.filter.branch.isEmpty()) d.line(m + QStringLiteral("Branch Code:") + p.filter.branch);
        d.line(sep).line(m + headings).line(sep);
    };
    layout.row = [&](print::LineDocument &d, int i) {
        const QVariantList &r = rows[i];
        // The row number passed is i + 1, counted over the whole report, so serials run on from
        // page to page.
        const auto cell = [&](int c) { return cellText(def.columns[c], r.value(c), i + 1); };
        d.line(m + numberField(QString::number(i + 1), sw) + QLatin1Char(' ') + textField(cell(1), cw) + QLatin1Char(' ')
                   + textField(cell(2), 30) + QLatin1Char(' ') + textField(cell(3), 18) + QLatin1Char(' ')
                   + numberField(cell(4), ww) + QLatin1Char(' ') + numberField(cell(5), aw) + QLatin1Char(' ')
                   + textField(cell(6), 6),
               40);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(sep); };
    layout.endBlock = [&](print::LineDocument &d) {
        // A full last page closes with its own separator before the foot's.
        if (!rows.isEmpty() && rows.size() % kCancelFlow.rowsPerPage == 0) d.line(sep);
        d.line(sep).line(m);
        d.line(m + QStringLiteral("Staff Name   :") + QLatin1Char(' ') + textField(p.staffName.trimmed(), 20) + m
               + QString(50, QLatin1Char(' ')) + QStringLiteral("Signature"));
        d.line(m + QStringLiteral("Print Out Date/Time : ") + QLatin1Char(' ') + p.printedAt);
    };
    print::writePaged(doc, kCancelFlow, rows.size(), layout);
    return doc;
}

}  // namespace reports
