#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/premiumsave.h"

namespace booking {
class ConcessionPrintControls;
}

namespace booking {

// The premium-service counter booking window (frmInvORVBooking, "ORV Booking"): one
// "Orvane" consignment at a time on a number typed or scanned from the pre-printed premium
// note, checked against the open month alone; branch, booking type ("Orvane" alone), mode
// ("Paid", "Acct. Party"), payment ("Cash", "UPI"), the destination and its postal code,
// the sender by mobile number and GST id or the account party, the consignee from its
// mobile number, pickup staff, CC priority, the contents with the flyer number, weight,
// pieces and the typed amount. Traits plus its own handlers on BookingForm's counter road;
// the save is savePremiumBooking(). Nothing is printed at the save; the later prints'
// frames are the concession counter's, and their buttons stay hidden.
class PremiumBookingWindow : public BookingForm {
    Q_OBJECT
public:
    // manifesting: each booking saved is filed into the packet of its manifest destination
    // (the menu's argument; its item turns it off).
    explicit PremiumBookingWindow(QWidget *parent = nullptr, bool manifesting = false);

    static BookingTraits premiumTraits(bool manifesting = false);

    // The base reset, and the amount label back to "0".
    ConcessionPrintControls *printControls() const { return m_prints; }

protected:
    // The amount is typed: the weight prices nothing. The accepted weight remembers the
    // sender's mobile number and GST id beside the lines (cash bulk puts them back).
    QWidget *cityTakenField() override;

private:
    Road premiumRoad();
    void registerKeys();
    void bookingTypeEnter();
    void refillBranches();
    bool paymentKeys(QKeyEvent *k);
    void emptyPartyOfOtherType();
    bool senderLineKeys(int i, QKeyEvent *k);
    bool consigneeLineKeys(int i, QKeyEvent *k);
    bool contentsKeys(int i, QKeyEvent *k);
    bool amountKeys(QKeyEvent *k);
    bool isOrvane() const;  // the booking type box holds "Orvane"

    ConcessionPrintControls *m_prints = nullptr;
    int m_senderLine5Typed = 10;  // the characters typing may put into sender line 5
};

}  // namespace booking
