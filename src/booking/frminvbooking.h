#pragma once

#include "booking/bookingform.h"

class QLineEdit;

namespace booking {

// The base counter booking window (frmInvBooking): one consignment on a pre-printed note,
// entered along the Enter road, priced by the tariffs, saved by saveBooking() and printed.
// Its traits (fields, modes, blocks, prints) and its own key handlers on BookingForm.
class InvBookingWindow : public BookingForm {
    Q_OBJECT
public:
    explicit InvBookingWindow(QWidget *parent = nullptr);

    // The traits of the counter booking screen.
    static BookingTraits counterTraits();

    void NextMachineConsignNo() { proposeNumber(); }

private:
    void registerKeys();
    bool onConsignNo(QKeyEvent *e);
    bool onCityField(QKeyEvent *e, bool byName);
    bool onCityList(QKeyEvent *e);
    bool onPostalCode(QKeyEvent *e);
    bool onPartyCode(QKeyEvent *e);
    bool onAddress(bool from, int i, QKeyEvent *e);
    bool onWeight(QKeyEvent *e);
    bool onContain(int i, QKeyEvent *e);
    bool onContainValue(QKeyEvent *e);
    bool onPieces(QKeyEvent *e);
    bool onAmount(QKeyEvent *e);
    bool onPostalName(QKeyEvent *e);
    bool onPinCode(QKeyEvent *e);
    bool onSearchList(QKeyEvent *e);
    void branchEnter();
    void choiceEnter();
    void regionEnter();
    void typeEnter();
    void fillConsignorFromParty();
    void takeCity(bool showPincode);
    void priceAfterWeight(double weight);
    void toDistrict();
    void finishPostOffice();
    void recheckPincode();
    void searchListEnter();
    void selectDestRegion();

    QLineEdit *e(const char *name) const { return edit(QLatin1String(name)); }
};

}  // namespace booking
