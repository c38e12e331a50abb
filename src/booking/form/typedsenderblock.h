#pragma once

#include "booking/form/bookingtraits.h"
#include "booking/form/screenroad.h"

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

// The sender's entry of the typed-number and premium counters: the postal code box's post
// office, then (by mode) the party code or the sender's mobile number, the sender found by
// that number and the GST id kept for it, and the GST id's checks.
namespace booking {

class AddressBlock;
class CityPicker;
class PostOfficePicker;
class SenderBlock;

// What the block asks of the screen that turns it on.
struct TypedSenderHooks {
    std::function<QString()> mode;                    // the booking mode chosen
    std::function<void(QWidget *)> focus;
    std::function<void(const QString &)> dbFailure;   // a database failure told
};

class TypedSenderBlock {
public:
    using KeyWire = std::function<void(QWidget *, std::function<bool(QKeyEvent *)>)>;
    // Over the form's controls (txtPostalCode, txtPostalName, txtPinCode, the party code
    // and its caption and list, txtEmpCode, txtMobileNo, txtCustGSTId; a missing one is a
    // fault of the screen: std::logic_error) and blocks.
    TypedSenderBlock(QWidget *form, PostOfficePicker *postOffice, CityPicker *city, AddressBlock *from,
                     SenderBlock *sender, TypedSenderHooks hooks);

    // The postal code's step of the road: its pincode's post office, then by mode the party
    // code or the sender's mobile (while a pincode is rechecked, back to the pincode).
    RoadStep postalCodeStep();
    // Wires the sender's mobile and the GST id through the screen's `onKey`. The mobile: a
    // known sender fills the lines, the GST id kept for the number its box; sender line 1 is
    // next when both were known, else the GST id. The GST id: 15 characters with the
    // sender's mobile, the server's verdict in its own words, a GST id kept for another
    // number told (its number may be taken instead); an account party's refused.
    void wire(const KeyWire &onKey);

private:
    bool postalCodeEnter(QKeyEvent *k);
    bool mobileEnter(QKeyEvent *k);
    bool gstIdEnter(QKeyEvent *k);
    bool gstIdMapped(const QString &id);  // the GST id's Enter: an id kept for another number
    bool account() const;

    TypedSenderHooks m_hooks;
    PostOfficePicker *m_postOffice;
    CityPicker *m_city;
    AddressBlock *m_from;
    SenderBlock *m_sender;
    QLineEdit *m_postalName, *m_pinCode, *m_partyCode, *m_empCode, *m_mobile, *m_gstId;
    QLabel *m_partyCaption;
    QListWidget *m_partyList;
};

}  // namespace booking
