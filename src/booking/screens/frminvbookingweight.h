#pragma once

#include "booking/form/bookingform.h"

class QListWidget;

namespace booking {

// The weigh-scale booking window (frmInvBookingWeight): the counter's road with the type
// chosen before the weight; a document's weight is typed up to the document limit, a
// parcel's is read from the scale. Its traits on BookingForm's counter road.
class InvBookingWeightWindow : public BookingForm {
    Q_OBJECT
public:
    explicit InvBookingWeightWindow(QWidget *parent = nullptr);

    static BookingTraits weighScaleTraits();
};

// The city-rate cash bulk booking window (frmCityInvBookingWeight): "Paid" bookings of the
// login branch to destinations with a city rate, a paid-party consignor and a B Type. Its
// traits on the counter road plus the handlers of the B Type and the paid-party box.
class CityInvBookingWeightWindow : public BookingForm {
    Q_OBJECT
public:
    explicit CityInvBookingWeightWindow(QWidget *parent = nullptr);

    static BookingTraits cityRateTraits();

private:
    bool onBType(QKeyEvent *k);
    bool onPaidCode(QKeyEvent *k);
    bool onPaidList(QKeyEvent *k);
    void refillPaidList();

    QListWidget *lstPaidCode = nullptr;
};

}  // namespace booking
