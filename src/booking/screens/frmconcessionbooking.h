#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/concessionsave.h"
#include "common/partycopy.h"

#include <QDateTime>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace booking {
class ConcessionPrintControls;
}

namespace booking {

// The premium-service and COD booking types, which need more of the consignee and a pickup.
inline bool premiumOrCod(const QString &bookingType)
{
    return bookingType == u"COD" || bookingType == u"Orvane";
}

// The concession counter booking window (frmInvBookingConcession): every field the
// booking row holds, the number from the series of the booking mode, the sender by mobile
// number, the consignee address book, box sizes, packing, and, in the manifesting mode,
// each booking filed into the day's packet of its manifest destination. Its traits plus
// its own key handlers on BookingForm; the save is saveConcessionBooking().
class ConcessionBookingWindow : public BookingForm {
    Q_OBJECT
public:
    // manifesting: the manifesting mode, each booking saved filed into the packet of its
    // manifest destination (the menu's argument).
    explicit ConcessionBookingWindow(QWidget *parent = nullptr, bool manifesting = false);

    static BookingTraits concessionTraits();
    // The older form of the screen (frmInvBookingConcessionMF, OlderConcessionBookingWindow):
    // party, contents, post office, scale weight and manifest destination; numbered by
    // this machine; five modes by right, offered by booking type and branch. Its store
    // counts the bookings in `run`.
    static BookingTraits olderTraits(std::shared_ptr<ConcessionRun> run = std::make_shared<ConcessionRun>());

    // The payment link of the last UPI slip (the branch's link filled for its number and total).
    const QString &paymentLink() const { return m_paymentLink; }
    void ResetEntry() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void weightSettled(double weight, bool sized) override;
    QWidget *cityTakenField() override;

private:
    Road concessionRoad();
    void registerKeys();
    bool onMobile(QKeyEvent *k);
    bool onGstId(QKeyEvent *k);
    bool onEmpCode(QKeyEvent *k);
    void buildConsignee();
    void buildDestinationBoxes();
    bool onConsigneeMobile(QKeyEvent *k);
    bool consigneeLineEnter(int i);
    bool consignorLineEnter(int i);
    bool consignorRecallKey(int i, QKeyEvent *k);
    void fillBranches();
    void checkPartyOnLeaving();
    bool partyLooked();
    void takeBranch();
    bool branchKey(QKeyEvent *k);
    bool bookingTypeEnter();
    bool otherBranchPaid();
    bool deliveryTypeEnter();
    void packingEnter();
    bool onPackingAmount(QKeyEvent *k);
    bool amountEntered(QKeyEvent *k);
    void amountAccepted(double total);
    void amountRoad(bool afterPacking);
    bool printUpiSlip(double total);
    void registerEntryKeys();
    QString bookingType() const;
    bool paymentEnter();
    bool paymentRefEnter();
    bool pickupEnter();
    bool documentCountEnter();
    void toDistrictOrSave();
    void buildPincodeSearch();
    bool onPincodeSearchKey(QKeyEvent *k);
    bool narrowPincodes(QLineEdit *box, QKeyEvent *k);
    void fillPincodesFromCopy();
    void searchPincodes();

    double m_minPackingCharge = 0;  // the packing's minimum at the packing box's last Enter
    QString m_paymentLink;  // paymentLink()
    QString m_upiSlipFor;  // "number|total" of the UPI slip printed last (not printed twice)
    bool m_partyFound = false;    // the party code's lookup found the party since the box took the focus
    ConcessionPrintControls *m_prints = nullptr;
    QPushButton *cmdPincodeSearch = nullptr;
    QListWidget *lstPinCode = nullptr;
    bool m_pincodeList = false;  // F1 in the pincode box: its digits list the copy's pincodes
    std::optional<common::MasterCopy> m_pincodeCopy;  // the pincode copy as last read
    QString m_pincodeCopyPath;
    QDateTime m_pincodeCopyTime;
};

}  // namespace booking
