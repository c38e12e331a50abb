#pragma once

#include "booking/save/invoicerow.h"
#include "booking/save/save.h"

// The save of the scale booking screens: the counter's checks with the document-weight
// check after the field checks, and their booking rows. Widget-free.
namespace booking {

// A document heavier than the entry's limit: "Select the correct Document Type", the
// weight box emptied, the type box to mend. A weight equal to the limit passes.
SaveCheck docWeightCheck();

// The weigh-scale screen: the counter's checks, the document weight after the field
// checks, an "I.O.C." booking stored at 0 whatever an earlier entry left.
const SaveChecks &weighScaleChecks();
// The city-rate screen: the same, a "Paid" booking priced by the destination's city rate.
const SaveChecks &cityRateChecks();

// The columns the statements and collection reports select and group by, as the
// concession counter stores a cash "Normal" booking: the collection centre the counter
// belongs to (SUB_BRANCHCODE), BOOKING_TYPE "Normal", PAYMENT_TYPE "Cash" and RATE_TYPE
// "NORMAL" (the walk-in tariff these screens price by).
struct ReportValues {
    QString subBranch, bookingType, paymentType, rateType;
};
ReportValues reportValues(const QString &centreCode);
InvoiceColumns reportColumns(const QString &centreCode);
// The counter screen's row: the base columns and those.
InvoiceColumns counterColumns(const QString &centreCode);

// Rows: the counter's columns and Weight_Type ("Manual" for a document, else "Automatic").
InvoiceColumns weighScaleColumns(const QString &centreCode = {});
// The city-rate screen's: also OBCShareAmount 1, and no Booked_By.
InvoiceColumns cityRateColumns(const QString &centreCode = {});

}  // namespace booking
