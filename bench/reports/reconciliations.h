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

// Whether the report `name` is timed: TAMSELL_BENCH_ONLY unset, or one of its texts
// (split at "|") in the name.
bool chosen(const QString &name);

// The bench's timing and plan printing (main.cpp).
struct Tools {
    std::function<void(const QString &name, int repeats, const std::function<void()> &body)> time;
    std::function<void(const QString &name, const QString &sql, const QVariantList &values)> plan;
};

// Where the generated month's rows lie: n bookings over `days` days numbered in time
// order (setup::DemoNumbering::TimeOrder: each day a run of numbers), and n outgoing
// manifest rows written day by day, row j of packet j / 40: the first busyRows() on the
// measured day `busy`, the other packets round the other days. The measured day holds
// its share of the month as the other days do (32,000 rows of a million, 8,000 of
// 250,000), so a month four times the size has four times the day's manifests as it has
// four times its bookings. The r-th manifest row of a day carries the day's r-th
// booking, but one row in a hundred (j % 100 == 7) a number without a booking.
struct MonthLayout {
    static constexpr int kBusyDayPerMillion = 32000;
    qint64 n = 0;
    int days = 31, busy = 9;

    qint64 busyRows() const;              // the measured day's manifest rows (whole packets)
    int bookingDay(qint64 k) const;       // of the k-th booking (0 = the first generated)
    qint64 firstBooking(int d) const;     // the first booking of day d
    qint64 bookingsOn(int d) const;
    int manifestDay(qint64 j) const;      // of manifest row j
    qint64 manifestRow(int d, qint64 r) const;    // the r-th row of day d, -1 past its last
    qint64 carriedBooking(qint64 j, qint64 r) const;  // by row j, the r-th of its day; -1 none
    qint64 carrierOf(qint64 k) const;     // the manifest row carrying booking k, -1 none
};

// The columns the reports read that the bench sets on each of the month's generated
// bookings as it is written: a region, city code and pincode (the pincode of the
// destination that carried it, one in a hundred another one's, one in a hundred none),
// every 25th booking Orvane (its second number, a pickup staff), the next International.
setup::DemoBookingColumns bookingColumns(const MonthLayout &month);
// The first of the month's generated bookings (the demo's own come before them).
qint64 firstGenerated(QSqlDatabase main);

// After the month's bookings and manifest rows carrying them (`month`): the demo's own bookings the same region, city code and
// pincode rules as the generated ones; books of 50 numbers, number series, run sheets,
// regional-office rows, not-issued numbers, app and branch-device bookings, 100,000 rows
// of each log and of attendance, and 20,000 parties with pickup sheets.
void generateReconciliationData(QSqlDatabase main, const QDate &first, const MonthLayout &month);

void timeReconciliationReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, const QDate &day,
                               reports::ReportGridModel &model);
void timeQueryLogReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, reports::ReportGridModel &model);

}  // namespace benchreports
