/*
 * Describes the booking amount screen as data and callbacks and wraps it in a window. The grid and
 * the printout each read the entries for the chosen day and branch through readBookAmounts(), so a
 * printout can differ from a grid filled earlier. The window hands the declaration to ReportScreen
 * and then gives its own names to controls that the base has made.
 */
#include "reports/books/frmbookamount.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>

namespace reports {

ReportDeclaration bookAmountDeclaration()
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmBookingAmtVer"), QStringLiteral("Booking Amount Verification"),
                                    QStringLiteral("Date"), QStringLiteral("msgBook"), OpenDate::Today);
    d.titleName = QStringLiteral("Label2");
    d.filters[0].dates.outsideMonth = OutsideMonth::MovedIn;
    d.filters[0].dates.stayWhenMoved = true;
    d.filters[0].escape = Escape::Exit;
    d.filters[0].labelName = QStringLiteral("lblDate");
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBCode"), QStringLiteral("BCode"));
    branch.labelName = QStringLiteral("lblOption");
    // The list depends on the day: it holds the branches that the register query gives for v.from.
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, bookRegisterBranchQuery(v.from)); };
    branch.required = {When::Always, When::Never};
    branch.escape = Escape::Exit;
    d.filters << branch;
    d.definition = bookAmountDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.empty = false;  // no entries: the bare grid, untold
        r.grid.rows = bookAmountGridRows(readBookAmounts(cn, v.from, v.text(QStringLiteral("cboBCode"))));
        return r;
    };
    // Print reads the entries again; a day without paid entries prints nothing, untold.
    d.readPrint = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        const QList<BookAmount> entries = readBookAmounts(cn, v.from, v.text(QStringLiteral("cboBCode")));
        r.empty = entries.isEmpty();
        // The day and the entries are captured by value, since the callback is returned in the
        // result and outlives this read.
        r.document = [day = v.from, entries](const PrintContext &c) {
            return bookAmountDocument({c.style, c.company, c.city, day, c.printedAt, entries});
        };
        return r;
    };
    d.flow = ScreenFlow::gridToPrint();
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

BookAmountWindow::BookAmountWindow(QWidget *parent) : ReportScreen(parent, bookAmountDeclaration())
{
    dtpDate = dtpFromDate;
    cboBCode = list(QStringLiteral("cboBCode"));
    cmdView = cmdPreview;
    // The window's fixed caption over the day's column.
    auto *caption = new QLabel(QStringLiteral("BDate"), this);
    caption->setObjectName(QStringLiteral("lblBDate"));
    // The caption goes directly before the grid. Were the grid not in this layout, indexOf() would
    // give -1 and insertWidget() would put the caption at the end.
    if (auto *column = qobject_cast<QBoxLayout *>(layout())) column->insertWidget(column->indexOf(msgReportPreview), caption);
}

}  // namespace reports
