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

protected:
    // A screen of the same road with its own traits (the scale screens).
    InvBookingWindow(BookingTraits traits, QWidget *parent);

    // Where the road differs between the counter screens.
    virtual QWidget *afterBranch() const;     // Enter in the branch list
    virtual QWidget *beforeConsignor() const; // Up from the first consignor line
    virtual QWidget *afterAddresses() const;  // Enter after the last consignee line
    virtual QWidget *beforeContents() const;  // Up from the first contents line or the pieces
    virtual void typeUp();                    // Up in the type list on its first item
    virtual bool onWeight(QKeyEvent *e);
    virtual void typeEnter();
    virtual void choiceEnter();
    virtual void priceAfterWeight(double weight);  // the charge at the weight's Enter
    void toDistrict();
    QLineEdit *e(const char *name) const { return edit(QLatin1String(name)); }

private:
    void registerKeys();
    bool onConsignNo(QKeyEvent *e);
    bool onCityField(QKeyEvent *e, bool byName);
    bool onCityList(QKeyEvent *e);
    bool onPostalCode(QKeyEvent *e);
    bool onPartyCode(QKeyEvent *e);
    bool onAddress(bool from, int i, QKeyEvent *e);
    bool onContain(int i, QKeyEvent *e);
    bool onContainValue(QKeyEvent *e);
    bool onPieces(QKeyEvent *e);
    bool onAmount(QKeyEvent *e);
    bool onPostalName(QKeyEvent *e);
    bool onPinCode(QKeyEvent *e);
    bool onSearchList(QKeyEvent *e);
    void branchEnter();
    void regionEnter();
    void fillConsignorFromParty();
    void takeCity(bool showPincode);
    void finishPostOffice();
    void recheckPincode();
    void searchListEnter();
    void selectDestRegion();
};

}  // namespace booking
