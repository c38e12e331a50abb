#pragma once

#include "booking/save/save.h"

#include <QDate>
#include <array>
#include <functional>
#include <optional>

class QObject;

// The two saves of the manual consignment entry (the accounting copies of hand-written
// notes keyed after the fact, booking mode "Manual"): Enter in the weight field checks the
// note, prices it by mode and booking type and either stores it at once or hands it to
// the amount field; Enter in the amount field stores it with the amount typed there. Both
// write one Invoice row in one statement. Widget-free: the screen shows what comes back.
namespace booking {

inline const QString kManualBookingMode = QStringLiteral("Manual");

// What the screen holds at Enter besides the base entry (consignNo, cityCode,
// destination, region, bookingMode = lstMode, partyCode, addresses, weight, pieces,
// amountText, hubCode = mstrHubCode).
struct ConsignEntry : BookingEntry {
    QDate bookingDate;         // dtpBookingDate
    QString bookingType;       // cboBookingType
    QString rateType;          // cboRateType
    QString contValue;         // txtContValue
    QString pickupCentre;      // cboPickupCenter item: name (30) "|" code (10)
    QString empCode;           // txtEmpCode
    QString orvConsignNo;      // txtOrvCNo (premium service)
    QString flyerNo;           // txtFlyerNo
    QString orvContentValue;   // txtContentValue
    double obcShareAmount = 0;  // mdblObcShareAmount
    // The amount field as the last note left it (New opens it): a "Paid", "Not Paid" or
    // "To Pay" note finding it closed is stored at the weight.
    bool amountEnabled = true;
    bool amountLocked = false;
};

struct ConsignContext : SaveContext {
    QString workBranchName;    // gstrWorkBranchName: the save looks its code up
    QString centreBranchCode;  // gstrCentreBranchCode: stored as Booked_Branch
    QString version;           // gstrVersion
    bool fixedRate = false;    // gblnFixedRate == 1

    static ConsignContext fromSession();
};

// What Enter in the weight or amount field ends with.
struct ConsignResult : SaveResult {
    // Enter in the weight field handed the note to the amount field: nothing stored.
    bool toAmount = false;
    // The amount field after this Enter: its text, whether it takes the focus and typing.
    std::optional<QString> amountText;
    std::optional<bool> amountEnabled;
    std::optional<bool> amountLocked;
    bool resetBookingDate = false;  // the date lay outside the open month: the picker moves back into it
    QString empCode;                // mstrEmpCode as stored ("-" outside "Acct. Party")
    QString accountParty;           // mstrPartyCode: the party of a stored "Acct. Party" note
};

// The checks of each save, in their order (names: bookingType, rateType, specialValue,
// specialAccount, weight, pickupCentre, month, booked, concessionDate, employee, amount).
const SaveChecks &consignWeightChecks();
const SaveChecks &consignAmountChecks();

// The row's columns: the base ones and the manual entry's own (Emp_Code, RATE_TYPE, ...);
// the amount save adds the premium-service number and origin.
const InvoiceColumns &consignEntryColumns();
InvoiceColumns consignEntryColumns(qint64 orvConsignNo, const QString &orvOrigin);

ConsignResult saveConsignFromWeight(const ConsignEntry &entry, const ConsignContext &ctx);
ConsignResult saveConsignFromAmount(const ConsignEntry &entry, const ConsignContext &ctx);

// 0: the number lies in no concession paid range; 1: its range's POD_DATE is the booking
// date; 2: it is another date (the first range found decides).
int ConcessionPodDate(QSqlDatabase main, qint64 consignNo, const QDate &bookingDate);
// Invoice rows of the branch on the day, every mode, cancelled ones too.
qint64 Record_Count(QSqlDatabase main, const QString &branchCode, const QDate &bookingDate);
// The count a save shows (Record_Count of the stored note's branch and day), read beside
// the entry (db::readBeside): the save returns and the next note is typed while the
// branch's day is counted, on a connection of its own, so other counters' rows committed
// by then are counted too. `shown` gets the count on the program's thread through its
// event loop (not once `context` is gone); a newer count asked before an older one began
// replaces it. Where it cannot be read beside, it is read on `main` as before (a failure
// there leaves the count as shown).
void countRecordsBeside(QSqlDatabase main, const QString &branchCode, const QDate &bookingDate, QObject *context,
                        std::function<void(qint64)> shown);
// Get_RegionAmount: the PaidAmount of the region of that name (RegionMaster); 0 when no
// region has the name or its amount is Null. No control of the screen calls it.
double Get_RegionAmount(QSqlDatabase main, const QString &regionName);
// "Doc" up to 0.5 kg, "Non" above.
QString manualDocumentType(double weight);
// The centre code of a pickup-centre item: its last 10 characters, trimmed.
QString pickupCentreCode(const QString &item);
// A pickup-centre item: the name padded or cut to 30, "|", the code padded or cut to 10.
QString pickupCentreItem(const QString &name, const QString &code);

// The party chosen from the party list, looked up in the master of its booking type (and,
// for "Orv Economic", mode): "Concession" and "Orv Economic" Paid the paid parties of the
// type, "Bulk Party" a bulk party whose booking window holds the booking date, "COD" an
// account party of the COD list, any other type an account party of type "Normal"; of
// the work branch (a bulk party of any). The name and the four lines (nothing: Null).
struct ManualParty {
    QString name;
    std::array<std::optional<QString>, 4> address;
};
std::optional<ManualParty> manualListParty(QSqlDatabase main, const QString &bookingType, const QString &mode,
                                           const QString &partyCode, const QString &workBranch, const QDate &bookingDate);

// The outgoing manifests a number travels in, in the order the database gives them: the
// grid's seven columns as shown ("--" for a missing manifest number, packet or serial).
QList<QStringList> manifestRowsOf(QSqlDatabase main, qint64 consignNo);

// The OBC share of a booking (branch share on): with the hub's row the weight-based part
// (weight x Addl_Amount above 0.25 kg, plus ShareValue % of the rest of the amount), or
// Amount up to 0.25 kg; without a row the share value read last, as a percentage.
struct HubShareRow {
    double shareValue = 0, amount = 0, addlAmount = 0;
};
double obcShare(const std::optional<HubShareRow> &row, double weight, double amount, double lastShareValue);

// UpdateHubShare: writes the hub code and OBC share of one booking, in one transaction,
// stamped with the user and the server's time. With `branchShare` off the share is 0 and
// the hub code the one given. Returns the share; `shareValue` keeps the last ShareValue.
struct HubShareInput {
    QString cityName;
    QDate bookingDate;
    qint64 consignNo = 0;
    double weight = 0, amount = 0;
    QString hubCode;      // mstrHubCode (kept when the city has no hub)
    QString branchCode;   // gstrWorkBranchCode
    QString loginUser;
    bool branchShare = false;
    QVariant dateKey;     // the booking date as stored, when the row holds a time of day
};
double UpdateHubShare(QSqlDatabase main, HubShareInput in, double &shareValue, QString *hubCode = nullptr);

}  // namespace booking
