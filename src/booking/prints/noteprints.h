#pragma once

#include "booking/prints/notedata.h"

namespace print {
class Lines;
}

// The consignment note on pre-printed stationery: one layout, the forms of the booking
// screens rows of a table. The stationery carries the captions, so a note prints the
// booking's values only, at the columns and vertical steps of its form.
namespace booking {

// How the branch line prints: the branch in the wide font, then time and date; the
// branch bold in the normal font, then time and date; or one bold line of branch, date
// and time (before the mode line).
enum class BranchLine { WideThenTime, BoldThenTime, BoldWithDate };

// One row of the note table. Columns are blanks after the margin, gaps twips.
struct NoteForm {
    NoteVariant variant;
    QString printer;    // device name; empty: the current printer
    QString paperForm;
    int start = 0;      // before line 1
    // Line 1: date, destination, pieces (piecesAfter < 0: pieces end line 3 instead).
    int dateAt = 25, destinationAfter = 16, piecesAfter = 6, line3PiecesAfter = 3;
    int addressGap = 500;  // before the address lines
    int senderWidth = 30, consigneeWidth = 28, consignmentWidth = 30;
    int consigneeAfter = 7;    // between a sender line and its consignee line
    int weightAfter = 1;       // blanks before the weight
    bool weightOnLine6 = false;
    // The account-party lines: the customer id in place of sender line 3, no sender
    // lines 2-4 (TVS keeps line 2), the POD mark before the mode.
    bool accountLines = true;
    bool accountLine3 = true;
    int accountConsigneeAt = 38, customerIdWidth = 6, consigneeAfterId = 25;
    int podMarkAt = 20, modeAfterPodMark = 42;  // podMarkAt < 0: no POD mark
    // Line 6: the consignment (or sender line 5) and consignee line 5.
    bool senderLine5 = false;
    bool accountHidesConsignment = false;  // account bookings: blanks in place of the consignment
    bool accountBlanksBold = true;         // those blanks in bold, as the consignment would be
    QString consignmentJoin = QStringLiteral(" ");  // between the region code and the number
    int consignee5After = 7;
    int afterLine6 = 30;
    int modeAt = 68;
    // The branch line.
    BranchLine branchLine = BranchLine::WideThenTime;
    int branchGap = 40, branchGapAccount = 40;
    int branchAt = 5, branchWidth = 4;
    bool bookingBranch = false;  // the row's own branch, not the work branch
    int timeAfter = 3, timeAfterAccount = 3, dateAfterTime = 3;
    bool storedTime = false;     // the stored time's first five characters
    // Sorting code and sector lines (sortingGap 0: none).
    int sortingGap = 0, sortingAt = 0;
    int amountGap = 300, amountAt = 66, amountAtAccount = 64;
    int orvaneAt = -1;  // < 0: no "Orvane" line
    int docGap = 450, docGapAfterOrvane = 450, docAt = 69, nonDocAt = 67;
    bool emptyTypeIsDoc = false;
    bool docLine = true;        // the document type's line after the amount
    bool barcodeLines = false;  // the Code 39 bar code and its text after the document type
    // "Parcel" in place of the weight: account bookings above the party's document
    // weight (parcelAlways: every account booking; neither: never).
    bool parcelAboveDocWeight = true, parcelAlways = false;
    bool typedWeight = false;  // the weight text as typed, right-aligned (never "Parcel")
    ModeRule modes{.paidStars = true};
    // The large note: the address block twice side by side (account bookings: the account
    // lines up to the mode), then mode, pieces, weight and amount twice, the number in
    // large print twice and the bars.
    bool twinCopies = false;
    bool plainPieces = false;  // the box count as a plain count (else the "1+n" reading)
    bool laserSize = true;     // a "LASER" printer type sets the laser font size (else the printer's own)
};

// The table row of a note form.
const NoteForm &noteForm(NoteVariant variant);
// The mango booking's notes, printed by no screen action: its credit note, barcode note
// and large note, rows of the automatic-number counter's forms with the box count as a
// plain count.
enum class SeasonalNote { Credit, Barcode, Large };
const NoteForm &seasonalNoteForm(SeasonalNote note);
// A plain count of boxes ("10" prints 10), 3 wide.
QString boxCountField(const QString &piecesText);

print::LineDocument noteLayout(const NoteForm &form, const NotePrintData &d);
// The note of the form that the booking's variant names (PrintCreditNote and the others).
inline print::LineDocument creditNoteLayout(const NotePrintData &d)
{
    return noteLayout(noteForm(d.variant), d);
}

// The Code 39 bars of the number ("Free 3 of 9" between its start and stop characters)
// and the number under them in bold "Draft 10cpi" (left bold).
void putNoteBars(print::Lines &p, const QString &number);

// Prints the booking's note on its form's printer and paper; false when nothing was
// printed (the operator has been told).
bool printNoteForm(const NotePrintData &d);

}  // namespace booking
