/*
 * Declares the screen for two kinds of app bookings and adapts the shared report screen to it. The
 * kind picks the names and titles once, then travels by value into the read and export callbacks,
 * which run later with the screen's current values. A read turns the checked option into a view
 * and returns both the rows and the grid definition that fits them. The window class adds only the
 * hidden grid at open and the silent keys on one option.
 */
#include "reports/bookingtypes/frmappbookings.h"

#include <QLocale>
#include <QTableView>

namespace reports {

namespace {
const QString kView = QStringLiteral("fraOption");

// The C locale keeps the month names English in file names and headings, whatever the machine's
// language.
QString day(const QDate &d, const char *format) { return QLocale::c().toString(d, QString::fromLatin1(format)); }

// The control names don't match the views: optCumulative is the "Not Booked" option. Go by the
// captions set in appBookingsDeclaration.
AppBookingView viewOf(const FilterValues &v)
{
    const QString checked = v.text(kView);
    if (checked == QLatin1String("optCumulative")) return AppBookingView::NotBooked;
    if (checked == QLatin1String("optManifest")) return AppBookingView::NotManifested;
    return AppBookingView::Detailed;  // "Detailed", or none chosen
}
}  // namespace

ReportDeclaration appBookingsDeclaration(AppBookingKind kind)
{
    const bool app = kind == AppBookingKind::App;
    ReportDeclaration d;
    d.objectName = app ? QStringLiteral("frmAppsReport") : QStringLiteral("frmAppsBranchBookingRpt");
    d.windowTitle = app ? QStringLiteral("Apps Booking Report.") : QStringLiteral("Apps Branch Booking Report.");
    d.title = app ? QStringLiteral("Apps  Booking Report") : QStringLiteral("Apps Branch Booking Report");
    d.openDate = OpenDate::Today;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From BK Date"));
    from.labelName = QStringLiteral("lblReportDate");
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    from.dates.stayWhenMoved = true;
    from.escape = Escape::Close;
    // A To date before the From date is told, moved into the open month on its own day,
    // and keeps the focus.
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To BK Date"));
    to.labelName = QStringLiteral("lblToDate");
    to.dates.orderText = QStringLiteral("Kindly Check To Date or From Date");
    to.dates.orderFix = OrderFix::OwnDay;
    to.escape = Escape::Exit;
    Filter options = makeFilter(FilterKind::Options, kView, QString());
    options.options = {{QStringLiteral("&Detailed"), QStringLiteral("optDetail")},
                       {QStringLiteral("&Not Booked"), QStringLiteral("optCumulative")},
                       {QStringLiteral("Not &Manifest"), QStringLiteral("optManifest")}};
    // No option is checked at open. viewOf then reads the detailed view, while the Excel heading
    // leaves its option line empty.
    options.checked = -1;
    options.escape = Escape::Exit;
    d.filters << from << to << options;
    d.definition = appBookingDefinition(kind);
    d.read = [kind](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        const NamedGrid g = readAppBookings(cn, kind, viewOf(v), v.from, v.to);
        r.grid = g.data;
        // The definition comes with the rows and replaces the one set at open, so the columns fit
        // the view just read.
        r.definition = g.definition;
        r.empty = g.data.rows.isEmpty();
        r.emptyUntold = true;  // nothing found changes nothing
        return r;
    };
    d.excelFile = [app](const FilterValues &v) {
        // The dates follow with no separator: 1 to 5 March gives
        // "Apps_BookingDetails_Rpt01-Mar05-Mar" for the app kind.
        return (app ? QStringLiteral("Apps_BookingDetails_Rpt") : QStringLiteral("Apps_Branch_BookingDetails_Rpt"))
               + day(v.from, "dd-MMM") + day(v.to, "dd-MMM");
    };
    d.excelHeading = [app](const FilterValues &v) {
        const QString checked = v.text(kView);
        // The option line is chosen from the checked control itself and not through viewOf, so a
        // new option needs an entry in both places.
        const QString option = checked == QLatin1String("optDetail")       ? QStringLiteral("Option: Detailed ")
                               : checked == QLatin1String("optCumulative") ? QStringLiteral("Option: Not Booked ")
                               : checked == QLatin1String("optManifest")   ? QStringLiteral("Option: Booked Not Manifest ")
                                                                           : QString();
        return std::pair{(app ? QStringLiteral("Apps Booking Details report as on ") : QStringLiteral("Apps Branch Booking Details report as on "))
                             + day(v.from, "dd-MMM-yyyy") + QStringLiteral("  - ") + day(v.to, "dd-MMM-yyyy"),
                         option};
    };
    d.excelEmpty = true;
    return d;
}

AppBookingsWindow::AppBookingsWindow(AppBookingKind kind, QWidget *parent)
    : ReportScreen(parent, appBookingsDeclaration(kind)), m_kind(kind)
{
    // The grid stays hidden until a Preview finds bookings.
    msgReportPreview->setEnabled(false);
    msgReportPreview->hide();
}

bool AppBookingsWindow::onEnter(QWidget *control)
{
    // True ends the key here: the base class isn't called, so the focus doesn't move on.
    return control->objectName() == QLatin1String("optManifest") || ReportScreen::onEnter(control);
}

bool AppBookingsWindow::onEscape(QWidget *control)
{
    // This comes before the Escape::Exit declared for the whole option group, which still holds
    // for the other two options.
    return control->objectName() == QLatin1String("optManifest") || ReportScreen::onEscape(control);
}

}  // namespace reports
