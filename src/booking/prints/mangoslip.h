#pragma once

#include "booking/prints/notedata.h"
#include "print/core/linedocument.h"

// The order slip of a paid seasonal (mango) booking, printed on the cash printer right
// after the save: the firm's heading, the date of order and booking time, destination,
// shipper and consignee, the mango type (the note data's booking type), weight, amount,
// mode and branch, the order number and the despatch notice ending in a cut line.
namespace booking {

// `d.date` is the PC's date at printing; `d.bookingTime` the time the save took.
print::LineDocument mangoOrderSlipLayout(const NotePrintData &d);

}  // namespace booking
