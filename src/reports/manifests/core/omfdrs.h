#pragma once

#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"

#include <QSqlDatabase>

// The day's bookings of the home region beside their outgoing manifests, the regional
// office's incoming-manifest records (RO_CnFile) and its delivery run sheets (RO_DrFile)
// of a range of days (frmOMFRoDRS). Only bookings with a run-sheet row in the range are
// listed; the run-sheet columns come from the consignment's latest and heaviest rows.
namespace reports {

struct OmfDrsScope {
    QDate omfDay, drsFrom, drsTo;
    QString homeRegion;  // the bookings' Region
    QString origin;      // the region code the regional office files the numbers under
};

ReportDefinition omfDrsDefinition();
// One statement; by booking day and number, one line per manifest row and incoming row.
ReportData readOmfDrs(QSqlDatabase db, const OmfDrsScope &scope);

}  // namespace reports
