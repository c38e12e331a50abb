/*
 * Compares the outgoing manifests of one day with the regional office's DRS entries over a range
 * of later days. The declaration sets up three dates, the read and the CSV export, and
 * ReportScreen drives them. The read also takes two values from the session, the home region and
 * the region code, which the user does not see as filters.
 */
#include "reports/manifests/frmomfdrs.h"

#include "session/session.h"

#include <QDateEdit>
#include <QLocale>

namespace reports {

QString homeRegion()
{
    // Trimmed first, so a setting of blanks alone counts as empty and falls back to the default.
    const QString configured = session().installation.invoice.homeRegion.trimmed();
    return configured.isEmpty() ? QStringLiteral("KERALA") : configured;
}

ReportDeclaration omfDrsDeclaration()
{
    ReportDeclaration d;
    d.boldType = true;
    d.objectName = QStringLiteral("frmOMFRoDRS");
    d.windowTitle = QStringLiteral("Outgoing Manifest Vs RO DRS Report");
    d.title = QStringLiteral("Outgoing Manifest Vs RO DRS checking");
    d.gridName = QStringLiteral("LynxGrid1");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    d.openDate = OpenDate::ServerDay;
    d.pickersTakeServerDate = false;
    // Being the FromDate filter, this day arrives as v.from; the two DRS dates are plain Date
    // filters and must be fetched by name.
    Filter omf = makeFilter(FilterKind::FromDate, QStringLiteral("dtpOMFDate"), QStringLiteral("OMF Date"));
    omf.escape = Escape::Exit;
    Filter drsFrom = makeFilter(FilterKind::Date, QStringLiteral("dtpDRSDate"), QStringLiteral("From DRS Date"));
    drsFrom.opens = OpenDate::ServerDay;
    drsFrom.escape = Escape::Exit;
    // An empty text lets Enter pass; any other text is the refusal. The comparison is strict: with
    // an OMF date of 5 March, a DRS date of 5 March is refused and 6 March passes. Both pickers
    // open on the server day, so one must be changed first.
    drsFrom.enterCheck = [](QSqlDatabase, const FilterValues &v) {
        return v.from < v.date(QStringLiteral("dtpDRSDate")) ? QString() : QStringLiteral("Select DRS Date is Greater than OMF date");
    };
    Filter drsTo = makeFilter(FilterKind::Date, QStringLiteral("dtpToDate"), QStringLiteral("To DRS Date"));
    drsTo.opens = OpenDate::ServerDay;
    drsTo.stop = RoadStop::PassedBy;
    d.filters << omf << drsFrom << drsTo;
    // The To DRS date is last for Tab, after the buttons and the grid.
    d.tabOrder = {QStringLiteral("dtpOMFDate"), QStringLiteral("dtpDRSDate"), QStringLiteral("cmdShow"), QStringLiteral("cmdExcel"),
                  QStringLiteral("cmdExit"), QStringLiteral("LynxGrid1"), QStringLiteral("dtpToDate")};
    d.definition = omfDrsDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        // The home region and the region code are looked up at each read, not when the screen is
        // built, so the listing follows the session as it then stands.
        r.grid = readOmfDrs(cn, {v.from, v.date(QStringLiteral("dtpDRSDate")), v.date(QStringLiteral("dtpToDate")), homeRegion(),
                                 session().gstrRegionCode});
        r.empty = r.grid.rows.isEmpty();
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Data"), {}, QStringLiteral("dtpOMFDate")};
    // Nothing found leaves the grid emptied to its headings, without a row.
    d.flow = ScreenFlow::listGrid();
    d.flow.preview.shownFocus = QStringLiteral("cmdExcel");
    d.csvCaption = QStringLiteral("OMF Vs RO DRS Details");
    // The format brings its own underscore: 5 and 6 March 2024 give OMF_vs_DRS__05Mar24_06Mar24.
    // The To DRS date is not part of the name.
    d.csvFile = [](const FilterValues &v) {
        const auto day = [](const QDate &x) { return QLocale::c().toString(x, QStringLiteral("_ddMMMyy")); };
        return QStringLiteral("OMF_vs_DRS_") + day(v.from) + day(v.date(QStringLiteral("dtpDRSDate")));
    };
    return d;
}

OmfDrsWindow::OmfDrsWindow(QWidget *parent) : ReportScreen(parent, omfDrsDeclaration())
{
    cmdShow = cmdPreview;
}

}  // namespace reports
