#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/manualsave.h"
#include "session/session.h"

#include <array>
#include <memory>

namespace booking {
class ConcessionPrintControls;
}

namespace booking {

// The typed-number counter's field table, shared with the premium counter; each adds its
// rows one and two after the time (fieldtable::insertAfter) and says what else differs.
// The cost label starts empty and shows "0" after a reset; the manifest destination and
// its hints are last.
QList<FieldDef> typedCounterFields();

// The manual-number counter booking window (frmInvBookingManualNo, "Manual Booking"):
// one booking at a time on a hand-numbered note whose number is typed or scanned and
// checked against the branch's "CPOD-Manual" book, the issued stock and the month; the
// pickup centre, the booking type ("Normal" alone), mode and branch, the destination and
// the postal code with its post office, the sender by mobile number and GST id, the
// consignee, CC priority, contents, weight and pieces; with the automatic manifest's
// switch on, the manifest destination and the packet close keys. Traits plus its own
// handlers on BookingForm's counter road; the save is saveManualBooking(); the later prints
// are the concession counter's frames.
class ManualBookingWindow : public BookingForm {
    Q_OBJECT
public:
    // manifesting: the automatic manifest's switch is on (the menu item turns it off): each
    // booking saved is filed into the open packet of its manifest destination, and F3 and F4
    // in the city code close this PC's open packets.
    explicit ManualBookingWindow(QWidget *parent = nullptr, bool manifesting = false);

    static BookingTraits manualTraits();

    const ConcessionResult &lastSave() const { return lastStoreAs<ConcessionResult>(); }

protected:
    QWidget *cityTakenField() override;
    bool modeOffered(const QString &mode) const override;

private:
    Road manualRoad();
    void registerKeys();
    void loadPickupCentres();
    void fillBranches();
    void proposeTypedNumber();
    bool pickupCentreEnter();
    void bookingTypeEnter();
    bool modeEnter();
    bool piecesEnter(QKeyEvent *k);
    void packingEnter();
    bool amountKeys(QKeyEvent *k);
    void amountEnter();
    bool senderLineKeys(int i, QKeyEvent *k);
    bool contentValueEnter();
    bool consigneeLineKeys(int i, QKeyEvent *k);

    ConcessionPrintControls *m_prints = nullptr;
    QString m_confirmedMode;   // the mode of the last Enter in the mode list
    QString m_branchMode;      // the mode the branch's Enter put in its place, until a city is taken
    bool m_everyMode = false;  // the booking type's Enter offers every mode the rights give
    // What outlives the window for the run of the program: the sender's and consignee's
    // lines kept at the last accepted weight (F4, cash bulk), the sender's mobile number and
    // GST id kept with them, and the last city name looked up (F3).
    struct Kept {
        std::array<QString, 5> from, to;
        QString mobileNo, custGstId, cityName;
    };
    const std::shared_ptr<Kept> m_kept = screenMemory<Kept>(QStringLiteral("frmInvBookingManualNo"));
};

}  // namespace booking
