#pragma once

#include "booking/form/bookingform.h"

namespace booking {

// The weigh-scale booking window that manifests as it books (frmInvBookingWeightMF): the
// weigh-scale traits with the manifest destination asked last (its known code enables
// Save); each stored booking is filed at once into this PC's open "Auto" packet of that
// destination, whose number and place the labels show. The screen stays when the scale
// port cannot be opened (a document's weight is typed).
class InvBookingWeightMFWindow : public BookingForm {
    Q_OBJECT
public:
    explicit InvBookingWeightMFWindow(QWidget *parent = nullptr);

    static BookingTraits weighScaleMFTraits();
};

}  // namespace booking
