#pragma once

#include "data/procedures/gst.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// The charge of a concession-screen booking, without widgets: the entry amount rule by
// booking mode and type, the save's amount with its minimum rate and party checks,
// volumetric and booking weights, packing, COD, ODA and the GST / GTA split. Texts are
// compared trimmed and exactly (case counts). The functions that price call the shared
// tariff procedures on the connection given and raise db::DbError to the caller.
namespace booking::charges {

inline const QString kPaid = QStringLiteral("Paid");
inline const QString kAcctParty = QStringLiteral("Acct. Party");
inline const QString kIoc = QStringLiteral("I.O.C.");

// The numeric value of a field: the number it begins with, blanks skipped ("1.5kg" 1.5,
// "1+2" 1, "abc" and "" 0).
double fieldValue(const QString &text);
// Pieces as counted: "1+k" is 1 + k pieces, any other text its value.
double pieceCount(const QString &piecesText);
// A number as plain text: shortest form, no trailing zeros (85.5, 30).
QString plainNumber(double value);

// ---- Volumetric weight --------------------------------------------------------------

// The setting text ("FORMULA 5000", "FORMULA 6000", anything else) compared exactly.
struct VolumetricWeights {
    double volumetric = 0;  // as shown, three decimals
    double total = 0;       // chargeable weight, three decimals
};
// One box's L x B x H / D rounded to three decimals (halves to even), times the pieces
// counted by pieceCount(); the total is the actual weight when it is not below the
// volumetric, else the volumetric (FORMULA 5000/6000) or the mean of the two (other).
VolumetricWeights volumetricWeights(const QString &setting, double length, double width, double height,
                                    const QString &piecesText, double actualWeight);

// The save's volumetric step: a document is refused, then a zero length, width or height
// (in that order, an empty or non-numeric size is 0); else the weights of the sizes.
struct VolumetricStep {
    std::optional<QString> refusal;  // the message
    QString focus;                   // the control to mend
    VolumetricWeights weights;
};
VolumetricStep volumetricStep(const QString &setting, const QString &documentType, const QString &lengthText,
                              const QString &widthText, const QString &heightText, const QString &piecesText,
                              double actualWeight);

// ---- Amount by mode and type ----------------------------------------------------------

// What a tariff call needs from the entry.
struct TariffInputs {
    QString mode, bookingType, documentType;
    QString partyCode, region, postalCode;
    QString rateType;          // mstrRateType
    double containValue = 0;   // value of txtContainValue
    QDateTime bookingDate;     // its date is used
    QString workBranchCode;
};

// The amount an entry takes at its weight: what the road shows and the save stores (the
// entry amount rule below; a booking screen's pricing, booking/save/pricing.h).
struct EntryAmount {
    bool setsAmount = false;     // false: the amount field and the values stay as they are
    double amount = 0;           // the tariff's amount; the field shows it with two decimals
    bool amountEnabled = false;  // the operator may type the amount
    // The booking's amount: set for every mode, so no amount of an earlier entry or
    // mode is stored (I.O.C. is 0; a typed amount is 0 until the amount field takes it).
    double bookingAmount = 0;
    std::optional<double> tariffMinimum;  // paid tariffs: the minimum rate
    bool showCost = false;                // account party: the cost label shows the amount
    // Besides setsAmount: the text the field shows, the field neither opened nor closed (a
    // paid tariff, the city rate in its shortest form), and the field only opened or closed
    // (its text as it is).
    std::optional<QString> amountText;
    std::optional<bool> amountOpen;
    double docWeight = 0;  // an account party's rate row: its document weight (the note's "Parcel")
};
EntryAmount entryAmountRule(QSqlDatabase cn, const TariffInputs &in, double weight);

// The rate type: the server's for a paid booking, "NORMAL" otherwise.
QString rateTypeFor(QSqlDatabase cn, const QString &mode, const QString &documentType, double containValue);

// A refusal of the save's charge stage: message, the control to focus, and the amount
// field's new text where the refusal sets it.
struct ChargeRefusal {
    QString text;
    QString focus;
    std::optional<QString> amountText;
    bool enableAmount = false;
};

// The save's amount (mode, booking type, minimum rate, the party's customer id and POD
// mark, zero amount).
struct SaveAmountInputs {
    TariffInputs tariff;
    double chargeWeight = 0;
    double typedAmount = 0;     // value of txtAmount
    double bookingAmount = 0;   // mdblBookingAmount as the amount field left it
    double tariffMinimum = 0;   // mdblTariffMinimum
    bool cashMinRateCheck = false;
};
struct SaveAmount {
    double bookingAmount = 0;
    double tariffMinimum = 0;  // paid "Normal": the tariff; else as given
    qint64 customerId = 0;     // 0: none looked up
    int podParty = 0;
    std::optional<QString> amountText;  // paid "Normal" without the minimum check: the tariff
    std::optional<ChargeRefusal> refusal;
};
SaveAmount saveAmount(QSqlDatabase cn, const SaveAmountInputs &in);
// The older concession form's amount: Paid Normal takes the walk-in tariff as its minimum
// (with the check on a lower typed amount is refused, else the tariff is the amount);
// Paid Concession and Orv Economic the paid party's slab, Bulk Party the bulk party's,
// Paid Orvane and International the typed amount; Acct. Party the party's tariff (the
// typed amount for Orvane and International); other modes keep the amount the fields
// left. `tariff` gives the tariff of the mode and type (the form's pricing of the entry
// at the destination's region and the weight), asked only where the amount takes it. A
// party master's customer id of 0 is refused. The customer id and POD mark are found
// again by each call (0 where the mode and type look up none). The zero-amount refusal
// is the caller's (it comes after the pincode confirmation).
SaveAmount olderSaveAmount(QSqlDatabase cn, const SaveAmountInputs &in, const std::function<double()> &tariff);

// Enter in the amount field: the typed text checked (a number, not 0 outside I.O.C., the
// paid minimum rate), then the total with the packing amount.
struct AmountEnter {
    enum class Verdict {
        Ignored,       // empty or not a number: nothing happens
        Zero,          // "Amount Should be greator than Zero": the field is emptied
        BelowMinimum,  // the minimum rate message: the field shows the minimum
        Accepted,
    } verdict = Verdict::Ignored;
    QString text;              // the field's new text ("###########.00", the minimum for BelowMinimum)
    QString message;
    double bookingAmount = 0;  // mdblBookingAmount: the value typed (also when below the minimum)
    double total = 0;          // Accepted: amount + packing
};
AmountEnter amountEnter(const QString &text, const QString &mode, const QString &bookingType, double tariffMinimum,
                        bool cashMinRateCheck, const QString &packingAmountText);
// A value as "###########.00": two decimals, no digit before the point below 1 (.50).
QString amountFieldText(double value);

// ---- Packing, weights, ODA, COD ---------------------------------------------------------

struct Packing {
    QString type = QStringLiteral("-");  // "NORMAL" with packing
    double charge = 0;
    std::optional<ChargeRefusal> refusal;
};
// The save's packing check: choice "Yes" needs an amount not below the minimum.
Packing savePacking(const QString &packingChoice, const QString &packingAmountText, double minimumCharge);
// The server's minimum "NORMAL" packing charge on a date; 0 when it has none.
double minimumPackingCharge(QSqlDatabase cn, const QDate &date);

// "Manual" for documents or without the scale, "Automatic" for a scale-weighed parcel.
QString weightType(const QString &documentType, bool scaleWeight);
// A paid booking of 1 kg or less is booked as 1 kg.
double bookingWeight(const QString &mode, double weight);

// ODA charge of the save: none for I.O.C., paid parcels up to 0.5 kg none, paid documents
// up to 0.5 kg asked as parcels, other modes with their party.
double odaCharge(QSqlDatabase cn, const TariffInputs &in, double weight, double totalWeight);

// COD charge: the city's rate, or a percentage of the invoice amount by the party's row.
struct CodPartyRate {
    QString chargeType;
    double rate = 0;
};
struct CodCharge {
    QString chargeType;
    double charge = 0;
};
CodCharge codCharge(double cityRate, const std::optional<CodPartyRate> &party, double invoiceAmount);

// ---- GST ------------------------------------------------------------------------------

struct GstInputs {
    QString mode;
    QDate bookingDate;
    double bookingAmount = 0;  // the amount stored (mdblBookingAmount)
    double packingCharge = 0;
    QString custGstId;
    int gtaStatus = 0;         // gintGtaStatus
    double chargeWeight = 0;
    double gtaWeight = 0;      // GetGtaWeight(mode)
    bool regionTakesGta = false;  // the region is in GTA_REGION
};
struct GstResult {
    db::proc::GstSplit split;
    int gtaStatus = 0;       // the row's GTA_STATUS
    double taxableTotal = 0; // what was taxed: the total the bill shows
};
// Paid bookings only (other modes: all zeros). GST on amount + packing; under the GTA
// rate, GST on the packing and GTA on the amount, the rates being the GTA ones.
GstResult gstSplit(QSqlDatabase cn, const GstInputs &in);
// Whether the GTA rate applies (the region test is the caller's, asked only when the rest holds).
bool gtaApplies(int gtaStatus, double chargeWeight, double gtaWeight);

}  // namespace booking::charges
