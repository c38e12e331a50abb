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
    t.modes = {{QStringLiteral("Paid"), &Session::gblnRightPaid},
               {QStringLiteral("Acct. Party"), &Session::gblnRightAccountParty, true},
               {QStringLiteral("Not Paid"), &Session::gblnRightNotPaid},
               {QStringLiteral("To Pay"), &Session::gblnRightToPay},
               {QStringLiteral("I.O.C."), &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.pincode = true;
    t.number = machineNumbers();
    t.weightSource = WeightSource::Typed;
    t.columns = counterColumns(session().gstrCentreCode);
    auto f = [](const char *name, const char *caption, int length, K kind, int row, int column, int span = 1) {
        return fieldDef(QLatin1String(name), QLatin1String(caption), length, kind, row, column, span);
    };
    FieldDef preNo = f("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0);
    preNo.keep = true;
    FieldDef branch = f("cboBranch", "Branch", 0, K::Combo, 1, 0);
    branch.keep = true;
    FieldDef date = f("lbldate", "Date :", 0, K::Label, 1, 2), time = f("lblTime", "Time :", 0, K::Label, 1, 4);
    date.keep = time.keep = true;
    FieldDef f1 = f("lblF1", "", 0, K::Label, 2, 2);
    f1.text = QStringLiteral("F1 - City List");
    f1.keep = true;
    FieldDef postal = f("txtPostalCode", "Pincode", 6, K::Digits, 3, 0);
    postal.captionName = QStringLiteral("lblPostalCode");
    postal.keep = postal.helper = true;
    FieldDef choice = f("cboChoice", "Booking Type", 0, K::Combo, 3, 2);
    choice.keep = true;
    FieldDef party = f("txtPartyCode", "Party Code :", 10, K::Upper, 4, 2);
    party.captionName = QStringLiteral("lblAcctCode");
    party.keep = true;
    FieldDef list = f("txtList", "", 40, K::Upper, 4, 4, 2);  // over the party's name while it is sought
    list.keep = list.helper = list.ownEscape = true;
    FieldDef weight = f("txtWeight", "Weight :", 9, K::Weight, -1, 0);
    weight.unit = QStringLiteral("Kgs.");
    weight.text = QStringLiteral("0.250");
    FieldDef pieces = f("txtPieces", "Pieces :", 5, K::Plain, -1, 0);
    pieces.text = QStringLiteral("1");
    FieldDef amount = f("txtAmount", "Amount :", 21, K::Amount, -1, 0);
    amount.text = QStringLiteral("0.00");
    t.fields = {preNo, f("txtConsignNo", "C.N. No :", 14, K::Digits, 0, 2, 2), branch, date, time,
                f("txtDestinationCode", "City Code", 10, K::CityCode, 2, 0), f1,
                f("txtDestination", "Destination :", 25, K::UpperText, 2, 3, 2), postal, choice,
                f("cboRegion", "Region", 0, K::Combo, 4, 0), party, partyNameField(4, 4, 2), list,
                weight, f("cboType", "Type :", 0, K::Combo, -1, 0), pieces, amount,
                districtField(-1, 0), f("txtPinCode", "Pincode", 6, K::Digits, -1, 0),
                f("txtSortingCode", "Sorting Code", 10, K::ReadOnly, -1, 0)};
    t.prints = {{QStringLiteral("Paid"), cashReceiptLayout, kCashPrinter, QString(), QStringLiteral("Cash Receipt ")},
                {QString(), creditNoteLayout, kCreditNotePrinter, QStringLiteral("ZVN1"),
                 QStringLiteral("Consignment Note ")}};
    return t;
}

InvBookingWindow::InvBookingWindow(QWidget *parent) : BookingForm(counterTraits(), parent)
{
    useCounterRoad();
    keepPlaces();
}

}  // namespace booking
