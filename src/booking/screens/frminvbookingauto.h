#pragma once

#include "booking/form/bookingform.h"

namespace booking {

// The automatic-number counter's number: New proposes this machine's highest "Computer"
// number + 1 (shown only); the save takes the next number of the login branch's "AUTO"
// range (sp_GetInvoiceLimit, sp_AutoInvoiceNo) inside the insert's transaction, so a
// failed insert gives it back. Nothing is typed.
const NumberSource &autoInvoiceNumbers();
// The save's steps: month, city code, destination, region, the destination's region and
// the tariffs, the "Paid" floor, the customer id, then the amount stored: the amount
// field's for "Paid", "Not Paid" and "To Pay" (the one checked), the tariff priced again
// for "Acct. Party", 0 for "I.O.C.".
SaveChecks autoSaveChecks();

// frmInvBookingAuto: the counter booking whose number the server assigns at the save; the
// number box is read-only, the Code 39 bars of the stored number are shown, the POD copy
// (and for "Paid" first the customer copy) printed on request.
class InvBookingAutoWindow : public BookingForm {
    Q_OBJECT
public:
    explicit InvBookingAutoWindow(QWidget *parent = nullptr);

    static BookingTraits autoTraits();

protected:
    void showEvent(QShowEvent *event) override;  // the branch list first
};

}  // namespace booking
