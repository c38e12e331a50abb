/*
 * Declares the branch manifest screen, where a day, a branch and one of three views decide which
 * grid is read and how its Excel file is named and headed. The declaration holds callbacks that
 * the screen runs later with the current filter values; each of them finds the view through
 * viewOf, so grid, file name and heading agree. The window class adds no behaviour of its own
 * here: it builds the base screen from the declaration and then points its named members at the
 * controls made there.
 */
#include "reports/manifests/frmbranchmanifest.h"

#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

namespace reports {

namespace {
const QString kBranch = QStringLiteral("cboBranchCode"), kView = QStringLiteral("fraView");

// The text of the options filter is compared with the object names given in view.options, so a
// renamed button must be renamed here too. With no button chosen the result is empty: the read and
// the Excel heading then fall back to Cumulative, while excelFile returns an empty name.
std::optional<BranchManifestView> viewOf(const FilterValues &v)
{
    const QString option = v.text(kView);
    if (option == QLatin1String("optCumulative")) return BranchManifestView::Cumulative;
    if (option == QLatin1String("optDestn")) return BranchManifestView::Destination;
    if (option == QLatin1String("optMF")) return BranchManifestView::ManifestNo;
    return std::nullopt;
}
}  // namespace

ReportDeclaration branchManifestDeclaration()
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmBranchRpt"), QStringLiteral("Branch Manifest Details Report"),
                                    QStringLiteral("Manifest Date"), QStringLiteral("msgGrid"), OpenDate::ServerDay);
    d.windowTitle = QStringLiteral("Branch Manifest Details Report.");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    // emptyFocus and tabOrder below refer to the date by this name.
    d.filters[0].name = QStringLiteral("dtpMFDate");
    d.titleName = QStringLiteral("Label1");
    d.filters[0].escape = Escape::Exit;
    d.filters[0].labelName = QStringLiteral("Label2");
    Filter branch = makeFilter(FilterKind::List, kBranch, QStringLiteral("Branch"));
    branch.labelName = QStringLiteral("Label3");
    // A branch installation lists only the login's own branch.
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) {
        // The session is looked up at each fill, so the list follows the login of that moment and
        // not the one at declaration time.
        const Session &s = session();
        return listValues(cn, branchManifestBranchesQuery(v.from, s.gblnHeadOffice ? QString() : s.gstrUserBranchCode));
    };
    branch.emptyText = QStringLiteral("There is No Branch Details");
    branch.emptyFocus = QStringLiteral("dtpMFDate");
    // Outside branch mode the branch may stay blank; the query then gets an empty code and the
    // Excel subtitle leaves its branch part out.
    branch.required = {When::BranchMode, When::BranchMode};
    branch.requiredText = QStringLiteral("Select Branch Code");
    branch.escape = Escape::Exit;
    Filter view = makeFilter(FilterKind::Options, kView, QString());
    view.options = {{QStringLiteral("&Cumulative"), QStringLiteral("optCumulative")},
                    {QStringLiteral("&Destination wise"), QStringLiteral("optDestn")},
                    {QStringLiteral("&Manifest No Wise"), QStringLiteral("optMF")}};
    // No view is preselected, which is why viewOf has to allow for none.
    view.checked = -1;
    view.required = {When::Never, When::Always};  // no view chosen: Show does nothing
    view.escape = Escape::Exit;
    d.filters << branch << view;
    // The view options come before the buttons, the grid last.
    d.tabOrder = {QStringLiteral("dtpMFDate"), kBranch, kView, QStringLiteral("cmdShow"), QStringLiteral("cmdExcel"),
                  QStringLiteral("cmdExit"), QStringLiteral("msgGrid")};
    // Stands until the first read; each read then brings the definition of its own view.
    d.definition = branchManifestDefinition(BranchManifestView::Cumulative);
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const BranchManifestView view = viewOf(v).value_or(BranchManifestView::Cumulative);
        ReportResult r;
        r.definition = branchManifestDefinition(view);
        // Definition and query must be given the same view, since the rows are read to fit that
        // definition's columns.
        r.grid = run(cn, *r.definition, branchManifestQuery(view, v.from, v.text(kBranch)));
        r.empty = r.grid.rows.isEmpty();
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records"), QString(), QStringLiteral("cmdExit")};
    // Each view sets its grid up before it reads: nothing found leaves its headings and one empty row.
    d.flow.emptyRead = EmptyRead::Clears;
    // For the destination view on 5 March 2024 the name is Manifest_Destn_Rpt_05-Mar-24.
    d.excelFile = [](const FilterValues &v) {
        const auto view = viewOf(v);
        if (!view) return QString();
        const QString stem = *view == BranchManifestView::Cumulative ? QStringLiteral("Manifest_Cum_Rpt_")
                           : *view == BranchManifestView::Destination ? QStringLiteral("Manifest_Destn_Rpt_")
                                                                       : QStringLiteral("Manifest_MFNo_Rpt_");
        return stem + v.from.toString(QStringLiteral("dd-MMM-yy"));
    };
    // Returns title and subtitle. For 5 March 2024 and branch ABC the subtitle reads "Manifest
    // Date 05-Mar-2024 Branch: ABC".
    d.excelHeading = [](const FilterValues &v) {
        const auto view = viewOf(v).value_or(BranchManifestView::Cumulative);
        const QString title = view == BranchManifestView::Cumulative ? QStringLiteral("Out Manifest Cumulative Report ")
                            : view == BranchManifestView::Destination ? QStringLiteral("Outgoing Manifest Destination wise Report ")
                                                                       : QStringLiteral("Outgoing Manifest Maniferst No wise Report ");
        QString subtitle = QStringLiteral("Manifest Date ") + v.from.toString(QStringLiteral("dd-MMM-yyyy"));
        if (!v.text(kBranch).isEmpty()) subtitle += QStringLiteral(" Branch: ") + v.text(kBranch);
        return std::pair{title, subtitle};
    };
    d.excelEmpty = true;
    return d;
}

// The base constructor has to finish first, as it creates the controls looked up here. The radio
// buttons are found by the object names in view.options; a name that does not match leaves its
// pointer null.
BranchManifestWindow::BranchManifestWindow(QWidget *parent) : ReportScreen(parent, branchManifestDeclaration())
{
    dtpMFDate = dtpFromDate;
    cboBranchCode = list(kBranch);
    optCumulative = findChild<QRadioButton *>(QStringLiteral("optCumulative"));
    optDestn = findChild<QRadioButton *>(QStringLiteral("optDestn"));
    optMF = findChild<QRadioButton *>(QStringLiteral("optMF"));
    cmdShow = cmdPreview;
}

}  // namespace reports
