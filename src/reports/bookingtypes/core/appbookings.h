#pragma once

#include "reports/engine/namedgrid.h"

#include <QDate>
#include <QSqlDatabase>

// The bookings that reach the counter from outside set against what the counter made of
// them (frmAppsReport, frmAppsBranchBookingRpt): the mobile application's bookings beside
// their keyed booking and manifest row, or the branch devices' beside their booking, its
// manifest destination and manifest row. One statement over the mobile-application and
// month databases; a booking with several matching rows is listed once for each.
namespace reports {

enum class AppBookingKind { App, Branch };
enum class AppBookingView { Detailed, NotBooked, NotManifested };

// The grid's seventeen columns under the result's names (SlNo, BOOKING_DATE or Tran_Date,
// ...); the day as "yyyy-MM-dd"; columns 10 to 13 wider than the rest.
QList<NamedColumn> appBookingColumns(AppBookingKind kind);
ReportDefinition appBookingDefinition(AppBookingKind kind);
// The bookings of the days from..to in the view, by day then reference (branch devices:
// consignment number), numbered 1, 2, ...
NamedGrid readAppBookings(QSqlDatabase db, AppBookingKind kind, AppBookingView view, const QDate &from, const QDate &to);

}  // namespace reports
