#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/seasonalsave.h"

namespace booking {

// frmMangoBooking: boxes of mangoes from one sender to one receiver, booked into
// tbl_MInvoice. A member of the counter road: mode, branch, city code, mango type, the
// sender's and receiver's lines (line 5 of each the party's mobile number, ten characters
// that read as a number), box weight, boxes, weight (a multiple of 3 or 5 kg), type,
// contents, amount (the vendor rate for "Paid"), Save. The number is the server's (the
// login branch's "MANGO" range); New only shows the branch's next number. A paid booking
// prints the order slip on request.
class MangoBookingWindow : public BookingForm {
    Q_OBJECT
public:
    explicit MangoBookingWindow(QWidget *parent = nullptr);

    static BookingTraits mangoTraits();
    // The number New proposes and the number box's Enter (a booked number is refused).
    static const NumberSource &mangoNumbers();
    double minAmount() const { return mdblMinimumRate; }

protected:
    QWidget *cityTakenField() override;
    void showEvent(QShowEvent *event) override;

private:
    bool onBranch(QKeyEvent *k);
    bool onAddressLine(bool from, int i, QKeyEvent *k);
    bool mobileEntered(bool from);
    bool onMangoType(QKeyEvent *k);
    bool onBoxWeight(QKeyEvent *k);
    bool onBoxes(QKeyEvent *k);
    bool onMangoWeight(QKeyEvent *k);
    bool onDocumentType(QKeyEvent *k);
    bool onContents(int i, QKeyEvent *k);
    bool onContentsValue(QKeyEvent *k);
    bool onMangoAmount(QKeyEvent *k);
    // "Paid": the vendor amount of the entry into the amount box; it becomes the minimum.
    void paidAmount();

};

}  // namespace booking
