#pragma once

#include "reports/engine/reportgridmodel.h"
#include "setup/demobookings.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVariantList>
#include <functional>

// The number-book, stock and reconciliation reports and the queries and logs, over the
// generated month of the reports bench (main.cpp): their own rows beside its bookings
// and manifests, then each report from its query to the filled grid, with the plans of
// every statement it runs.
namespace benchreports {

// The bench's timing and plan printing (main.cpp).
struct Tools {
    std::function<void(const QString &name, int repeats, const std::function<void()> &body)> time;
    std::function<void(const QString &name, const QString &sql, const QVariantList &values)> plan;
};

// The booking that manifest row j of the month carries (packet p = j / 40 on a day of
// its own, serial s = j % 40): booking p % days + days * ((p / days) * 40 + s), a booking
// of the packet's own day; -1 for one row in a hundred, a number without a booking.
qint64 carriedBooking(qint64 j, int days);
// The columns the reports read that the bench sets on each of the month's n generated
// bookings as it is written: a region, city code and pincode (the pincode of the
// destination that carried it, one in a hundred another one's, one in a hundred none),
// every 25th booking Orvane (its second number, a pickup staff), the next International.
setup::DemoBookingColumns bookingColumns(int days, int n);
// The first of the month's generated bookings (the demo's own come before them).
qint64 firstGenerated(QSqlDatabase main);

// After the month's n bookings (one a number from the month's first, day i % days) and
// n manifest rows carrying them: the demo's own bookings the same region, city code and
// pincode rules as the generated ones; books of 50 numbers, number series, run sheets,
// regional-office rows, not-issued numbers, app and branch-device bookings, 100,000 rows
// of each log and of attendance, and 20,000 parties with pickup sheets.
void generateReconciliationData(QSqlDatabase main, const QDate &first, int days, int n);

void timeReconciliationReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, const QDate &day,
                               reports::ReportGridModel &model);
void timeQueryLogReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, reports::ReportGridModel &model);

}  // namespace benchreports
