#pragma once

#include "booking/save/concessionsave.h"

// The save of the manual-number counter: a hand-numbered note's number, typed and
// checked (the branch's "CPOD-Manual" book, the issued stock, the month), the entry
// checks of the concession counter that apply to a "Normal" booking plus this screen's
// own, the charge of the booking mode, the GST split of a paid booking, the 55-column row
// stored with the book's upkeep in one transaction, and after the commit (each on its own)
// the automatic manifest when the context's `manifesting` is on, the customer records and
// the book's close.
namespace booking {

// What the manual-number screen holds besides the concession counter's entry.
struct ManualEntry : ConcessionEntry {
    QString pickupCentre;  // the pickup centre's code (cboPickupCenter); empty: none chosen
};

// The session values it reads besides the concession counter's.
struct ManualContext : ConcessionContext {
    double gtaWeight = 0.501;  // gdblGtaWeight: a paid booking from this weight on may take the GTA rate

    static ManualContext fromSession();
};

// The checks in their order: entry checks, number checks, charge, pincode, GST split.
const SaveChecks &manualSaveChecks();
// The typed-number counters' columns, the premium counter's base: the base 37 and 18 of
// the full screens' (55).
const InvoiceColumns &typedCounterColumns();
// The manual booking's: those and the counters' payment and rate types (57).
const InvoiceColumns &manualColumns();

// The message of the contents value limit of a Normal booking.
QString manualValueLimitMessage();

// The manual counter's entry of a form's entry: the concession family's texts, the pickup
// centre ("pickupCentre"), the tariff, the amount and the document limit as set.
ManualEntry manualEntryOf(const BookingEntry &entry);

ConcessionResult saveManualBooking(const ManualEntry &entry, const ManualContext &ctx);

}  // namespace booking
