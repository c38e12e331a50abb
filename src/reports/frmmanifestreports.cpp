/*
 * Declares three screens on a manifest day: a summary by scope, a cut sheet for one hub and a cut
 * sheet over all destinations. They start from manifestDay, and those that need a list add one
 * through dayList. Their read callbacks return the grid, an empty flag and a function that makes
 * the printed document from the same data. The window classes pass a declaration to ReportScreen
 * and then pick up the controls it has built.
 */
#include "reports/frmmanifestreports.h"

#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

namespace {
const QString kHub = QStringLiteral("cboHub"), kOption = QStringLiteral("cboOption");
const Notice kNoManifest{QStringLiteral("There is No Manifest in %1"), QStringLiteral("Manifest Report")};

// A manifest day's screen: "Date" held to the open month at the head office (the moved
// date stays for a second Enter), View, the grid "msgManifestReport", Enter on the grid to Print.
ReportDeclaration manifestDay(const QString &objectName, const QString &title, const QString &dayCaption)
{
    ReportDeclaration d = dayScreen(objectName, title, dayCaption, QStringLiteral("msgManifestReport"), OpenDate::MonthDay);
    d.filters[0].dates.intoMonth = d.filters[0].dates.stayWhenMoved = true;
    d.emptyPreview = d.emptyPrint = kNoManifest;
    d.gridEnterToPrint = true;
    return d;
}

// A list of the day filled on Enter, the first value chosen; a day without manifests is told.
Filter dayList(const QString &name, const QString &caption, std::function<ReportQuery(const QDate &)> query)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    // The query function is copied into the callback and receives only the day, so these lists
    // don't depend on any other filter.
    f.fill = [query](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, query(v.from)); };
    f.emptyText = QStringLiteral("There is No Manifest Entries in %1");
    f.emptyTitle = QStringLiteral("Manifest Report");
    f.clearFirst = true;
    f.selectFirst = When::Always;
    f.escape = Escape::Exit;
    return f;
}

// Maps the menu's scope to the report's own; a value other than Machine or User becomes Overall.
SummaryScope summaryScope(screenargs::Scope scope)
{
    return scope == screenargs::Scope::Machine ? SummaryScope::Machine
         : scope == screenargs::Scope::User    ? SummaryScope::User
                                               : SummaryScope::Overall;
}

ReportResult packetsResult(const PacketCounts &counts, const QDate &day, const QString &hub, CutSheetKind kind)
{
    ReportResult r;
    r.empty = counts.lines.isEmpty();
    r.grid = cutSheetGrid(counts);
    // The counts, day, hub and kind are copied, so the document still matches the grid after the
    // pickers change. The region code is likewise fixed at the time of the read, while style,
    // company and print time arrive at printing.
    r.document = [=, region = session().gstrRegionCode](const PrintContext &c) {
        return cutSheetDocument({c.style, c.company, c.city, region, day, hub, kind, c.printedAt, counts});
    };
    return r;
}
}  // namespace

ReportDeclaration manifestSummaryDeclaration(screenargs::Scope menuScope)
{
    const SummaryScope scope = summaryScope(menuScope);
    const QString title = scope == SummaryScope::Overall ? QStringLiteral("Overall Outgoing Manifest Report")
                        : scope == SummaryScope::Machine ? QStringLiteral("Machine-Wise Outgoing Manifest Report")
                                                         : QStringLiteral("User-Wise Outgoing Manifest Report");
    ReportDeclaration d = manifestDay(QStringLiteral("frmManifestReport"), title, QStringLiteral("Date"));
    // Overall has nothing to choose from and keeps the day as its only filter; the other two
    // scopes add a machine or user list that must be filled in.
    if (scope != SummaryScope::Overall) {
        Filter option = dayList(kOption, scope == SummaryScope::Machine ? QStringLiteral("Machine") : QStringLiteral("User"),
                                [scope](const QDate &day) { return summaryOptionsQuery(day, scope); });
        option.required = true;
        d.filters << option;
    }
    d.definition = summaryDefinition();
    d.read = [scope](QSqlDatabase cn, const FilterValues &v) {
        const QString option = v.text(kOption);
        const ManifestSummary s = readManifestSummary(cn, v.from, scope, option);
        ReportResult r;
        r.empty = s.lines.isEmpty();
        r.grid = summaryGrid(s);
        // The summary is copied along with the day, scope and option it was read for, so the
        // printed heading and the lines belong together.
        r.document = [s, day = v.from, scope, option](const PrintContext &c) {
            return summaryDocument({c.style, c.company, c.city, day, scope, option, c.printedAt, s});
        };
        return r;
    };
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

ReportDeclaration cutSheetDeclaration()
{
    ReportDeclaration d = manifestDay(QStringLiteral("frmManifestHubReport"), QStringLiteral("Manifest Cut Sheet"), QStringLiteral("Date"));
    // manifestHubsQuery already takes just the day, so it can be passed without a lambda.
    Filter hub = dayList(kHub, QStringLiteral("Hub Dest"), manifestHubsQuery);
    hub.required = true;
    hub.requiredText = QStringLiteral("Hub Code Cannot be Empty");
    d.filters << hub;
    d.definition = cutSheetDefinition(CutSheetGrid::Hub);
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const QString hub = v.text(kHub);
        // The same hub text selects the counts and labels the document, so the two can't differ.
        return packetsResult(readPacketCounts(cn, v.from, hub), v.from, hub, CutSheetKind::Hub);
    };
    d.emptyHides = true;
    d.paperForm = QStringLiteral("ZVN2");
    return d;
}

ReportDeclaration packetsReportDeclaration()
{
    ReportDeclaration d = manifestDay(QStringLiteral("frmManifestPktReport"), QStringLiteral("Manifest Cut Sheet"),
                                      QStringLiteral("O.M.F Date"));
    // packetsResult fills the grid the same way for both cut sheets; the Wide or Hub definition is
    // what sets their columns apart.
    d.definition = cutSheetDefinition(CutSheetGrid::Wide);
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        // No hub is given to the read or to the document, and AllDestinations tells the document
        // which kind of sheet it is.
        return packetsResult(readPacketCounts(cn, v.from, {}), v.from, {}, CutSheetKind::AllDestinations);
    };
    d.emptyHides = true;
    d.paperForm = QStringLiteral("ZVN2");
    return d;
}

ManifestSummaryWindow::ManifestSummaryWindow(const screenargs::Report &report, QWidget *parent)
    : ReportScreen(parent, manifestSummaryDeclaration(report.scope))
{
    dtpDate = dtpFromDate;
    // A list stands behind this name only in the Machine and User scopes, since Overall declares
    // no such filter.
    cboOption = list(kOption);
    cmdView = cmdPreview;
}

CutSheetWindow::CutSheetWindow(QWidget *parent) : ReportScreen(parent, cutSheetDeclaration())
{
    // These members are further names for controls the base constructor has made, so they can only
    // be set once it has run.
    dtpDate = dtpFromDate;
    cboHub = list(kHub);
    cmdView = cmdPreview;
}

PacketsReportWindow::PacketsReportWindow(QWidget *parent) : ReportScreen(parent, packetsReportDeclaration())
{
    dtpDate = dtpFromDate;
    cmdView = cmdPreview;
}

}  // namespace reports
