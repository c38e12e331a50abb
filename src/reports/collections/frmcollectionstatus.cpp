/*
 * Declares a day screen with three reads over the same date and booked branch: the collection by
 * mode, a branch-wise detail and the consignment book stock. Each read turns its data into a
 * result of rows, an empty flag and, where it can be printed, a closure that builds the document
 * later. The main report has a second read for printing, which adds the book stock to the day's
 * figures. Small helpers turn the screen's values and the print context into the filter and
 * heading that these paths share.
 */
#include "reports/collections/frmcollectionstatus.h"

#include "data/programclock.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace reports {

namespace {
// The branch is looked up by filter name, so the string must match the one given to the list in
// the declaration.
CollectionFilter filterOf(const FilterValues &v) { return {v.from, v.text(QStringLiteral("cboBranch"))}; }

// The braces fill CollectionPrint by position, so a field added or moved there must be matched
// here. Today's date is taken when the document is built, not when the data was read.
CollectionPrint printOf(const PrintContext &c, const CollectionFilter &f)
{
    return {c.style, c.company, c.city, c.workBranchName, f, c.staff, c.printedAt, appclock::today()};
}

// Used by both the view and the print read, so they agree on what counts as empty: no modes,
// whatever the runs hold. It sets no document; the print read adds that itself.
ReportResult statusResult(const CollectionStatus &s)
{
    ReportResult r;
    r.empty = s.modes.isEmpty();
    r.grid.rows = collectionStatusRows(s);
    r.runs = s.runs;
    return r;
}

const Notice kNoRecords{QStringLiteral("There is No Records"), {}, QStringLiteral("msgGrid")};
}  // namespace

ReportDeclaration collectionStatusDeclaration()
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmCollectionStatus"), QStringLiteral("Collection Report"), QStringLiteral("Date"),
                                    QStringLiteral("msgView"), OpenDate::MonthDay);
    d.windowTitle = QStringLiteral("Zavonex - Collection Status");
    d.titleName = QStringLiteral("lblCaption");
    d.pickersTakeServerDate = true;
    Filter &day = d.filters[0];
    day.name = QStringLiteral("dtpCollectionDate");
    day.labelName = QStringLiteral("lblCollectionStatus");
    day.dates.outsideMonth = OutsideMonth::MovedIn;
    day.escape = Escape::Close;
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBranch"), QStringLiteral("Booked Branch"));
    branch.labelName = QStringLiteral("Label1");
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return collectionBranches(cn, v.from); };
    branch.clearFirst = true;
    d.filters << branch;
    d.runs = RunLabels{QString(), QStringLiteral("Inv. Starting No:"), QStringLiteral("Inv Ending No:")};
    d.definition = collectionStatusDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) { return statusResult(readCollectionStatus(cn, filterOf(v))); };
    // The statement prints the book stock of the booked branch after the day's figures.
    d.readPrint = [](QSqlDatabase cn, const FilterValues &v) {
        const CollectionFilter f = filterOf(v);
        const CollectionStatus s = readCollectionStatus(cn, f);
        ReportResult r = statusResult(s);
        // An empty day returns before the stock query, with neither notice nor document.
        if (r.empty) return r;
        const BookStock stock = readBookStock(cn, f.bookedBranch);
        // A missing series does not stop the statement: the result then carries the notice and the
        // document together.
        if (!stock.anySeries) r.notice = kNoRecords;
        r.document = [f, s, stock](const PrintContext &c) { return collectionStatementDocument(printOf(c, f), s, stock.ranges); };
        return r;
    };
    const Notice none{QStringLiteral("There is No Collection in %1"), QStringLiteral("Colletion View")};
    d.emptyPreview = none;
    d.emptyPrint = {none.text, none.title, QStringLiteral("cmdExit")};
    d.flow.emptyRead = EmptyRead::Hides;
    d.flow.print.of = PrintOf::ShownRead;
    d.flow.print.staffName = StaffNameStep{20};
    d.paperForm = QStringLiteral("ZVN3");

    View detail;
    detail.caption = QStringLiteral("D&et.View");
    detail.name = QStringLiteral("cmdDetailView");
    detail.printCaption = QStringLiteral("&Det.Print");
    detail.printName = QStringLiteral("cmdDetailPrint");
    detail.gridName = QStringLiteral("msgDetailView");
    detail.definition = branchDetailDefinition();
    detail.read = [](QSqlDatabase cn, const FilterValues &v) {
        const CollectionFilter f = filterOf(v);
        const BranchDetail b = readBranchDetail(cn, f, session().gstrBranchCode);
        ReportResult r;
        // Empty needs both halves to be empty; bookings on one side alone still give a report.
        r.empty = b.own.isEmpty() && b.others.isEmpty();
        r.grid.rows = branchDetailRows(b);
        r.runs = b.runs;
        r.document = [f, b](const PrintContext &c) { return branchCollectionDocument(printOf(c, f), b); };
        return r;
    };
    View stock;
    stock.caption = QStringLiteral("Con Book &Stock");
    stock.name = QStringLiteral("cmdStock");
    stock.definition = bookStockDefinition();
    stock.panelName = QStringLiteral("fraStock");
    stock.panelGridName = QStringLiteral("msgGrid");
    // Only the branch text selects the stock; the date goes no further than the Excel file name
    // and heading.
    stock.read = [](QSqlDatabase cn, const FilterValues &v) {
        const BookStock s = readBookStock(cn, v.text(QStringLiteral("cboBranch")));
        ReportResult r;
        // No series: told, and Excel keeps its state.
        r.empty = !s.anySeries;
        r.grid.rows = bookStockRows(s.ranges);
        if (!s.anySeries) r.notice = kNoRecords;
        return r;
    };
    stock.excelFile = [](const FilterValues &v) { return QStringLiteral("Consignment_stock_Rpt") + v.from.toString(QStringLiteral("dd-MM-yy")); };
    // With branch "KLM" the subtitle ends in " Branch:-KLM"; with no branch chosen it stops after
    // the date.
    stock.excelHeading = [](const FilterValues &v) {
        QString subtitle = QStringLiteral("Booking Date ") + v.from.toString(QStringLiteral("dd-MMM-yyyy"));
        if (!v.text(QStringLiteral("cboBranch")).isEmpty()) subtitle += QStringLiteral(" Branch:-") + v.text(QStringLiteral("cboBranch"));
        return std::pair{QStringLiteral("Consignment Stock Report"), subtitle};
    };
    // A closure, so the session's branch code is compared when asked and not fixed while the
    // declaration is built.
    stock.excelEnabled = [] { return session().gstrBranchCode == QLatin1String("MO"); };
    // The order matches DetailView = 1 and StockView = 2 in the window's enum; reorder both
    // together.
    d.views = {detail, stock};
    d.commands = {{QStringLiteral("&Calculator"), QStringLiteral("cmdCalculator"), [](ReportScreen &w) { w.startCalculator(); }}};
    return d;
}

CollectionStatusWindow::CollectionStatusWindow(QWidget *parent) : ReportScreen(parent, collectionStatusDeclaration())
{
    dtpCollectionDate = dtpFromDate;
    cboBranch = list(QStringLiteral("cboBranch"));
    cmdView = cmdPreview;
    // These names repeat the ones set on the views above, which is how each button is found.
    cmdDetailView = commandButton(QStringLiteral("cmdDetailView"));
    cmdDetailPrint = commandButton(QStringLiteral("cmdDetailPrint"));
    cmdStock = commandButton(QStringLiteral("cmdStock"));
}

}  // namespace reports
