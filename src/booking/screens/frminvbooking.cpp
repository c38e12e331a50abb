/*
 * Describes the counter booking screen as data and leaves the behaviour to BookingForm. One
 * function fills a BookingTraits value with the modes, blocks, number source, columns, fields and
 * prints, and the constructor passes it to the base class before switching on the counter road.
 * The automatic-number window starts from the same traits and overrides parts of them, so a change
 * here reaches that screen too.
 */
#include "booking/screens/frminvbooking.h"

#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"
#include "booking/save/scalesave.h"
#include "session/session.h"

namespace booking {

BookingTraits InvBookingWindow::counterTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvBooking");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = QStringLiteral("Counter Booking");
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    // Each right is a pointer to a Session member, not its present value. The captions double as
    // keys: the print plan below and the automatic counter's stored-amount step compare them as
    // text, so "I.O.C." must keep its exact spelling.
    t.modes = {{QStringLiteral("Paid"), &Session::gblnRightPaid},
               {QStringLiteral("Acct. Party"), &Session::gblnRightAccountParty, true},
               {QStringLiteral("Not Paid"), &Session::gblnRightNotPaid},
               {QStringLiteral("To Pay"), &Session::gblnRightToPay},
               {QStringLiteral("I.O.C."), &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.pincode = true;
    t.number = machineNumbers();
    t.weightSource = WeightSource::Typed;
    t.columns = counterColumns(session().gstrCentreCode);
    using namespace fieldtable;
    // Takes the same cell as partyNameField(4, 4, 2) below; move both together.
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 4, 4, 2), true);  // over the party's name while it is sought
    list.ownEscape = true;
    FieldDef weight = text(field("txtWeight", "Weight :", 9, K::Weight), "0.250");
    weight.unit = QStringLiteral("Kgs.");
    // Field names are lookup keys: the automatic-number window changes "cboBranch", "lblTime" and
    // others by name, so a rename must be made there as well.
    t.fields = {kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)), field("txtConsignNo", "C.N. No :", 14, K::Digits, 0, 2, 2),
                kept(field("cboBranch", "Branch", 0, K::Combo, 1, 0)), kept(field("lbldate", "Date :", 0, K::Label, 1, 2)),
                kept(field("lblTime", "Time :", 0, K::Label, 1, 4)), field("txtDestinationCode", "City Code", 10, K::CityCode, 2, 0),
                kept(text(field("lblF1", "", 0, K::Label, 2, 2), "F1 - City List")),
                field("txtDestination", "Destination :", 25, K::UpperText, 2, 3, 2),
                kept(named(field("txtPostalCode", "Pincode", 6, K::Digits, 3, 0), "lblPostal"), true),
                kept(field("cboChoice", "Booking Type", 0, K::Combo, 3, 2)), field("cboRegion", "Region", 0, K::Combo, 4, 0),
                kept(named(field("txtPartyCode", "Party Code :", 10, K::PartyCode, 4, 2), "lblAcctCode")), partyNameField(4, 4, 2), list,
                weight, field("cboType", "Type :", 0, K::Combo), text(field("txtPieces", "Pieces :", 5, K::Plain), "1"),
                text(field("txtAmount", "Amount :", 21, K::Amount), "0.00"), districtField(-1, 0),
                named(field("txtPinCode", "Pincode", 6, K::Digits), "lblPin"),
                named(field("txtSortingCode", "Sorting Code", 10, K::ReadOnly), "Label3")};
    // The cash receipt is tied to "Paid" and listed ahead of the consignment note.
    t.prints = notePrints({{QStringLiteral("Paid"), cashReceiptLayout, kCashPrinter, QString(), QStringLiteral("Cash Receipt ")},
                           {QString(), creditNoteLayout, kCreditNotePrinter, QStringLiteral("ZVN1"),
                            QStringLiteral("Consignment Note ")}});
    return t;
}

// counterTraits() is static, so it can run here before the base form exists.
InvBookingWindow::InvBookingWindow(QWidget *parent) : BookingForm(counterTraits(), parent)
{
    useCounterRoad();
    keepPlaces();
}

}  // namespace booking
