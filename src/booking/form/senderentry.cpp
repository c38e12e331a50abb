// The sender's entry of the manual-number and premium counters: the postal code box's
// post office, then (by mode) the party code or the sender's mobile number, the sender
// found by that number and the GST id kept for it, and the GST id's checks.
#include "booking/form/bookingform.h"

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

namespace booking {

// The postal code box: its pincode's post office, then (by mode) the party code or the
// sender's mobile; while a pincode is confirmed, back to the pincode search.
bool BookingForm::postalCodeToSender(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    try {
        m_postOffice->lookUpPostalCode(gcnMain());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    if (m_postOffice->recheckCount == 1) {
        e("txtPostalName")->setText(m_city->city().district);
        focus(e("txtPinCode"));
        return true;
    }
    const bool account = mode() == charges::kAcctParty;
    label(QStringLiteral("lblAcctCode"))->setVisible(account);
    e("txtPartyCode")->setVisible(account);
    e("txtPartyCode")->setEnabled(account);
    if (!account) {
        findChild<QListWidget *>(QStringLiteral("lstAcctParty"))->hide();
        m_from->line(0)->setEnabled(true);
    }
    e("txtEmpCode")->setEnabled(account);
    e("txtMobileNo")->setEnabled(!account);
    e("txtCustGSTId")->setEnabled(!account);
    focus(account ? e("txtPartyCode") : e("txtMobileNo"));
    return true;
}

// The sender's mobile: a known sender fills the lines; the GST id given with the number
// before fills its box. Sender line 1 is next when both were known, else the GST id.
bool BookingForm::senderMobileEnter(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (mode() == charges::kAcctParty) {
        focus(e("txtPartyCode"));
        return true;
    }
    const QString mobile = e("txtMobileNo")->text().trimmed();
    if (mobile.isEmpty()) {
        focus(e("txtCustGSTId"));
        return true;
    }
    try {
        if (auto refusal = m_sender->enter(gcnConfig(), false)) {
            ui::showMessage(*refusal);
            return true;
        }
        const bool known = SenderByMobile(gcnConfig(), mobile).has_value();
        const QString gstId = CustomerGstIdOf(gcnConfig(), mobile);
        if (!gstId.isEmpty()) e("txtCustGSTId")->setText(gstId);
        focus(known && !gstId.isEmpty() ? static_cast<QWidget *>(m_from->line(0)) : e("txtCustGSTId"));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    return true;
}

// The GST id: 15 characters with the sender's mobile, the server's verdict in its own
// words, and a GST id kept for another mobile number told.
bool BookingForm::senderGstIdEnter(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    QLineEdit *box = e("txtCustGSTId");
    const QString id = box->text();
    if (!id.trimmed().isEmpty()) {
        if (id.size() != 15) {
            ui::showMessage(QStringLiteral("Enter Correct Customer GST Id"));
            return true;
        }
        QLineEdit *mobile = e("txtMobileNo");
        if (mobile->text().trimmed().isEmpty() || charges::fieldValue(mobile->text()) == 0) {
            ui::showMessage(QStringLiteral("Enter Mobile No. (Booking Customer)"));
            mobile->clear();
            focus(mobile);
            return true;
        }
        try {
            const QString verdict = db::proc::SP_GST_ID_Validation(gcnConfig(), id.trimmed());
            if (verdict != u"VALID GST") {
                ui::showMessage(verdict, {}, ui::Icon::None);
                return true;
            }
            if (gstIdMapped(id.trimmed())) return true;
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
            return true;
        }
    }
    if (mode() == charges::kAcctParty) {
        ui::showMessage(QStringLiteral("Acct. Party GST No. is Not Accepted. Please Check the Booking Mode!"));
        box->clear();
        focus(e("txtPartyCode"));
        return true;
    }
    e("txtPartyCode")->hide();
    e("txtPartyCode")->setEnabled(false);
    m_from->line(0)->setEnabled(true);
    focus(m_from->line(0));
    return true;
}

// A GST id kept for another mobile number: told, and the kept customer's number may be
// taken instead. True when the focus was placed here.
bool BookingForm::gstIdMapped(const QString &id)
{
    QLineEdit *mobile = e("txtMobileNo");
    const std::optional<GstIdOwner> owner = GstIdOwnerOf(gcnConfig(), id);
    if (!owner || owner->mobileNo.trimmed() == mobile->text().trimmed()) return false;
    const QString told = QStringLiteral("This GST No. is Already Mapped With Mobile No.:") + owner->mobileNo.trimmed();
    if (!owner->customerName) {
        ui::showMessage(told, {}, ui::Icon::None);
        return false;
    }
    ui::showMessage(told + QStringLiteral(" For ") + owner->customerName->trimmed(), {}, ui::Icon::None);
    if (ui::showMessage(QStringLiteral("Do You Continue With Existing Mobile No."), {}, ui::Icon::Question, ui::Buttons::YesNo)
        == ui::Answer::Yes) {
        mobile->setText(owner->mobileNo);
        m_from->line(0)->setEnabled(true);
        focus(m_from->line(0));
        return true;
    }
    mobile->clear();
    return false;
}

}  // namespace booking
