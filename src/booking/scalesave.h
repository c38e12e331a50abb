#pragma once

#include "booking/invoicerow.h"
#include "booking/save.h"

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

// Rows: the base columns and Weight_Type ("Manual" for a document, else "Automatic").
const InvoiceColumns &weighScaleColumns();
// The city-rate screen's: also OBCShareAmount 1, and no Booked_By.
const InvoiceColumns &cityRateColumns();

}  // namespace booking
