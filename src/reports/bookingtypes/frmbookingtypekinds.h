#pragma once

#include "reports/engine/reportdeclaration.h"

// The booking-type statements on the frame of frmBookingTypeWiseReport
// (frmbookingtype.h), each only its differences; shown by ReportScreen.
namespace reports {

// frmConcessionReport: paid counter bookings of "Bulk Party" or "Concession", detailed or
// per party (every branch), amounts for the head office only.
ReportDeclaration concessionDeclaration();
// frmOrvPremiumReport: the "Orvane" statement, the documents totalled, no export.
ReportDeclaration orvaneDeclaration();
// frmOrvPremiumStaffReport: "Orvane" counter bookings per branch and pickup staff.
ReportDeclaration orvaneStaffDeclaration();
// frmOrvpremiumBookingDet: the full listing and the regional office's layout, each
// exported (the regional office's without heading rows); no print.
ReportDeclaration orvaneDetailsDeclaration();
// frmMangoReport: the seasonal bookings of tbl_MInvoice, no export.
ReportDeclaration mangoDeclaration();
// frmInternationalReport: "International", the detailed view the full listing (not
// printed), the cumulative statement printed; one export name for both.
ReportDeclaration internationalDeclaration();

}  // namespace reports
