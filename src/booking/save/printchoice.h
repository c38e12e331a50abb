#pragma once

#include <QList>
#include <QString>

// Which documents the concession counter prints after a save: a pure function of the
// booking's mode and type and the installation's print settings.
namespace booking {

enum class BookingPrintKind {
    CashBill,        // the paid cash bill
    ConcessionBill,  // the concession party bill of the run
    OrvNote,         // the premium-service note
    OrvLabel,        // the premium-service label
    TvsNote,         // the consignment note on the TVS printer (dot-matrix installations)
    Pod,             // the proof-of-delivery page (laser installations with POD printing)
};

struct PrintChoice {
    QString mode;                    // cboChoice
    QString bookingType;             // cboBookingType
    bool orvPrint = false;           // gblnOrvPrint: this PC prints the premium note and label
    QString bookingPrinterType;      // gstrBookingPrinterType
    QString podPrint;                // gstrPodPrint
    bool concessionBillDue = false;  // the run's count has reached "No.Of Docs"
    bool noteOnly = false;           // the note by printer type alone (the manual-number counter)
};

// The prints in order: the mode's and type's own, then the note by printer type.
QList<BookingPrintKind> bookingPrints(const PrintChoice &c);

// The older concession form's prints after a save, in order: "Paid" "Normal" and
// "International" the receipt and the note; "Paid" "Concession" the run's bill (when
// due) and the note; "Orvane" the premium note and label on a premium PC, else ("Paid")
// the receipt and the note or (other modes) the note; every other booking the note.
enum class OlderPrint { CashReceipt, CreditNote, ConcessionBill, OrvNote, OrvLabel };
QList<OlderPrint> olderConcessionPrints(const QString &mode, const QString &bookingType, bool orvPrint, bool concessionBillDue);

}  // namespace booking
