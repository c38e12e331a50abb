#pragma once

#include "booking/save/manualsave.h"

// The save of the premium-service counter ("Orvane"): a number typed from the pre-printed
// premium note and checked against the open month alone, the checks of the counter's
// premium route in their fixed order, the typed amount as the charge (100 at least), the
// GST split of a paid booking (GTA for a region of GTA_REGION from the GTA weight on), the
// 56-column row, and after the commit the automatic manifest (manifesting mode only) and
// the customer records, each on its own. Nothing is printed and no series is kept.
namespace booking {

// What the premium screen holds: the manual screen's entry (the payment type, pickup staff,
// employee code, CC priority, GST id...). Its pickup centre is not used.
struct PremiumEntry : ManualEntry {};

struct PremiumContext : ManualContext {
    static PremiumContext fromSession();
};

// The checks in their order, then the tax step.
const SaveChecks &premiumSaveChecks();
// The row's columns: the base 37, the manual counter's 18 and PAYMENT_TYPE (56).
const InvoiceColumns &premiumColumns();

// The sender's line 5 (mobile or phone): empty, not numeric, numeric but not 10 characters.
// The refusal and whether the line is emptied; nothing when ten digits.
struct LineRefusal {
    QString text;
    bool empties = false;
    QString title;  // empty: none
};
std::optional<LineRefusal> senderPhoneRefusal(const QString &line5);
// The contents lines: line 1 and the flyer number (line 3) are required.
std::optional<LineRefusal> contentsRefusal(int line, const QString &text);

// The premium counter's entry of a form's entry: the concession family's texts, the amount
// and the document limit as set.
PremiumEntry premiumEntryOf(const BookingEntry &entry);

ConcessionResult savePremiumBooking(const PremiumEntry &entry, const PremiumContext &ctx);

}  // namespace booking
