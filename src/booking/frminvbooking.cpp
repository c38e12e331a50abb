#include "booking/frminvbooking.h"

#include "booking/cashnotes.h"
#include "booking/chargeentry.h"
#include "booking/lookups.h"
#include "booking/noteprints.h"
#include "booking/pickers.h"
#include "booking/series.h"
#include "booking/tariffs.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace booking {

namespace {

void info(const QString &text, const QString &title = {})
{
    ui::showMessage(text, title, ui::Icon::Information);
}

}  // namespace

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
    t.numberPolicy = NumberPolicy::MachineLocal;
    t.weightSource = WeightSource::Typed;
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
    FieldDef list = f("txtList", "", 40, K::Upper, 4, 5);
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
                f("cboRegion", "Region", 0, K::Combo, 4, 0), party, f("lblname", "", 0, K::Label, 4, 4), list,
                weight, f("cboType", "Type :", 0, K::Combo, -1, 0), pieces, amount,
                f("txtPostalName", "District", 30, K::Upper, -1, 0), f("txtPinCode", "Pincode", 6, K::Digits, -1, 0),
                f("txtSortingCode", "Sorting Code", 10, K::ReadOnly, -1, 0)};
    t.prints = {{QStringLiteral("Paid"), cashReceiptLayout, kCashPrinter, QString(), QStringLiteral("Cash Receipt ")},
                {QString(), creditNoteLayout, kCreditNotePrinter, QStringLiteral("ZVN1"), QStringLiteral("Consignment Note ")}};
    return t;
}

InvBookingWindow::InvBookingWindow(QWidget *parent) : InvBookingWindow(counterTraits(), parent) {}

InvBookingWindow::InvBookingWindow(BookingTraits traits, QWidget *parent) : BookingForm(std::move(traits), parent)
{
    QFont big = font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblPreConNo->setFont(big);
    e("txtConsignNo")->setFont(big);
    for (const char *name : {"lblF1", "lblAcctCode"}) label(QLatin1String(name))->hide();
    for (const char *name : {"txtList", "txtPostalCode", "txtPartyCode"}) e(name)->hide();
    label(QStringLiteral("lblPostalCode"))->hide();
    findChild<QListWidget *>(QStringLiteral("lstAcctParty"))->setEnabled(false);
    registerKeys();
}

// The key road: each control's handler.
void InvBookingWindow::registerKeys()
{
    onKey(e("txtConsignNo"), [this](QKeyEvent *k) { return onConsignNo(k); });
    onKey(combo(QStringLiteral("cboBranch")), [this](QKeyEvent *k) {
        if (isEnter(k)) branchEnter();
        else if (k->key() == Qt::Key_PageUp) focus(e("txtConsignNo"));
        else return false;
        return true;
    });
    onKey(e("txtDestinationCode"), [this](QKeyEvent *k) { return onCityField(k, false); });
    onKey(e("txtDestination"), [this](QKeyEvent *k) { return onCityField(k, true); });
    onKey(findChild<QListWidget *>(QStringLiteral("lstCity")), [this](QKeyEvent *k) { return onCityList(k); });
    onKey(e("txtPostalCode"), [this](QKeyEvent *k) { return onPostalCode(k); });
    onKey(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) {
        if (isEnter(k)) choiceEnter();
        else if (k->key() == Qt::Key_PageUp && combo(QStringLiteral("cboChoice"))->currentIndex() <= 0)
            focus(e("txtDestinationCode"));
        else return false;
        return true;
    });
    onKey(e("txtPartyCode"), [this](QKeyEvent *k) { return onPartyCode(k); });
    onKey(e("txtList"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) focus(e("txtPartyCode"));
        else if (k->key() == Qt::Key_Down) focus(findChild<QListWidget *>(QStringLiteral("lstAcctParty")));
        else return false;
        return true;
    });
    onKey(findChild<QListWidget *>(QStringLiteral("lstAcctParty")), [this](QKeyEvent *k) {
        if (isEnter(k)) {
            if (m_party->takeListRow()) focus(e("txtPartyCode"));
        } else if (k->key() == Qt::Key_Escape) {
            focus(e("txtPartyCode"));
        } else {
            return false;
        }
        return true;
    });
    onKey(combo(QStringLiteral("cboRegion")), [this](QKeyEvent *k) {
        if (isEnter(k)) regionEnter();
        else if (k->key() == Qt::Key_PageUp && combo(QStringLiteral("cboRegion"))->currentIndex() <= 0)
            focus(e("txtPartyCode")->isVisible() ? static_cast<QWidget *>(e("txtPartyCode")) : combo(QStringLiteral("cboChoice")));
        else return false;
        return true;
    });
    for (int i = 0; i < 5; ++i) {
        onKey(m_from->line(i), [this, i](QKeyEvent *k) { return onAddress(true, i, k); });
        onKey(m_to->line(i), [this, i](QKeyEvent *k) { return onAddress(false, i, k); });
    }
    onKey(e("txtWeight"), [this](QKeyEvent *k) { return onWeight(k); });
    onKey(combo(QStringLiteral("cboType")), [this](QKeyEvent *k) {
        if (isEnter(k)) typeEnter();
        else if (k->key() == Qt::Key_Up && combo(QStringLiteral("cboType"))->currentIndex() == 0) typeUp();
        else return false;
        return true;
    });
    for (int i = 0; i < 3; ++i) onKey(txtContain[i], [this, i](QKeyEvent *k) { return onContain(i, k); });
    onKey(txtContainValue, [this](QKeyEvent *k) { return onContainValue(k); });
    onKey(e("txtPieces"), [this](QKeyEvent *k) { return onPieces(k); });
    onKey(e("txtAmount"), [this](QKeyEvent *k) { return onAmount(k); });
    onKey(e("txtPostalName"), [this](QKeyEvent *k) { return onPostalName(k); });
    onKey(e("txtPinCode"), [this](QKeyEvent *k) { return onPinCode(k); });
    onKey(findChild<QListWidget *>(QStringLiteral("lstSearch")), [this](QKeyEvent *k) { return onSearchList(k); });
}

// ---- Number, branch, destination -----------------------------------------------------

bool InvBookingWindow::onConsignNo(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    QLineEdit *box = e("txtConsignNo");
    try {
        const ConsignNoCheck c = checkConsignNoEntry(gcnMain(), gcnConfig(), box->text(), session().gstrBranchCode,
                                                     session().gstrHostName);
        mdblNextConsignNo = c.nextMachineNo ? c.nextMachineNo : mdblNextConsignNo;
        if (c.action == ConsignNoCheck::Action::Refuse) {
            info(c.message, c.title);
            box->clear();
            box->setFocus();
        } else if (c.action == ConsignNoCheck::Action::Accept) {
            focus(combo(QStringLiteral("cboBranch")));
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    return true;
}

void InvBookingWindow::branchEnter()
{
    Session &s = session();
    const QString name = combo(QStringLiteral("cboBranch"))->currentText().trimmed();
    try {
        const QString code = GetBranchCodeByName(gcnConfig(), name);
        if (!code.isEmpty()) s.gstrWorkBranchCode = code;
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    fillModes(name == s.gstrBranchName);
    if (combo(QStringLiteral("cboChoice"))->count() == 0) {
        ui::showMessage(QStringLiteral("You Are Not an Authorized User to Make this Entry"), QStringLiteral("Permission Denied"),
                        ui::Icon::Critical);
        combo(QStringLiteral("cboBranch"))->setFocus();
        return;
    }
    focus(afterBranch());
}

void InvBookingWindow::takeCity(bool showPincode)
{
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    choice->setCurrentIndex(mintChoiceIndex < choice->count() ? mintChoiceIndex : 0);
    if (showPincode) focus(e("txtPostalCode"));
}

// The city-code and place-name boxes: F1 lists the cities, Up goes back, a hot key puts
// a city of the settings, Enter looks the typed code or name up.
bool InvBookingWindow::onCityField(QKeyEvent *k, bool byName)
{
    if (k->key() == Qt::Key_Up) {
        m_city->closeList();
        focus(byName ? e("txtDestinationCode") : e("txtConsignNo"));
        return true;
    }
    return cityKey(k, byName, [this] { takeCity(true); });
}

bool InvBookingWindow::onCityList(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        m_city->closeList();
        focus(e("txtDestination"));
        return true;
    }
    if (!isEnter(k)) return false;
    if (!m_city->takeListRow()) return true;
    takeCity(false);
    focus(combo(QStringLiteral("cboChoice")));
    return true;
}

bool InvBookingWindow::onPostalCode(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    m_postOffice->postalCode = e("txtPostalCode")->text().trimmed().toLongLong();
    if (m_postOffice->recheckCount == 1) {
        e("txtPostalName")->setText(m_city->city().district);
        focus(e("txtPinCode"));
    } else {
        focus(combo(QStringLiteral("cboChoice")));
    }
    return true;
}

// ---- Mode, party, region, addresses --------------------------------------------------

void InvBookingWindow::selectDestRegion()
{
    QComboBox *region = combo(QStringLiteral("cboRegion"));
    for (int i = 0; i < region->count(); ++i)
        if (region->itemText(i).trimmed() == m_city->city().region) {
            region->setCurrentIndex(i);
            return;
        }
}

void InvBookingWindow::choiceEnter()
{
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (!choice->currentText().isEmpty()) mintChoiceIndex = choice->currentIndex();
    if (mode() == QLatin1String("Paid")) {
        label(QStringLiteral("lblname"))->clear();
        e("txtPartyCode")->clear();
    }
    selectDestRegion();
    QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
    if (mode() == QLatin1String("Acct. Party")) {
        label(QStringLiteral("lblAcctCode"))->show();
        focus(e("txtPartyCode"));
    } else {
        label(QStringLiteral("lblAcctCode"))->hide();
        e("txtPartyCode")->hide();
        e("txtPartyCode")->setEnabled(false);
        parties->hide();
        parties->setEnabled(false);
        focus(m_from->line(0));
    }
}

void InvBookingWindow::fillConsignorFromParty()
{
    const auto party = findParty(gcnMain(), e("txtPartyCode")->text(), session().gstrWorkBranchCode);
    if (!party) {
        QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
        parties->setEnabled(true);
        parties->show();
        parties->setCurrentRow(-1);
        focus(parties);
        return;
    }
    m_party->setParty(e("txtPartyCode")->text().trimmed(), party->name);
    m_from->line(0)->setText(party->name);
    for (int i = 0; i < 4; ++i) m_from->line(i + 1)->setText(party->address[i]);
    focus(m_to->line(0));
}

bool InvBookingWindow::onPartyCode(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(combo(QStringLiteral("cboChoice")));
        return true;
    }
    if (isEnter(k) && filled(e("txtPartyCode"))) {
        try {
            fillConsignorFromParty();
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
        return true;
    }
    if (isEnter(k) || k->key() == Qt::Key_F1) {
        m_party->branchCode = session().gstrWorkBranchCode;
        m_party->openList();
        focus(e("txtList"));
        return true;
    }
    return false;
}

void InvBookingWindow::regionEnter()
{
    if (mode() != QLatin1String("Acct. Party")) {
        focus(m_from->line(0));
        return;
    }
    try {
        if (const auto party = findParty(gcnMain(), e("txtPartyCode")->text())) {
            m_from->line(0)->setText(party->name);
            for (int i = 0; i < 4; ++i) m_from->line(i + 1)->setText(party->address[i]);
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    focus(m_to->line(0));
}

bool InvBookingWindow::onAddress(bool from, int i, QKeyEvent *k)
{
    AddressBlock *block = from ? m_from : m_to;
    QLineEdit *box = block->line(i);
    QWidget *after = from ? static_cast<QWidget *>(m_to->line(0)) : afterAddresses();
    if (k->key() == Qt::Key_F3) {
        box->setText(m_city->lastCityName());
        return true;
    }
    if (k->key() == Qt::Key_F4) {
        box->setText(block->remembered(i));
        if (i == 4) focus(after);
        else if (filled(box)) focus(block->line(i + 1));
        else if (i > 0) focus(after);
        return true;
    }
    if (m_city->hotKey(k, nullptr, box)) return true;
    if (isEnter(k)) {
        if (QWidget *w = block->enterTarget(i, after)) focus(w);
        return true;
    }
    if (k->key() != Qt::Key_Up) return false;
    if (i > 0) focus(block->upFrom(i));
    else if (from) focus(beforeConsignor());
    else if (mode() == QLatin1String("Acct. Party")) focus(combo(QStringLiteral("cboRegion")));
    else focus(m_from->lastFilled());
    return true;
}

// ---- Weight, type, contents, pieces, amount ------------------------------------------

void InvBookingWindow::priceAfterWeight(double weight)
{
    const Session &s = session();
    const QString region = combo(QStringLiteral("cboRegion"))->currentText().trimmed();
    QLineEdit *amount = e("txtAmount");
    if (mode() == QLatin1String("Acct. Party")) {
        mdblAmount = GetPartyAmount(gcnMain(), e("txtPartyCode")->text().trimmed(), region, weight,
                                    QDateTime::currentDateTime(), QString(), QString())
                         .amount;
    } else if (mode() == QLatin1String("I.O.C.")) {
        amount->setText(QStringLiteral("0.00"));
        amount->setEnabled(false);
        mdblAmount = 0;
    } else if (mode() == QLatin1String("Paid")) {
        const double x = GetPaidPartyAmount(gcnMain(), QDateTime::currentDateTime(), s.gstrWorkBranchCode, region, weight,
                                            QString(), QString(), QString(), 0);
        amount->setText(QString::number(x, 'f', 2));
        mdblMinimumRate = amount->text().toDouble();
    }
}

bool InvBookingWindow::onWeight(QKeyEvent *k)
{
    QLineEdit *weight = e("txtWeight");
    if (k->key() == Qt::Key_Up) {
        e("txtAmount")->setEnabled(true);
        e("txtAmount")->setText(QStringLiteral("0.00"));
        focus(m_to->lastFilled());
        return true;
    }
    if (!isEnter(k)) return false;
    if (!filled(weight)) return true;
    if (weight->text().trimmed().toDouble() <= 0) {
        info(QStringLiteral("Weight Should be greater than Zero."), kCounterBooking);
        weight->clear();
        return true;
    }
    weight->setText(formatWeight(weight->text()));
    m_from->remember();
    m_to->remember();
    try {
        priceAfterWeight(weight->text().toDouble());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    focus(combo(QStringLiteral("cboType")));
    return true;
}

QWidget *InvBookingWindow::afterBranch() const
{
    return e("txtDestinationCode");
}

QWidget *InvBookingWindow::beforeConsignor() const
{
    return combo(QStringLiteral("cboRegion"));
}

QWidget *InvBookingWindow::afterAddresses() const
{
    return e("txtWeight");
}

QWidget *InvBookingWindow::beforeContents() const
{
    return combo(QStringLiteral("cboType"));
}

void InvBookingWindow::typeUp()
{
    focus(e("txtWeight"));
}

void InvBookingWindow::typeEnter()
{
    const QString t = combo(QStringLiteral("cboType"))->currentText();
    if (t != QLatin1String("Non") && t != QLatin1String("Doc")) {
        info(QStringLiteral("Please Choose The Correct Type"), kCounterBooking);
        return;
    }
    if (t == QLatin1String("Doc")) {
        fraNonDocument->setEnabled(false);
        fraNonDocument->hide();
        for (QLineEdit *c : txtContain) c->clear();
        txtContainValue->clear();
        focus(e("txtPieces"));
        e("txtPieces")->selectAll();
    } else {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        txtContain[0]->setText(QStringLiteral("Parcel"));
        focus(txtContain[0]);
    }
}

bool InvBookingWindow::onContain(int i, QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        if (i == 0) focus(beforeContents());
        else if (i == 1) focus(txtContain[0]);
        else focus(filled(txtContain[1]) ? txtContain[1] : txtContain[0]);
        return true;
    }
    if (!isEnter(k)) return false;
    if (i == 0) {
        if (!filled(txtContain[0])) {
            ui::showMessage(QStringLiteral("Invalid entry"), {}, ui::Icon::None);
            txtContain[0]->clear();
            return true;
        }
        focus(txtContain[1]);
    } else if (i == 1) {
        focus(filled(txtContain[1]) ? txtContain[2] : txtContainValue);
    } else {
        focus(txtContainValue);
    }
    return true;
}

bool InvBookingWindow::onContainValue(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(filled(txtContain[2]) ? txtContain[2] : filled(txtContain[1]) ? txtContain[1] : txtContain[0]);
        return true;
    }
    if (!isEnter(k)) return false;
    bool ok = false;
    txtContainValue->text().trimmed().toDouble(&ok);
    if (!ok) {
        ui::showMessage(QStringLiteral("Value should be numeric"), {}, ui::Icon::None);
        txtContainValue->clear();
        return true;
    }
    txtContainValue->setText(formatAmount(txtContainValue->text()));
    focus(e("txtPieces"));
    return true;
}

bool InvBookingWindow::onPieces(QKeyEvent *k)
{
    QLineEdit *pieces = e("txtPieces");
    if (k->key() == Qt::Key_Up) {
        focus(fraNonDocument->isEnabled() && fraNonDocument->isVisible() ? static_cast<QWidget *>(txtContainValue)
                                                                         : beforeContents());
        return true;
    }
    if (!isEnter(k)) {
        const QString t = k->text();  // digits, "+" and Backspace; no leading "0"
        if (t.size() == 1 && t.at(0).isPrint()) {
            const QChar c = t.at(0);
            if (!(c.isDigit() || c == QLatin1Char('+'))) return true;
            if (c == QLatin1Char('0') && (pieces->text().isEmpty() || pieces->hasSelectedText())) return true;
        }
        return false;
    }
    if (filled(pieces)) {
        pieces->setText(formatPieces(pieces->text()));
        if (mode() == QLatin1String("I.O.C.") || mode() == QLatin1String("Acct. Party")) {
            e("txtAmount")->setEnabled(false);
            toDistrict();
        } else {
            focus(e("txtAmount"));
        }
    }
    if (mode() == QLatin1String("Acct. Party")) e("txtAmount")->setEnabled(false);
    return true;
}

bool InvBookingWindow::onAmount(QKeyEvent *k)
{
    QLineEdit *amount = e("txtAmount");
    if (k->key() == Qt::Key_Up) {
        focus(e("txtPieces"));
        e("txtPieces")->selectAll();
        return true;
    }
    if (!isEnter(k)) return false;
    bool ok = false;
    const double v = amount->text().trimmed().toDouble(&ok);
    if (!ok) return true;
    if (v == 0 && mode() != QLatin1String("I.O.C.")) {
        info(QStringLiteral("Amount Should be greator than Zero"), kCounterBooking);
        amount->clear();
        return true;
    }
    amount->setText(formatAmount(amount->text()));
    mdblAmount = amount->text().toDouble();
    if (mode() == QLatin1String("Paid") && session().gblnCashMinRateCheck && mdblAmount < mdblMinimumRate) {
        info(QStringLiteral("This Consignment Minimum Rate is :") + shortNumber(mdblMinimumRate));
        amount->setText(shortNumber(mdblMinimumRate));
        return true;
    }
    toDistrict();
    return true;
}

// ---- Post office ---------------------------------------------------------------------

void InvBookingWindow::toDistrict()
{
    const QString district = m_city->city().district;
    if (!district.isEmpty()) {
        e("txtPostalName")->setText(district);
        focus(e("txtPinCode"));
    } else {
        focus(e("txtPostalName"));
    }
}

bool InvBookingWindow::onPostalName(QKeyEvent *k)
{
    QListWidget *list = findChild<QListWidget *>(QStringLiteral("lstSearch"));
    if (k->key() == Qt::Key_Down) {
        focus(list);
        return true;
    }
    if (!isEnter(k)) return false;
    if (!filled(e("txtPostalName"))) {
        list->hide();
    } else {
        m_postOffice->refill(true);
        const PostOffice p = m_postOffice->current().value_or(PostOffice{});
        e("txtSortingCode")->setText(p.sortCode);
        e("txtPostalName")->setText(p.first);
        list->hide();
        list->clear();
    }
    focus(e("txtPinCode"));
    return true;
}

void InvBookingWindow::recheckPincode()
{
    m_postOffice->recheck();
    focus(e("txtPostalCode"));
}

void InvBookingWindow::finishPostOffice()
{
    findChild<QListWidget *>(QStringLiteral("lstSearch"))->hide();
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

bool InvBookingWindow::onPinCode(QKeyEvent *k)
{
    QLineEdit *pin = e("txtPinCode");
    if (k->key() == Qt::Key_Down) {
        focus(findChild<QListWidget *>(QStringLiteral("lstSearch")));
        return true;
    }
    if (!isEnter(k)) return false;
    if (!filled(pin)) {
        if (filled(e("txtPostalCode"))) {
            info(QStringLiteral("Enter Pin Code"));
            return true;
        }
        e("txtSortingCode")->clear();
        finishPostOffice();
        return true;
    }
    m_postOffice->refill(false);
    if (const auto p = m_postOffice->current()) {
        m_postOffice->take(*p, false);
        const qint64 postal = m_postOffice->postalCode;
        if (postal != 0) {
            if (pin->text().trimmed().toLongLong() == postal) finishPostOffice();
            else {
                info(QStringLiteral("Enter Correct Pincode"));
                recheckPincode();
            }
        } else if (!p->pincode.isEmpty()) {
            info(QStringLiteral("Enter Postal Code"));
            recheckPincode();
        }
        return true;
    }
    info(QStringLiteral("There is no Pincode details"));
    if (!ui::askYesNo(QStringLiteral("Do you want to contine"))) {
        pin->clear();
        return true;
    }
    if (!m_postOffice->logMissing(consignNoValue(e("txtConsignNo")->text()), e("txtDestinationCode")->text(),
                                  session().gstrBranchCode))
        return true;
    pin->clear();
    e("txtPostalCode")->clear();
    m_postOffice->postalCode = 0;
    m_postOffice->postId = 0;  // an earlier pick's post office is not this booking's
    finishPostOffice();
    return true;
}

bool InvBookingWindow::onSearchList(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        CancelEntry();
        return true;
    }
    if (!isEnter(k)) return false;
    searchListEnter();
    return true;
}

void InvBookingWindow::searchListEnter()
{
    QListWidget *list = findChild<QListWidget *>(QStringLiteral("lstSearch"));
    const auto p = m_postOffice->current();
    if (!p) {
        m_postOffice->clear();
        list->clear();
        finishPostOffice();
        return;
    }
    m_postOffice->take(*p, true);
    list->hide();
    const qint64 postal = m_postOffice->postalCode;
    if (postal != 0) {
        if (p->pincode.isEmpty()) {
            info(QStringLiteral("Enter pincode"));
            focus(e("txtPinCode"));
            return;
        }
        if (p->pincode.toLongLong() != postal) {
            info(QStringLiteral("Enter Correct Postal Code"));
            recheckPincode();
            return;
        }
    }
    list->clear();
    finishPostOffice();
}

}  // namespace booking
