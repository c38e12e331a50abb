#pragma once

#include "reports/reportgridmodel.h"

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

// After the month's n bookings (one a number from the month's first, day i % days) and
// n manifest rows: the manifest rows carry the bookings of their day (one in a hundred
// stays a number without a booking), the bookings a region, city code and pincode (one
// in a hundred none); books of 50 numbers, number series, run sheets, regional-office
// rows, not-issued numbers, app and branch-device bookings, 100,000 rows of each log and
// of attendance, and 20,000 parties with pickup sheets.
void generateReconciliationData(QSqlDatabase main, const QDate &first, int days, int n);

void timeReconciliationReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, const QDate &day,
                               reports::ReportGridModel &model);
void timeQueryLogReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, reports::ReportGridModel &model);

}  // namespace benchreports
