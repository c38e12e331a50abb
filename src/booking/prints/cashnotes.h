#pragma once

#include "booking/prints/notedata.h"
#include "print/core/lines.h"

// The cash receipt and the cash consignment note on plain stationery (form ZVN5): layouts
// that print their own heading, captions and conditions. Pure functions of the booking.
namespace booking {

print::LineDocument cashReceiptLayout(const NotePrintData &d);  // PrintCashReceipt
// What the scale screens' and the automatic-number counter's receipts do differently
// from the counter's.
struct ReceiptOptions {
    bool laserSize = true;                // a laser printer prints at the laser font size
    bool gapAfterEmptyConsignee5 = true;  // the gap after the consignee even without a fifth line
    bool trimRegionCode = true;           // the region code before the number, trimmed
    bool weekdayDate = true;              // the date with its weekday (18 wide), else dd/MM/yy
    bool everyAddressLine = false;        // all five sender and consignee lines, empty ones too
    bool pincodeLines = true;             // the pincode and the advice to give it
    bool typedWeight = false;             // the weight as typed ("Parcel" never)
    ModeRule modes;                       // mode and amount texts
    QString contentsCaption = QStringLiteral("Desc. Of Contents : ");
    bool gapAfterContents = true;
    bool shortFooter = false;             // the automatic counter's warning and customer-care lines
    bool amountOneLine = false;           // "Amount:" and " (Including GST)" on one line
    bool gstPaidByLines = false;          // "GST Paid by" and the firm after the number
    bool pincodeAdvice = true;            // the request for a full and correct pincode
    QString careCaption = QStringLiteral("Customer Care(10 AM to 6 PM)");
    bool phoneAtOnce = false;             // "Ph:" directly followed by the care number
};
print::LineDocument cashReceiptLayoutWith(const NotePrintData &d, const ReceiptOptions &o);
// The weigh-scale screen's receipt (the counter's texts, its three differences) and the
// city-rate screen's (the scale screen that manifests as it books prints it too).
inline const ReceiptOptions kWeighScaleReceipt{.laserSize = false, .gapAfterEmptyConsignee5 = false, .trimRegionCode = false};
inline const ReceiptOptions kCityRateReceipt{.gapAfterEmptyConsignee5 = false,
                                             .careCaption = QStringLiteral("Customer Care(10 AM-6 PM)"), .phoneAtOnce = true};
// The older concession form's receipt.
inline const ReceiptOptions kOlderConcessionReceipt{.laserSize = false, .gapAfterEmptyConsignee5 = false,
                                                    .amountOneLine = true, .gstPaidByLines = true, .pincodeAdvice = false,
                                                    .careCaption = QStringLiteral("Customer Care(10 AM-6 PM)")};
// The automatic-number counter's receipt.
inline const ReceiptOptions kAutoNumberReceipt{.weekdayDate = false, .everyAddressLine = true, .pincodeLines = false,
                                               .typedWeight = true, .modes = {.otherModesBlank = true},
                                               .contentsCaption = QStringLiteral("Desc. Of Contents & Value : "),
                                               .gapAfterContents = false, .shortFooter = true};
// The close of the receipt and the party bill: what not to book, customer care, the
// conditions (when the installation prints them) and the tear line.
// With phoneAtOnce the care line reads "Ph:" and the number with no blank between.
void putCashFooter(print::Lines &p, const QString &careCaption, bool cashConditions, bool phoneAtOnce = false);
// The footer's close: the conditions (when printed), two blank lines, the tear line.
void putCashClose(print::Lines &p, bool cashConditions);

// The cash consignment note of the base counter screen, of the concession screen and of
// the automatic-number counter. The concession screen's note leaves the mode and amount
// blank for a mode it does not know; the counter's prints the mode as it stands and its
// amount. The automatic counter's also prints the weight as typed and its own care line.
// The mango booking's (Seasonal): the automatic counter's with the office's care line,
// the plain box count and the heading from its centring column. The premium counter's
// (Premium): the concession's with the care caption of the automatic counter, "Email: "
// before the office's mail line and the printer's own font size on a laser. The older
// concession form's (OlderConcession): the counter's at the printer's own font size on a laser.
enum class CashNoteVariant { Counter, Concession, AutoNumber, Seasonal, Premium, OlderConcession };
struct CashNoteForm {
    CashNoteVariant variant;
    ModeRule modes;
    bool typedWeight = false;  // else "Parcel" for every account booking
    QString careCaption;       // with the care phone; empty: the office's care line
    bool plainPieces = false;  // the box count as a plain count
    bool headingAtColumn = false;  // the heading lines start at their centring column
    bool laserSize = true;         // a laser printer prints at the laser font size
    QString mailCaption;           // before the office's mail and web line
};
const CashNoteForm &cashNoteForm(CashNoteVariant variant);

print::LineDocument cashNoteLayout(const CashNoteForm &form, const NotePrintData &d);
// The counter screen's cash note (PrintCashNote, form ZVN5).
inline print::LineDocument cashNoteLayout(const NotePrintData &d)
{
    return cashNoteLayout(cashNoteForm(CashNoteVariant::Counter), d);
}

}  // namespace booking
