/*
 * Lays out the fixed-width statement print, whole or for a range of pages. The column widths are
 * measured once over all rows, and the heading and row texts are both built from them so that they
 * line up. The page flow in StatementPrint splits the rows into pages, and writePaged calls the
 * layout's functions to fill them. The closing total covers the pages asked for, while its width
 * comes from the whole statement.
 */
#include "reports/statements/core/bookingreport.h"

namespace reports {

namespace {
// Widths in characters, without the blanks between columns.
struct Widths {
    int serial, weight, amount, total;
};

// An amount without a value prints as p.nullAmount, and widthsOf measures that same text, so a
// long replacement widens the column too.
QString amountText(const StatementPrint &p, const QVariant &v)
{
    const auto paise = toPaise(v);
    return paise ? moneyText(*paise) : p.nullAmount;
}

QString weightCell(const QVariant &v)
{
    const auto milli = toMilli(v);
    return milli ? weightText(*milli) : QString();
}

// Numbers are never cut: a column is as wide as its widest value in the whole
// statement, so every page (and every reprinted range) has the same columns.
Widths widthsOf(const StatementPrint &p)
{
    // The starting values are minimums. The serial grows with the row count: 1000 rows need 4
    // characters even when serialWidth is 3.
    Widths w{qMax(p.serialWidth, int(QString::number(p.rows.rows.size()).size())), 6, 6, 12};
    qint64 total = 0;
    for (const QVariantList &r : p.rows.rows) {
        w.weight = qMax(w.weight, int(weightCell(r.value(3)).size()));
        w.amount = qMax(w.amount, int(amountText(p, r.value(4)).size()));
        total += toPaise(r.value(4)).value_or(0);
    }
    w.total = qMax(w.total, int(moneyText(total).size()));
    // A widened weight or amount column keeps a blank more before it: a value filling it
    // never stands one blank from the value before ("1.500  2400.00").
    if (w.weight > 6) ++w.weight;
    // Done after the loop, once the widest value is known: a widest amount of "2400.00" has 7
    // characters and gives a column of 8, while 6 or fewer leave it at 6.
    if (w.amount > 6) ++w.amount;
    return w;
}

// Each text heading is one wider than its field in rowLine, which writes that blank separately. At
// the minimum widths the line is 5 + 15 + 26 + 21 + 6 + 1 + 6 = 80 characters after the margin.
QString headingsLine(const StatementPrint &p, const Widths &w)
{
    // Serial and gap make 5 characters either way, 3 + 2 or 4 + 1, so the columns after them start
    // at the same place. rowLine must use the same rule.
    const int gap = p.serialWidth == 3 ? 2 : 1;
    return p.style.margin + textField(QStringLiteral("S.No"), w.serial + gap) + textField(QStringLiteral("Consign.No"), 15)
           + textField(QStringLiteral("Name"), 26) + textField(QStringLiteral("Destination"), 21)
           + numberField(QStringLiteral("Weight"), w.weight) + QLatin1Char(' ')
           + numberField(QStringLiteral("Amount"), w.amount);
}

// The row index counts through the whole statement, so a reprinted second page that starts at
// index 42 begins with serial 43.
QString rowLine(const StatementPrint &p, const Widths &w, int row)
{
    const QVariantList &r = p.rows.rows[row];
    const int gap = p.serialWidth == 3 ? 2 : 1;
    return p.style.margin + numberField(QString::number(row + 1), w.serial) + QString(gap, QLatin1Char(' '))
           + textField(r.value(0).isNull() ? QString() : QString::number(r.value(0).toLongLong()), 14)
           + QLatin1Char(' ') + textField(r.value(1).toString(), 25) + QLatin1Char(' ')
           + textField(r.value(2).toString(), 20) + QLatin1Char(' ') + numberField(weightCell(r.value(3)), w.weight)
           + QLatin1Char(' ') + numberField(amountText(p, r.value(4)), w.amount);
}
}  // namespace

print::LineDocument statementDocument(const StatementPrint &p, int firstPage, int lastPage)
{
    const ReportStyle &s = p.style;
    const Widths w = widthsOf(p);
    const QList<print::PageRows> pages = print::paginate(p.flow, p.rows.rows.size());
    // Page numbers start at 1. A last page of 0 or beyond the end means the last one, and this
    // must be settled before the total below uses it as an index.
    if (lastPage <= 0 || lastPage > pages.size()) lastPage = pages.size();
    qint64 total = 0;
    // Sums from the first row of firstPage to the last row of lastPage. For page 2 alone of 50
    // rows under kStatementFlow, that is indexes 42 to 49.
    for (int i = pages.value(firstPage - 1).first; i < pages[lastPage - 1].first + pages[lastPage - 1].count; ++i)
        total += toPaise(p.rows.rows[i].value(4)).value_or(0);

    print::LineDocument doc(s.normal);
    // The functions below capture locals by reference, so the layout must not outlive this call;
    // writePaged has to run before the return.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.font(s.normal).blankLines(2);
        // 68 blanks and the 9 characters of the label leave three digits within 80 columns.
        d.line(s.normal, s.margin + QString(68, QLatin1Char(' ')) + QStringLiteral("Page No: ") + QString::number(page));
        const QString branch = p.branchNameAsStored ? p.workBranchName + QStringLiteral(" BRANCH")
                                                    : (p.workBranchName + QStringLiteral(" Branch")).toUpper();
        d.line(s.wide, s.centred(p.company.toUpper())).line(QString());
        d.line(branch.isEmpty() ? QString() : s.centred(branch)).line(QString());
        d.line(s.centred(p.city.toUpper())).blankLines(2);
        d.line(s.normal, s.margin + p.titleLine);
        for (const QString &l : p.filterLines) d.line(l);
        d.line(s.dashes()).line(headingsLine(p, w)).line(s.dashes()).line(QString());
    };
    layout.row = [&](print::LineDocument &d, int row) { d.line(s.normal, rowLine(p, w, row), 50); };
    layout.pageClose = [&](print::LineDocument &d) { d.line(s.normal, s.dashes()); };
    layout.endBlock = [&](print::LineDocument &d) {
        // A wider total takes its room from the blanks before it, so its right edge stays put: 50
        // + 12 + 6 + 12 = 80 at the minimum width. The gap shrinks to one blank at 17 characters,
        // or at 15 in the branch-wise form, and beyond that the line grows.
        const QString label = p.branchWiseTotal
                                  ? QString(52, QLatin1Char(' ')) + QStringLiteral("Total Amount") + s.margin
                                        + QString(qMax(1, 4 + 12 - w.total), QLatin1Char(' '))
                                  : QString(50, QLatin1Char(' ')) + QStringLiteral("Total Amount")
                                        + QString(qMax(1, 6 + 12 - w.total), QLatin1Char(' '));
        d.line(s.normal, s.dashes()).line(s.margin + label + numberField(moneyText(total), w.total)).line(s.dashes());
        if (!p.printedAt.isEmpty()) d.line(s.margin + QStringLiteral("Print Out Date/Time : ") + QLatin1Char(' ') + p.printedAt);
    };
    print::writePaged(doc, p.flow, p.rows.rows.size(), layout, firstPage, lastPage);
    return doc;
}

}  // namespace reports
