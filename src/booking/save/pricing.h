#pragma once

#include "booking/save/charges.h"
#include "booking/save/save.h"

#include <functional>
#include <memory>

// How a booking screen prices an entry: one function from the entry and the save's context
// to the amount it takes (charges::EntryAmount). The road calls it at the weight's Enter to
// show the amount (BookingForm::showPrice), the save's price step to store it
// (priceBooking); each member's traits name theirs (BookingTraits::pricing). Widget-free: the
// tariffs run on ctx.main and raise db::DbError to the caller.
namespace booking {

struct RegionalRates;

// Pricing (the function type) and the save's price step by it (priceBooking) are in save.h.

// The counter's: "Acct. Party" the party's tariff (the field as it is), "I.O.C." 0.00 and
// closed, "Paid" the walk-in tariff shown as the minimum rate (the field neither opened nor
// closed, the booking's amount left to the amount's Enter); other modes nothing.
Pricing counterPricing();
// The city-rate screen's: "Paid" by the destination's city rate, shown in its shortest form;
// other modes the counter's.
Pricing cityRatePricing();
// The manual-number counter's: the counter's, an account party's tariff shown in the closed
// field and in the cost label.
Pricing manualNumberPricing();
// The concession counter's: charges::entryAmountRule, the paid tariff of the rate type the
// server gives the contents' value; the booking type and pincode by their entry keys
// ("bookingType", "postalCodeText").
Pricing concessionPricing();
// The older concession form's, by mode and booking type (entry key "bookingType"), on the
// day of ctx.pcNow: an account party its tariff ("Orvane" typed: 0.00, open); "I.O.C." 0.00,
// closed; "Paid" "Normal" the walk-in tariff, "Concession" and "Orv Economic" the paid
// party's slab, "Bulk Party" the bulk party's (closed), each shown as the minimum rate,
// other types typed (0.00, open); the booking's amount as the entry holds it but for an
// account party's.
Pricing olderConcessionPricing();
// The mass counter's: "I.O.C." 0.00 and closed; "Acct. Party" closed, a known party's amount
// by its regional rates for the region's place in the list (a party without a rate pair
// there: the pair read last, which `kept` holds for the next ones); other modes nothing.
Pricing massPricing(std::shared_ptr<RegionalRates> kept);
// The premium counter's: the amount is typed; the field opens, an account booking's at 0.00.
Pricing typedPricing();

// The list with its step named "price" pricing by `pricing` (std::logic_error when the list
// has none).
SaveChecks pricedChecks(SaveChecks checks, const Pricing &pricing);

}  // namespace booking
