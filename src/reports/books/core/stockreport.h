#pragma once

#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"

#include <QSqlDatabase>

// The number stock of a branch (frmStockReport): every open number series issued to
// it since the series register's fixed start (1 September 2020), with its size, the
// numbers it has left and its last booked number.
namespace reports {

// The branches with an open series (one branch: only that one).
ReportQuery stockBranchQuery(QSqlDatabase db, const QString &onlyBranch);
// The open series of a branch (empty: every branch), by branch, mode and first number.
// Remaining_Cons counts the numbers after the last booked one (all of them while
// nothing is booked).
ReportQuery stockQuery(QSqlDatabase db, const QString &branch);
// Eleven columns, the issue date as "yyyy-MM-dd HH:mm:ss".
ReportDefinition stockDefinition();
ReportData readStock(QSqlDatabase db, const QString &branch);

}  // namespace reports
