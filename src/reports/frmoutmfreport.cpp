/*
 * Declares two screens over the outgoing manifest details of a day, one plain and one whose print
 * is split by destination. Both start from detailsScreen, and their read lambdas pass the rows
 * through detailsResult, which counts the pages and packs a document that is laid out later for
 * the pages asked. OutMFReportWindow serves both declarations and gives its own names to controls
 * the base has built.
 */
#include "reports/frmoutmfreport.h"

#include "data/transaction.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

namespace {
// One name ties together the declared filter, the value read in filterOf, the reprint's need and
// the window's list.
const QString kDest = QStringLiteral("cboDest");

// The day and the destination list (filled on Enter, nothing chosen: every destination),
// Show into the grid "msgHOTC", Print on ZVN3.
ReportDeclaration detailsScreen(const QString &objectName, const QString &windowTitle, const QString &title)
{
    ReportDeclaration d = dayScreen(objectName, title, QStringLiteral("M.F. Date"), QStringLiteral("msgHOTC"), OpenDate::Today);
    d.windowTitle = windowTitle;
    d.previewCaption = QStringLiteral("&Screen");
    d.previewName = QStringLiteral("cmdScreen");
    d.filters[0].escape = Escape::Exit;
    Filter dest = makeFilter(FilterKind::List, kDest, QStringLiteral("Destn"));
    // Asks for the day now in the picker, so the list holds that day's destinations.
    dest.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, detailsDestinationsQuery(v.from)); };
    dest.emptyText = QStringLiteral("There is No Manifest Entries in %1");
    dest.escape = Escape::Exit;
    d.filters << dest;
    d.definition = detailsDefinition();
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    d.gridEnterToPrint = true;
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

// The reprint of a page range: the print's own pages, refused beyond its count.
PageRange detailsPageRange(const Notice &empty)
{
    PageRange range;
    range.caption = QStringLiteral("&Reprint");
    range.name = QStringLiteral("cmdReprint");
    const QString start = QStringLiteral("Enter Correct Start Page No."), end = QStringLiteral("Enter Correct End Page No.");
    range.texts = {start, start, end, end};
    range.empty = empty;
    return range;
}

DetailsFilter filterOf(const FilterValues &v) { return {v.from, v.text(kDest)}; }

ReportResult detailsResult(ReportData rows, const QDate &day, bool byDestination, QHash<QString, QString> cities = {})
{
    ReportResult r;
    r.empty = rows.rows.isEmpty();
    r.pages = detailsPages(int(rows.rows.size()));
    r.grid = rows;
    // The rows are moved here, so the count, the pages and the grid's copy have to be taken before
    // this. The lambda owns what it holds and can lay out the document after the read has ended.
    r.document = [rows = std::move(rows), day, byDestination, cities = std::move(cities)](const PrintContext &c) {
        return detailsDocument({c.style, c.company, c.city, day, c.printedAt, rows, byDestination, cities}, c.firstPage, c.lastPage);
    };
    return r;
}
}  // namespace

ReportDeclaration outMFReportDeclaration()
{
    const QString title = QStringLiteral("Outgoing Manifest Details Report.");
    ReportDeclaration d = detailsScreen(QStringLiteral("frmOutMFReport"), title, title);
    d.read = [](QSqlDatabase cn, const FilterValues &v) { return detailsResult(readDetails(cn, filterOf(v)), v.from, false); };
    // Takes a copy of emptyPrint, which detailsScreen has already filled.
    d.pageRange = detailsPageRange(d.emptyPrint);
    return d;
}

ReportDeclaration outMFDestDeclaration()
{
    ReportDeclaration d = detailsScreen(QStringLiteral("frmOutMFDestRpt"), QStringLiteral("Outgoing Manifest Details Report - Destination Wise"),
                                        QStringLiteral("Outgoing Manifest Details Report - Destination Wise."));
    d.read = [](QSqlDatabase cn, const FilterValues &v) { return detailsResult(readDetails(cn, filterOf(v)), v.from, false); };
    // The print names each destination's city: the rows and the cities from one state.
    d.readPrint = [](QSqlDatabase cn, const FilterValues &v) {
        // Stays open until the lambda returns, so cityNames in the return expression still reads
        // the same snapshot as the rows.
        db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
        ReportData rows = readDetails(cn, filterOf(v));
        return detailsResult(std::move(rows), v.from, true, cityNames(cn, v.from));
    };
    // Each destination's pages count from 1: a reprint is of one destination's pages.
    d.pageRange = detailsPageRange(d.emptyPrint);
    // pageRange is optional, so it has to be assigned before it is reached through the arrow.
    d.pageRange->need = Need{kDest, When::Always, QStringLiteral("Select the Destination to Reprint")};
    return d;
}

OutMFReportWindow::OutMFReportWindow(QWidget *parent, ReportDeclaration declaration)
    : ReportScreen(parent, std::move(declaration))
{
    dtpDate = dtpFromDate;
    cboDest = list(kDest);
    cmdScreen = cmdPreview;
    // Looked up by the name that detailsPageRange gives the button; the two must stay the same.
    cmdReprint = commandButton(QStringLiteral("cmdReprint"));
}

}  // namespace reports
