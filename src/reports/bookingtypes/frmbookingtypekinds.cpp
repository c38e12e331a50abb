/*
 * Declares the screens of the special booking-type statements, each as the common frame with its
 * own kind, lists, titles and tab order. The frame is built first and its fields are then
 * overwritten, so a later assignment wins over the frame's default. Statements with a fixed layout
 * keep the frame's read and print. The full listings replace the read with one that goes through
 * namedResult, which carries its own columns and no print document.
 */
#include "reports/bookingtypes/frmbookingtypekinds.h"

#include "common/gridexport.h"
#include "reports/bookingtypes/core/bookingtypekinds.h"
#include "reports/bookingtypes/frmbookingtype.h"
#include "reports/engine/reportgridmodel.h"

namespace reports {

namespace {
const QString kBranch = QStringLiteral("cboBranch");
const QString kNoBranch = QStringLiteral("There is No Branch Details");
const QString kNoMode = QStringLiteral("There is No Booking Mode Details");
const QString kDetail = QStringLiteral("optDetail");

// No option checked counts as not cumulative, the same as Detailed, so callers that must tell the
// two apart compare the option's text themselves.
bool cumulative(const FilterValues &v) { return v.text(QStringLiteral("fraOption")) == QLatin1String("optCumulative"); }

QString longDays(const FilterValues &v)
{
    // Used in headings, with the year: "01-Mar-2024  - 05-Mar-2024", two spaces before the dash.
    return v.from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral("  - ") + v.to.toString(QStringLiteral("dd-MMM-yyyy"));
}

// The declaration is taken by value and handed back, so a frame can be built and named in one
// expression. The texts are read as Latin-1, so they must stay within it.
ReportDeclaration named(ReportDeclaration d, const char *object, const char *window, const char *title)
{
    d.objectName = QLatin1String(object);
    d.windowTitle = QLatin1String(window);
    d.title = QLatin1String(title);
    return d;
}

// The branch list and the booking-mode list of the fixed-type statements.
QList<Filter> branchAndMode(const BookingTypeKind &k)
{
    // The branch comes first because the mode list is read under the branch already chosen.
    return {bookingTypeList(k, kBranch, QStringLiteral("Branch"), BookingTypeList::Branch, kNoBranch),
            bookingTypeList(k, QStringLiteral("cboBookingMode"), QStringLiteral("Booking Mode"), BookingTypeList::Mode, kNoMode)};
}

// A read of the full listing: nothing found is not told and leaves the grid.
ReportResult namedResult(const NamedGrid &g)
{
    ReportResult r;
    r.grid = g.data;
    // The columns are known only from the read, so its definition must travel with the rows.
    r.definition = g.definition;
    r.empty = g.data.rowCount() == 0;
    r.emptyUntold = true;
    r.keepFocus = true;
    return r;
}

// The date labels the screens that name them carry.
void nameDateLabels(ReportDeclaration &d)
{
    // Relies on bookingTypeFrame placing From and To first in the filters, so it is called only
    // after the frame is built.
    d.filters[0].labelName = QStringLiteral("lblReportDate");
    d.filters[1].labelName = QStringLiteral("lblToDate");
}

}  // namespace

ReportDeclaration concessionDeclaration()
{
    // The road runs booking type, branch, party; each list read from the database depends on the
    // choices before it.
    const BookingTypeKind k = concessionKind();
    Filter type = makeFilter(FilterKind::List, QStringLiteral("cboBookType"), QStringLiteral("Booking Type"));
    // The two types are fixed texts, not a query. bookingTypeFilterOf finds the choice under
    // cboBookType, since this screen has no cboBookingType.
    type.items = {QStringLiteral("Bulk Party"), QStringLiteral("Concession")};
    type.keys = TypedKeys::ToExit;  // a letter typed (or Esc) leaves for Exit
    type.labelName = QStringLiteral("Label3");
    type.required = {When::Always, When::Never};
    type.requiredText = QStringLiteral("Select Book Type");
    // When the branch or party list comes back empty, the focus goes to the To date, where the
    // range can be changed.
    const QString to = QStringLiteral("dtpToDate");
    Filter branch = bookingTypeList(k, kBranch, QStringLiteral("Branch Code"), BookingTypeList::Branch, kNoBranch, to);
    branch.labelName = QStringLiteral("Label1");
    Filter party = bookingTypeList(k, QStringLiteral("cboParty"), QStringLiteral("Party Code"), BookingTypeList::Party, kNoBranch, to);
    party.labelName = QStringLiteral("Label2");
    ReportDeclaration d = named(bookingTypeFrame(k, {type, branch, party}), "frmConcessionReport", "Concession Booking Statement",
                                "Concession/Bulk Booking Report");
    nameDateLabels(d);
    // Replaces the Today that the frame sets; it has to come after the frame is built.
    d.openDate = OpenDate::None;
    // The buttons and the grid before the options, the party, Excel and the booking type.
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboBranch"), QStringLiteral("cmdPreview"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"), QStringLiteral("msgReportPreview"), QStringLiteral("fraOption"), QStringLiteral("cboParty"), QStringLiteral("cmdExcel"), QStringLiteral("cboBookType")};
    // The per-party statement covers every branch.
    d.readRefusal = [](const FilterValues &v) {
        // A text refuses the read and an empty one lets it go on. Cumulative with a branch chosen
        // is refused; Detailed with the same branch is read.
        return cumulative(v) && !v.text(kBranch).isEmpty() ? QStringLiteral("Branch Code Should be Empty") : QString();
    };
    d.refusalRefill = kBranch;
    d.excelFile = [](const FilterValues &v) {
        const QString option = v.text(QStringLiteral("fraOption"));
        if (option.isEmpty()) return QString();
        // The chosen type leads the name: Concession, detailed, 1 to 5 March gives
        // "Concession_Booking_Det_Rpt_01-Mar_05-Mar".
        return v.text(QStringLiteral("cboBookType")) + (option == kDetail ? QStringLiteral("_Booking_Det_Rpt_") : QStringLiteral("_Booking_Cum_Rpt_"))
               + bookingTypeDays(v, QStringLiteral("_"));
    };
    d.excelHeading = [](const FilterValues &v) {
        QString second = QStringLiteral("Booking From Date ") + v.from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" - ")
                         + v.to.toString(QStringLiteral("dd-MMM-yyyy"));
        // Branch and party join the second heading line only when chosen, so a line without them
        // stands for all. The party shows the name part of its entry, while the query uses the
        // code part.
        if (!v.text(kBranch).isEmpty()) second += QStringLiteral(" Branch -") + v.text(kBranch);
        if (!v.text(QStringLiteral("cboParty")).isEmpty()) second += QStringLiteral(" Party Code -") + partyNameOf(v.text(QStringLiteral("cboParty")));
        return std::pair{v.text(QStringLiteral("cboBookType"))
                             + (cumulative(v) ? QStringLiteral("- Overall Booking Cumulative Report ") : QStringLiteral("- Booking details Report ")),
                         second};
    };
    return d;
}

ReportDeclaration orvaneDeclaration()
{
    // The booking type is fixed by the kind, so the screen offers only branch and mode.
    const BookingTypeKind k = orvaneKind();
    ReportDeclaration d = named(bookingTypeFrame(k, branchAndMode(k)), "frmOrvPremiumReport", "Orvane Booking Statement",
                                "Orvane  Booking Report");
    // Index 0 is the From date, the first filter of the frame.
    d.filters[0].dates.stayWhenMoved = true;
    // The buttons and the grid before the options and the booking mode.
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboBranch"), QStringLiteral("cmdPreview"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"), QStringLiteral("msgReportPreview"), QStringLiteral("fraOption"), QStringLiteral("cboBookingMode")};
    return d;
}

ReportDeclaration orvaneStaffDeclaration()
{
    // The frame is built without options, so each read is cumulative and takes the kind's layout
    // for that case, a line for each branch and pickup staff.
    const BookingTypeKind k = orvaneStaffKind();
    const QString to = QStringLiteral("dtpToDate");
    Filter branch = bookingTypeList(k, kBranch, QStringLiteral("Branch Code"), BookingTypeList::Branch, kNoBranch);
    branch.labelName = QStringLiteral("Label1");
    // The staff list follows the branch and offers only staff with bookings under it; an empty
    // list sends the focus back to the To date.
    Filter staff = bookingTypeList(k, QStringLiteral("cboStaff"), QStringLiteral("Pickup Staff"), BookingTypeList::Staff, kNoBranch, to);
    staff.labelName = QStringLiteral("Label2");
    ReportDeclaration d = named(bookingTypeFrame(k, {branch, staff}, false), "frmOrvPremiumStaffReport", "Orvane Booking Statement",
                                "Orvane Booking Staff Wise Report");
    nameDateLabels(d);
    // The buttons and the grid before the staff list.
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboBranch"), QStringLiteral("cmdPreview"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"), QStringLiteral("msgReportPreview"), QStringLiteral("cboStaff")};
    return d;
}

ReportDeclaration orvaneDetailsDeclaration()
{
    BookingTypeKind k = orvaneKind();
    // The mode is a fixed condition because readBookingDetails clears the filter's own mode. It
    // must be added before the frame, the branch list and the read callbacks below take their
    // copies of the kind.
    k.fixed << Condition{QStringLiteral("BookingMode = ?"), QStringLiteral("Computer"), true};
    ReportDeclaration d = named(bookingTypeFrame(k, {bookingTypeList(k, kBranch, QStringLiteral("Branch Code"), BookingTypeList::Branch, kNoBranch)}, false),
                                "frmOrvpremiumBookingDet", "Orvane Booking Details Report", "Orvane  Booking Details Report");
    // A grid without columns stands in until a read brings its own definition.
    d.definition = laidOutGrid(QStringLiteral("Named grid"), {});
    // Replaces the frame's read, and with it the frame's print document.
    d.read = [k](QSqlDatabase cn, const FilterValues &v) { return namedResult(readBookingDetails(cn, bookingTypeFilterOf(v), k)); };
    // The new read passes on no progress, so the frame's setting is switched off, as are its empty
    // messages and its paper form.
    d.progress = false;
    d.emptyPreview = {};
    d.paperForm.clear();
    // A second preview over the same dates. The branch on the screen has no effect on it, as
    // readRegionalOffice clears it.
    View ro;
    ro.caption = QStringLiteral("&RO Preview");
    ro.name = QStringLiteral("cmdROPrev");
    // Copies the empty grid set above, so it must come after that assignment.
    ro.definition = d.definition;
    ro.read = [k](QSqlDatabase cn, const FilterValues &v) { return namedResult(readRegionalOffice(cn, bookingTypeFilterOf(v), k)); };
    d.views = {ro};
    d.flow.escapeIgnoredOn = {QStringLiteral("cmdROPrev"), QStringLiteral("cmdROExcel")};
    // An empty separator runs the days together: "ORV_Premium_BookingDetails_Rpt01-Mar05-Mar".
    d.excelFile = [](const FilterValues &v) { return QStringLiteral("ORV_Premium_BookingDetails_Rpt") + bookingTypeDays(v, {}); };
    d.excelHeading = [](const FilterValues &v) {
        return std::pair{QStringLiteral("ORV Premium Booking Details report as on ") + longDays(v), QString()};
    };
    d.excelEmpty = true;
    // The regional office's buttons after the grid.
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboBranch"), QStringLiteral("cmdPreview"), QStringLiteral("cmdExcel"), QStringLiteral("cmdExit"), QStringLiteral("msgReportPreview"), QStringLiteral("cmdROPrev"), QStringLiteral("cmdROExcel")};
    // The regional office takes its file plain: the grid from A1, no heading rows.
    d.commands = {{QStringLiteral("R&O Excel"), QStringLiteral("cmdROExcel"), [](ReportScreen &s) {
                       // Takes the screen's grid as it stands and runs no read of its own, so the
                       // file holds what the last preview left there.
                       s.showExported(common::ExportGridToExcelPlain(
                           QStringLiteral("RO_ORV_Premium_BookingDetails_Rpt") + bookingTypeDays(s.values(), {}), s.grid()));
                   }}};
    return d;
}

ReportDeclaration mangoDeclaration()
{
    // The kind narrows the bookings by itself, so the branch is the only list. The frame's
    // options, read and print stay as they are.
    const BookingTypeKind k = mangoKind();
    Filter branch = bookingTypeList(k, kBranch, QStringLiteral("Branch Code"), BookingTypeList::Branch, kNoBranch);
    branch.labelName = QStringLiteral("Label1");
    ReportDeclaration d = named(bookingTypeFrame(k, {branch}), "frmMangoReport", "Mango Booking Report", "Mango  Booking Report");
    nameDateLabels(d);
    d.openDate = OpenDate::None;
    // Cumulative first, then the buttons, the branch, the grid and the dates.
    d.tabOrder = {QStringLiteral("optCumulative"), QStringLiteral("optDetail"), QStringLiteral("cmdPreview"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"), QStringLiteral("cboBranch"), QStringLiteral("msgReportPreview"), QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate")};
    return d;
}

ReportDeclaration internationalDeclaration()
{
    const BookingTypeKind k = internationalKind();
    ReportDeclaration d = named(bookingTypeFrame(k, branchAndMode(k)), "frmInternationalReport", "International Booking Report",
                                "International  Booking Report");
    // The frame's read is copied before d.read is replaced. The new callback holds this copy for
    // the cumulative statement; going through d.read instead would lead back to itself.
    const ReportRead frame = d.read;
    d.read = [k, frame](QSqlDatabase cn, const FilterValues &v) {
        // The cumulative statement keeps the chosen booking mode, its totals and its print.
        if (cumulative(v)) return frame(cn, v);
        // The detailed view lists the bookings of every mode, as readBookingDetails clears the
        // choice, and shows the second number as INTL_ConsignNo.
        return namedResult(readBookingDetails(cn, bookingTypeFilterOf(v), k, QStringLiteral("INTL_ConsignNo")));
    };
    d.printRefusal = [](QSqlDatabase, const FilterValues &v) {
        // The detailed listing has no print document, so Print is refused with a text; for
        // Cumulative the empty text lets it go on.
        return v.text(QStringLiteral("fraOption")) == kDetail ? QStringLiteral("Print Function Not avilable") : QString();
    };
    d.printRefusalFocus = QStringLiteral("cmdExit");
    // Cumulative first, then the buttons, the branch, the grid, the dates, the booking mode
    // and Excel.
    d.tabOrder = {QStringLiteral("optCumulative"), QStringLiteral("optDetail"), QStringLiteral("cmdPreview"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"), QStringLiteral("cboBranch"), QStringLiteral("msgReportPreview"), QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboBookingMode"), QStringLiteral("cmdExcel")};
    // One name serves both views: 1 to 5 March gives
    // "International_BookingDetails_Rpt01-Mar05-Mar" for either option.
    d.excelFile = [](const FilterValues &v) { return QStringLiteral("International_BookingDetails_Rpt") + bookingTypeDays(v, {}); };
    d.excelHeading = [](const FilterValues &v) {
        return std::pair{QStringLiteral("International Booking Details report as on ") + longDays(v), QString()};
    };
    d.excelEmpty = true;
    return d;
}

}  // namespace reports
