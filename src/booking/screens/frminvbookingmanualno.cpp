#include "booking/screens/frminvbookingmanualno.h"

#include "booking/form/cashbulkblock.h"
#include "booking/form/codblock.h"
#include "booking/form/consigneeblock.h"
#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/form/senderblock.h"
#include "booking/form/typedsenderblock.h"
#include "booking/save/lookups.h"
#include "booking/save/numbersource.h"
#include "booking/save/series.h"
#include "booking/save/weightrules.h"
#include "booking/screens/frmconcessionprints.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/procedures/gst.h"
#include "devices/scaleweight.h"
#include "session/session.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace booking {

namespace {
const QString kNotPaid = QStringLiteral("Not Paid");
const QString kToPay = QStringLiteral("To Pay");
}  // namespace

QList<FieldDef> typedCounterFields()
{
    using K = FieldKind;
    using namespace fieldtable;
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 5, 2));
    list.helper = list.ownEscape = true;
    QList<FieldDef> fields{named(kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)), "lblPreConNoCaption"),
                           field("txtConsignNo", "Con. No.", 14, K::Digits, 0, 2),
                           named(kept(field("lbldate", "Date:", 0, K::Label, 0, 4)), "lblDate1"),
                           named(kept(field("lblTime", "Time:", 0, K::Label, 0, 6)), "lblTime1")};
    // The destination's name over two columns, wide enough for the longest city name; the
    // F1 hint under it, where it takes no room from the fields beside it.
    FieldDef destination = named(field("txtDestination", "Destination", 25, K::UpperText, 3, 4, 2), "Label1");
    destination.fits = QStringLiteral("THIRUVANANTHAPURAM");
    fields += {named(field("txtPostalCode", "Pincode", 6, K::Digits, 3, 0), "lblPostal"),
               named(field("txtDestinationCode", "City Code", 10, K::CityCode, 3, 2), "lblDestination"),
               destination,
               kept(text(field("lblF1", "", 0, K::Label, 4, 5), "F1 - City List")),
               keyed(field("txtCustGSTId", "Cust. GST ID", 15, K::Upper, 4, 2), "custGstId"),
               named(kept(field("txtPartyCode", "Party Code", 10, K::PartyCode, 5, 0)), "lblAcctCode"),
               list,
               keyed(kept(field("txtEmpCode", "Emp Code", 4, K::Upper, 5, 3)), "empCode"),
               kept(partyNameField(5, 5, 2, kWidePartyList)),  // over the last two columns: a long name widens none
               named(field("txtPickup", "Pickup Staff Name", 30, K::Upper, 8, 0, 2), "lblPickup"),
               named(kept(field("txtNoOfDocs", "No.Of Docs", 6, K::Digits, 8, 3)), "lblNoofDoc")};
    // The priority stays at Esc and New; the reset after a save puts "No" back.
    FieldDef priority = keyed(kept(field("cboCCare", "CC Prty.", 0, K::Combo, -1, 0)), "ccPriority");
    priority.savedIndex = 0;
    fields += {priority,
               field("cboType", "Type", 0, K::Combo, -1, 0),
               text(field("txtWeight", "Weight (Kg.)", 9, K::Weight, -1, 0), "0.250"),
               text(field("txtPieces", "Pieces", 5, K::Plain, -1, 0), "1"),
               keyed(field("cboPacking", "Packing", 0, K::Combo, -1, 0), "packing"),
               keyed(text(field("txtPackingAmount", "Packing Amount", 21, K::ReadOnly, -1, 0), "0"), "packingAmount"),
               text(field("txtAmount", "Amount :", 21, K::Amount, -1, 0), "0.00"),
               text(field("txtTotalAmt", "Total Amt.", 21, K::ReadOnly, -1, 0), "0"),
               named(districtField(9, 0), "Label2"),
               named(field("txtPinCode", "Pincode", 6, K::Digits, 9, 2), "lblPin"),
               named(field("txtSortingCode", "Sorting Code", 6, K::ReadOnly, 9, 4), "Label3"),
               resetTo(field("lblCost", "", 0, K::Label, 9, 6), "0")};
    // The manifest destination and the hints of its close keys (shown only with the automatic
    // manifest on).
    fields += {named(kept(field("txtMFDest", "Manifest Destination", 10, K::Upper, 10, 0), true), "lblMF"),
               text(kept(field("lblManifestKey", "", 0, K::Label, 10, 2)), "F4 - Manifest Close"),
               text(kept(field("lblF3ManifestKey", "", 0, K::Label, 10, 3)), "F3 - All MF Close")};
    return fields;
}

BookingTraits ManualBookingWindow::manualTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvBookingManualNo");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = kCounterBooking;
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    // "Not Paid" and "To Pay" only at the booking type's Enter (modeOffered()).
    t.modes = {{charges::kPaid, &Session::gblnRightPaid},
               {charges::kAcctParty, &Session::gblnRightAccountParty, true},
               {kNotPaid, &Session::gblnRightNotPaid},
               {kToPay, &Session::gblnRightToPay},
               {charges::kIoc, &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.pincode = t.blocks.cod = true;
    t.blocks.typedSender = t.blocks.senderByMobile = t.blocks.consigneeSearch = true;
    t.partyList = kWidePartyList;  // the party name in 40 characters, shown whole by a pick
    t.partySearchEmpties = true;   // a name no party's begins with: an empty list
    t.partySearchTrimmed = true;   // the name sought without the blanks at its ends
    t.blocks.scaleWeight = session().gblnScaleWeight;  // this PC weighs parcels on its scale
    t.blocks.cashBulk = true;
    t.scaleByType = true;
    t.number = prePrintedBooks();
    t.saveSetsWorkBranch = true;  // the branch box's code, at the save's branch step
    t.nextEntryFocus = QStringLiteral("txtConsignNo");
    // Priced on the booking date (the server's day at the load, New and each save), as the
    // save prices it; an account party's charge shown, locked, and in the cost label.
    t.pricing = manualNumberPricing();
    // A document weighs up to the region's limit at the type's Enter; at a city code taken,
    // 0.25 kg for the regions "Mum,Del,Kol", "North India" and "Andaman & Nicobar" as the
    // region list shows them, else 0.5 kg.
    t.documentLimit = docWeightLimit;
    t.cityDocumentLimit = [](const QString &region) {
        static const QStringList smallDocuments = {QStringLiteral("Mum,Del,Kol"), QStringLiteral("North India"),
                                                   QStringLiteral("Andaman & Nicobar")};
        return smallDocuments.contains(region) ? 0.25 : 0.5;
    };
    t.checks = manualSaveChecks();
    t.columns = manualColumns();
    using namespace fieldtable;
    t.store = [](const BookingEntry &entry, const SaveContext &ctx) -> StoredBooking {
        ManualContext context = ManualContext::fromSession();
        context.workBranch = ctx.workBranch;
        context.manifesting = ctx.manifesting;  // the window's switch
        return saveManualBooking(manualEntryOf(entry), context);
    };
    t.prints = concessionPrintPlan(PodVariant::ManualCounter, true);  // the note by printer type
    // Rows one and two; the cash bulk hint beside the sender's mobile. The manifest
    // destination and its hints (the table's last row) show with the switch on alone.
    t.blocks.manifestDestination = true;
    t.fields = typedCounterFields();
    insertAfter(t.fields, QStringLiteral("lblTime"),
                {keyed(kept(field("cboPickupCenter", "Pickup Center", 0, K::Combo, 1, 0, 2)), "pickupCentre", true),
                 keyed(kept(field("cboBookingType", "Booking Type", 0, K::Combo, 1, 3)), "bookingType"),
                 kept(field("cboChoice", "Booking Mode", 0, K::Combo, 1, 5)),
                 keyed(kept(field("cboBranch", "Branch", 0, K::Combo, 2, 0)), "branchCode", true),
                 field("cboRegion", "Region", 0, K::Combo, 2, 2)});
    BookingBlocks &b = t.blocks;
    b.codAt = {QStringLiteral("cboRegion"), 2, 4};
    b.codCaption = QStringLiteral("COD Inv Amt.");
    b.senderAt = {QStringLiteral("lblF1"), 4, 0};
    b.cashBulkAt = {QStringLiteral("lblCost"), 4, 4};
    b.mobileLineBesideSearch = true;
    addBlockFields(t);  // the COD amount and the sender's mobile are edited below
    // The top pincode under the city code, beside the F1 and cash bulk hints: the rows of the
    // sender's mobile and of the party and staff code one row lower (the row under them was
    // empty).
    for (FieldDef &f : t.fields)
        if ((f.row == 4 || f.row == 5) && f.name != u"lblF1" && f.name != u"lblCashBulk") ++f.row;
    FieldDef &postal = at(t.fields, QStringLiteral("txtPostalCode"));
    postal.row = 4;
    postal.column = 2;
    // Fields whose state the entry's enabling leaves alone (Esc keeps them open).
    change(t.fields,
           {QStringLiteral("cboPickupCenter"), QStringLiteral("cboBookingType"), QStringLiteral("txtMobileNo"),
            QStringLiteral("txtCustGSTId"), QStringLiteral("txtEmpCode"), QStringLiteral("cboCCare"), QStringLiteral("cboPacking"),
            QStringLiteral("txtPackingAmount"), QStringLiteral("txtPostalCode"), QStringLiteral("txtCODInvAmt"),
            QStringLiteral("txtNoOfDocs")},
           [](FieldDef &f) { f.helper = true; });
    // The packing amount is an amount box of its own, whatever the packing list says; Esc
    // and New leave it as it is, the reset after a save puts "0" back.
    change(t.fields, {QStringLiteral("txtPackingAmount")}, [](FieldDef &f) { f = keptTillSaved(f); f.kind = K::Amount; });
    // Esc and New empty the total; the reset after a save shows a total of 0.
    FieldDef &total = at(t.fields, QStringLiteral("txtTotalAmt"));
    total.resetText = QString();
    total.savedText = QStringLiteral("0");
    // Esc and New leave the postal code (and the pincode it confirmed); a save empties it.
    at(t.fields, QStringLiteral("txtPostalCode")).keep = true;
    at(t.fields, QStringLiteral("txtMFDest")).ownEscape = true;  // Esc goes to Exit
    CounterRoadTraits &r = t.road;
    r.accountFields = {QStringLiteral("txtEmpCode")};
    r.nonAccountFields = {QStringLiteral("txtCustGSTId"), QStringLiteral("txtMobileNo")};
    r.regionOfCity = true;
    r.partyLocksSender = true;
    // The branch's Enter after the mode's selects the first mode again; a city taken by its
    // code puts the confirmed mode back while the list still shows the branch's (or no
    // account-party booking could be made by keys), and keeps a mode chosen since.
    r.cityKeepsMode = true;
    return t;
}

ManualBookingWindow::ManualBookingWindow(QWidget *parent, bool manifesting) : BookingForm(manualTraits(), parent)
{
    const Session &s = session();
    setWindowTitle(windowTitle().trimmed() + QStringLiteral(" Booked By-") + s.gstrOperatorName);
    combo(QStringLiteral("cboBookingType"))->addItem(kNormalType);
    combo(QStringLiteral("cboPacking"))->addItem(QStringLiteral("No"));
    combo(QStringLiteral("cboCCare"))->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    QComboBox *type = combo(QStringLiteral("cboType"));
    type->clear();
    type->addItem(QStringLiteral("Doc"));
    setPricingDay(QDate());  // the PC's day until the server's is known
    try {
        const QDate day = db::serverDay(gcnMain());
        setPricingDay(day);
        mblnScaleException = HasScaleException(gcnConfig(), s.gstrUserBranchCode, day);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    if (s.gblnScaleWeight || mblnScaleException) type->addItem(QStringLiteral("Non"));
    if (m_scale) m_scale->setTypedParcels(mblnScaleException);
    fillBranches();
    loadPickupCentres();
    for (const char *name : {"txtList", "txtPickup", "txtNoOfDocs"}) e(name)->hide();
    for (const char *name : {"lblPickup", "lblF1", "lblNoofDoc"}) label(QLatin1String(name))->hide();
    // The manifest destination shows with the switch on; the hints of F3 and F4 while the
    // city code has the focus.
    m_manifest->setManifesting(manifesting);
    m_manifest->hintsFollowFocusOf(e("txtDestinationCode"));
    m_from->line(0)->setMaxLength(40);  // the sender's name; lines 2 to 5 take 30
    // What the last accepted weight kept, and the last city's name, outlive the window.
    m_from->keepMemoryIn(m_kept->from);
    m_to->keepMemoryIn(m_kept->to);
    m_cashBulk->keepSenderIn(m_kept->mobileNo, m_kept->custGstId);
    m_city->keepNameIn(m_kept->cityName);
    for (const char *name : {"txtWeight", "txtAmount", "txtTotalAmt", "txtPackingAmount"}) e(name)->setMinimumWidth(80);
    connect(e("txtAmount"), &QLineEdit::textChanged, this, [this](const QString &amount) {  // the total follows the amount
        e("txtTotalAmt")->setText(QString::number(charges::fieldValue(amount) + charges::fieldValue(e("txtPackingAmount")->text()), 'f', 2));
    });
    m_prints = new ConcessionPrintControls(this, cmdNew, cmdExit, PodVariant::ManualCounter);
    fillModes(true);  // the load's modes: "Paid", "Acct. Party", "I.O.C." by rights
    connect(cmdNew, &QPushButton::clicked, this, [this] { proposeTypedNumber(); });
    registerKeys();
    e("txtConsignNo")->clear();  // the operator types the note's number without New
    EnableEntryFields(true);
    findChild<QListWidget *>(QStringLiteral("lstAcctParty"))->setEnabled(false);  // hidden and disabled till a party is sought
    cacheMasters(false);  // the party and city copies; this screen writes no pincode copy
}

// The branch's pickup centres: "name (30)|code (10)", the code as the entry's value; none
// chosen at first. A failure is told and the list stays empty.
void ManualBookingWindow::loadPickupCentres()
{
    QComboBox *centres = combo(QStringLiteral("cboPickupCenter"));
    try {
        const QList<BranchName> rows = pickupCentres(gcnMain(), m_workBranch);
        if (rows.isEmpty()) return;
        centres->clear();
        for (const BranchName &c : rows)
            centres->addItem(c.name.left(30).leftJustified(30) + QLatin1Char('|') + c.code.left(10).leftJustified(10), c.code);
        centres->setCurrentIndex(-1);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

// The branch list: every branch in head office, the login user's own in a branch
// installation, the login branch's name selected (the last entry of that name, else the
// first entry); the master's code and name as read. No branch read leaves the list as it was.
void ManualBookingWindow::fillBranches()
{
    try {
        fillBranchBox(combo(QStringLiteral("cboBranch")), branches(gcnConfig()), loginBranches(BranchTexts::AsRead));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

// The counter road in this screen's order: the number, pickup centre, booking type, mode,
// branch, city, the postal code, then (by mode) the party or the sender's mobile and GST
// id, the addresses line by line, CC priority, the type and the contents before the
// weight, the pieces and the amount.
Road ManualBookingWindow::manualRoad()
{
    Road road = ui::withAfter(
        counterRoad(), QStringLiteral("txtConsignNo"),
        Road{{QStringLiteral("cboPickupCenter"), [this](QKeyEvent *k) { return isEnter(k) && pickupCentreEnter(); }},
             {QStringLiteral("cboBookingType"), [this](QKeyEvent *k) {
                  if (!isEnter(k)) return false;
                  bookingTypeEnter();
                  return true;
              }}});
    road = lineByLineContentsFirst(std::move(road));
    const auto to = [&road](const char *step, const char *next, const char *other = "") { leadTo(road, step, next, other); };
    to("txtConsignNo", "cboPickupCenter");
    to("cboChoice", "cboBranch", "cboBranch");
    to("txtDestinationCode", "txtPostalCode", "txtPostalCode");
    to("txtAmount", "cmdSave");
    // The end of the pincode entry: the manifest destination with the switch on, else Save.
    if (m_manifest->manifesting())
        for (const char *step : {"txtPinCode", "lstSearch"}) to(step, "txtMFDest");
    return road;
}

void ManualBookingWindow::registerKeys()
{
    useCounterRoad(manualRoad());
    // F3 and F4 in the city code close this PC's open packets of the day (all of them, those
    // of the city code) with the switch on, and do nothing else whatever the switch.
    onKeyBefore(e("txtDestinationCode"), [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_F3 && k->key() != Qt::Key_F4) return false;
        if (m_manifest->manifesting()) closeHotcPackets(k->key() == Qt::Key_F3);
        return true;
    });
    // The manifest destination: a known city code, then Save; Esc goes to Exit.
    onKey(e("txtMFDest"), [this](QKeyEvent *k) { return toExit(k) || onManifestDestination(k); });
    m_postOffice->postalBoxKept = true;  // the postal code is this screen's pincode step
    // A pincode taken with no postal code typed is confirmed there: the box gets the pincode.
    m_postOffice->postalBoxTakesPincode = true;
    e("txtPostalCode")->show();
    label(QStringLiteral("lblPostal"))->show();
    onKeyBefore(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) { return isEnter(k) && modeEnter(); });
    smsCityOfListPick();  // a city taken from the list
    onKey(e("txtEmpCode"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return staffCodeKeyRefused(k);
        if (staffCodeEntered(e("txtEmpCode"))) focus(m_to->line(4));
        return true;
    });
    onKey(combo(QStringLiteral("cboCCare")), [this](QKeyEvent *k) { return ccPriorityKeys(k); });
    // The branch's Enter puts the COD amount away (its value stays for the save's check).
    onKeyBefore(combo(QStringLiteral("cboBranch")), [this](QKeyEvent *k) {
        if (isEnter(k))
            for (QWidget *w : {static_cast<QWidget *>(e("txtCODInvAmt")), static_cast<QWidget *>(label(QStringLiteral("lblCODInvAmt")))})
                w->hide();
        return false;
    });
    onKeyAfter(combo(QStringLiteral("cboBranch")), [this](QKeyEvent *k, bool) {
        if (isEnter(k)) m_branchMode = mode();
    });
    onKey(e("txtCODInvAmt"), [this](QKeyEvent *k) { return back(k, combo(QStringLiteral("cboBranch"))); });
    for (int i = 0; i < 5; ++i) onKeyBefore(m_from->line(i), [this, i](QKeyEvent *k) { return senderLineKeys(i, k); });
    // Line 3 keeps a typed apostrophe in a "Paid" "Normal" booking; every line drops it otherwise.
    ui::KeyRouter::of(m_from->line(2))->setCharRule([this](int c) -> int {
        const bool paidNormal = mode() == charges::kPaid
                                && combo(QStringLiteral("cboBookingType"))->currentText().trimmed() == kNormalType;
        return c == u'\'' && paidNormal ? c : ui::keptChar(FieldKind::Upper, char16_t(c));
    });
    // The GST id: upper case; digits and the codes 64 to 91 and 96 to 123 (the capitals with
    // "@", "[", "`" and "{"); no blank, no dash.
    ui::KeyRouter::of(e("txtCustGSTId"))->setCharRule([](int c) {
        if (c < 32) return c;
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
        return (c >= '0' && c <= '9') || (c >= 64 && c <= 91) || (c >= 96 && c <= 123) ? c : 0;
    });
    // Line 2 is the firm's city each time it gets the focus.
    ui::KeyRouter::of(m_from->line(1))->onFocus([this] { m_from->line(1)->setText(session().gstrCompanyCity); });
    for (int i = 0; i < 5; ++i) onKeyBefore(m_to->line(i), [this, i](QKeyEvent *k) { return consigneeLineKeys(i, k); });
    mobileLineHint(m_to->line(4), this, true);  // left of the line, the search button right of it
    m_to->line(4)->setMaxLength(10);  // the consignee's mobile number
    // Consignee lines 2 and 3 take the destination's name as they get the focus.
    for (int i : {1, 2})
        ui::KeyRouter::of(m_to->line(i))->onFocus([this, i] { m_to->line(i)->setText(e("txtDestination")->text().trimmed()); });
    onKeyBefore(e("txtPickup"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up) focus(m_to->line(3));
        else if (k->key() == Qt::Key_Escape) CancelEntry();
        else if (isEnter(k)) focus(combo(QStringLiteral("cboCCare")));  // the name is not tested here
        else return k->text() == u"'";
        return true;
    });
    onKeyBefore(e("txtPieces"), [this](QKeyEvent *k) { return piecesEnter(k); });
    // The packing list's Enter is the packing step; the packing amount's Enter goes back to it.
    onKeyBefore(combo(QStringLiteral("cboPacking")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        packingEnter();
        return true;
    });
    onKeyBefore(e("txtPackingAmount"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        focus(combo(QStringLiteral("cboPacking")));
        return true;
    });
    // The declared value is 100.00 each time the box is entered, whole text selected.
    ui::KeyRouter::of(txtContainValue)->onFocus([this] {
        txtContainValue->setText(QStringLiteral("100.00"));
        txtContainValue->selectAll();
    });
    onKeyBefore(txtContainValue, [this](QKeyEvent *k) { return isEnter(k) && contentValueEnter(); });
    onKeyBefore(e("txtAmount"), [this](QKeyEvent *k) { return amountKeys(k); });
    // The documents of a concession run: this screen books "Normal" alone, so its Enter
    // sends the operator back to the booking type.
    onKeyBefore(e("txtNoOfDocs"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) CancelEntry();
        else if (isEnter(k)) {
            ui::showMessage(QStringLiteral("Select Correct Booking Type"));
            focus(combo(QStringLiteral("cboBookingType")));
        } else return false;
        return true;
    });
}

// ---- Number, pickup centre, type, mode ---------------------------------------------------

// New (after the form's, which forgets the last account party): the server's date as the
// booking date, then this machine's next number of its series for the mode, or a new
// series to start.
void ManualBookingWindow::proposeTypedNumber()
{
    try {
        setPricingDay(db::serverDay(gcnMain()));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    seriesNumberFirst();
}

bool ManualBookingWindow::pickupCentreEnter()
{
    if (combo(QStringLiteral("cboPickupCenter"))->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select Pickup Centre Name"));
        return true;
    }
    combo(QStringLiteral("cboBookingType"))->setCurrentIndex(0);
    focus(combo(QStringLiteral("cboBookingType")));
    return true;
}

// The type's Enter: the COD amount put away, every mode the rights give, the branches.
void ManualBookingWindow::bookingTypeEnter()
{
    m_cod->showFor(kNormalType);  // hidden at "0"
    m_everyMode = true;
    fillModes(true);
    m_everyMode = false;
    e("txtPickup")->hide();
    label(QStringLiteral("lblPickup"))->hide();
    fillBranches();
    focus(combo(QStringLiteral("cboChoice")));
}

// The mode's Enter checks the number's stock again (a refusal empties it, the walk goes
// on), then the counter's mode step.
bool ManualBookingWindow::modeEnter()
{
    QLineEdit *number = e("txtConsignNo");
    try {
        if (!IsConsignNoIssued(gcnMain(), consignNoValue(number->text()))) {
            ui::showMessage(notIssuedMessage());
            number->clear();
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    label(QStringLiteral("lblCost"))->setText(QStringLiteral("0"));
    m_confirmedMode = mode();
    m_branchMode.clear();
    return false;  // the counter's mode step follows
}

// "Not Paid" and "To Pay" are offered by the booking type's Enter alone: the load and the
// branch's Enter offer "Paid", "Acct. Party" and "I.O.C.".
bool ManualBookingWindow::modeOffered(const QString &mode) const
{
    return m_everyMode || (mode != kNotPaid && mode != kToPay);
}

// ---- City, postal code, sender, GST id ----------------------------------------------------

// With cash bulk on, the city taken brings back the last weighed booking's sender (empty
// before any weight was accepted) and the consignee's mobile line is next (the postal code
// is not asked again).
QWidget *ManualBookingWindow::cityTakenField()
{
    // The confirmed mode by its name (the booking type's list of five and the branch's of
    // three hold it at different places: an I.O.C. booking would come back as Paid), in
    // place of the one the branch's Enter selected; a mode chosen after the branch stays.
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (!m_confirmedMode.isEmpty() && !m_branchMode.isEmpty() && mode() == m_branchMode)
        choice->setCurrentIndex(qMax(0, choice->findText(m_confirmedMode)));
    m_branchMode.clear();
    mintSmsCity = 0;  // the save finds it again
    return m_cashBulk->fillSender(*m_from, e("txtCustGSTId"), e("txtMobileNo")) ? m_to->line(4) : nullptr;
}

// The sender's lines. Enter: an empty line 1 stays; a filled one brings the firm's city into
// line 2 and goes to the consignee's mobile, as a filled line 2 or 3 and line 5 do (an empty
// line 2 stays, an empty line 3 is refused); line 4 goes to line 5, or to consignee line 1
// when 4 and 5 are empty. F3 puts the destination's city (lines 1, 4, 5) or the firm's
// (2, 3), F4 the line of the last weighed entry, F5 to F12 a fixed city (lines 1, 3, 5).
bool ManualBookingWindow::senderLineKeys(int i, QKeyEvent *k)
{
    if (const auto next = senderRecallKey(*m_from, *m_to, *m_city, i, k)) {
        if (*next) focus(*next);
        return true;
    }
    if (k->key() == Qt::Key_Right && i >= 2) return true;  // no caret move in lines 3 to 5
    QLineEdit *line = m_from->line(i);
    if (!isEnter(k)) return false;
    if ((i == 0 || i == 1) && !filled(line)) return true;
    if (i == 2 && !filled(line)) {
        ui::showMessage(QStringLiteral("Enter From Address3"));
        return true;
    }
    if (i == 0) m_from->line(1)->setText(session().gstrCompanyCity);
    if (i == 3) focus(filled(line) || filled(m_from->line(4)) ? m_from->line(4) : m_to->line(0));
    else focus(m_to->line(4));
    return true;
}

// The declared value: needed for a "Paid" booking, a number, under 1000 for a "Normal"
// booking whatever the mode; then the weight, locked for a parcel without the exception.
bool ManualBookingWindow::contentValueEnter()
{
    const QString type = combo(QStringLiteral("cboBookingType"))->currentText().trimmed();
    double value = 0;
    if (!contentValueGiven(type, &value)) {
        focus(txtContainValue);
        return true;
    }
    if (type == kNormalType && value >= 1000) {
        ui::showMessage(manualValueLimitMessage());
        focus(txtContainValue);
        return true;
    }
    txtContainValue->setText(QString::number(value, 'f', 2));
    e("txtWeight")->setReadOnly(
        weightLockedAfterContents(type, mode(), combo(QStringLiteral("cboType"))->currentText(), mblnScaleException));
    focus(e("txtWeight"));
    return true;
}

// ---- Consignee ----------------------------------------------------------------------------

// The consignee's lines. Line 5 (the mobile number, digits and the apostrophe) by the
// counters' rule, with the destination's SMS-city finding. Lines 1 and 4 take F4 (the
// last weighed entry's line), F3 (line 4: the destination's city) and the hot cities.
// A filled line 1 puts the destination's name into line 2 and goes on as line 2's Enter:
// lines 2 and 3 are needed, then CC priority. An empty line 4 shows the pickup staff box.
bool ManualBookingWindow::consigneeLineKeys(int i, QKeyEvent *k)
{
    QLineEdit *line = m_to->line(i);
    if (i == 4 && !isEnter(k)) {  // digits and the apostrophe
        const QString t = k->text();
        if (t == u"'") {
            line->insert(t);
            return true;
        }
        const bool shortcut = k->modifiers() & (Qt::AltModifier | Qt::ControlModifier);  // Alt+H: Search
        return t.size() == 1 && t.at(0).isPrint() && !t.at(0).isDigit() && !shortcut;
    }
    if (i == 0 || i == 3)
        if (QWidget *next = consigneeRecallKey(*m_to, *m_city, i, k, combo(QStringLiteral("cboCCare")))) {
            focus(next);
            return true;
        }
    if (!isEnter(k)) return false;
    const QString text = line->text().trimmed();
    if (i == 4) {
        consigneeMobileEntered(combo(QStringLiteral("cboBookingType"))->currentText());
        return true;
    }
    if (i == 0) {
        if (text.isEmpty()) return true;
        m_to->line(1)->setText(e("txtDestination")->text().trimmed());
        return consigneeLineKeys(1, k);
    }
    if (i == 3 && text.isEmpty()) {
        label(QStringLiteral("lblPickup"))->show();
        e("txtPickup")->show();
        focus(e("txtPickup"));
        return true;
    }
    if (text.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter To Address%1").arg(i + 1));
        focus(line);
        return true;
    }
    // A cash or account booking to an SMS city needs line 3 outside the LOCAL region.
    const bool mobileAsked = mintSmsCity == 1 && (mode() == charges::kPaid || mode() == charges::kAcctParty)
                             && combo(QStringLiteral("cboBookingType"))->currentText().trimmed() == kNormalType;
    if (i == 1 && mobileAsked && combo(QStringLiteral("cboRegion"))->currentText().trimmed() != u"LOCAL") focus(m_to->line(2));
    else focus(combo(QStringLiteral("cboCCare")));
    return true;
}

// ---- Charge strip -------------------------------------------------------------------------

// The pieces end the entry in every mode: packing "No" with its Enter, then the amount's
// Enter (which stops on the amount when it refuses it, else goes on to Save).
bool ManualBookingWindow::piecesEnter(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (!piecesEntered()) return true;
    combo(QStringLiteral("cboPacking"))->setCurrentIndex(0);
    packingEnter();
    amountEnter();
    return true;
}

// Packing "No": nothing charged; "I.O.C." and "Acct. Party" lock the amount and go towards
// Save (the district first when a postal code was typed and no district is known), the
// other modes to the amount.
void ManualBookingWindow::packingEnter()
{
    e("txtPackingAmount")->setText(QStringLiteral("0"));
    QLineEdit *amount = e("txtAmount");
    if (mode() != charges::kIoc && mode() != charges::kAcctParty) {
        amount->setEnabled(true);
        focus(amount);
        return;
    }
    amount->setEnabled(false);
    const QString district = m_city->city().district;
    if (filled(e("txtPostalCode")) && district.isEmpty()) {
        focus(e("txtPostalName"));
        return;
    }
    if (filled(e("txtPostalCode"))) e("txtPostalName")->setText(district);
    cmdSave->setEnabled(true);
    focus(cmdSave);
}

// Every key enables the amount first; Enter is the amount step, Up goes to the pieces.
bool ManualBookingWindow::amountKeys(QKeyEvent *k)
{
    e("txtAmount")->setEnabled(true);
    if (isEnter(k)) {
        amountEnter();
        return true;
    }
    if (k->key() != Qt::Key_Up) return false;
    QLineEdit *pieces = e("txtPieces");
    if (filled(pieces)) pieces->setSelection(0, static_cast<int>(pieces->text().trimmed().size()));
    focus(pieces);
    return true;
}

// The amount step: a number above zero (zero for "I.O.C."), shown in the accepted form
// (".50" for a half) here and in the cost label; a "Paid" amount under the tariff refused
// with the minimum-rate check on; then the total and Save.
void ManualBookingWindow::amountEnter()
{
    QLineEdit *amount = e("txtAmount");
    amount->setEnabled(true);
    const QString text = amount->text().trimmed();
    bool number = false;
    const double v = text.toDouble(&number);
    if (text.isEmpty() || !number) return;
    if (v == 0 && mode() != charges::kIoc) {
        ui::showMessage(QStringLiteral("Amount Should be greator than Zero"), kCounterBooking);
        amount->clear();
        focus(amount);
        return;
    }
    QString shown = QString::number(v, 'f', 2);  // "###########.00": no digit before the point under 1
    if (shown.startsWith(QLatin1String("0."))) shown.remove(0, 1);
    amount->setText(shown);
    label(QStringLiteral("lblCost"))->setText(shown);
    mdblAmount = charges::fieldValue(shown);
    if (belowMinimum(amount)) {
        focus(amount);
        return;
    }
    e("txtTotalAmt")->setText(QString::number(mdblAmount + charges::fieldValue(e("txtPackingAmount")->text()), 'f', 2));
    cmdSave->setEnabled(true);
    focus(cmdSave);
}

}  // namespace booking
