#pragma once

#include "booking/frminvbooking.h"

class QListWidget;

namespace booking {

// The weigh-scale booking window (frmInvBookingWeight): the counter's road with the type
// chosen before the weight; a document's weight is typed up to the document limit, a
// parcel's is read from the scale. Its traits plus the handlers where the road differs.
class InvBookingWeightWindow : public InvBookingWindow {
    Q_OBJECT
public:
    explicit InvBookingWeightWindow(QWidget *parent = nullptr);

    static BookingTraits weighScaleTraits();

protected:
    InvBookingWeightWindow(BookingTraits traits, QWidget *parent);

    QWidget *afterAddresses() const override;
    QWidget *beforeContents() const override;
    void typeUp() override;
    bool onWeight(QKeyEvent *e) override;
    void typeEnter() override;
    void choiceEnter() override;
};

// The city-rate cash bulk booking window (frmCityInvBookingWeight): "Paid" bookings of the
// login branch to destinations with a city rate, a paid-party consignor and a B Type.
class CityInvBookingWeightWindow : public InvBookingWeightWindow {
    Q_OBJECT
public:
    explicit CityInvBookingWeightWindow(QWidget *parent = nullptr);

    static BookingTraits cityRateTraits();
    void EnableEntryFields(bool enabled) override;
    void ResetEntry() override;

protected:
    QWidget *afterBranch() const override;
    QWidget *beforeConsignor() const override;
    void choiceEnter() override;
    void priceAfterWeight(double weight) override;
    bool printsToo(const BookingPrint &p) const override;

private:
    bool onBType(QKeyEvent *k);
    bool onPaidCode(QKeyEvent *k);
    bool onPaidList(QKeyEvent *k);
    void refillPaidList();

    QListWidget *lstPaidCode = nullptr;
};

}  // namespace booking
