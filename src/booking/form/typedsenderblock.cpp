/*
 * Handles Enter in the postal code, mobile and GST id boxes of the sender's entry and decides
 * which control takes the focus next. postalCodeStep hands out the first handler, while wire
 * registers the other two through the screen's callback. A handler returns false for a key other
 * than Enter and true once it has dealt with the press, including when it only told a message. The
 * booking mode is asked through the hook at each use, so a changed mode counts from the next Enter
 * on. Database errors end in the dbFailure hook.
 */
#include "booking/form/typedsenderblock.h"

#include "booking/form/pickers.h"
#include "booking/form/senderblock.h"
#include "booking/save/charges.h"
#include "booking/save/lookups.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/procedures/gst.h"
#include "session/session.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <stdexcept>

namespace booking {

namespace {

// Finds a control by object name and type, so a control of the right name but another type counts
// as missing too. As it throws, the constructor never leaves one of these pointers null.
template <typename Control>
Control *control(QWidget *form, const char *name)
{
    auto *c = form->findChild<Control *>(QLatin1String(name));
    if (!c) throw std::logic_error(std::string("the sender's entry has no control ") + name);
    return c;
}

}  // namespace

TypedSenderBlock::TypedSenderBlock(QWidget *form, PostOfficePicker *postOffice, CityPicker *city, AddressBlock *from,
                                   SenderBlock *sender, TypedSenderHooks hooks)
    : m_hooks(std::move(hooks)), m_postOffice(postOffice), m_city(city), m_from(from), m_sender(sender),
      m_postalName(control<QLineEdit>(form, "txtPostalName")), m_pinCode(control<QLineEdit>(form, "txtPinCode")),
      m_partyCode(control<QLineEdit>(form, "txtPartyCode")), m_empCode(control<QLineEdit>(form, "txtEmpCode")),
      m_mobile(control<QLineEdit>(form, "txtMobileNo")), m_gstId(control<QLineEdit>(form, "txtCustGSTId")),
      m_partyCaption(control<QLabel>(form, "lblAcctCode")), m_partyList(control<QListWidget>(form, "lstAcctParty"))
{
    if (!m_postOffice || !m_city || !m_from || !m_sender)
        throw std::logic_error("the sender's entry needs the post office, city, sender and consignor blocks");
}

RoadStep TypedSenderBlock::postalCodeStep()
{
    // The step keeps this block's pointer, so the block has to outlive the road that holds it. The
    // same goes for the handlers given to onKey in wire.
    return {QStringLiteral("txtPostalCode"), [this](QKeyEvent *k) { return postalCodeEnter(k); }};
}

void TypedSenderBlock::wire(const KeyWire &onKey)
{
    onKey(m_mobile, [this](QKeyEvent *k) { return mobileEnter(k); });
    onKey(m_gstId, [this](QKeyEvent *k) { return gstIdEnter(k); });
}

bool TypedSenderBlock::account() const
{
    return m_hooks.mode() == charges::kAcctParty;
}

// The postal code box: its pincode's post office, then (by mode) the party code or the
// sender's mobile; while a pincode is confirmed, back to the pincode search.
bool TypedSenderBlock::postalCodeEnter(QKeyEvent *k)
{
    if (!ui::isEnter(k)) return false;
    try {
        m_postOffice->lookUpPostalCode(gcnMain());
    } catch (const db::DbError &err) {
        m_hooks.dbFailure(err.message());
        return true;
    }
    // The district and the focus go to the pincode search here, and the boxes further down keep
    // their state until a later Enter passes this point.
    if (m_postOffice->recheckCount == 1) {
        m_postalName->setText(m_city->city().district);
        m_hooks.focus(m_pinCode);
        return true;
    }
    // The mode is read once, so the boxes below are switched as one set: an account party gets the
    // party and employee codes, any other mode gets the mobile and GST id.
    const bool account = this->account();
    m_partyCaption->setVisible(account);
    m_partyCode->setVisible(account);
    m_partyCode->setEnabled(account);
    if (!account) {
        m_partyList->hide();
        m_from->line(0)->setEnabled(true);
    }
    m_empCode->setEnabled(account);
    m_mobile->setEnabled(!account);
    m_gstId->setEnabled(!account);
    m_hooks.focus(account ? m_partyCode : m_mobile);
    return true;
}

// The sender's mobile: a known sender fills the lines; the GST id given with the number
// before fills its box. Sender line 1 is next when both were known, else the GST id.
bool TypedSenderBlock::mobileEnter(QKeyEvent *k)
{
    if (!ui::isEnter(k)) return false;
    // An account party is identified by its code, so no sender is looked up by number.
    if (account()) {
        m_hooks.focus(m_partyCode);
        return true;
    }
    const QString mobile = m_mobile->text().trimmed();
    if (mobile.isEmpty()) {
        m_hooks.focus(m_gstId);
        return true;
    }
    try {
        // A refusal is told and the focus is not moved, so the number can be corrected in place.
        if (auto refusal = m_sender->enter(gcnConfig(), false)) {
            ui::showMessage(*refusal);
            return true;
        }
        const bool known = SenderByMobile(gcnConfig(), mobile).has_value();
        const QString gstId = CustomerGstIdOf(gcnConfig(), mobile);
        // Without a stored GST id the box keeps what it already holds.
        if (!gstId.isEmpty()) m_gstId->setText(gstId);
        // A known sender without a stored GST id, or a stored id without a known sender, still
        // stops at the GST id box. The cast gives both branches of the choice one pointer type.
        m_hooks.focus(known && !gstId.isEmpty() ? static_cast<QWidget *>(m_from->line(0)) : m_gstId);
    } catch (const db::DbError &err) {
        m_hooks.dbFailure(err.message());
    }
    return true;
}

// The GST id: 15 characters with the sender's mobile, the server's verdict in its own
// words, and a GST id kept for another mobile number told.
bool TypedSenderBlock::gstIdEnter(QKeyEvent *k)
{
    if (!ui::isEnter(k)) return false;
    QLineEdit *box = m_gstId;
    const QString id = box->text();
    // An empty GST id is allowed and skips the checks, the server call included.
    if (!id.trimmed().isEmpty()) {
        if (id.size() != 15) {
            ui::showMessage(QStringLiteral("Enter Correct Customer GST Id"));
            return true;
        }
        QLineEdit *mobile = m_mobile;
        // A mobile of "0" is treated like an empty one, because the id is checked against the
        // number it belongs to.
        if (mobile->text().trimmed().isEmpty() || charges::fieldValue(mobile->text()) == 0) {
            ui::showMessage(QStringLiteral("Enter Mobile No. (Booking Customer)"));
            mobile->clear();
            m_hooks.focus(mobile);
            return true;
        }
        try {
            const QString verdict = db::proc::SP_GST_ID_Validation(gcnConfig(), id.trimmed());
            // Only this exact text passes. Any other verdict is shown as it came, and Enter ends
            // without moving on.
            if (verdict != u"VALID GST") {
                ui::showMessage(verdict, {}, ui::Icon::None);
                return true;
            }
            // True means gstIdMapped already chose the next control, so the steps below must not
            // move the focus again.
            if (gstIdMapped(id.trimmed())) return true;
        } catch (const db::DbError &err) {
            m_hooks.dbFailure(err.message());
            return true;
        }
    }
    // Tested after the id's own checks, and reached with an empty box as well.
    if (account()) {
        ui::showMessage(QStringLiteral("Acct. Party GST No. is Not Accepted. Please Check the Booking Mode!"));
        box->clear();
        m_hooks.focus(m_partyCode);
        return true;
    }
    m_partyCode->hide();
    m_partyCode->setEnabled(false);
    m_from->line(0)->setEnabled(true);
    m_hooks.focus(m_from->line(0));
    return true;
}

// A GST id kept for another mobile number: told, and the kept customer's number may be
// taken instead. True when the focus was placed here.
bool TypedSenderBlock::gstIdMapped(const QString &id)
{
    QLineEdit *mobile = m_mobile;
    const std::optional<GstIdOwner> owner = GstIdOwnerOf(gcnConfig(), id);
    // Both numbers are trimmed, so padding in the stored one does not make it a different
    // customer.
    if (!owner || owner->mobileNo.trimmed() == mobile->text().trimmed()) return false;
    const QString told = QStringLiteral("This GST No. is Already Mapped With Mobile No.:") + owner->mobileNo.trimmed();
    // Without a stored customer name the mapping is only told: no question is asked, the typed
    // mobile stays and gstIdEnter carries on.
    if (!owner->customerName) {
        ui::showMessage(told, {}, ui::Icon::None);
        return false;
    }
    ui::showMessage(told + QStringLiteral(" For ") + owner->customerName->trimmed(), {}, ui::Icon::None);
    if (ui::showMessage(QStringLiteral("Do You Continue With Existing Mobile No."), {}, ui::Icon::Question, ui::Buttons::YesNo)
        == ui::Answer::Yes) {
        mobile->setText(owner->mobileNo);
        m_from->line(0)->setEnabled(true);
        m_hooks.focus(m_from->line(0));
        return true;
    }
    mobile->clear();
    return false;
}

}  // namespace booking
