#include "booking/form/bookingform.h"

#include "booking/save/automanifest.h"
#include "booking/save/chargeentry.h"
#include "booking/save/charges.h"
#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/form/pickers.h"
#include "booking/form/cashbulkblock.h"
#include "booking/form/pincodeblock.h"
#include "booking/form/typedsenderblock.h"
#include "common/fields.h"
#include "booking/form/volumetricblock.h"
#include "booking/save/weightrules.h"
#include "devices/scaleweight.h"
#include "booking/save/series.h"
#include "booking/save/tariffs.h"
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

#include <algorithm>
#include <stdexcept>

// The counter's Enter road, shared by the booking screens (frmInvBooking, the scale
// screens, the concession screen); the targets of the road's steps tell where a screen
// leaves it.
namespace booking {

QFont BookingForm::largeType() const
{
    QFont big = font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    return big;
}

// The key road: each control's handler.
void BookingForm::useCounterRoad(const Road &road)
{
    const QFont big = largeType();
    lblPreConNo->setFont(big);
    e("txtConsignNo")->setFont(big);
    // Both as wide as the longest number, whatever they show: a number typed or saved
    // moves nothing.
    const int number = QFontMetrics(big).horizontalAdvance(QString(e("txtConsignNo")->maxLength(), QLatin1Char('0'))) + 16;
    e("txtConsignNo")->setMinimumWidth(number);
    lblPreConNo->setFixedWidth(number);
    label(QStringLiteral("lblF1"))->hide();
    e("txtList")->hide();
    if (!m_traits.road.partyCodeShownAtLoad) {
        label(QStringLiteral("lblAcctCode"))->hide();
        e("txtPartyCode")->hide();
    }
    if (m_postOffice) {  // the top pincode shows when the post office asks for it
        e("txtPostalCode")->hide();
        if (!m_traits.blocks.postalCaptionStays) label(QStringLiteral("lblPostal"))->hide();
    }
    findChild<QListWidget *>(QStringLiteral("lstAcctParty"))->setEnabled(false);

    for (const QString &name : m_traits.road.accountFields + m_traits.road.nonAccountFields) m_road.control(name);  // misspelt: a fault
    for (const QString &name : m_traits.road.paidEmpties)
        if (name != QLatin1String("lblname")) e(name.toLatin1().constData());  // misspelt: a fault
    checkTraitNames();
    ui::KeyRouter::of(e("txtConsignNo"))->onFocus([this] { mblnConsignNoChecked = false; });  // checked again
    useRoad(road);
    if (m_volumetric) {  // the box sizes' keys are the block's
        VolumetricHooks hooks;
        hooks.type = combo(QStringLiteral("cboType"));
        hooks.pieces = [this] { return e("txtPieces")->text(); };
        hooks.weight = [this] { return charges::fieldValue(e("txtWeight")->text()); };
        hooks.info = [](const QString &text) { ui::showMessage(text); };
        hooks.focus = [this](QWidget *w) { focus(w); };
        hooks.settled = [this](double weight, bool sized) { weightSettled(weight, sized); };
        m_volumetric->wire([this](QWidget *control, KeyHandler handler) { onKey(control, std::move(handler)); }, std::move(hooks));
    }
    if (m_typedSender)  // the sender's mobile and GST id
        m_typedSender->wire([this](QWidget *control, KeyHandler handler) { onKey(control, std::move(handler)); });
    if (m_cashBulk)
        m_cashBulk->wire([this](QWidget *control, KeyHandler keys) { onKeyBefore(control, std::move(keys)); },
                         e("txtDestinationCode"), [this] { return mode(); });
    if (m_areas) {  // the pick window's buttons and search box
        connect(m_areas->okButton(), &QPushButton::clicked, this, [this] { pickTaken(true); });
        connect(m_areas->cancelButton(), &QPushButton::clicked, this, [this] { m_areas->hidePick(); });
        // The search box shows the current row; typing in it filters nothing. Esc only
        // hides the window (still enabled, its text kept).
        QLineEdit *search = m_areas->searchBox();
        onKey(search, [this, search](QKeyEvent *k) {
            if (k->key() == Qt::Key_Escape) m_areas->closePick();
            else if (isEnter(k)) return true;
            else if (k->text().size() == 1 && k->text().at(0).isLower()) search->insert(k->text().toUpper());
            else return false;
            return true;
        });
    }
}

// Every control the traits name is the screen's (its own lists are made by now): a
// misspelt name stops the construction instead of sending the focus nowhere after a save.
void BookingForm::checkTraitNames() const
{
    const auto fault = [this](const QString &what, const QString &name) {
        throw std::logic_error(objectName().toStdString() + ": the traits' " + what.toStdString() + " names no control " +
                               name.toStdString());
    };
    const auto need = [&](const QString &what, const QString &name) {
        if (!findChild<QWidget *>(name)) fault(what, name);
    };
    need(QStringLiteral("next entry field"), m_traits.nextEntryFocus);
    for (const QString &name : m_traits.nextEntryFocusByMode) need(QStringLiteral("next entry field of a mode"), name);
    if (!m_traits.cashBulkNextFocus.isEmpty()) need(QStringLiteral("cash bulk next field"), m_traits.cashBulkNextFocus);
    need(QStringLiteral("opening field"), m_traits.openingFocus);
    for (const QString &name : m_traits.emptiedAfterSave)
        if (!edit(name)) fault(QStringLiteral("field emptied after a save"), name);
    for (const BookingTraits::OwnList &l : m_traits.ownLists)
        if (!findChild<QListWidget *>(l.name)) fault(QStringLiteral("own list"), l.name);
    if (m_traits.packetPlace.shown)
        for (const QString &name : {QStringLiteral("lblPacketNo"), QStringLiteral("lblDocNo")})
            if (!label(name)) fault(QStringLiteral("packet place"), name);
    if (const QString &key = m_traits.noteBookingTypeKey; !key.isEmpty()
        && std::none_of(m_traits.fields.cbegin(), m_traits.fields.cend(), [&key](const FieldDef &f) { return f.entryKey == key; }))
        fault(QStringLiteral("note's booking type key"), key);
}

// ---- Number, branch, destination -----------------------------------------------------

// Enter in the number box: the number source's verdict on the typed number.
bool BookingForm::onConsignNo(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (!m_traits.number.checkTyped) return true;  // the number is not typed
    if (m_traits.number.proposedAtMode) return modeNumberEnter();
    QLineEdit *box = e("txtConsignNo");
    const std::optional<NumberVerdict> verdict = typedNumberVerdict();
    if (!verdict) return true;
    const NumberVerdict &v = *verdict;
    if (v.proposed >= 0) mdblNextConsignNo = v.proposed;
    switch (v.action) {
    case NumberVerdict::Action::Nothing:
        break;
    case NumberVerdict::Action::Refuse:
        ui::showMessage(v.notice.message, v.notice.title);
        box->clear();
        box->setFocus();
        break;
    case NumberVerdict::Action::Accept:
        mblnConsignNoChecked = true;
        if (v.seriesStart) numberStartsSeries();
        focus(nextOf(QStringLiteral("txtConsignNo"), combo(QStringLiteral("cboBranch"))));
        break;
    case NumberVerdict::Action::ToMode:
        focus(combo(QStringLiteral("cboChoice")));
        break;
    }
    return true;
}

std::optional<NumberVerdict> BookingForm::typedNumberVerdict()
{
    try {
        return m_traits.number.checkTyped(NumberQuery::fromSession(mode()), e("txtConsignNo")->text(), mdblNextConsignNo);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return std::nullopt;
    }
}

// The entries are made for the branch chosen, in this and every window opened after it,
// until a branch is chosen again: the form's work branch and the session's take its code.
// A name without a branch row keeps both.
void BookingForm::branchEnter()
{
    Session &s = session();
    const QString code = combo(QStringLiteral("cboBranch"))->currentData().toString();  // the branch chosen, by its code
    if (!code.isEmpty()) m_workBranch = s.gstrWorkBranchCode = code;
    if (QLineEdit *shown = edit(QStringLiteral("txtBranchCode")); shown && !code.isEmpty()) shown->setText(code);
    fillModes(code == s.gstrBranchCode.trimmed());
    if (combo(QStringLiteral("cboChoice"))->count() == 0) {
        ui::showMessage(QStringLiteral("You Are Not an Authorized User to Make this Entry"), QStringLiteral("Permission Denied"),
                        ui::Icon::Critical);
        combo(QStringLiteral("cboBranch"))->setFocus();
        return;
    }
    focus(nextOf(QStringLiteral("cboBranch"), e("txtDestinationCode")));
}

void BookingForm::keepFormValuesAcrossOpenings(bool mode)
{
    m_keptValues = screenMemory<KeptFormValues>(objectName());
    KeptFormValues &kept = *m_keptValues;
    m_from->keepMemoryIn(kept.from);
    m_to->keepMemoryIn(kept.to);
    m_city->keepNameIn(kept.cityName);
    if (!mode) return;
    m_keptChoiceIndex = &kept.choiceIndex;
    mintChoiceIndex = kept.choiceIndex;
}

// A city taken from the code or name box (accepted), or picked from the list (which only
// puts it in the boxes): the confirmed mode again, unless the screen keeps the mode at a
// lookup, and for an accepted city on to the next field of the road.
void BookingForm::takeCity(bool accepted)
{
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (!accepted || !m_traits.road.cityKeepsMode) choice->setCurrentIndex(mintChoiceIndex < choice->count() ? mintChoiceIndex : 0);
    if (!accepted) return;
    if (m_traits.road.regionOfCity) regionOfCity();
    mdblDocWeightLimit = documentLimitOf(m_traits.cityDocumentLimit);
    if (QWidget *own = cityTakenField()) {
        focus(own);
        return;
    }
    QWidget *next = nextOf(QStringLiteral("txtDestinationCode"), e("txtPostalCode"));
    focus(mode() == QLatin1String("Acct. Party") ? nextOf(QStringLiteral("txtDestinationCode"), next, true) : next);
}

// The region list shows the taken city's region, the last entry when none matches.
void BookingForm::regionOfCity()
{
    QComboBox *region = combo(QStringLiteral("cboRegion"));
    const int i = region->findText(m_city->city().region);
    region->setCurrentIndex(i >= 0 ? i : region->count() - 1);
}

// The city-code and place-name boxes: F1 lists the cities, Up goes back, a hot key puts
// a city of the settings, Enter looks the typed code or name up.
bool BookingForm::onCityField(QKeyEvent *k, bool byName)
{
    if (k->key() == Qt::Key_Up) {
        m_city->closeList();
        focus(byName ? static_cast<QWidget *>(e("txtDestinationCode")) : backOf(QStringLiteral("txtDestinationCode"), e("txtConsignNo")));
        return true;
    }
    return cityKey(k, byName, [this] { takeCity(true); });
}

bool BookingForm::onCityList(QKeyEvent *k)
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

bool BookingForm::onPostalCode(QKeyEvent *k)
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

// The destination's region, when one is known: a destination kept from the last booking
// (not looked up again) keeps the region shown, never a blank entry of the list.
void BookingForm::selectDestRegion()
{
    QComboBox *region = combo(QStringLiteral("cboRegion"));
    if (m_city->city().region.isEmpty()) return;
    for (int i = 0; i < region->count(); ++i)
        if (region->itemText(i).trimmed() == m_city->city().region) {
            region->setCurrentIndex(i);
            return;
        }
}

void BookingForm::choiceEnter()
{
    if (m_traits.number.proposedAtMode && e("txtConsignNo")->text().trimmed().isEmpty()) {
        focus(e("txtConsignNo"));  // the number first
        return;
    }
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (!choice->currentText().isEmpty()) mintChoiceIndex = choice->currentIndex();
    if (m_keptChoiceIndex) *m_keptChoiceIndex = mintChoiceIndex;
    layOutForMode(mode() == QLatin1String("Acct. Party"));
    if (mode() == QLatin1String("Paid"))
        for (const QString &name : m_traits.road.paidEmpties) {
            if (name == QLatin1String("lblname")) clearPartyName();
            else e(name.toLatin1().constData())->clear();
        }
    selectDestRegion();
    QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
    if (mode() == QLatin1String("Acct. Party")) {
        label(QStringLiteral("lblAcctCode"))->show();
        e("txtPartyCode")->show();
        e("txtPartyCode")->setEnabled(true);
        focus(nextOf(QStringLiteral("cboChoice"), e("txtPartyCode"), true));
    } else {
        label(QStringLiteral("lblAcctCode"))->hide();
        e("txtPartyCode")->hide();
        e("txtPartyCode")->setEnabled(false);
        parties->hide();
        parties->setEnabled(false);
        focus(nextOf(QStringLiteral("cboChoice"), m_from->line(0)));
    }
    if (m_scale) m_scale->setTypedLimit(docWeightLimit(combo(QStringLiteral("cboRegion"))->currentText()));
}

void BookingForm::clearPartyName()
{
    if (m_party) m_party->setName({});
    else label(QStringLiteral("lblname"))->clear();
}

void BookingForm::fillConsignorFromParty()
{
    const QString code = e("txtPartyCode")->text().trimmed();
    const auto party = findParty(gcnMain(), code, m_traits.road.partyOfAnyBranch ? QString() : m_workBranch);
    if (!party && m_traits.road.unknownPartyClears) {  // no message: the code is typed again
        clearPartyName();
        m_from->clear();
        e("txtPartyCode")->clear();
        return;
    }
    if (!party && m_traits.road.unknownPartyStays) return;
    if (!party) {
        QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
        parties->setEnabled(true);
        parties->show();
        parties->setCurrentRow(m_traits.road.unknownPartyListFirst && parties->count() ? 0 : -1);
        focus(parties);
        return;
    }
    m_party->setParty(code, party->name);
    // The party's name and address stand whole in the lines, however long (typing stops at
    // the lines' length).
    common::setWholeText(m_from->line(0), party->name);
    for (int i = 0; i < 4; ++i) common::setWholeText(m_from->line(i + 1), party->address[i]);
    if (m_traits.road.partyLocksSender) m_from->setEnabled(false);
    QWidget *next = nextOf(QStringLiteral("txtPartyCode"), m_to->line(0));
    QWidget *newParty = nextOf(QStringLiteral("txtPartyCode"), next, true);
    if (mode() == QLatin1String("Acct. Party") && newParty != next && code != mstrLastPartyCode) {
        if (auto *box = qobject_cast<QLineEdit *>(newParty)) box->clear();
        focus(newParty);
        return;
    }
    focus(next);
}

bool BookingForm::onPartyCode(QKeyEvent *k)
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
        m_party->branchCode = m_workBranch;
        m_party->openList();
        focus(e("txtList"));
        return true;
    }
    return false;
}

void BookingForm::regionEnter()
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

bool BookingForm::onAddress(bool from, int i, QKeyEvent *k)
{
    AddressBlock *block = from ? m_from : m_to;
    QLineEdit *box = block->line(i);
    QWidget *after = from ? static_cast<QWidget *>(m_to->line(0)) : nextOf(QStringLiteral("txtTAddr5"), afterAddresses());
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
    else if (from) focus(backOf(QStringLiteral("txtFAddr1"), combo(QStringLiteral("cboRegion"))));
    else if (mode() == QLatin1String("Acct. Party")) focus(combo(QStringLiteral("cboRegion")));
    else focus(m_from->lastFilled());
    return true;
}

// ---- Post office ---------------------------------------------------------------------

void BookingForm::toDistrict()
{
    // A screen whose road leads the amount elsewhere (no post office) goes there.
    if (QWidget *next = m_road.nextOf(QStringLiteral("txtAmount"))) {
        if (next == cmdSave) cmdSave->setEnabled(true);
        focus(next);
        return;
    }
    const QString district = m_city->city().district;
    if (!district.isEmpty()) {
        e("txtPostalName")->setText(district);
        focus(e("txtPinCode"));
    } else {
        focus(e("txtPostalName"));
    }
}

bool BookingForm::onPostalName(QKeyEvent *k)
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

void BookingForm::recheckPincode()
{
    m_postOffice->recheck();
    focus(e("txtPostalCode"));
}

// The manifest destination must be a known city code; Save is next.
bool BookingForm::onManifestDestination(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    QLineEdit *box = e("txtMFDest");
    const QString code = box->text().trimmed();
    if (code.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter the Outgoing Manifest Destination Code"));
        return true;
    }
    try {
        if (!findCityByCode(gcnMain(), code)) {
            ui::showMessage(QStringLiteral("Enter the Correct Outgoing Manifest Code"));
            box->clear();
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    return chain(k, cmdSave);
}

// The post office done, from the pincode box or the list: the step's own next field (the
// pincode box's falls back to the list's), else Save.
void BookingForm::finishPostOffice(const QString &from)
{
    findChild<QListWidget *>(QStringLiteral("lstSearch"))->hide();
    QWidget *next = nextOf(from, nullptr);
    if (!next && from != u"lstSearch") next = nextOf(QStringLiteral("lstSearch"), nullptr);
    if (next) {  // a field of the screen's own before Save
        focus(next);
        return;
    }
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

bool BookingForm::onPinCode(QKeyEvent *k)
{
    QLineEdit *pin = e("txtPinCode");
    if (k->key() == Qt::Key_Down) {
        focus(findChild<QListWidget *>(QStringLiteral("lstSearch")));
        return true;
    }
    if (!isEnter(k)) return false;
    if (!filled(pin)) {
        if (filled(e("txtPostalCode"))) {
            ui::showMessage(QStringLiteral("Enter Pin Code"));
            return true;
        }
        e("txtSortingCode")->clear();
        finishPostOffice(QStringLiteral("txtPinCode"));
        return true;
    }
    m_postOffice->refill(false);
    if (const auto p = m_postOffice->current()) {
        m_postOffice->take(*p, false);
        const qint64 postal = m_postOffice->postalCode;
        if (postal != 0) {
            if (pin->text().trimmed().toLongLong() == postal) finishPostOffice(QStringLiteral("txtPinCode"));
            else {
                ui::showMessage(QStringLiteral("Enter Correct Pincode"));
                recheckPincode();
            }
        } else if (!p->pincode.isEmpty()) {
            ui::showMessage(QStringLiteral("Enter Postal Code"));
            if (m_postOffice->postalBoxTakesPincode) e("txtPostalCode")->setText(pin->text().trimmed());
            recheckPincode();
        }
        return true;
    }
    ui::showMessage(QStringLiteral("There is no Pincode details"));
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
    finishPostOffice(QStringLiteral("txtPinCode"));
    return true;
}

bool BookingForm::onSearchList(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) return true;  // the list takes it and does nothing
    if (!isEnter(k)) return false;
    searchListEnter();
    return true;
}

void BookingForm::searchListEnter()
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
            ui::showMessage(QStringLiteral("Enter pincode"));
            focus(e("txtPinCode"));
            return;
        }
        if (p->pincode.toLongLong() != postal) {
            ui::showMessage(QStringLiteral("Enter Correct Postal Code"));
            recheckPincode();
            return;
        }
    }
    list->clear();
    finishPostOffice();
}

}  // namespace booking
