#pragma once

#include "print/linedocument.h"

#include <QDate>
#include <QString>

// The three print layouts of the base counter booking screen: the consignment note on
// the pre-printed form, the cash receipt and the cash consignment note. Each is a pure
// function of the booking as the screen holds it after the save; printNote() sends a
// layout to its printer through print::printLines.
namespace booking {

struct NotePrintData {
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
    double docWeight = 0;   // gdblDocWeight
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
