#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/masssave.h"
#include "session/screenargs.h"
#include "session/session.h"

#include <array>
#include <memory>

namespace booking {

// The mass booking window (frmInvMassBooking): long runs of this machine's consecutive
// numbers to one destination, no branch list, pincode or scale; each save stores the row
// printed and files it into the destination's "Auto" packet of 35 in the same
// transaction, prints its note without asking and keeps the destination, mode and region
// for the next one. F1 in the mode numbers this PC's open packets of the destination.
class InvMassBookingWindow : public BookingForm {
    Q_OBJECT
public:
    // The packets are filed and numbered under the manifest type of the menu item's
    // argument (empty when it names none).
    explicit InvMassBookingWindow(const screenargs::Manifest &args = {}, QWidget *parent = nullptr);

    // The packets filed under `manifestType` (the menu item's argument).
    static BookingTraits massTraits(const QString &manifestType = {});

protected:
    QWidget *cityTakenField() override;
    BookingEntry entry() const override;

private:
    bool onCityCode(QKeyEvent *k);
    bool onChoice(QKeyEvent *k);
    bool onType(QKeyEvent *k);
    void choiceEnter();
    bool onPieces(QKeyEvent *k);
    bool onAmount(QKeyEvent *k);
    bool onModeF1(QKeyEvent *k);
    void closeDestinationPackets();

    const QString m_manifestType;
    qint64 mlngManifestNo = 0;
    // What the screen remembers from its first opening until the program ends, also when
    // it is closed and opened again: the rates last read, the lines of the last weighed
    // consignment (F4) and the last looked-up city name (F3).
    struct Memory {
        std::shared_ptr<RegionalRates> rates = std::make_shared<RegionalRates>();  // the pricing's
        std::array<QString, 5> from, to;
        QString mstrCityName;
    };
    static std::shared_ptr<Memory> memory() { return screenMemory<Memory>(QStringLiteral("frmInvMassBooking")); }
    const std::shared_ptr<Memory> m_memory = memory();
};

}  // namespace booking
