#include "booking/screens/frmconcessionbooking.h"

#include "booking/screens/frmpostbooking.h"

#include "booking/save/automanifest.h"
#include "booking/form/cashbulkblock.h"
#include "booking/form/codblock.h"
#include "booking/screens/frmconcessionprints.h"
#include "booking/save/lookups.h"
#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/form/placenext.h"
#include "booking/save/weightrules.h"
#include "devices/scaleweight.h"
#include "booking/form/senderblock.h"
#include "booking/save/seriesbymode.h"
#include "booking/form/volumetricblock.h"
#include "common/shellform.h"
#include "common/core/check.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/partycopy.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace booking {


BookingTraits ConcessionBookingWindow::concessionTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvBookingConcession");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = kCounterBooking;
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    t.modes = {{charges::kPaid, &Session::gblnRightPaid},
               {charges::kAcctParty, &Session::gblnRightAccountParty, true},
               {charges::kIoc, &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.cod = t.blocks.volumetric = true;
    t.blocks.senderByMobile = t.blocks.senderPhoneCaption = t.blocks.consigneeSearch = t.blocks.manifestDestination = t.blocks.pincodeAreas = true;
    t.blocks.consigneeMobileFirst = true;  // the consignee's mobile is entered before the lines, on their first row
    t.partyList = kWidePartyList;  // the party name in 40 characters, shown whole by a pick
    t.partySearchEmpties = true;   // a name no party's begins with: an empty list
    t.partySearchTrimmed = true;   // the name sought without the blanks at its ends
    t.number = modeSeries();
    t.saveSetsWorkBranch = true;  // the branch box's code, at the save's branch step
    // Every mode sets the booking's amount, so no amount of an earlier entry stays; on the
    // server's clock.
    t.pricing = concessionPricing();
    t.pricingClock = BookingTraits::PricingClock::Server;
    // The concession run of this screen's bookings, counted by its store.
    t.store = [run = std::make_shared<ConcessionRun>()](const BookingEntry &entry, const SaveContext &ctx) -> StoredBooking {
        ConcessionContext context = ConcessionContext::fromSession();
        context.workBranch = ctx.workBranch;
        context.manifesting = ctx.manifesting;
        ConcessionResult r = saveConcessionBooking(concessionEntryOf(entry), context);
        // Sent back to the branch: the booking type's Enter runs again first.
        if (r.kind == SaveResult::Kind::Refused && r.msg.focus == u"cboBranch") r.msg.enterFirst = QStringLiteral("cboBookingType");
        countInRun(*run, r, entry);
        return r;
    };
    t.prints = concessionPrintPlan();  // the print choice's documents, the run's bill when due
    t.blocks.scaleWeight = session().gblnScaleWeight;  // this PC weighs parcels on its scale
    t.blocks.cashBulk = true;
    // The next entry starts at the mode; with the cash bulk switch on (the same sender) at
    // the pincode.
    t.nextEntryFocus = QStringLiteral("cboChoice");
    t.cashBulkNextFocus = QStringLiteral("txtPostalCode");
    t.scaleByType = true;
    t.openingFocus = QStringLiteral("cboBranch");  // the entry starts at the branch
    using namespace fieldtable;
    // Its rows, top to bottom, each read left to right: the clock and the office at the top
    // right; the numbers; branch, booking type, mode, payment, region, COD amount and the
    // number of documents, the cash bulk switch under them; pincode, city code, place name,
    // the sender's mobile and the GST id, the key hints under them; the party code with the
    // employee code, the party's name under them; the address blocks; the charge row; the
    // contents, the box sizes, the payment reference and the totals under it; the buttons.
    t.rows.lines = true;
    t.rows.belowCharges = 8;
    t.rows.rightAligned = {0};
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 6, 2));
    list.helper = list.ownEscape = true;
    FieldDef f1 = kept(text(field("lblF1", "", 0, K::Label, 5, 0), "F1 - City List/Pincode"));
    FieldDef postal = field("txtPostalCode", "Pincode", 6, K::Digits, 4, 0);
    postal.captionName = QStringLiteral("lblPostal");
    FieldDef party = kept(field("txtPartyCode", "Party Code", 10, K::PartyCode, 6, 0));
    party.captionName = QStringLiteral("lblAcctCode");
    FieldDef pickup = field("txtPickup", "Pickup Staff Name", 30, K::Upper, kBesideAddresses, 4);
    pickup.captionName = QStringLiteral("lblPickup");
    FieldDef pieces = text(field("txtPieces", "Pieces", 5, K::Plain, kChargeRow, 0), "1");
    FieldDef docs = kept(text(field("txtNoOfDocs", "No.Of Docs", 6, K::Digits, 2, 13), "1"));
    docs.captionName = QStringLiteral("lblNoofDoc");
    t.fields = {kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 1, 0)), field("txtConsignNo", "Con. No.", 14, K::Digits, 1, 2),
                kept(field("lbldate", "Date:", 0, K::Label, 0, 0)), kept(field("lblTime", "Time:", 0, K::Label, 0, 2)),
                kept(field("txtBranchCode", "Branch Code & Name", 6, K::ReadOnly, 2, 0)), kept(field("cboBranch", "", 0, K::Combo, 2, 2)),
                kept(field("cboBookingType", "Booking Type", 0, K::Combo, 2, 3)), kept(field("cboChoice", "Booking Mode", 0, K::Combo, 2, 5)),
                field("cboPayment", "Payment", 0, K::Combo, 2, 7), field("cboRegion", "Region", 0, K::Combo, 2, 9),
                docs, postal,
                field("txtDestinationCode", "City Code", 10, K::CityCode, 4, 2), field("txtDestination", "Destination", 25, K::CityName, 4, 4),
                f1, field("txtCustGSTId", "Cust. GST ID", 15, K::Upper, 4, 8), party, list,
                kept(field("txtEmpCode", "Emp Code", 4, K::Upper, 6, 3)), kept(partyNameField(7, 0, 1, kWidePartyList)), pickup,
                field("cboDeliveryType", "Delivery Type", 0, K::Combo, kButtonRow, 0),
                field("txtPaymentRefNo", "Payment Ref No.", 21, K::Plain, 8, 6),
                field("cboCCare", "CC Prty.", 0, K::Combo, kChargeRow, 0), field("cboType", "Type", 0, K::Combo, kChargeRow, 0),
                text(field("txtWeight", "Weight (Kg.)", 9, K::Weight, kChargeRow, 0), "0.250"), pieces,
                field("cboPacking", "Packing", 0, K::Combo, kChargeRow, 0),
                text(field("txtPackingAmount", "Packing Amt", 21, K::Amount, 8, 8), "0"),
                text(field("txtAmount", "Amount :", 21, K::Amount, kChargeRow, 0), "0.00"),
                text(field("txtTotalAmt", "Total Amt.", 21, K::ReadOnly, 8, 10), "0"), named(districtField(kChargeRow, 0), "Label2"),
                named(field("txtPinCode", "Pincode", 6, K::Digits, kChargeRow, 0), "lblPin"),
                named(field("txtSortingCode", "Sorting Code", 6, K::ReadOnly, kChargeRow, 0), "Label3"),
                text(field("lblCost", "", 0, K::Label, kBesideAddresses, 2), "0"), kept(field("lblAlert", "", 0, K::Label, kBesideAddresses, 3)),
                kept(field("lblOffType", "Office :", 0, K::Label, 0, 4)), kept(field("lblSubBranch", "", 0, K::Label, 0, 5))};
    FieldDef &cost = at(t.fields, QStringLiteral("lblCost"));
    cost.large = true;  // the amount in large type
    cost.fits = QStringLiteral("99999.99");
    // The blocks' own fields: the COD amount after the region, the cash bulk hint under the
    // first row, the sender's mobile after the place name, the box sizes under the charge
    // row with the totals of the weights by the buttons, the manifest destination last under
    // the charge row and its key hints under the pincode.
    BookingBlocks &b = t.blocks;
    b.codAt = {QStringLiteral("cboRegion"), 2, 11};
    b.cashBulkAt = {QStringLiteral("lblF1"), 3, 0};
    b.senderAt = {QStringLiteral("lblCashBulk"), 4, 6};
    b.volumetricAt = {QString(), 8, 0};
    b.manifestAt = {QString(), 8, 12};
    addBlockFields(t);  // the manifest destination's Esc is edited below
    const auto place = [&t](const char *name, int row, int column) {
        FieldDef &d = at(t.fields, QLatin1String(name));
        d.row = row;
        d.column = column;
    };
    place("lblManifestKey", 5, 1);
    place("lblF3ManifestKey", 5, 2);
    place("txtVolume", 8, 0);
    place("txtWidth", 8, 2);
    place("txtHeight", 8, 4);
    place("txtVolWgt", kButtonRow, 0);
    place("txtTotWgt", kButtonRow, 0);
    // "Vol metric" in the charge row, after the pieces.
    FieldDef vol = at(t.fields, QStringLiteral("cboVol"));
    vol.row = kChargeRow;
    drop(t.fields, {vol.name});
    insertAfter(t.fields, QStringLiteral("txtPieces"), {vol});
    // The delivery type after the totals of the weights, by the buttons.
    FieldDef delivery = at(t.fields, QStringLiteral("cboDeliveryType"));
    drop(t.fields, {delivery.name});
    insertAfter(t.fields, QStringLiteral("txtTotWgt"), {delivery});
    // The save's own fields by their entry keys (the branch by its code).
    const QHash<QString, const char *> keys{
        {QStringLiteral("cboBookingType"), "bookingType"}, {QStringLiteral("cboBranch"), "branchCode"},
        {QStringLiteral("cboDeliveryType"), "deliveryType"}, {QStringLiteral("txtPostalCode"), "postalCodeText"},
        {QStringLiteral("txtCustGSTId"), "custGstId"},     {QStringLiteral("cboPayment"), "payment"},
        {QStringLiteral("txtPaymentRefNo"), "paymentRefNo"}, {QStringLiteral("txtPickup"), "pickup"},
        {QStringLiteral("txtEmpCode"), "empCode"},         {QStringLiteral("cboCCare"), "ccPriority"},
        {QStringLiteral("cboPacking"), "packing"},         {QStringLiteral("txtPackingAmount"), "packingAmount"},
        {QStringLiteral("txtNoOfDocs"), "noOfDocs"}};  // the concession run's count
    for (auto k = keys.cbegin(); k != keys.cend(); ++k) {
        FieldDef &d = at(t.fields, k.key());
        d = keyed(d, k.value(), d.name == u"cboBranch");
    }
    at(t.fields, QStringLiteral("cboDeliveryType")).resetIndex = -1;  // asked only when the pincode needs it
    // Esc and New put the total weight at "0" and empty the total amount; the save's reset
    // readies the next booking with "0.250" and "0".
    FieldDef &totalWeight = at(t.fields, QStringLiteral("txtTotWgt"));
    totalWeight.resetText = QStringLiteral("0");
    totalWeight.savedText = QStringLiteral("0.250");
    FieldDef &totalAmount = at(t.fields, QStringLiteral("txtTotalAmt"));
    totalAmount.resetText = QString();
    totalAmount.savedText = QStringLiteral("0");
    // Esc and New leave the pincode, the payment and its reference, the delivery type, the
    // pickup staff and the packing amount as they are; the save's reset puts them back.
    change(t.fields,
           {QStringLiteral("txtPostalCode"), QStringLiteral("cboPayment"), QStringLiteral("txtPaymentRefNo"),
            QStringLiteral("cboDeliveryType"), QStringLiteral("txtPickup"), QStringLiteral("txtPackingAmount")},
           [](FieldDef &d) { d = keptTillSaved(d); });
    change(t.fields, {QStringLiteral("cboDeliveryType"), QStringLiteral("txtMFDest")},
           [](FieldDef &d) { d.ownEscape = true; });  // Esc goes to Exit
    CounterRoadTraits &r = t.road;
    r.accountFields = {QStringLiteral("txtEmpCode")};
    r.nonAccountFields = {QStringLiteral("txtCustGSTId"), QStringLiteral("txtMobileNo")};
    r.regionOfCity = r.unknownPartyClears = r.cityKeepsMode = r.weightNeedsRegion = true;
    return t;
}

ConcessionBookingWindow::ConcessionBookingWindow(QWidget *parent, bool manifesting) : BookingForm(concessionTraits(), parent)
{
    const Session &s = session();
    setWindowTitle(windowTitle().trimmed() + QStringLiteral(" Booked By-") + s.gstrOperatorName);
    combo(QStringLiteral("cboBookingType"))->addItem(kNormalType);
    combo(QStringLiteral("cboPayment"))->addItems({QStringLiteral("Cash"), QStringLiteral("UPI")});
    QComboBox *delivery = combo(QStringLiteral("cboDeliveryType"));
    delivery->addItems({QStringLiteral("Next Working Day"), QStringLiteral("Counter Delivery Only"), QStringLiteral("Alternative Days")});
    delivery->setCurrentIndex(-1);  // none until the pincode needs one (Reset leaves it)
    combo(QStringLiteral("cboPacking"))->addItem(QStringLiteral("No"));
    combo(QStringLiteral("cboCCare"))->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    QComboBox *type = combo(QStringLiteral("cboType"));
    type->clear();
    type->addItem(QStringLiteral("Doc"));
    try {
        mblnScaleException = HasScaleException(gcnConfig(), s.gstrUserBranchCode, db::serverNow(gcnMain()).date());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    if (s.gblnScaleWeight || mblnScaleException) type->addItem(QStringLiteral("Non"));
    if (m_scale) m_scale->setTypedParcels(mblnScaleException);  // parcels may be typed too
    fillBranches();
    m_manifest->setManifesting(manifesting);
    cacheMasters(true);
    for (const char *name : {"txtList", "txtPickup"}) e(name)->hide();
    for (const char *name : {"txtWeight", "txtAmount", "txtTotalAmt", "txtPackingAmount"}) e(name)->setMinimumWidth(80);
    for (const char *name : {"lblPickup", "lblF1", "lblAlert"}) label(QLatin1String(name))->hide();
    // The centre's name takes the room the top row leaves; it never widens the window.
    QLabel *centre = label(QStringLiteral("lblSubBranch"));
    centre->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QBoxLayout *line : findChildren<QBoxLayout *>())
        if (line->indexOf(centre) >= 0) line->setStretchFactor(centre, 1);
    label(QStringLiteral("lblOffType"))->setText(s.gstrOfficeType);
    label(QStringLiteral("lblSubBranch"))->setText(s.gstrCentreCode + QStringLiteral(" - ") + s.gstrCentreName);
    e("txtWeight")->installEventFilter(this);
    ConcessionRangeFrame range;
    range.afterExit = true;
    m_prints = new ConcessionPrintControls(this, cmdNew, cmdExit, PodVariant::Booking, std::move(range));
    // "Payment Type Change": today's paid booking between Cash and UPI, over this screen.
    auto *paymentType = new QLabel(QStringLiteral("<a href=\"change\">Payment Type Change</a>"), this);
    paymentType->setObjectName(QStringLiteral("Label27"));
    connect(paymentType, &QLabel::linkActivated, this, [this] {
        auto *w = new PaymentModeChangeWindow(this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::ApplicationModal);
        common::placeOverOwner(w);
        w->show();
    });
    placeNext(centre, paymentType);  // at the end of the top row
    registerKeys();
    buildDestinationBoxes();
    buildPincodeSearch();
    // The sender's name takes 40 typed characters, the contents' value 10.
    ui::KeyRouter::of(m_from->line(0))->setTypedLength(40);
    ui::KeyRouter::of(txtContainValue)->setTypedLength(10);
    keepPlaces();
    ResetEntry();
    // The window opens with the totals the save's reset gives the next booking.
    e("txtTotWgt")->setText(QStringLiteral("0.250"));
    e("txtTotalAmt")->setText(QStringLiteral("0"));
    EnableEntryFields(true);
    // The region shows the destination's; New closes it again (a save opens it).
    combo(QStringLiteral("cboRegion"))->setEnabled(false);
    connect(cmdNew, &QPushButton::clicked, this, [this] { combo(QStringLiteral("cboRegion"))->setEnabled(false); });
    // The GST id takes digits and letters (upper case) only: no blank.
    ui::KeyRouter::of(e("txtCustGSTId"))->setCharRule([](int c) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
        return (c >= '0' && c <= '9') || (c >= 64 && c <= 91) || (c >= 96 && c <= 123) ? c : 0;
    });
    e("txtNoOfDocs")->installEventFilter(this);  // leaving it hides the pincode
    e("txtPartyCode")->installEventFilter(this);  // leaving it checks the code
    onKeyBefore(e("txtPartyCode"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            if (m_partyFound || !filled(e("txtPartyCode"))) return false;
            checkPartyOnLeaving();
            return true;
        }
        if (!isEnter(k)) return false;
        m_partyFound = false;
        return false;
    });
    // After the look-up: a party found fills the sender's lines, which it closes.
    onKeyAfter(e("txtPartyCode"), [this](QKeyEvent *k, bool) {
        if (isEnter(k)) partyLooked();
    });
}

bool ConcessionBookingWindow::partyLooked()
{
    QLineEdit *party = e("txtPartyCode");
    const QString name = m_party->name.trimmed();  // the party the code or the list gave
    m_partyFound = filled(party) && !name.isEmpty() && m_from->text(0).trimmed() == name;
    if (m_partyFound) m_from->setEnabled(false);
    return m_partyFound;
}

// The party code left by Tab or the mouse with a code not looked up yet: the code's Enter
// runs; a party found leads to the employee code, else the box keeps the focus.
void ConcessionBookingWindow::checkPartyOnLeaving()
{
    QLineEdit *party = e("txtPartyCode");
    if (m_partyFound || !filled(party) || !party->isVisible()) return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(party, &enter);
    focus(partyLooked() ? static_cast<QWidget *>(e("txtEmpCode")) : party);
}

// Cash bulk: the city taken brings back the last weighed booking's sender (empty before any
// weight was accepted); the consignee's mobile line is next.
QWidget *ConcessionBookingWindow::cityTakenField()
{
    // The routing note of a city reached by way of another.
    QLabel *alert = label(QStringLiteral("lblAlert"));
    const QString code = e("txtDestinationCode")->text().trimmed();
    alert->setText(code == u"IXZ" ? code + QStringLiteral(" Via MAA") : QString());
    alert->setVisible(code == u"IXZ");
    mintSmsCity = 0;  // the save finds it again
    e("txtPostalCode")->show();  // hidden by leaving the document count
    if (m_cashBulk->fillSender(*m_from, e("txtCustGSTId"), e("txtMobileNo"))) return m_to->line(4);
    // "Acct. Party": the party code next, the employee code open, the sender's mobile and
    // GST id closed. Any other mode: the sender's mobile next, the party fields hidden.
    const bool account = mode() == charges::kAcctParty;
    layOutForMode(account);
    QLineEdit *party = e("txtPartyCode");
    label(QStringLiteral("lblAcctCode"))->setVisible(account);
    party->setVisible(account);
    party->setEnabled(account);
    e("txtNoOfDocs")->hide();
    label(QStringLiteral("lblNoofDoc"))->hide();
    if (account) return party;
    QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
    parties->hide();
    parties->setEnabled(false);
    for (const char *name : {"txtMobileNo", "txtCustGSTId"}) e(name)->setEnabled(true);
    m_from->line(0)->setEnabled(true);
    return e("txtMobileNo");
}

// The counter road with the screen's order: the booking type after the branch, the
// payment after the mode, the sender's mobile after the city (the party code for "Acct.
// Party"), the addresses line by line, the contents before the weight; the screen's own
// keys on two of its controls (cash bulk, the manifest close keys) and the handlers of
// the screen's own controls and charge strip.
Road ConcessionBookingWindow::concessionRoad()
{
    Road road = ui::withAfter(counterRoad(), QStringLiteral("cboBranch"),
                              RoadStep{QStringLiteral("cboBookingType"),
                                       [this](QKeyEvent *k) { return isEnter(k) && bookingTypeEnter(); }});
    road = lineByLineContentsFirst(std::move(road));
    const auto to = [&road](const char *step, const char *next, const char *other = "") { leadTo(road, step, next, other); };
    to("cboBranch", "cboBookingType");
    to("cboChoice", "cboPayment", "txtPostalCode");
    to("txtDestinationCode", "txtMobileNo", "txtPartyCode");
    to("txtPieces", "cboVol");
    return road;
}

void ConcessionBookingWindow::registerKeys()
{
    useCounterRoad(concessionRoad());
    onKey(combo(QStringLiteral("cboBranch")), [this](QKeyEvent *k) { return branchKey(k); });
    combo(QStringLiteral("cboBranch"))->installEventFilter(this);  // leaving it takes the branch
    onKeyBefore(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        if (otherBranchPaid()) return true;
        // A booking type other than the last saved booking's starts without its party.
        if (filled(e("txtConsignNo")) && bookingType() != lastStoredRow().BOOKING_TYPE.trimmed()) e("txtPartyCode")->clear();
        return false;
    });
    onKeyBefore(e("txtDestinationCode"), [this](QKeyEvent *k) {
        if (!m_manifest->manifesting() || (k->key() != Qt::Key_F3 && k->key() != Qt::Key_F4)) return false;
        closeHotcPackets(k->key() == Qt::Key_F3);
        return true;
    });
    onKey(e("txtMobileNo"), [this](QKeyEvent *k) { return onMobile(k); });
    onKey(e("txtCustGSTId"), [this](QKeyEvent *k) { return onGstId(k); });
    onKey(e("txtEmpCode"), [this](QKeyEvent *k) { return onEmpCode(k); });
    onKey(combo(QStringLiteral("cboCCare")), [this](QKeyEvent *k) { return ccPriorityKeys(k); });
    onKey(e("txtCODInvAmt"), [this](QKeyEvent *k) { return back(k, combo(QStringLiteral("cboBranch"))); });
    registerEntryKeys();
    onKey(combo(QStringLiteral("cboPacking")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        packingEnter();
        return true;
    });
    onKey(e("txtPackingAmount"), [this](QKeyEvent *k) { return onPackingAmount(k); });
    onKey(e("txtAmount"), [this](QKeyEvent *k) { return amountEntered(k); });
    onKey(combo(QStringLiteral("cboDeliveryType")), [this](QKeyEvent *k) { return toExit(k) || (isEnter(k) && deliveryTypeEnter()); });
    onKey(e("txtMFDest"), [this](QKeyEvent *k) { return toExit(k) || onManifestDestination(k); });
    buildConsignee();
}

// ---- Sender, GST id, party, employee, addresses -----------------------------------------

bool ConcessionBookingWindow::onMobile(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (mode() == charges::kAcctParty) {  // the party gives the sender: the party code opens
        for (const char *name : {"txtMobileNo", "txtCustGSTId"}) e(name)->setEnabled(false);
        label(QStringLiteral("lblAcctCode"))->show();
        QLineEdit *party = e("txtPartyCode");
        party->show();
        party->setEnabled(true);
        focus(party);
        return true;
    }
    try {
        if (auto refusal = m_sender->enter(gcnConfig(), combo(QStringLiteral("cboPayment"))->currentText() == u"UPI")) {
            ui::showMessage(*refusal);
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    focus(e("txtCustGSTId"));
    return true;
}

bool ConcessionBookingWindow::onGstId(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString id = e("txtCustGSTId")->text();
    if (!id.trimmed().isEmpty()) {
        try {
            if (auto r = checkCustomerGstId(gcnConfig(), gcnMain(), id, db::serverNow(gcnMain()).date(), session().gstrLoginUser)) {
                ui::showMessage(r->text, {}, r->plain ? ui::Icon::None : ui::Icon::Information);
                return true;
            }
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
            return true;
        }
    }
    if (mode() == charges::kAcctParty) {
        ui::showMessage(QStringLiteral("Acct. Party GST No. is Not Accepted. Please Check the Booking Mode!"));
        e("txtCustGSTId")->clear();
        focus(e("txtPartyCode"));
        return true;
    }
    focus(m_from->line(0));
    return true;
}

bool ConcessionBookingWindow::onEmpCode(QKeyEvent *k)
{
    if (!isEnter(k)) return staffCodeKeyRefused(k);  // digits, "B" and "O"
    if (staffCodeEntered(e("txtEmpCode"))) focus(m_to->line(4));
    return true;
}

// Focus only (keys go through the controls' routers): the amounts wait for the weight.
bool ConcessionBookingWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A box taking the focus (not a window coming back): the amounts wait for the weight;
    // consignor line 2 shows the company's city, consignee line 3 the destination's name.
    const bool focusTaken = ui::gotFocusInWindow(watched, event);
    if (ui::lostFocusInWindow(watched, event)) {
        if (watched == combo(QStringLiteral("cboBranch"))) takeBranch();
        if (watched == e("txtNoOfDocs")) e("txtPostalCode")->hide();  // the destination name shows it again
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == e("txtPartyCode") && reason == Qt::MouseFocusReason)  // Tab: the box's own key
            QMetaObject::invokeMethod(this, &ConcessionBookingWindow::checkPartyOnLeaving, Qt::QueuedConnection);
    }
    if (focusTaken && watched == e("txtPartyCode")) m_partyFound = false;
    if (focusTaken && watched == e("txtWeight")) {
        for (const char *name : {"txtAmount", "txtTotalAmt"}) e(name)->setText(QStringLiteral("0"));
        label(QStringLiteral("lblCost"))->setText(QStringLiteral("0"));
    }
    if (focusTaken && watched == m_from->line(1)) m_from->line(1)->setText(session().gstrCompanyCity);
    if (focusTaken && watched == m_to->line(2)) m_to->line(2)->setText(e("txtDestination")->text().trimmed());
    return QWidget::eventFilter(watched, event);
}

}  // namespace booking
