/*
 * Declares three screens on bookings and their pincodes' sorting codes. Two come from one
 * declaration switched by a flag; the third chooses its list and its column layout anew at each
 * View. They share the booking filters, whose lists depend on one another: the branches are read
 * for the chosen days, the regions for those days and the chosen branch. A View gathers the filter
 * values with scopeOf, runs the matching reader and returns a grid. Options are known by their
 * object names, so the names in the filters, the reads and the Enter handling must agree.
 */
#include "reports/mismatches/frmsortingcode.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace reports {

namespace {
// Month names come from the C locale, so file names and headings stay English on any system.
QString day(const QDate &d, const char *format) { return QLocale::c().toString(d, QString::fromLatin1(format)); }

// The booking days, branch and region lists of both screens.
QList<Filter> bookingFilters()
{
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFDate"), QStringLiteral("Booking F Date"));
    from.escape = Escape::Exit;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpTDate"), QStringLiteral("Booking To Date"));
    to.dates.orderText = QStringLiteral("Select correct To Date");
    to.escape = Escape::Exit;
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBCode"), QStringLiteral("Branch Code"));
    // The query is bounded by both booking days, so the list is filled on Enter in the To date,
    // when both are settled.
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, sortingBranchQuery(v.from, v.to)); };
    branch.clearFirst = true;
    branch.filledOnEnterOf = QStringLiteral("dtpTDate");
    branch.emptyText = QStringLiteral("There is No Branch");
    branch.emptyFocus = QStringLiteral("dtpTDate");
    branch.escape = Escape::Exit;
    Filter region = makeFilter(FilterKind::List, QStringLiteral("cboRegion"), QStringLiteral("Region"));
    // Takes the branch as well as the days, so it must be filled after a branch was chosen.
    region.fill = [](QSqlDatabase cn, const FilterValues &v) {
        return listValues(cn, sortingRegionQuery(v.from, v.to, v.text(QStringLiteral("cboBCode"))));
    };
    region.clearFirst = true;
    region.emptyText = QStringLiteral("There is No  Region Details");
    region.escape = Escape::Exit;
    // The order counts: pincodeReportDeclaration takes these filters by index, 0 and 1 for the
    // days, 2 for the branch and 3 for the region.
    return {from, to, branch, region};
}

Filter modeOptions(bool allFirst)
{
    Filter mode = makeFilter(FilterKind::Options, QStringLiteral("fraMode"), QString());
    const std::pair<QString, QString> all{QStringLiteral("&All"), QStringLiteral("optAll")},
        comp{QStringLiteral("&Computer"), QStringLiteral("optComp")}, manual{QStringLiteral("&Manual"), QStringLiteral("OptManual")};
    mode.options = allFirst ? QList{all, comp, manual} : QList{manual, comp, all};
    // No option of the list has this index, so none starts out chosen; modeOf then gives the same
    // empty text as for All.
    mode.checked = -1;
    // Must follow the order of the list above: Manual stands at index 2 when All comes first, and
    // at index 0 otherwise.
    mode.reachAt = allFirst ? 2 : 0;  // Enter on the region goes to "&Manual" wherever it stands
    // ... even when another option is chosen, which stays chosen (the focus moves, nothing else).
    mode.reach = Filter::Reach::FocusOnly;
    mode.escape = Escape::Exit;
    return mode;
}

QString modeOf(const FilterValues &v)
{
    // The text of an options filter is the chosen option's object name, case included ("OptManual"
    // but "optComp"). All and no choice both give an empty mode.
    const QString m = v.text(QStringLiteral("fraMode"));
    return m == QLatin1String("OptManual") ? QStringLiteral("Manual") : m == QLatin1String("optComp") ? QStringLiteral("Computer") : QString();
}

SortingScope scopeOf(const FilterValues &v)
{
    // Filled by position, so the values must keep the order of the members of SortingScope.
    return {v.from, v.to, v.text(QStringLiteral("cboBCode")), v.text(QStringLiteral("cboRegion")), modeOf(v)};
}

QString fromTo(const FilterValues &v)
{
    return QStringLiteral("Booking From Date ") + day(v.from, "dd-MMM-yyyy") + QStringLiteral(" - ") + day(v.to, "dd-MMM-yyyy");
}
}  // namespace

ReportDeclaration sortingCodeDeclaration(bool mismatch)
{
    ReportDeclaration d;
    d.objectName = mismatch ? QStringLiteral("frmSortingMismatch") : QStringLiteral("frmSortingCodeWiseBookRpt");
    d.windowTitle = mismatch ? QStringLiteral("Booking Vs Manifest Mismatch - Sorting Code wise")
                             : QStringLiteral("Sorting Code wise - Booking Details report.");
    d.title = mismatch ? QStringLiteral("Sorting Code wise mismatch Report") : QStringLiteral("Sorting Code wise Booking Details Report");
    d.titleName = QStringLiteral("Label2");
    d.gridName = mismatch ? QStringLiteral("msgGrid") : QStringLiteral("msgManifestMismatch");
    d.previewCaption = QStringLiteral("&View");
    d.previewName = QStringLiteral("cmdView");
    d.openDate = OpenDate::Today;
    d.pickersTakeServerDate = false;
    d.filters = bookingFilters();
    d.filters << modeOptions(true);
    d.progressName = QStringLiteral("prgBar");
    d.flow.preview.start = PreviewStart::Clears;  // every View starts from the headings and one empty row
    d.definition = sortingDefinition();
    d.read = [mismatch](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        // The flag chooses between the two lists; the scope, the columns and the handling of the
        // result are the same for both.
        r.grid = readSorting(cn, scopeOf(v), mismatch);
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Mismatch Details in %1"), QStringLiteral("Mismatch Report"), QStringLiteral("dtpFDate")};
    d.excelFile = [mismatch](const FilterValues &v) {
        // For 1 to 5 March the mismatch list is named Sorting_Mismatch_Rpt_01-Mar_05-Mar.
        return (mismatch ? QStringLiteral("Sorting_Mismatch_Rpt_") : QStringLiteral("Sorting_Code_Wise_Booking_Rpt_"))
               + day(v.from, "dd-MMM") + QLatin1Char('_') + day(v.to, "dd-MMM");
    };
    d.excelHeading = [mismatch](const FilterValues &v) {
        return std::pair{mismatch ? QStringLiteral("Invoice Vs Manifest Mismatch Report (Sorting Code Wise)")
                                  : QStringLiteral("Sorting Code wise Booking Report "),
                         fromTo(v)};
    };
    d.excelEmpty = true;
    return d;
}

ReportDeclaration pincodeReportDeclaration()
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmPincodeReport");
    d.windowTitle = QStringLiteral("Pincode Missing Entry Report");
    d.title = QStringLiteral("Pincode - Sorting Code Missing Report");
    d.gridName = QStringLiteral("msgManifestMismatch");
    d.previewCaption = QStringLiteral("&View");
    d.previewName = QStringLiteral("cmdView");
    d.openDate = OpenDate::Today;
    d.pickersTakeServerDate = false;
    // Taken apart below, so that the manifest dates can stand between the booking days and the
    // branch and region lists.
    const QList<Filter> booking = bookingFilters();
    Filter mfFrom = makeFilter(FilterKind::Date, QStringLiteral("dtpMfFdate"), QStringLiteral("MF From Date"));
    Filter mfTo = makeFilter(FilterKind::Date, QStringLiteral("dtpMFTdate"), QStringLiteral("MF To Date"));
    mfFrom.escape = mfTo.escape = Escape::Exit;
    Filter option = makeFilter(FilterKind::Options, QStringLiteral("fraOption"), QString());
    // "&Missing" would share Alt+M with the booking-mode option "&Manual": Alt+I.
    option.options = {{QStringLiteral("E&ntry"), QStringLiteral("optEntry")}, {QStringLiteral("M&issing"), QStringLiteral("optMissing")}};
    option.checked = -1;
    option.reach = Filter::Reach::FocusOnly;  // Enter on the region goes to Entry; a chosen Missing stays chosen
    option.escape = Escape::Exit;
    Filter choice = makeFilter(FilterKind::List, QStringLiteral("cboSelect"), QStringLiteral("Report option"));
    choice.required = {When::Always, When::Never};
    choice.requiredText = QStringLiteral("Select Report Option");
    choice.escape = Escape::Exit;
    d.filters << booking[0] << booking[1] << mfFrom << mfTo << booking[2] << booking[3] << option << modeOptions(false) << choice;
    d.progressName = QStringLiteral("prgBar");
    // The layout before the first View; each read of a list puts its own definition into the
    // result.
    d.definition = pincodeDefinition(PincodeList::Entry);
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        const QString option = v.text(QStringLiteral("fraOption"));
        // The place of the chosen text in kPincodeChoices, or -1 when it is not among them, as
        // when nothing is chosen. Both branches below decide by this number.
        const int chosen = int(kPincodeChoices.indexOf(v.text(QStringLiteral("cboSelect"))));
        const PincodeScope scope{scopeOf(v), v.date(QStringLiteral("dtpMfFdate")), v.date(QStringLiteral("dtpMFTdate"))};
        if (option == QLatin1String("optEntry")) {
            // The first choice has a layout of its own; the other three share the Equal layout.
            // Choice 2, for example, reads the Mismatch list into the Equal columns.
            r.definition = pincodeDefinition(chosen > 0 ? PincodeList::Equal : PincodeList::Entry);
            // Has to return before the array below is indexed, as -1 is outside it.
            if (chosen < 0) {  // no list chosen: the empty entry layout, untold
                r.definition = pincodeDefinition(PincodeList::Entry);
                // One row of null values, as wide as the layout. With the empty flag off, the
                // screen shows this row and does not report that nothing was found.
                r.grid.rows = {QVariantList(r.definition->columns.size())};
                r.empty = false;
                r.keepFocus = true;
                return r;
            }
            // Indexed by the place in kPincodeChoices, so both must keep the same order, and a
            // choice added there needs its list here.
            static const PincodeList lists[] = {PincodeList::Entry, PincodeList::Equal, PincodeList::Mismatch, PincodeList::NonManifest};
            r.grid = readPincodeList(cn, lists[chosen], scope);
        } else if (option == QLatin1String("optMissing")) {
            r.definition = pincodeDefinition(PincodeList::Missing);
            // The Missing list goes with the first choice alone; any other choice, and none at all
            // (-1), ends here without a query.
            if (chosen != 0) {  // the missing layout, empty, and the Entry option asked for
                r.grid.rows = {QVariantList(r.definition->columns.size())};
                r.empty = false;
                r.keepFocus = true;
                r.notice = {QStringLiteral("Select Entry Option"), {}, QStringLiteral("optEntry")};
                return r;
            }
            r.grid = readPincodeList(cn, PincodeList::Missing, scope);
        } else {
            // Returns before the common test of the row count, with neither a layout nor rows set.
            r.emptyUntold = true;  // neither list chosen: nothing happens
            return r;
        }
        // Reached only when a list was really read; the placeholder layouts have returned above.
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records"), {}, QStringLiteral("cmdExit")};
    d.flow.emptyRead = EmptyRead::Clears;  // nothing found leaves the list's layout, its headings and one empty row
    d.excelFile = [](const FilterValues &v) {
        const QString option = v.text(QStringLiteral("fraOption"));
        // With neither option chosen there is no list to name, just as the read gives none.
        if (option.isEmpty()) return QString();
        return (option == QLatin1String("optEntry") ? QStringLiteral("Pincode_Entry_Rpt_") : QStringLiteral("Pincode_Entry_Missing_Rpt_"))
               + day(v.from, "dd-MMM") + QLatin1Char('_') + day(v.to, "dd-MMM");
    };
    d.excelHeading = [](const FilterValues &v) {
        return std::pair{v.text(QStringLiteral("fraOption")) == QLatin1String("optEntry") ? QStringLiteral("Pincode-Soring Code Entry Report ")
                                                                                          : QStringLiteral("Pincode-Soring Code Missing entry Report "),
                         fromTo(v)};
    };
    d.excelEmpty = true;
    return d;
}

SortingCodeWindow::SortingCodeWindow(bool mismatch, QWidget *parent) : ReportScreen(parent, sortingCodeDeclaration(mismatch))
{
    // The screen's own name for the base class's preview button: one button, two pointers.
    cmdView = cmdPreview;
}

PincodeReportWindow::PincodeReportWindow(QWidget *parent) : ReportScreen(parent, pincodeReportDeclaration())
{
    cmdView = cmdPreview;
    list(QStringLiteral("cboSelect"))->addItems(kPincodeChoices);
    // QComboBox makes the first item current when an empty box is filled, so this must come after
    // addItems. Otherwise the first choice would count as chosen before the user picked one.
    list(QStringLiteral("cboSelect"))->setCurrentIndex(-1);
    // Each View shows the progress bar; nothing hides it again.
    connect(cmdPreview, &QPushButton::clicked, this, [this] {
        // The bar is looked up by the name given in the declaration and may be absent.
        if (auto *bar = findChild<QWidget *>(QStringLiteral("prgBar"))) bar->show();
    });
}

bool PincodeReportWindow::onEnter(QWidget *control)
{
    // Enter in the booking From date copies it into the manifest From date.
    if (control == dtpFromDate)
        qobject_cast<QDateEdit *>(filterControl(QStringLiteral("dtpMfFdate")))->setDate(dtpFromDate->date());
    // Enter on Computer or Manual goes to View (choosing as the row's Enter does); on All to
    // the report choice.
    if (auto *option = qobject_cast<QRadioButton *>(control);
        option && (option->objectName() == QLatin1String("optComp") || option->objectName() == QLatin1String("OptManual"))) {
        // All is not caught here and goes on to the base screen, as does Enter in the booking From
        // date after its copy above.
        chooseOnEnter(option);
        cmdView->setFocus();
        return true;
    }
    return ReportScreen::onEnter(control);
}

}  // namespace reports
