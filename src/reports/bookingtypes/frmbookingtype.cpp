/*
 * Builds the common frame of the booking-type screens and, on top of it, the general statement
 * with its window. The frame joins the date filters, a kind's lists and the optional
 * Detailed/Cumulative choice, then installs a read that turns the screen's values into a
 * BookingTypeFilter. That read returns rows, grid definition and a print callback together, so
 * preview and print share one set of rows. Other screens start from the same frame and override
 * the parts that differ, so what it sets are defaults.
 */
#include "reports/bookingtypes/frmbookingtype.h"

#include "session/session.h"

#include <QComboBox>
#include <QRadioButton>

namespace reports {

namespace {
const QString kDetail = QStringLiteral("optDetail");
}  // namespace

BookingTypeFilter bookingTypeFilterOf(const FilterValues &v)
{
    // The values are matched by position to the fields of BookingTypeFilter: from, to, branch,
    // type, mode, detailed. Reordering that struct would silently swap the text fields. With no
    // option checked, detailed is false.
    BookingTypeFilter f{v.from, v.to, v.text(QStringLiteral("cboBranch")), v.text(QStringLiteral("cboBookingType")),
                        v.text(QStringLiteral("cboBookingMode")), v.text(QStringLiteral("fraOption")) == kDetail};
    // The booking type may come from a list of either name; cboBookingType wins when both hold a
    // text.
    if (f.type.isEmpty()) f.type = v.text(QStringLiteral("cboBookType"));
    f.partyEntry = v.text(QStringLiteral("cboParty"));
    // The query needs the bare code, while the whole entry is kept for the print's heading.
    f.party = partyCodeOf(f.partyEntry);
    f.staff = v.text(QStringLiteral("cboStaff"));
    return f;
}

QString bookingTypeDays(const FilterValues &v, const QString &separator)
{
    // With "_" as separator, 1 to 5 March gives "01-Mar_05-Mar"; the year is left out.
    return v.from.toString(QStringLiteral("dd-MMM")) + separator + v.to.toString(QStringLiteral("dd-MMM"));
}

Filter bookingTypeList(const BookingTypeKind &kind, const QString &name, const QString &caption, BookingTypeList which,
                       const QString &emptyText, const QString &emptyFocus)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    // Kind and list are captured by value because the fill runs long after this call returns. It
    // reads the screen anew at each run, so the list follows the choices made before it.
    f.fill = [kind, which](QSqlDatabase cn, const FilterValues &v) {
        const ReportQuery q = bookingTypeListQuery(which, bookingTypeFilterOf(v), kind);
        return which == BookingTypeList::Party ? partyEntries(cn, q) : listValues(cn, q);
    };
    f.emptyText = emptyText;
    f.emptyFocus = emptyFocus;
    return f;
}

ReportDeclaration bookingTypeFrame(const BookingTypeKind &kind, const QList<Filter> &lists, bool options)
{
    ReportDeclaration d;
    d.openDate = OpenDate::Today;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From BK Date"));
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    // The dates stay first: other declarations reach them as filters[0] and filters[1].
    d.filters = QList<Filter>{from, makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To BK Date"))} + lists;
    if (options) {
        Filter mode = makeFilter(FilterKind::Options, QStringLiteral("fraOption"), QString());
        mode.options = {{QStringLiteral("&Detailed"), kDetail}, {QStringLiteral("&Cumulative"), QStringLiteral("optCumulative")}};
        mode.checked = -1;
        mode.checkOnFocus = true;  // an option that takes the focus is the chosen one
        mode.required = {When::Never, When::Always};  // neither option: Preview and Print do nothing
        d.filters << mode;
    }
    // The default filter has detailed set, so this is only the grid before the first read; each
    // read brings its own definition.
    d.definition = bookingTypeDefinition(BookingTypeFilter{}, kind);
    d.progress = true;
    d.read = [kind, options](QSqlDatabase cn, const FilterValues &v) {
        BookingTypeFilter f = bookingTypeFilterOf(v);
        // Without the option group there is nothing to choose, so the kind's cumulative layout is
        // used.
        if (!options) f.detailed = false;
        // Amounts only for the head office's work branch, where the kind says so.
        f.hideAmounts = kind.amountsAtHeadOfficeOnly && session().gstrWorkBranchCode != QLatin1String("HO");
        ReportResult r;
        r.grid = readBookingType(cn, f, kind, v.progress);
        r.empty = r.grid.rowCount() == 0;
        r.definition = bookingTypeDefinition(f, kind);
        // Filter, kind and rows are copied into the callback, so a print shows what was read even
        // if the screen's choices change afterwards. The braces below follow the field order of
        // BookingTypePrint.
        r.document = [f, kind, rows = r.grid](const PrintContext &c) {
            return bookingTypeDocument({c.style, c.company, c.workBranchName, c.city, c.printedAt, f, rows, kind});
        };
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    // A failure is told under the firm's name: the error's number and at once its description.
    d.flow.failure.underCompany = true;
    d.flow.failure.numberedBy = QString();
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

ReportDeclaration bookingTypeDeclaration()
{
    // The same kind goes to the frame and to each list, so the lists offer values under the same
    // fixed conditions as the statement.
    const BookingTypeKind kind = generalKind();
    ReportDeclaration d = bookingTypeFrame(
        kind, {bookingTypeList(kind, QStringLiteral("cboBranch"), QStringLiteral("Branch"), BookingTypeList::Branch,
                               QStringLiteral("There is No Branch Details")),
               bookingTypeList(kind, QStringLiteral("cboBookingType"), QStringLiteral("Booking Type"), BookingTypeList::Type,
                               QStringLiteral("There is No Booking Type Details")),
               bookingTypeList(kind, QStringLiteral("cboBookingMode"), QStringLiteral("Booking Mode"), BookingTypeList::Mode,
                               QStringLiteral("There is No Booking Mode Details"))});
    d.objectName = QStringLiteral("frmBookingTypeWiseReport");
    // The options before the buttons; the grid, Excel and the booking mode last.
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboBranch"), QStringLiteral("cboBookingType"), QStringLiteral("fraOption"), QStringLiteral("cmdPreview"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"), QStringLiteral("msgReportPreview"), QStringLiteral("cmdExcel"), QStringLiteral("cboBookingMode")};
    d.windowTitle = QStringLiteral("Booking Type wise - Booking details report.");
    d.title = QStringLiteral("Booking Type wise  Booking Report");
    d.excelFile = [](const FilterValues &v) {
        const QString option = v.text(QStringLiteral("fraOption"));
        // With no option checked there is no file name, and Excel does nothing.
        if (option.isEmpty()) return QString();
        // Detailed for 1 to 5 March gives "Booking_Type_Details_Rpt_01-Mar_05-Mar".
        return (option == kDetail ? QStringLiteral("Booking_Type_Details_Rpt_") : QStringLiteral("Booking_Type_Cumulative_Rpt_"))
               + bookingTypeDays(v, QStringLiteral("_"));
    };
    d.excelHeading = [](const FilterValues &v) {
        return std::pair{v.text(QStringLiteral("fraOption")) == kDetail ? QStringLiteral("Booking Type wise booking details Report ")
                                                                         : QStringLiteral("Booking Type wise booking cumulative Report "),
                         QStringLiteral("Booking From Date ") + v.from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" - ")
                             + v.to.toString(QStringLiteral("dd-MMM-yyyy"))};
    };
    d.excelEmpty = true;
    return d;
}

BookingTypeWindow::BookingTypeWindow(QWidget *parent, ReportDeclaration declaration) : ReportScreen(parent, std::move(declaration))
{
    // The controls exist only once the base class has built them from the declaration, so the
    // pointers are looked up here and not in the initializer list. The declaration has been moved
    // from by now and must not be read.
    cboBranch = list(QStringLiteral("cboBranch"));
    cboBookingType = list(QStringLiteral("cboBookingType"));
    cboBookingMode = list(QStringLiteral("cboBookingMode"));
    // findChild gives null when a declaration has no control of this name, as with a frame built
    // without options.
    optDetail = findChild<QRadioButton *>(kDetail);
    optCumulative = findChild<QRadioButton *>(QStringLiteral("optCumulative"));
}

}  // namespace reports
