#pragma once

#include "booking/form/bookingform.h"

namespace booking {

// The base counter booking window (frmInvBooking): one consignment on a pre-printed note,
// entered along the Enter road, priced by the tariffs, saved by saveBooking() and printed.
// Its traits (fields, modes, blocks, prints) on BookingForm's counter road.
class InvBookingWindow : public BookingForm {
    Q_OBJECT
public:
    explicit InvBookingWindow(QWidget *parent = nullptr);

    // The traits of the counter booking screen.
    static BookingTraits counterTraits();

    void NextMachineConsignNo() { proposeNumber(); }
};

}  // namespace booking
