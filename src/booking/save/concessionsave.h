#pragma once

#include "booking/save/charges.h"
#include "booking/save/save.h"

#include <QDate>
#include <functional>

// The save of the concession counter: the base save's check runner with the screen's own
// checks at their places, its charges, its 69-column row stored with the series upkeep in
// one transaction, and the steps after the commit, each of which may fail on its own
// without undoing the booking.
namespace booking {

inline const QString kNormalType = QStringLiteral("Normal");

// What the concession screen holds besides the base entry.
struct ConcessionEntry : BookingEntry {
    QString bookingType;          // cboBookingType
    QString branchCode;           // the branch chosen in cboBranch, by its code
    QString deliveryType;         // cboDeliveryType (empty: none)
    QString postalCodeText;       // txtPostalCode as typed (six-digit pincode)
    bool consignNoChecked = false;  // the number passed its Enter check since it last had the focus
    QString nonDailyDelivery;     // "YES" when the pincode has no daily delivery
    QString custGstId;            // txtCustGSTId
    QString payment;              // cboPayment ("Cash", "UPI")
    QString paymentRefNo;         // txtPaymentRefNo
    QString pickup;               // txtPickup
    QString empCode;              // txtEmpCode
    QString ccPriority;           // cboCCare ("No", "Yes")
    QString packing;              // cboPacking ("No", "Yes")
    QString packingAmount;        // txtPackingAmount
    double tariffMinimum = 0;     // the tariff the weight or box sizes put in the amount field
    double bookingAmount = 0;     // the amount the amount field last accepted
};

// The session values the concession save reads besides the base ones.
struct ConcessionContext : SaveContext {
    QString volumetricSetting;    // "FORMULA 5000", "FORMULA 6000" or another text
    bool scaleWeight = false;     // weights come from the scale on this PC
    int gtaStatus = 0;            // 1: GTA rates in use
    QString version, centreCode, regionCode;
    static ConcessionContext fromSession();
};

// The concession run: the numbers booked since the last concession bill, "Concession"
// bookings counted. add() keeps a stored booking's number and tells whether the run's bill
// is due (the count reached the run's document count); the run ends there whether the
// bill is printed or not, so a declined print never leaves a run that can no longer end.
struct ConcessionRun {
    int count = 0;
    qint64 first = 0, last = 0;
    bool add(const QString &bookingType, qint64 number, double documents);
};

// A stored (or refused) concession booking: the base result plus what the charges found.
struct ConcessionResult : SaveResult {
    QString rateType;
    double tariffMinimum = 0;
    charges::GstResult gst;       // the GST split of a paid booking (the cash bill reads it)
    int smsCity = 0;              // 1: the destination asks for the consignee's mobile number
    // The screen's concession run after this booking (a store that counts one: countInRun),
    // and whether the booking made the run's bill due.
    ConcessionRun run;
    bool runBillDue = false;
};

// A stored booking counted in the screen's run (its number, a "Concession" booking towards
// the document count of the entry's key "noOfDocs"); the run as it then stands kept in the
// result. A booking not stored leaves the run.
void countInRun(ConcessionRun &run, ConcessionResult &r, const BookingEntry &entry);

// The premium-route checks of the concession save, by name, for another screen's list
// (withCheckAfter); each runs on a ConcessionState. "orvane": the premium service's
// addresses, contents, pickup staff and amount; "cod": an account party's COD booking;
// "codAccountOnly": a COD amount outside it; "smsDestination": a Normal booking to an SMS
// city needs consignee line 3 and a mobile number. At most one of them applies.
SaveCheck orvaneCheck();
SaveCheck codCheck();
SaveCheck codAccountOnlyCheck();
SaveCheck smsDestinationCheck();
SaveChecks premiumRouteChecks();  // the four in that order

// The checks of the concession save in their order, on the base list.
const SaveChecks &concessionSaveChecks();
// The concession row's columns: the base ones and the full screens' ones (69).
const InvoiceColumns &concessionColumns();

// The customer GST id as Enter and the save check it: length, the server's format check,
// a valid cached check on the date, else the validation procedure (no verdict accepts).
// The message to show (no icon for the server's texts), or nothing when valid.
struct GstIdRefusal {
    QString text;
    bool plain = false;  // shown without an icon
};
std::optional<GstIdRefusal> checkCustomerGstId(QSqlDatabase config, QSqlDatabase main, const QString &gstId,
                                               const QDate &bookingDate, const QString &loginUser);

// The concession family's own texts of a form's entry, by their entry keys (the key is the
// member's name: "bookingType", "branchCode", "custGstId", ...; a key the form has not
// given stays empty); the base entry as it is, the form values left at their defaults.
ConcessionEntry concessionTextsOf(const BookingEntry &entry);
// The concession counter's entry: its texts, the number's check, the daily service, the
// tariff, the amount and the document limit (0.25 kg until the type's Enter set one).
ConcessionEntry concessionEntryOf(const BookingEntry &entry);

ConcessionResult saveConcessionBooking(const ConcessionEntry &entry, const ConcessionContext &ctx);

}  // namespace booking
