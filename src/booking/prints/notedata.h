#pragma once

#include "print/core/linedocument.h"
#include "print/core/linesettings.h"

#include <QDate>
#include <QString>

class QSqlRecord;

// What every consignment note and cash note of the booking screens prints: the booking
// as the screen holds it after the save (or as a reprint reads it back), the print values
// of the session, and the field helpers the note layouts share.
namespace booking {

// The forms of the consignment note on pre-printed stationery (rows of the note table,
// see noteForm()). Counter: the base counter screen's note on form ZVN1. Reissued: the
// reissued booking's note on form ZVN3, from the stored row (no number, the row's own
// branch). Range: the range print's (every sender line, the stored time's first five
// characters, the work branch in three characters). Zvn1, Zvnn: the concession screen's
// notes on forms ZVN1 and ZVNN. Tvs: the concession screen's note on the TVS printer.
// Barcode: the same-number reprint's note on form ZVN1 with the Code 39 bar code.
// CityRate: the city-rate scale screen's note on form ZVNN (the credit-note printer, no
// "Orvane" line, a three-character branch, the type line right after the amount).
// AutoCredit: the automatic-number counter's credit note (the barcode note's form on the
// credit-note printer, without the bars, the weight as typed).
// WeighScaleMF: the weigh-scale screen that manifests as it books; Mass: the mass booking's.
// ZvnnCredit: the manual-number counter's ZVNN note, the concession's on the credit-note printer.
// AutoBarcode: the automatic-number counter's barcode note (the barcode note leaving a mode
// it does not know blank); AutoLarge: its large note on form ZVN2 (two copies side by side).
enum class NoteVariant {
    Counter, Reissued, Range, Zvn1, Zvnn, Tvs, Barcode, CityRate, AutoCredit, WeighScaleMF, Mass, ZvnnCredit,
    AutoBarcode, AutoLarge, BulkSameParty, BulkSamePartyZvn1, OlderZvn1, OlderZvnn
};

struct NotePrintData : print::LineSettings {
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
    QString bookingType;   // cboBookingType ("Orvane" adds its line)
    QString documentType;  // cboType
    QString pinCode;       // txtPinCode
    QString sortingCode;   // txtSortingCode
    QString sector;        // the sorting code's sector short name (looked up by the caller)
    QString bookingTime;   // mstrBookingTime, "HH:mm:ss"
    QDate date;            // the booking date
    qint64 customerId = 0;  // mlngCustomerId
    int podParty = 0;       // mintPodParty
    double docWeight = 0;   // document weight of the booking's party rate ("Parcel" above it)
    // Session values (the print settings are the base's).
    QString regionCode = QStringLiteral("RWK");
    QString workBranch;
    QString companyName;
    QString companyGstId;
    QString operatorName;
    bool cashConditionsPrint = false;

    // The print settings of the session, and its company, branch and operator.
    void takeSession();
};

// Printer device names of the notes.
inline const QString kCreditNotePrinter = QStringLiteral("WeP LQ DSI 5235 CREDIT");
inline const QString kCashPrinter = QStringLiteral("WeP LQ DSI 5235 CASH");
inline const QString kNotePrinter = QStringLiteral("WeP LQ DSI 5235");
inline const QString kTvsPrinter = QStringLiteral("TVS PRINTER");

// Installation texts of the branch office printed on the receipts, notes and bills.
struct OfficeTexts {
    QString street, locality, mailWeb, carePhone, careLine;
    QString trackingWeb, complaintsMail, enquiryPhone;
    QString secondStreet, secondLocality, secondTrackingWeb;  // the firm's second office (GTA bill)
};
OfficeTexts officeTexts();

// How a note prints the mode and amount texts of the modes it knows.
struct ModeRule {
    bool paidStars = false;        // "Paid" prints "****" in place of the amount
    bool otherModesBlank = false;  // a mode outside the five prints no mode and no amount
};

// Field helpers of the booking layouts (the general ones are in print/linefields.h).
QString piecesField(const QString &piecesText);
QString modeWord(const QString &mode);
QString modeField(const NotePrintData &d, ModeRule rule);    // 7 wide
QString amountField(const NotePrintData &d, ModeRule rule);  // 8 wide, right
QString documentField(const NotePrintData &d);               // "Doc" / "Non Doc", 7 wide
QString weightField(const NotePrintData &d, bool parcel);    // "Parcel" or 0.000, 7 wide, right
bool isAcct(const NotePrintData &d);
// A column of a stored row as the notes print it: trimmed, empty when NULL.
QString columnText(const QSqlRecord &row, const char *column);
QString shortDate(const QDate &date);                        // dd/MM/yy
QString hhmm(const QString &time, bool seconds);

// The booking prints' own printer message.
inline const QString kNotePrinterErrorText = QStringLiteral("Printer not Connected. Please Contact Your Administrator");
inline const QString kNotePrinterErrorTitle = QStringLiteral("Print Error");

// Sends a layout to the printer of that device (else to the current printer, see
// print::printerFor) on that paper form. False when nothing was printed or the job's
// finish failed; the operator has been told once by the printing layer.
bool printNote(const print::LineDocument &doc, const QString &printerName, const QString &paperForm,
               const QString &documentName);

}  // namespace booking
