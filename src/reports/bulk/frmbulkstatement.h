#pragma once

#include "reports/bulk/core/bulkstatement.h"
#include "reports/engine/reportdeclaration.h"

// The party statements printed in bulk, each a declaration shown by ReportScreen:
// frmBulkPrint (a bulk-print account party; no menu shows it) and frmBulkPrint_Cash (a
// cash sender, the recipient's GST number written into the printed bookings).
namespace reports {

// The statement's filter from the screen's values and the signed-in user.
BulkFilter bulkFilterOf(BulkKind kind, const FilterValues &v);

ReportDeclaration bulkStatementDeclaration(BulkKind kind);

}  // namespace reports
