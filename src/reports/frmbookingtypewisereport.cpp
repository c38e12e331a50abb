/*
 * Describes the booking report by type as data and leaves the running of it to ReportScreen. The
 * declaration holds the filters, the texts and the functions that fill lists, read rows, build the
 * document and name the export. Those functions get the filters' values as an argument and touch
 * no widget, with filterOf() turning the values into the query's filter. The window class just
 * hands over the declaration and then picks up the controls built from it.
 */
#include "reports/frmbookingtypewisereport.h"

#include <QComboBox>
#include <QRadioButton>

namespace reports {

namespace {
// Both the button's object name and the value that fraOption gives when it is chosen, so the
// constructor and the comparisons below must share it.
const QString kDetail = QStringLiteral("optDetail");

// Built by position, in the field order of BookingTypeFilter. The last value is true for the
// detailed option alone: cumulative and no choice both give false.
BookingTypeFilter filterOf(const FilterValues &v)
{
    return {v.from, v.to, v.text(QStringLiteral("cboBranch")), v.text(QStringLiteral("cboBookingType")),
            v.text(QStringLiteral("cboBookingMode")), v.text(QStringLiteral("fraOption")) == kDetail};
}

// A list filled by a query that sees the other filters' present values. The fill runs long after
// this function has returned, so `which` is captured by value.
Filter cascade(const QString &name, const QString &caption, BookingTypeList which, const QString &emptyText)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    f.fill = [which](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, bookingTypeListQuery(which, filterOf(v))); };
    f.emptyText = emptyText;
    return f;
}
}  // namespace

ReportDeclaration bookingTypeDeclaration()
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmBookingTypeWiseReport");
    d.windowTitle = QStringLiteral("Booking Type wise - Booking details report.");
    d.title = QStringLiteral("Booking Type wise  Booking Report");
    d.openDate = OpenDate::Today;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From BK Date"));
    from.dates.intoMonth = true;
    Filter mode = makeFilter(FilterKind::Options, QStringLiteral("fraOption"), QString());
    mode.options = {{QStringLiteral("&Detailed"), kDetail}, {QStringLiteral("&Cumulative"), QStringLiteral("optCumulative")}};
    // Neither button is chosen at the opening, so the user has to pick one before the report runs.
    mode.checked = -1;
    mode.required = {When::Never, When::Always};  // neither option: Preview and Print do nothing
    d.filters = {from, makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To BK Date")),
                 cascade(QStringLiteral("cboBranch"), QStringLiteral("Branch"), BookingTypeList::Branch,
                         QStringLiteral("There is No Branch Details")),
                 cascade(QStringLiteral("cboBookingType"), QStringLiteral("Booking Type"), BookingTypeList::Type,
                         QStringLiteral("There is No Booking Type Details")),
                 cascade(QStringLiteral("cboBookingMode"), QStringLiteral("Booking Mode"), BookingTypeList::Mode,
                         QStringLiteral("There is No Booking Mode Details")),
                 mode};
    // The detailed columns stand until a read brings its own: r.definition below follows the
    // option chosen for that read.
    d.definition = bookingTypeDefinition(true);
    d.progress = true;
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const BookingTypeFilter f = filterOf(v);
        ReportResult r;
        r.grid = readBookingType(cn, f, v.progress);
        r.empty = r.grid.rows.isEmpty();
        r.definition = bookingTypeDefinition(f.detailed);
        // Holds copies of the filter and the rows, as it may run after the read has returned. The
        // document therefore shows what was read, even if the filters have changed since; only the
        // style, names and print time come from the context.
        r.document = [f, rows = r.grid](const PrintContext &c) {
            return bookingTypeDocument({c.style, c.company, c.workBranchName, c.city, c.printedAt, f, rows});
        };
        return r;
    };
    // %1 stands for a value put in when the message is shown.
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    d.paperForm = QStringLiteral("ZVN3");
    d.excelFile = [](const FilterValues &v) {
        const QString option = v.text(QStringLiteral("fraOption"));
        // Without an option there is no name to give. Otherwise the detailed report for 1 to 15
        // March is named Booking_Type_Details_Rpt_01-Mar_15-Mar.
        if (option.isEmpty()) return QString();
        return (option == kDetail ? QStringLiteral("Booking_Type_Details_Rpt_") : QStringLiteral("Booking_Type_Cumulative_Rpt_"))
               + v.from.toString(QStringLiteral("dd-MMM")) + QLatin1Char('_') + v.to.toString(QStringLiteral("dd-MMM"));
    };
    d.excelHeading = [](const FilterValues &v) {
        // The first text is the title, the second the date range. No option would read as
        // cumulative here, unlike in excelFile, which tests for it.
        return std::pair{v.text(QStringLiteral("fraOption")) == kDetail ? QStringLiteral("Booking Type wise booking details Report ")
                                                                         : QStringLiteral("Booking Type wise booking cumulative Report "),
                         QStringLiteral("Booking From Date ") + v.from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" - ")
                             + v.to.toString(QStringLiteral("dd-MMM-yyyy"))};
    };
    d.excelEmpty = true;
    return d;
}

BookingTypeWindow::BookingTypeWindow(QWidget *parent) : ReportScreen(parent, bookingTypeDeclaration())
{
    // The controls exist by now because the base constructor has already built the screen from the
    // declaration. The names must match those declared there: findChild() gives null for one it
    // does not find.
    cboBranch = list(QStringLiteral("cboBranch"));
    cboBookingType = list(QStringLiteral("cboBookingType"));
    cboBookingMode = list(QStringLiteral("cboBookingMode"));
    optDetail = findChild<QRadioButton *>(kDetail);
    optCumulative = findChild<QRadioButton *>(QStringLiteral("optCumulative"));
}

}  // namespace reports
