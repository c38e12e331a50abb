/*
 * Lists the consignments in outgoing manifests that were not issued, over a range of dates and for
 * a chosen destination. The declaration holds the filters, the read and the Excel names, and
 * ReportScreen runs them. The window adds only the opening dates, which the declaration
 * deliberately leaves unset. Show keeps the base's own handler, as there is no default to fill in
 * first.
 */
#include "reports/manifests/frmnotissued.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLocale>

namespace reports {

// A fixed day, the same at every opening, whatever today's date is.
QDate NotIssuedWindow::storedDate() { return QDate(2015, 8, 13); }

ReportDeclaration notIssuedDeclaration()
{
    ReportDeclaration d;
    d.boldType = true;
    d.objectName = QStringLiteral("frmNonBookingCNoRpt");
    d.windowTitle = QStringLiteral("Non Issued Consignments in Outgoing Manifest");
    d.title = QStringLiteral("Non Issued Consignments in Outging Manifest");
    d.gridName = QStringLiteral("msgGrid");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    // Both pickers open on the date stored with the screen (set by the window), not today.
    d.openDate = OpenDate::None;
    // Goes together with OpenDate::None: a server date put into the pickers would replace the day
    // that the window sets.
    d.pickersTakeServerDate = false;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From Date"));
    from.escape = Escape::Exit;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To Date"));
    to.dates.orderText = QStringLiteral("Select Correct To Date");
    to.escape = Escape::Exit;
    Filter destination = makeFilter(FilterKind::List, QStringLiteral("cboDestination"), QStringLiteral("Destination"));
    // The destinations depend on both dates, so this list follows the two pickers. The connection
    // goes to the query builder as well as to the reader of the list.
    destination.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, notIssuedDestinationQuery(cn, v.from, v.to)); };
    destination.clearFirst = true;
    destination.emptyText = QStringLiteral("There is No Destination");
    destination.emptyFocus = QStringLiteral("dtpToDate");
    destination.escape = Escape::Exit;
    d.filters << from << to << destination;
    d.definition = notIssuedDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        // Uses the same range as the destination list, so the choice offered and the rows read
        // cover the same days.
        r.grid = readNotIssued(cn, v.from, v.to, v.text(QStringLiteral("cboDestination")));
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records"), {}, QStringLiteral("cmdExit")};
    // Show empties the grid to its headings and one empty row first, so the previous
    // listing is gone even when nothing is found.
    d.flow.preview.start = PreviewStart::Clears;
    d.flow.emptyRead = EmptyRead::Clears;
    // The C locale keeps the month names in English whatever the system language is, so file names
    // do not vary between machines. The lambda captures nothing, so the two functions below can
    // each hold a copy.
    const auto day = [](const QDate &x, const char *f) { return QLocale::c().toString(x, QString::fromLatin1(f)); };
    // With both pickers on the opening day the name is NOT_ISSUED_CONNO_RPT13-Aug_13-Aug; the year
    // appears only in the heading, as 13-08-2015.
    d.excelFile = [day](const FilterValues &v) {
        return QStringLiteral("NOT_ISSUED_CONNO_RPT") + day(v.from, "dd-MMM") + QLatin1Char('_') + day(v.to, "dd-MMM");
    };
    d.excelHeading = [day](const FilterValues &v) {
        return std::pair{QStringLiteral("NON ISSUED CONSIGN NOS. IN OMF report"),
                         QStringLiteral("FROM DATE:") + day(v.from, "dd-MM-yyyy") + QStringLiteral(" TO:") + day(v.to, "dd-MM-yyyy")};
    };
    d.excelEmpty = true;
    // The grid stands, without rows, from the opening: the last Tab stop.
    d.flow.grid.shownAtOpen = true;
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboDestination"), QStringLiteral("cmdShow"), QStringLiteral("cmdExcel"), QStringLiteral("cmdExit"), QStringLiteral("msgGrid")};
    return d;
}

NotIssuedWindow::NotIssuedWindow(QWidget *parent) : ReportScreen(parent, notIssuedDeclaration())
{
    cboDestination = list(QStringLiteral("cboDestination"));
    cmdShow = cmdPreview;
    // The pickers exist only once the base constructor has run, so the dates are set here. Both
    // get the same day, which makes a valid range of one day.
    dtpFromDate->setDate(storedDate());
    dtpToDate->setDate(storedDate());
}

}  // namespace reports
