#include "booking/screens/frminvbookingweightmf.h"

#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"
#include "booking/save/chargeentry.h"
#include "booking/save/scalemfsave.h"
#include "booking/screens/frminvbookingweight.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "session/session.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace booking {

BookingTraits InvBookingWeightMFWindow::weighScaleMFTraits()
{
    BookingTraits t = InvBookingWeightWindow::weighScaleTraits();
    t.objectName = QStringLiteral("frmInvBookingWeightMF");
    t.blocks.manifestDestination = true;
    // The contents frame titled, the pincode search in the charge strip, the top pincode's
    // caption hiding with its box.
    t.blocks.contentsHeadingLabel = t.blocks.postalCaptionStays = false;
    fieldtable::change(t.fields, {QStringLiteral("txtPostalName"), QStringLiteral("txtPinCode"), QStringLiteral("txtSortingCode")},
                       [](FieldDef &f) { f.captionAbove = false; });
    t.scaleKeepsScreen = true;
    t.checks = weighScaleMFChecks();
    // The booking, then its filing into the "Auto" packet of its manifest destination (a
    // failure told after the commit, the booking stored); the form shows the packet.
    t.store = [columns = t.columns, number = t.number](const BookingEntry &entry, const SaveContext &ctx) -> StoredBooking {
        return saveAndFileBooking(entry, ctx, columns, number, session().gstrRegionCode);
    };
    t.packetPlace = {true, true};
    using namespace fieldtable;
    at(t.fields, QStringLiteral("lblTime")).text.clear();  // the clock shows the time from the load on
    at(t.fields, QStringLiteral("txtDestination")).kind = FieldKind::CityName;  // letters, the blank, "." and "/"
    at(t.fields, QStringLiteral("txtSortingCode")).kind = FieldKind::ReadOnly;  // filled by the program only
    t.blocks.manifestAt = {QString(), 5, 0};  // after the weigh-scale fields
    addBlockFields(t);  // its destination is edited below
    FieldDef &destination = at(t.fields, QStringLiteral("txtMFDest"));
    destination.caption = QStringLiteral("Manifest Destination");
    destination.keep = false;       // each booking names its own
    destination.ownEscape = true;   // Esc goes to Exit, the entry kept
    // The last saved booking's packet and serial, whatever the entry does.
    t.fields += {kept(field("lblPacketNo", "Packet No  :", 0, FieldKind::Label, 6, 0)),
                 kept(field("lblDocNo", "Sl No  :", 0, FieldKind::Label, 6, 2))};
    const NoteForm &note = noteForm(NoteVariant::WeighScaleMF);
    t.prints = notePrints({{QStringLiteral("Paid"), [](const NotePrintData &d) { return cashReceiptLayoutWith(d, kCityRateReceipt); },
                            kCashPrinter, QString(), QStringLiteral("Cash Receipt ")},
                           {QString(), [&note](const NotePrintData &d) { return noteLayout(note, d); },
                            note.printer, note.paperForm, QStringLiteral("Consignment Note ")}});
    return t;
}

// The counter road of the weigh-scale screen; the post office leads on to the manifest
// destination, whose Enter on a known city enables Save.
InvBookingWeightMFWindow::InvBookingWeightMFWindow(QWidget *parent) : BookingForm(weighScaleMFTraits(), parent)
{
    const QString dest = QStringLiteral("txtMFDest");
    Road road = ui::withAfter(counterRoad(), QStringLiteral("lstSearch"),
                              Road{{dest, [this](QKeyEvent *k) { return toExit(k) || onManifestDestination(k); }}});
    roadStep(road, QStringLiteral("lstSearch")).next = dest;
    // Up from the first contents line (and from a document's pieces) goes to the type.
    roadStep(road, QStringLiteral("txtContain1")).back = QStringLiteral("cboType");
    useCounterRoad(road);
    m_manifest->setManifesting(true);
    keepFormValuesAcrossOpenings(false);  // the remembered lines and the city name outlive the window
    // "I.O.C." and "Acct. Party" skip the amount: the pieces lead to the district box,
    // which shows the destination's district when it has one.
    onKeyBefore(e("txtPieces"), [this](QKeyEvent *k) {
        QLineEdit *pieces = e("txtPieces");
        const bool skipsAmount = mode() == QLatin1String("I.O.C.") || mode() == QLatin1String("Acct. Party");
        if (!isEnter(k) || !skipsAmount || pieces->text().trimmed().isEmpty()) return false;
        common::setWholeText(pieces, formatPieces(pieces->text()));
        e("txtAmount")->setEnabled(false);
        const QString district = m_city->city().district;
        if (!district.isEmpty()) e("txtPostalName")->setText(district);
        focus(e("txtPostalName"));
        return true;
    });
}

}  // namespace booking
