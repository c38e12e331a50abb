#include "booking/screens/frminvorvbooking.h"

#include "booking/form/cashbulkblock.h"
#include "booking/form/codblock.h"
#include "booking/form/consigneeblock.h"
#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/form/senderblock.h"
#include "booking/form/typedsenderblock.h"
#include "booking/save/lookups.h"
#include "booking/save/numbersource.h"
#include "booking/save/weightrules.h"
#include "booking/screens/frmconcessionprints.h"
#include "booking/screens/frminvbookingmanualno.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "devices/scaleweight.h"
#include "session/session.h"

#include <QApplication>
#include <QCheckBox>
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

const QString kOrvane = QStringLiteral("Orvane");
const QString kOrvaneBooking = QStringLiteral("Orvane Booking");
const QString kOtherBranchCash = QStringLiteral("otherBranchCash");  // the save's check of a paid booking for another branch

}  // namespace

BookingTraits PremiumBookingWindow::premiumTraits(bool manifesting)
{
    using K = FieldKind;
    const Session &s = session();
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvORVBooking");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = kCounterBooking;
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    t.modes = {{charges::kPaid, &Session::gblnRightPaid}, {charges::kAcctParty, &Session::gblnRightAccountParty, true}};
    t.blocks.party = t.blocks.contents = t.blocks.pincode = t.blocks.cod = true;
    t.blocks.typedSender = t.blocks.senderByMobile = t.blocks.senderPhoneCaption = t.blocks.consigneeSearch = true;
    t.blocks.consigneeMobileFirst = true;  // the consignee's mobile is entered before the lines, on their first row
    t.partyList = kWidePartyList;  // the party name in 40 characters, shown whole by a pick
    t.partySearchEmpties = true;   // a name no party's begins with: an empty list
    t.partySearchTrimmed = true;   // the name sought without the blanks at its ends
    t.blocks.scaleWeight = s.gblnScaleWeight;  // this PC weighs parcels on its scale
    t.blocks.manifestDestination = manifesting;  // the menu item turns it off
    t.blocks.cashBulk = true;
    // The premium amount is typed: an account booking's box opens at 0.00 at every weight;
    // a paid one keeps what was typed.
    t.pricing = typedPricing();
    t.documentLimit = docWeightLimit;  // the region's
    // The next entry starts at the mode; with the cash bulk switch on at the city code.
    t.nextEntryFocus = QStringLiteral("cboChoice");
    t.cashBulkNextFocus = QStringLiteral("txtDestinationCode");
    t.scaleByType = true;
    t.number = typedPrePrinted();
    t.saveSetsWorkBranch = true;  // the branch box's code, at the save's branch step
    t.checks = premiumSaveChecks();
    t.columns = premiumColumns();
    t.emptiedAfterSave = {QStringLiteral("txtPickup")};  // the pickup staff of one booking; nothing printed
    using namespace fieldtable;
    // A paid booking for another branch: the booking type's Enter runs again (the modes and
    // branches as it gives them), then the branch has the focus.
    t.store = [manifesting](const BookingEntry &entry, const SaveContext &ctx) -> StoredBooking {
        PremiumContext context = PremiumContext::fromSession();
        context.workBranch = ctx.workBranch;
        context.manifesting = manifesting;
        ConcessionResult r = savePremiumBooking(premiumEntryOf(entry), context);
        if (r.kind == SaveResult::Kind::Refused && r.refusedBy == kOtherBranchCash) r.msg.enterFirst = QStringLiteral("cboBookingType");
        return r;
    };
    // Rows one and two; the pickup staff kept and saved; the cash bulk hint beside the COD
    // amount; the cost label shows "0" from the load.
    t.fields = typedCounterFields();
    insertAfter(t.fields, QStringLiteral("lblTime"),
                {keyed(kept(field("cboBranch", "Branch", 0, K::Combo, 1, 0)), "branchCode", true),
                 keyed(kept(field("cboBookingType", "Booking Type", 0, K::Combo, 1, 2)), "bookingType"),
                 kept(field("cboChoice", "Booking Mode", 0, K::Combo, 1, 4)),
                 keyed(kept(field("cboPayment", "Payment", 0, K::Combo, 1, 6)), "payment"),
                 field("cboRegion", "Region", 0, K::Combo, 2, 0)});
    FieldDef &pickup = at(t.fields, QStringLiteral("txtPickup"));
    pickup = keyed(kept(pickup), "pickup");
    BookingBlocks &b = t.blocks;
    b.codAt = {QStringLiteral("cboRegion"), 2, 2};
    b.codCaption = QStringLiteral("COD Inv Amount");
    b.cashBulkAt = {QStringLiteral("txtNoOfDocs"), 2, 4};
    b.senderAt = {QStringLiteral("lblF1"), 4, 0};
    b.contentsCaptions[2] = QStringLiteral("Flyer No.");  // the third contents line is the flyer number
    FieldDef &cost = at(t.fields, QStringLiteral("lblCost"));
    cost.text = QStringLiteral("0");
    cost.large = true;  // the amount in large type
    cost.fits = QStringLiteral("99999.99");
    // Esc and New empty the total and leave the postal code (and the pincode it confirmed);
    // the reset after a save shows a total of 0 and empties the postal code.
    FieldDef &total = at(t.fields, QStringLiteral("txtTotalAmt"));
    total.resetText = QString();
    total.savedText = QStringLiteral("0");
    at(t.fields, QStringLiteral("txtPostalCode")).keep = true;
    // The packing amount: Esc and New leave it as it is, the reset after a save puts "0" back.
    FieldDef &packing = at(t.fields, QStringLiteral("txtPackingAmount"));
    packing = keptTillSaved(packing);
    packing.kind = K::Amount;
    // Fields whose state the entry's enabling leaves alone (Esc keeps them open).
    addBlockFields(t);  // the COD amount and the sender's mobile among them
    change(t.fields,
           {QStringLiteral("cboBookingType"), QStringLiteral("cboPayment"), QStringLiteral("cboCCare"), QStringLiteral("cboPacking"),
            QStringLiteral("txtPickup"), QStringLiteral("txtEmpCode"), QStringLiteral("txtMobileNo"), QStringLiteral("txtCustGSTId"),
            QStringLiteral("txtPostalCode"), QStringLiteral("txtPackingAmount"), QStringLiteral("txtNoOfDocs"),
            QStringLiteral("txtCODInvAmt")},
           [](FieldDef &f) { f.helper = true; });
    at(t.fields, QStringLiteral("txtDestination")).kind = K::CityName;  // letters, the blank, "." and "/"
    CounterRoadTraits &r = t.road;
    r.accountFields = {QStringLiteral("txtEmpCode")};
    r.nonAccountFields = {QStringLiteral("txtCustGSTId"), QStringLiteral("txtMobileNo")};
    r.regionOfCity = true;
    r.partyLocksSender = true;  // the party's lines stay as the party master gives them
    r.unknownPartyStays = true;  // a code no party of the branch has changes nothing
    return t;
}

PremiumBookingWindow::PremiumBookingWindow(QWidget *parent, bool manifesting)
    : BookingForm(premiumTraits(manifesting), parent)
{
    const Session &s = session();
    setWindowTitle(windowTitle().trimmed() + QStringLiteral(" Booked By-") + s.gstrOperatorName);
    combo(QStringLiteral("cboBookingType"))->addItem(kOrvane);
    combo(QStringLiteral("cboPayment"))->addItems({QStringLiteral("Cash"), QStringLiteral("UPI")});
    combo(QStringLiteral("cboPacking"))->addItem(QStringLiteral("No"));
    combo(QStringLiteral("cboCCare"))->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    QComboBox *type = combo(QStringLiteral("cboType"));
    type->clear();
    type->addItem(QStringLiteral("Doc"));
    try {
        mblnScaleException = HasScaleException(gcnConfig(), s.gstrUserBranchCode, db::serverDay(gcnMain()));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    if (s.gblnScaleWeight || mblnScaleException) type->addItem(QStringLiteral("Non"));
    if (m_scale) m_scale->setTypedParcels(mblnScaleException);
    refillBranches();
    for (const char *name : {"txtList", "txtNoOfDocs"}) e(name)->hide();
    for (const char *name : {"lblF1", "lblNoofDoc"}) label(QLatin1String(name))->hide();
    m_cod->showFor(kNormalType);  // no COD on this screen: hidden at "0"
    for (const char *name : {"txtWeight", "txtAmount", "txtTotalAmt", "txtPackingAmount"}) e(name)->setMinimumWidth(80);
    connect(e("txtAmount"), &QLineEdit::textChanged, this, [this](const QString &amount) {  // the total follows the amount
        e("txtTotalAmt")->setText(QString::number(charges::fieldValue(amount) + charges::fieldValue(e("txtPackingAmount")->text()), 'f', 2));
    });
    // The later prints' frames: built, their buttons hidden (this screen does not offer them).
    m_prints = new ConcessionPrintControls(this, cmdNew, cmdExit, PodVariant::Premium);
    for (const char *name : {"cmdPrint", "cmdRprint", "cmdPOD_Print"})
        if (auto *b = findChild<QPushButton *>(QLatin1String(name))) b->hide();
    if (m_manifest) {
        m_manifest->setManifesting(true);  // the traits built it for an automatic manifest
        m_manifest->hintsFollowFocusOf(e("txtDestinationCode"));  // the hints of F3 and F4
    } else {
        for (const char *name : {"lblMF", "lblManifestKey", "lblF3ManifestKey"}) label(QLatin1String(name))->hide();
        e("txtMFDest")->hide();
    }
    // The pickup staff box shows with the booking type's Enter.
    label(QStringLiteral("lblPickup"))->hide();
    e("txtPickup")->hide();
    registerKeys();
    e("txtConsignNo")->clear();  // the operator types or scans the note's number
    combo(QStringLiteral("cboRegion"))->setCurrentIndex(-1);  // none until a city is taken (a reset selects the first)
    EnableEntryFields(true);
    findChild<QListWidget *>(QStringLiteral("lstAcctParty"))->setEnabled(false);  // hidden and disabled till a party is sought
    cacheMasters(false);  // all but the pincodes
    keepPlaces();  // a box shown for a mode or a step moves no other field
}

// The counter road in this screen's order: number, branch, booking type, mode, payment,
// city, the postal code, then by mode the sender's mobile, GST id and lines or the party
// and staff code, the consignee from its mobile line, pickup staff, CC priority, the type,
// the contents with the flyer number, weight, pieces and the amount.
Road PremiumBookingWindow::premiumRoad()
{
    Road road = ui::withAfter(counterRoad(), QStringLiteral("cboBranch"),
                              Road{{QStringLiteral("cboBookingType"), [this](QKeyEvent *k) {
                                        if (!isEnter(k)) return false;
                                        bookingTypeEnter();
                                        return true;
                                    }}});
    road = ui::withAfter(std::move(road), QStringLiteral("cboChoice"),
                         Road{{QStringLiteral("cboPayment"), [this](QKeyEvent *k) { return paymentKeys(k); }}});
    road = lineByLineContentsFirst(std::move(road));
    const auto to = [&road](const char *step, const char *next, const char *other = "") { leadTo(road, step, next, other); };
    to("txtConsignNo", "cboBranch");
    to("cboBranch", "cboBookingType");
    to("cboChoice", "cboPayment", "cboPayment");
    to("txtDestinationCode", "txtPostalCode", "txtPostalCode");
    to("txtPieces", "txtAmount");
    to("txtAmount", "cmdSave");
    return road;
}

void PremiumBookingWindow::registerKeys()
{
    useCounterRoad(premiumRoad());
    m_postOffice->postalBoxKept = true;  // the postal code is this screen's pincode step
    m_postOffice->postalBoxTakesPincode = true;
    m_city->codeListByCityCode = true;
    e("txtPostalCode")->show();
    label(QStringLiteral("lblPostal"))->show();
    onKeyBefore(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        label(QStringLiteral("lblCost"))->setText(QStringLiteral("0"));
        emptyPartyOfOtherType();
        if (mode() == charges::kAcctParty) combo(QStringLiteral("cboPayment"))->setCurrentIndex(0);  // "Cash"
        return false;  // the counter's mode step follows
    });
    // F5 is the cash-bulk key here (off only, the form's block), no hot city. A code looked
    // up for a "Paid" booking of another branch than the login branch is refused before the
    // look-up.
    onKeyBefore(e("txtDestinationCode"), [this](QKeyEvent *k) {
        // With the automatic manifest on, F3 closes this PC's open packets of the day, F4
        // those of the city code typed.
        if (k->key() == Qt::Key_F3 || k->key() == Qt::Key_F4) {
            if (m_manifest && m_manifest->manifesting()) closeHotcPackets(k->key() == Qt::Key_F3);
            return true;
        }
        if (!isEnter(k) || m_city->listOpen() || !filled(e("txtDestinationCode"))) return false;
        if (combo(QStringLiteral("cboBranch"))->currentText().trimmed() == session().gstrBranchName.trimmed() || mode() != charges::kPaid)
            return false;
        ui::showMessage(QStringLiteral("Cash Booking is Not Allowed for Other Branch. Check Branch Name"));
        bookingTypeEnter();
        focus(combo(QStringLiteral("cboBranch")));
        return true;
    });
    // The GST id: letters (in upper case) and digits only.
    ui::KeyRouter::of(e("txtCustGSTId"))->setCharRule([](int c) {
        const QChar ch = QChar(char16_t(c)).toUpper();
        return (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') ? int(ch.unicode()) : 0;
    });
    // F1 in the party code opens the search for a "Normal" booking alone: nothing here.
    onKeyBefore(e("txtPartyCode"), [this](QKeyEvent *k) {
        return k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier
            && combo(QStringLiteral("cboBookingType"))->currentText().trimmed() != kNormalType;
    });
    // The packing amount is typed (two decimals) and its Enter goes back to the packing list;
    // it counts in the total but is never charged (the list holds "No" alone).
    onKeyBefore(e("txtPackingAmount"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        focus(combo(QStringLiteral("cboPacking")));
        return true;
    });
    // The packing list's Enter: no packing charge, the amount is typed next.
    onKeyBefore(combo(QStringLiteral("cboPacking")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        e("txtPackingAmount")->setText(QStringLiteral("0"));
        e("txtAmount")->setEnabled(true);
        focus(e("txtAmount"));
        return true;
    });
    // The declared value opens at 100.00, selected, each time it gets the focus.
    ui::KeyRouter::of(txtContainValue)->onFocus([this] { txtContainValue->setText(QStringLiteral("100.00")); });
    onKey(e("txtEmpCode"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return staffCodeKeyRefused(k);
        if (staffCodeEntered(e("txtEmpCode"))) focus(m_to->line(4));
        return true;
    });
    onKey(combo(QStringLiteral("cboCCare")), [this](QKeyEvent *k) { return ccPriorityKeys(k); });
    for (int i = 0; i < 5; ++i) onKeyBefore(m_from->line(i), [this, i](QKeyEvent *k) { return senderLineKeys(i, k); });
    // Line 1 takes 40 characters (a party's whole name); line 4 takes the company's city each
    // time it gets the focus. Line 5, the sender's mobile or phone number, takes 10 typed
    // characters on an "Orvane" booking (digits and the apostrophe), 30 otherwise, the limit
    // set each time it gets the focus; it holds typing alone, so a party's address line put
    // there stands whole.
    m_from->line(0)->setMaxLength(40);
    ui::KeyRouter::of(m_from->line(3))->onFocus([this] { m_from->line(3)->setText(session().gstrCompanyCity); });
    QLineEdit *line5 = m_from->line(4);
    line5->setMaxLength(32767);  // the typed limit is m_senderLine5Typed's
    ui::KeyRouter::of(line5)->setCharRule([this, line5](int c) {
        if (c < 32) return c;
        if (line5->text().size() - line5->selectedText().size() >= m_senderLine5Typed) return 0;
        if (isOrvane()) return (c >= '0' && c <= '9') || c == '\'' ? c : 0;
        return c == '\'' ? 0 : int(QChar(c).toUpper().unicode());
    });
    // "Enter Mobile No." beside the consignee's mobile line while it (or the sender's mobile
    // line) has the focus; it hides when the consignee's mobile line or sender line 3 is left.
    QLabel *smsHint = mobileLineHint(m_to->line(4), this);
    m_to->line(4)->setMaxLength(10);
    ui::KeyRouter::of(m_to->line(4))->setCharRule([](int c) { return c < 32 || (c >= '0' && c <= '9') || c == '\'' ? c : 0; });
    ui::KeyRouter::of(line5)->onFocus([this, smsHint] {
        m_senderLine5Typed = isOrvane() ? 10 : 30;
        smsHint->setVisible(isOrvane());
    });
    // (The handlers compare pointers only: they also run while the window is destroyed.)
    connect(qApp, &QApplication::focusChanged, smsHint, [line3 = m_from->line(2), smsHint](QWidget *old, QWidget *) {
        if (old == line3) smsHint->hide();
    });
    // "F1 - City List" while the city code has the focus.
    QLabel *f1 = label(QStringLiteral("lblF1"));
    connect(qApp, &QApplication::focusChanged, f1,
            [code = e("txtDestinationCode"), name = e("txtDestination"), f1](QWidget *old, QWidget *now) {
                if (now == code || now == name) f1->show();
                else if (old == code) f1->hide();
            });
    for (int i = 0; i < 5; ++i) onKeyBefore(m_to->line(i), [this, i](QKeyEvent *k) { return consigneeLineKeys(i, k); });
    // Consignee line 4 takes the destination's name each time it gets the focus, over a
    // stored address's line and over what was typed before.
    ui::KeyRouter::of(m_to->line(3))->onFocus([this] { m_to->line(3)->setText(e("txtDestination")->text().trimmed()); });
    onKeyBefore(e("txtPickup"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up) focus(m_to->line(3));
        else if (k->key() == Qt::Key_Escape) CancelEntry();
        else if (isEnter(k)) {
            if (!filled(e("txtPickup"))) e("txtPickup")->setText(QStringLiteral("Office"));  // an empty name is never refused
            focus(combo(QStringLiteral("cboCCare")));
        }
        else return k->text() == u"'";
        return true;
    });
    for (int i : {0, 2}) onKeyBefore(txtContain[i], [this, i](QKeyEvent *k) { return contentsKeys(i, k); });
    onKeyBefore(e("txtPieces"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        // The packing list holds "No" alone: no packing charge, the amount is typed next.
        combo(QStringLiteral("cboPacking"))->setCurrentIndex(0);
        e("txtPackingAmount")->setText(QStringLiteral("0"));
        e("txtAmount")->setEnabled(true);
        return false;  // the pieces' own step follows
    });
    onKeyBefore(e("txtAmount"), [this](QKeyEvent *k) { return amountKeys(k); });
}

// ---- Booking type, payment ----------------------------------------------------------------

// The type's Enter: the COD amount put away, every mode the rights give, the pickup staff.
void PremiumBookingWindow::bookingTypeEnter()
{
    if (combo(QStringLiteral("cboBookingType"))->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select Booking Type"));
        return;
    }
    m_cod->showFor(kNormalType);  // hidden at "0"
    fillModes(true);
    label(QStringLiteral("lblPickup"))->show();
    e("txtPickup")->show();
    refillBranches();
    focus(combo(QStringLiteral("cboChoice")));
}

// The branch list as the load fills it: every branch at head office, else the user's own
// branch; the last entry named as the login branch is selected (the first when none is), the
// master's code and name compared trimmed. No branch read leaves the list as it stands.
void PremiumBookingWindow::refillBranches()
{
    try {
        fillBranchBox(combo(QStringLiteral("cboBranch")), branches(gcnConfig()), loginBranches(BranchTexts::Trimmed));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

// The payment list: Enter enables the sender's or the party's fields by mode and goes to
// the city code; F5 switches cash bulk for "Paid" only.
bool PremiumBookingWindow::paymentKeys(QKeyEvent *k)
{
    const bool account = mode() == charges::kAcctParty;
    if (m_cashBulk->modeKey(k, mode())) {
        if (mode() != charges::kPaid) focus(combo(QStringLiteral("cboChoice")));
        return true;
    }
    if (k->key() == Qt::Key_PageUp) {
        if (combo(QStringLiteral("cboChoice"))->currentIndex() <= 0) focus(e("txtDestinationCode"));
        return true;
    }
    if (!isEnter(k)) return false;
    label(QStringLiteral("lblCost"))->setText(QStringLiteral("0"));
    emptyPartyOfOtherType();
    if (account) {
        e("txtEmpCode")->setEnabled(true);
        e("txtMobileNo")->setEnabled(false);
        e("txtCustGSTId")->setEnabled(false);
        label(QStringLiteral("lblAcctCode"))->show();
        e("txtPartyCode")->show();
        e("txtPartyCode")->setEnabled(true);
    } else {
        e("txtEmpCode")->setEnabled(false);
        for (int i = 0; i < 5; ++i) m_from->line(i)->setEnabled(true);
        label(QStringLiteral("lblname"))->clear();
        e("txtPartyCode")->clear();
        e("txtMobileNo")->setEnabled(true);
        e("txtCustGSTId")->setEnabled(true);
    }
    m_cod->showFor(kNormalType);
    focus(e("txtDestinationCode"));
    return true;
}

bool PremiumBookingWindow::isOrvane() const
{
    return combo(QStringLiteral("cboBookingType"))->currentText().trimmed() == kOrvane;
}

// The party code is emptied while the booking type differs from the last saved booking's
// (always so before the first save in this window).
void PremiumBookingWindow::emptyPartyOfOtherType()
{
    const QString type = combo(QStringLiteral("cboBookingType"))->currentText().trimmed();
    if (type != lastStoredRow().BOOKING_TYPE.trimmed()) e("txtPartyCode")->clear();  // no row stored yet: no type
}

// A city taken by its code in cash bulk: the last accepted weight's sender comes back
// (lines, mobile number, GST id, over whatever was typed; empty before any weight was
// accepted) and the consignee's mobile is next; otherwise the road's postal code.
QWidget *PremiumBookingWindow::cityTakenField()
{
    if (!m_cashBulk->on() || focusWidget() != e("txtDestinationCode")) return nullptr;
    m_cashBulk->putBackSender(*m_from, e("txtCustGSTId"), e("txtMobileNo"));
    return m_to->line(4);
}

// ---- Sender and consignee -----------------------------------------------------------------

// The sender's lines one by one: lines 1 and 2 wait for a text, lines 3 and 4 are asked
// for, line 5 is the sender's mobile or phone number; then the consignee's mobile. F3, F4
// and the city hot keys as every counter's sender lines (senderRecallKey); Up goes to the
// nearest filled line above (line 1: the region).
bool PremiumBookingWindow::senderLineKeys(int i, QKeyEvent *k)
{
    QLineEdit *line = m_from->line(i);
    const auto upTo = [this](int from) {
        int j = from - 1;
        while (j > 0 && !filled(m_from->line(j))) --j;
        return m_from->line(j);
    };
    if (k->key() == Qt::Key_Up) {
        focus(i == 0 ? static_cast<QWidget *>(combo(QStringLiteral("cboRegion"))) : upTo(i));
        return true;
    }
    if (const auto next = senderRecallKey(*m_from, *m_to, *m_city, i, k)) {
        if (*next) focus(*next);
        return true;
    }
    if (!isEnter(k)) return false;
    if (i < 2) {
        if (filled(line)) focus(m_from->line(i + 1));
        return true;
    }
    if (i < 4) {
        if (filled(line)) focus(m_from->line(i + 1));
        else ui::showMessage(QStringLiteral("Enter From Address %1").arg(i + 1), kOrvaneBooking);
        return true;
    }
    if (const std::optional<LineRefusal> r = senderPhoneRefusal(line->text())) {
        ui::showMessage(r->text, r->title);
        if (r->empties) line->clear();
        return true;
    }
    focus(m_to->line(4));
    return true;
}

// The consignee's lines. Line 5 (the mobile number: digits and the apostrophe) opens the
// address book; line 1 waits for a text, 2 and 3 are asked for (3 brings the destination's
// name into line 4), line 4 is asked for and shows the pickup staff box.
bool PremiumBookingWindow::consigneeLineKeys(int i, QKeyEvent *k)
{
    QLineEdit *line = m_to->line(i);
    // F3 puts the destination's city into line 4 (line 1: nothing), F4 the line of the last
    // accepted weight into lines 1 and 4 (line 4 then goes on to the priority), and lines 1
    // and 4 take the hot cities; lines 2, 3 and 5 take none of these keys.
    if (k->key() >= Qt::Key_F3 && k->key() <= Qt::Key_F12) {
        if ((i == 0 && k->key() != Qt::Key_F3) || i == 3)
            if (QWidget *next = consigneeRecallKey(*m_to, *m_city, i, k, combo(QStringLiteral("cboCCare")))) focus(next);
        return true;
    }
    if (i == 4 && k->key() == Qt::Key_Up) {
        if (mode() != charges::kAcctParty) focus(m_from->lastFilled());
        return true;
    }
    if (i == 4 && !isEnter(k)) {
        const QString t = k->text();
        return t.size() == 1 && t.at(0).isPrint() && !t.at(0).isDigit() && t != u"'";
    }
    if (!isEnter(k)) return false;
    const QString text = line->text().trimmed();
    switch (i) {
    case 4:
        if (text.isEmpty()) {
            ui::showMessage(QStringLiteral("Enter Mobile No."), kOrvaneBooking);
        } else if (text.size() < 10) {
            ui::showMessage(QStringLiteral("Enter 10 digit Mobile No."));
        } else if (!readsAsNumber(text)) {
            ui::showMessage(QStringLiteral("Enter Mobile/Phone No"), QStringLiteral("Orvane"));
            line->clear();
        } else {
            toAddressHelp();
        }
        return true;
    case 0:
        if (!text.isEmpty()) focus(m_to->line(1));
        return true;
    case 3:
        if (text.isEmpty()) {
            ui::showMessage(QStringLiteral("Enter To Address 4"), kOrvaneBooking);
            return true;
        }
        label(QStringLiteral("lblPickup"))->show();
        e("txtPickup")->show();
        focus(e("txtPickup"));
        return true;
    default:
        if (text.isEmpty()) {
            ui::showMessage(QStringLiteral("Enter To Address%1").arg(i + 1));
            return true;
        }
        if (i == 2) m_to->line(3)->setText(e("txtDestination")->text().trimmed());
        focus(m_to->line(i + 1));
        return true;
    }
}

// Contents line 1 (needed) leads to the flyer number (needed), which leads to the value.
bool PremiumBookingWindow::contentsKeys(int i, QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (const std::optional<LineRefusal> r = contentsRefusal(i + 1, txtContain[i]->text())) {
        ui::showMessage(r->text);
        if (r->empties) txtContain[i]->clear();
        return true;
    }
    focus(i == 0 ? txtContain[2] : txtContainValue);
    return true;
}

// ---- Charge strip -------------------------------------------------------------------------

// The amount: the counter's Enter (a number above 0, two decimals, Save next); the cost
// label shows it as the note does, without a digit before the point below 1.
bool PremiumBookingWindow::amountKeys(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString typed = e("txtAmount")->text().trimmed();
    bool ok = false;
    const double v = typed.toDouble(&ok);
    if (ok && v != 0) {
        QString cost = QString::number(v, 'f', 2);
        if (cost.startsWith(QLatin1String("0."))) cost.remove(0, 1);
        label(QStringLiteral("lblCost"))->setText(cost);
    }
    // The total is the amount with the packing amount typed (a refused amount's box, set to
    // the minimum, puts its own total).
    e("txtTotalAmt")->setText(
        QString::number(charges::fieldValue(typed) + charges::fieldValue(e("txtPackingAmount")->text()), 'f', 2));
    return false;  // the counter's amount step follows
}

// ---- Save -----------------------------------------------------------------------------------

}  // namespace booking
