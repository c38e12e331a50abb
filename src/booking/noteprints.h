#pragma once

#include "print/linedocument.h"

#include <QDate>
#include <QString>

// The three print layouts of the base counter booking screen: the consignment note on
// the pre-printed form, the cash receipt and the cash consignment note. Each is a pure
// function of the booking as the screen holds it after the save; printNote() sends a
// layout to its printer through print::printLines.
namespace booking {

// Which form of the consignment note on pre-printed stationery: the counter's own, the
// reissued booking's (form ZVN3, printed from the stored row: no number, the row's own
// branch), and the range print's (every sender line, the stored time's first five
// characters, the work branch in three characters).
enum class NoteVariant { Counter, Reissued, Range };

struct NotePrintData {
    NoteVariant variant = NoteVariant::Counter;
    QString bookingBranch;  // the row's BranchCode (reissued note)
    // The booking as the screen holds it.
    QString consignNo;
    QString destination;
    QString fromAddr[5], toAddr[5];
    QString pieces;
    QString weight;        // weight text
    QString amountText;    // txtAmount
    QString mode;          // cboChoice
    QString documentType;  // cboType
    QString pinCode;       // txtPinCode
    QString bookingTime;   // mstrBookingTime, "HH:mm:ss"
    QDate date;            // the counter PC's date
    qint64 customerId = 0;  // mlngCustomerId
    int podParty = 0;       // mintPodParty
    double docWeight = 0;   // document weight of the booking's party rate ("Parcel" above it)
    // Session values.
    QString printerType;   // gstrReportPrinterType
    QString fontWide = QStringLiteral("Sans Serif 5Cpi");
    QString fontNormal = QStringLiteral("Draft 10Cpi");
    QString fontCondensed = QStringLiteral("Draft 12Cpi");
    int laserFontSize = 10;
    QString leftMargin;
    int lineWidth = 40;
    QString regionCode = QStringLiteral("RWK");
    QString workBranch;
    QString companyName;
    QString companyGstId;
    QString operatorName;
    bool cashConditionsPrint = false;

    // The print values of the session (fonts, margin, company, branch, operator).
    void takeSession();
};

// Printer device names and paper forms of the three documents.
inline const QString kCreditNotePrinter = QStringLiteral("WeP LQ DSI 5235 CREDIT");
inline const QString kCashPrinter = QStringLiteral("WeP LQ DSI 5235 CASH");

// Installation texts of the branch office printed on the receipt and the cash note.
struct OfficeTexts {
    QString street, locality, mailWeb, carePhone, careLine;
};
OfficeTexts officeTexts();

print::LineDocument creditNoteLayout(const NotePrintData &d);   // PrintCreditNote, form ZVN1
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
print::LineDocument cashNoteLayout(const NotePrintData &d);     // PrintCashNote, form ZVN5

// Field helpers of the booking layouts (the general ones are in print/linefields.h).
QString piecesField(const QString &piecesText);
QString modeWord(const QString &mode);

// The booking prints' own printer message.
inline const QString kNotePrinterErrorText = QStringLiteral("Printer not Connected. Please Contact Your Administrator");
inline const QString kNotePrinterErrorTitle = QStringLiteral("Print Error");

// Sends a layout to the printer of that device (else to the current printer, see
// print::printerFor) on that paper form. False when nothing was printed or the job's
// finish failed; the operator has been told once by the printing layer.
bool printNote(const print::LineDocument &doc, const QString &printerName, const QString &paperForm,
               const QString &documentName);

}  // namespace booking
