#pragma once

#include "booking/save/invoicerow.h"
#include "booking/save/save.h"

// The save of the same-party bulk booking screen: the counter's checks in its order (no
// contents or pincode on this screen), the booking amount as the screen worked it out
// (the account tariff at the consignee or the weight, the typed amount, 0 for I.O.C.;
// "Paid" is priced again only for its minimum rate), and a row of 30 columns.
namespace booking {

// month, cityCode, destination, region, partyCodeOfMode, series, booked, price (the
// minimum rate of "Paid", the customer id and POD mark of "Acct. Party"), minimumRate,
// customerId: no pieces or weight test.
SaveChecks samePartyChecks();
// BookingDate .. Booked_Branch: the 30 columns of the screen's insert, in its order.
const InvoiceColumns &samePartyColumns();

}  // namespace booking
