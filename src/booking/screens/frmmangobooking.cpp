#include "booking/screens/frmmangobooking.h"

#include "booking/form/pickers.h"
#include "booking/prints/mangoslip.h"
#include "booking/save/lookups.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace booking {

namespace {

NumberVerdict checkTypedNumber(const NumberQuery &q, const QString &typed, qint64)
{
    NumberVerdict v;
    const qint64 n = typed.trimmed().toLongLong();
    if (n <= 0) return v;  // nothing
    if (seasonal::numberBooked(q.main, n)) {
        v.action = NumberVerdict::Action::Refuse;
        v.notice.message = QStringLiteral("Consignment No : %1  Already Exists.").arg(n);
        v.notice.title = QStringLiteral("Reprinting");
        return v;
    }
    v.action = NumberVerdict::Action::Accept;
    return v;
}

}  // namespace

const NumberSource &MangoBookingWindow::mangoNumbers()
{
    static const NumberSource source = [] {
        NumberSource s;
        s.name = QStringLiteral("mangoNumbers");
        s.propose = [](const NumberQuery &q) { return seasonal::proposedNumber(q.main, q.branch); };
        s.checkTyped = checkTypedNumber;
        s.nextProposed = false;  // the server gives the number at the save
        return s;
    }();
    return source;
}

BookingTraits MangoBookingWindow::mangoTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmMangoBooking");
    t.windowTitle = seasonal::kTitle;
    t.title = seasonal::kTitle;
    // the heading is the label "Mango Booking" (no title picture)
    t.modes = {{QStringLiteral("Paid"), &Session::gblnRightPaid}};  // for another branch: onBranch
    t.blocks.party = t.blocks.contents = true;
    t.number = mangoNumbers();
    t.showsStoredNumber = true;  // the number the server gave
    t.store = [](const BookingEntry &entry, const SaveContext &ctx) -> StoredBooking {
        return seasonal::saveSeasonalBooking(seasonal::seasonalEntryOf(entry), ctx);
    };
    t.road.regionOfCity = true;
    t.road.partyCodeShownAtLoad = true;  // hidden once "Paid" is confirmed
    t.cancelKeepsContents = true;  // the clear and the cancel leave the contents frame as it is
    t.blocks.addressKind = K::UpperText;  // the lines keep a typed apostrophe (line 5 has its own keys)
    using namespace fieldtable;
    FieldDef f1 = kept(field("lblF1", "", 0, K::Label, 2, 2));
    f1.text = QStringLiteral("F1 - City List");
    FieldDef party = kept(field("txtPartyCode", "Party Code", 10, K::PartyCode, 3, 2));
    party.captionName = QStringLiteral("lblAcctCode");
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 3, 5), true);
    list.ownEscape = true;
    FieldDef boxWeight = keyed(kept(field("cboBoxWgt", "Box Wgt (Kg.)", 0, K::Combo, 4, 2), true), "boxWeight");
    FieldDef pieces = field("txtPieces", "No. Of Box", 5, K::Plain, -1, 0);
    pieces.text = QStringLiteral("1");
    FieldDef weight = field("txtWeight", "Weight :", 9, K::Weight, -1, 0);
    weight.unit = QStringLiteral("Kgs.");
    weight.text = QStringLiteral("3.000");  // one 3 kg box after New and a save
    FieldDef amount = field("txtAmount", "Amount :", 21, K::Amount, -1, 0);
    amount.text = QStringLiteral("0.00");
    // Their lengths limit typing only: a weight or amount formatted on Enter stands whole.
    weight.lengthTypedOnly = amount.lengthTypedOnly = true;
    t.fields = {kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)),
                field("txtConsignNo", "C.N. No :", 14, K::Digits, 0, 2, 2),
                kept(field("lbldate", "Date :", 0, K::Label, 1, 4)),
                kept(field("lblTime", "Time :", 0, K::Label, 1, 6)),
                kept(field("cboChoice", "Booking Type", 0, K::Combo, 1, 0)),
                kept(field("cboBranch", "Branch", 0, K::Combo, 1, 2)),
                field("txtDestinationCode", "City Code", 10, K::CityCode, 2, 0),
                f1,
                field("txtDestination", "Destination", 25, K::CityCode, 2, 3, 2),
                field("cboRegion", "Region", 0, K::Combo, 3, 0),
                party,
                kept(field("lblname", "", 0, K::Label, 3, 4)),
                list,
                keyed(kept(field("cboBookingType", "Mango Type", 0, K::Combo, 4, 0), true), "mangoType"),
                boxWeight,
                pieces,
                weight,
                field("cboType", "Doc Type", 0, K::Combo, -1, 0),
                amount};
    t.prints = notePrints({{QStringLiteral("Paid"), mangoOrderSlipLayout, kCashPrinter, QString(),
                            QStringLiteral("Order Slip ")}});
    t.noteBookingTypeKey = QStringLiteral("mangoType");  // the slip's "Type:" line
    return t;
}

MangoBookingWindow::MangoBookingWindow(QWidget *parent) : BookingForm(mangoTraits(), parent)
{
    Road road = ui::without(counterRoad(), {QStringLiteral("txtPostalCode")});
    roadStep(road, QStringLiteral("cboChoice")).next = QStringLiteral("cboBranch");
    roadStep(road, QStringLiteral("cboBranch")).next = QStringLiteral("txtDestinationCode");
    roadStep(road, QStringLiteral("txtDestinationCode")).next = QStringLiteral("cboBookingType");
    roadStep(road, QStringLiteral("txtDestinationCode")).back = QStringLiteral("txtConsignNo");
    useCounterRoad(road);

    QLineEdit *number = e("txtConsignNo");
    number->setReadOnly(true);  // the operator never types the number
    number->clear();
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        e("txtConsignNo")->setText(mdblNextConsignNo ? QString::number(mdblNextConsignNo) : QString());
    });

    QComboBox *type = combo(QStringLiteral("cboType"));
    type->clear();
    type->addItem(QStringLiteral("Non"));
    type->setCurrentIndex(0);
    QComboBox *boxWeight = combo(QStringLiteral("cboBoxWgt"));
    boxWeight->clear();
    boxWeight->addItems({QStringLiteral("3"), QStringLiteral("5")});
    boxWeight->setCurrentIndex(-1);
    QComboBox *mango = combo(QStringLiteral("cboBookingType"));
    mango->clear();
    try {
        mango->addItems(seasonal::mangoTypes(gcnMain()));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    e("txtWeight")->setText(QStringLiteral("0.250"));  // as loaded; a reset gives 3.000
    lblPreConNo->setText(QStringLiteral("*"));  // no booking saved yet

    // The mobile lines: ten characters that read as a number, typed as digits.
    for (AddressBlock *block : {m_from, m_to}) {
        block->setMobileLine(4);
        ui::KeyRouter::of(block->line(4))->setCharRule([](int c) { return c < 32 || (c >= '0' && c <= '9') ? c : 0; });
    }
    for (int i = 0; i < 5; ++i) {
        onKey(m_from->line(i), [this, i](QKeyEvent *k) { return onAddressLine(true, i, k); });
        onKey(m_to->line(i), [this, i](QKeyEvent *k) { return onAddressLine(false, i, k); });
    }
    onKey(combo(QStringLiteral("cboBranch")), [this](QKeyEvent *k) { return onBranch(k); });
    onKey(mango, [this](QKeyEvent *k) { return onMangoType(k); });
    onKey(boxWeight, [this](QKeyEvent *k) { return onBoxWeight(k); });
    onKey(e("txtPieces"), [this](QKeyEvent *k) { return onBoxes(k); });
    onKey(e("txtWeight"), [this](QKeyEvent *k) { return onMangoWeight(k); });
    onKey(type, [this](QKeyEvent *k) { return onDocumentType(k); });
    for (int i = 0; i < 3; ++i) onKey(txtContain[i], [this, i](QKeyEvent *k) { return onContents(i, k); });
    onKey(txtContainValue, [this](QKeyEvent *k) { return onContentsValue(k); });
    onKey(e("txtAmount"), [this](QKeyEvent *k) { return onMangoAmount(k); });
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
}

void MangoBookingWindow::showEvent(QShowEvent *event)
{
    BookingForm::showEvent(event);
    focus(combo(QStringLiteral("cboChoice")));
}

QWidget *MangoBookingWindow::cityTakenField()
{
    if (focusWidget() == e("txtDestination")) return combo(QStringLiteral("cboChoice"));
    QComboBox *mango = combo(QStringLiteral("cboBookingType"));
    if (mango->count()) mango->setCurrentIndex(0);
    return mango;
}

// ---- Branch ----------------------------------------------------------------------------

// The branch chosen: "Paid" by the paid right at the login branch, by the account-party
// right for another branch; no mode: "Permission Denied".
bool MangoBookingWindow::onBranch(QKeyEvent *k)
{
    QComboBox *branch = combo(QStringLiteral("cboBranch"));
    if (k->key() == Qt::Key_PageUp) {
        focus(e("txtConsignNo"));
        return true;
    }
    if (!isEnter(k)) return false;
    Session &s = session();
    // The entries are made for the branch chosen, in this and every later window, until a
    // branch is chosen again (a name without a branch row keeps the work branch).
    const QString code = branch->currentData().toString();
    if (!code.isEmpty()) m_workBranch = s.gstrWorkBranchCode = code;
    const bool login = branch->currentText().trimmed() == s.gstrBranchName.trimmed();
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    choice->clear();
    if (login ? s.gblnRightPaid : s.gblnRightAccountParty) choice->addItem(seasonal::kPaid);
    if (choice->count() == 0) {
        ui::showMessage(QStringLiteral("You Are Not an Authorized User to Make this Entry"), QStringLiteral("Permission Denied"),
             ui::Icon::Critical);
        branch->setFocus();
        return true;
    }
    choice->setCurrentIndex(0);
    focus(e("txtDestinationCode"));
    return true;
}

// ---- Sender and receiver -----------------------------------------------------------

bool MangoBookingWindow::mobileEntered(bool from)
{
    const AddressBlock *block = from ? m_from : m_to;
    switch (block->mobileState()) {
    case AddressBlock::Mobile::Empty:
        ui::showMessage(QStringLiteral("Enter Mobile No."), seasonal::kTitle);
        return false;
    case AddressBlock::Mobile::Wrong:
        ui::showMessage(QStringLiteral("Enter Mobile No"), seasonal::kTitle);
        block->line(block->mobileLine())->clear();
        return false;
    default:
        return true;
    }
}

bool MangoBookingWindow::onAddressLine(bool from, int i, QKeyEvent *k)
{
    AddressBlock *block = from ? m_from : m_to;
    QLineEdit *box = block->line(i);
    QWidget *weight = e("txtWeight");
    QWidget *boxWeight = combo(QStringLiteral("cboBoxWgt"));
    if (from && i == 4 && k->key() == Qt::Key_Right) return true;
    if (k->key() == Qt::Key_F3) {
        box->setText(m_city->lastCityName());
        return true;
    }
    if (k->key() == Qt::Key_F4) {
        box->setText(block->remembered(i));
        const bool full = filled(box);
        if (i == 4) focus(from ? static_cast<QWidget *>(m_to->line(0)) : boxWeight);
        else if (full) focus(block->line(i + 1));
        else if (i > 0) focus(from ? static_cast<QWidget *>(m_to->line(0)) : weight);
        return true;
    }
    if (m_city->hotKey(k, nullptr, box)) return true;
    if (isEnter(k)) {
        if (block->isMobileLine(i)) {
            if (mobileEntered(from)) focus(from ? static_cast<QWidget *>(m_to->line(0)) : boxWeight);
            return true;
        }
        if (from && (i == 2 || i == 3) && !filled(box)) {
            ui::showMessage(i == 2 ? QStringLiteral("Enter From Address3 line") : QStringLiteral("Enter From Address4"));
            return true;
        }
        if (QWidget *w = block->enterTarget(i, from ? static_cast<QWidget *>(m_to->line(0)) : weight)) focus(w);
        return true;
    }
    if (k->key() != Qt::Key_Up) return false;
    if (i > 0) {
        focus(block->upFrom(i));
    } else if (from) {
        focus(combo(QStringLiteral("cboRegion")));
    } else if (mode() == QLatin1String("Acct. Party")) {
        combo(QStringLiteral("cboRegion"))->setEnabled(true);
        focus(combo(QStringLiteral("cboRegion")));
    } else {
        focus(m_from->lastFilled());
    }
    return true;
}

// ---- Mango type, boxes, weight, type, contents, amount --------------------------------

bool MangoBookingWindow::onMangoType(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (combo(QStringLiteral("cboBookingType"))->currentText().trimmed().isEmpty()) ui::showMessage(QStringLiteral("Select Mango Type"));
    else focus(m_from->line(0));
    return true;
}

bool MangoBookingWindow::onBoxWeight(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (combo(QStringLiteral("cboBoxWgt"))->currentText().trimmed().isEmpty()) ui::showMessage(QStringLiteral("Select Box Wgt"));
    else focus(e("txtPieces"));
    return true;
}

bool MangoBookingWindow::onBoxes(QKeyEvent *k)
{
    QLineEdit *pieces = e("txtPieces");
    if (k->key() == Qt::Key_Up) {
        focus(fraNonDocument->isVisible() && fraNonDocument->isEnabled() ? static_cast<QWidget *>(txtContainValue)
                                                                         : combo(QStringLiteral("cboType")));
        return true;
    }
    if (!isEnter(k)) return piecesKeyRefused(k);
    if (filled(pieces)) {
        const auto weight = seasonal::boxesWeightText(combo(QStringLiteral("cboBoxWgt"))->currentText(), pieces->text());
        if (!weight) {
            ui::showMessage(QStringLiteral("Enter No. Of Boxes"));
            pieces->clear();
            return true;
        }
        e("txtWeight")->setText(*weight);
        focus(combo(QStringLiteral("cboType")));
    }
    if (mode() == QLatin1String("Acct. Party")) e("txtAmount")->setEnabled(false);
    return true;
}

void MangoBookingWindow::paidAmount()
{
    if (mode() != seasonal::kPaid) return;
    try {
        const double a = seasonal::vendorAmount(gcnMain(), appclock::today(), combo(QStringLiteral("cboBookingType"))->currentText(),
                                                combo(QStringLiteral("cboRegion"))->currentText(),
                                                combo(QStringLiteral("cboBoxWgt"))->currentText(), e("txtPieces")->text());
        const QString text = seasonal::vendorAmountText(a);
        e("txtAmount")->setText(text);
        mdblMinimumRate = text.toDouble();
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

bool MangoBookingWindow::onMangoWeight(QKeyEvent *k)
{
    QLineEdit *weight = e("txtWeight");
    if (k->key() == Qt::Key_Up) return weightUp(), true;
    if (!isEnter(k)) return false;
    const seasonal::WeightVerdict v = seasonal::checkWeight(weight->text());
    switch (v.kind) {
    case seasonal::WeightVerdict::Kind::Empty:
        break;
    case seasonal::WeightVerdict::Kind::Refused:
        ui::showMessage(v.message, v.title);
        weight->clear();
        weight->setFocus();
        break;
    case seasonal::WeightVerdict::Kind::Accepted:
        weight->setText(v.text);
        m_from->remember();
        m_to->remember();
        paidAmount();
        focus(combo(QStringLiteral("cboType")));
        break;
    }
    return true;
}

bool MangoBookingWindow::onDocumentType(QKeyEvent *k)
{
    return typeBeforePieces(k, [this] { paidAmount(); });
}

bool MangoBookingWindow::onContents(int i, QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        if (i == 0) focus(combo(QStringLiteral("cboType")));
        else if (i == 1 || !filled(txtContain[1])) focus(txtContain[0]);
        else focus(txtContain[1]);
        return true;
    }
    if (!isEnter(k)) return false;
    if (i == 0 && !filled(txtContain[0])) {
        ui::showMessage(QStringLiteral("Invalid entry"), {}, ui::Icon::None);
        txtContain[0]->clear();
    } else if (i == 0) {
        focus(txtContain[1]);
    } else if (i == 1 && filled(txtContain[1])) {
        focus(txtContain[2]);
    } else {
        focus(txtContainValue);
    }
    return true;
}

bool MangoBookingWindow::onContentsValue(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(lastFilledContents());
        return true;
    }
    if (!isEnter(k)) return false;
    const QString t = txtContainValue->text().trimmed();
    if (!readsAsNumber(t)) {
        ui::showMessage(QStringLiteral("Value should be numeric"), {}, ui::Icon::None);
        txtContainValue->clear();
        return true;
    }
    txtContainValue->setText(QString::number(t.toDouble(), 'f', 2));
    if (mode() == seasonal::kPaid) {
        paidAmount();
        focus(e("txtAmount"));
    }
    return true;
}

bool MangoBookingWindow::onMangoAmount(QKeyEvent *k)
{
    QLineEdit *amount = e("txtAmount");
    if (k->key() == Qt::Key_Up) {
        if (filled(e("txtPieces"))) e("txtPieces")->selectAll();
        focus(e("txtPieces"));
        return true;
    }
    if (!isEnter(k)) return false;
    const seasonal::AmountVerdict v = seasonal::checkAmount(amount->text(), mode(), mdblMinimumRate);
    switch (v.kind) {
    case seasonal::AmountVerdict::Kind::Nothing:
        break;
    case seasonal::AmountVerdict::Kind::Refused:
        ui::showMessage(v.message, v.title);
        amount->setText(v.text);
        amount->setFocus();
        break;
    case seasonal::AmountVerdict::Kind::Accepted:
        amount->setText(v.text);
        mdblAmount = v.amount;
        cmdSave->setEnabled(true);
        focus(cmdSave);
        break;
    }
    return true;
}

}  // namespace booking
