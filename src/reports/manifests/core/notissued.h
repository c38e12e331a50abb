#pragma once

#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"

#include <QSqlDatabase>

// The consignments that stood in outgoing manifests though their numbers were never
// issued (TBL_NOT_ISSUED_CONSIGNMENT_DET, configuration database), of a range of
// transaction days, for every destination or one (frmNonBookingCNoRpt).
namespace reports {

ReportQuery notIssuedDestinationQuery(QSqlDatabase db, const QDate &from, const QDate &to);
ReportQuery notIssuedQuery(QSqlDatabase db, const QDate &from, const QDate &to, const QString &destination);
ReportDefinition notIssuedDefinition();
// By manifest date, number and serial, held by column; the manifest date as stored, shown
// "dd-MM-yyyy" by its column.
ReportData readNotIssued(QSqlDatabase db, const QDate &from, const QDate &to, const QString &destination);

}  // namespace reports
