#pragma once

#include "booking/prints/notedata.h"
#include "print/lines.h"

// The cash receipt and the cash consignment note on plain stationery (form ZVN5): layouts
// that print their own heading, captions and conditions. Pure functions of the booking.
namespace booking {

print::LineDocument cashReceiptLayout(const NotePrintData &d);  // PrintCashReceipt
// What the scale screens' receipts do differently from the counter's.
struct ReceiptOptions {
    bool laserSize = true;                // a laser printer prints at the laser font size
    bool gapAfterEmptyConsignee5 = true;  // the gap after the consignee even without a fifth line
    bool trimRegionCode = true;           // the region code before the number, trimmed
};
print::LineDocument cashReceiptLayoutWith(const NotePrintData &d, const ReceiptOptions &o);
// The weigh-scale screen's receipt and the city-rate screen's.
inline const ReceiptOptions kWeighScaleReceipt{.laserSize = false, .gapAfterEmptyConsignee5 = false, .trimRegionCode = false};
inline const ReceiptOptions kCityRateReceipt{.gapAfterEmptyConsignee5 = false};
// The close of the receipt and the party bill: what not to book, customer care, the
// conditions (when the installation prints them) and the tear line.
void putCashFooter(print::Lines &p, const QString &careCaption, bool cashConditions);

// The cash consignment note of the base counter screen and of the concession screen.
// The concession screen's note leaves the mode and amount blank for a mode it does not
// know; the counter's prints the mode as it stands and its amount.
enum class CashNoteVariant { Counter, Concession };
struct CashNoteForm {
    CashNoteVariant variant;
    ModeRule modes;
};
const CashNoteForm &cashNoteForm(CashNoteVariant variant);

print::LineDocument cashNoteLayout(const CashNoteForm &form, const NotePrintData &d);
// The counter screen's cash note (PrintCashNote, form ZVN5).
inline print::LineDocument cashNoteLayout(const NotePrintData &d)
{
    return cashNoteLayout(cashNoteForm(CashNoteVariant::Counter), d);
}

}  // namespace booking
