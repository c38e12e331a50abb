#include "booking/screens/frmconcessionbooking.h"

#include "booking/form/consigneeblock.h"
#include "booking/form/pickers.h"
#include "booking/form/senderblock.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "session/session.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The concession screen's small decisions: the payment type and its reference, the
// pickup staff after the consignee, and the document count of a concession run.
namespace booking {

namespace {

const QString kConcessionType = QStringLiteral("Concession");

}  // namespace

void ConcessionBookingWindow::registerEntryKeys()
{
    onKey(combo(QStringLiteral("cboPayment")), [this](QKeyEvent *k) { return isEnter(k) && paymentEnter(); });
    onKey(e("txtPaymentRefNo"), [this](QKeyEvent *k) { return isEnter(k) && paymentRefEnter(); });
    // Consignee line 4: the pickup staff is asked after an empty line (after a filled one
    // for the premium and COD types, which need the line).
    onKeyBefore(m_to->line(3), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        const bool premium = premiumOrCod(bookingType()), line4 = filled(m_to->line(3));
        if (premium && !line4) {
            ui::showMessage(QStringLiteral("Enter To Address 4"), QStringLiteral("Orvane Booking"));
            return true;
        }
        if (line4 != premium) return false;
        label(QStringLiteral("lblPickup"))->show();
        focus(e("txtPickup"));
        return true;
    });
    // A "Normal" sender needs line 1 only: line 2 takes the company's city, the consignee's
    // mobile is next. Line 2 shows the company's city whenever it gets the focus.
    onKeyBefore(m_from->line(0), [this](QKeyEvent *k) {
        if (!isEnter(k) || !filled(m_from->line(0)) || bookingType() != kNormalType) return false;
        m_from->line(1)->setText(session().gstrCompanyCity);
        focus(m_to->line(4));
        return true;
    });
    m_from->line(1)->installEventFilter(this);
    for (int i : {1, 2, 3, 4})
        onKeyBefore(m_from->line(i), [this, i](QKeyEvent *k) { return isEnter(k) && consignorLineEnter(i); });
    for (int i = 0; i < 5; ++i) onKeyBefore(m_from->line(i), [this, i](QKeyEvent *k) { return consignorRecallKey(i, k); });
    // Sender line 3 keeps an apostrophe in a "Normal" cash booking; every other sender line
    // and booking drops it.
    ui::KeyRouter::install(m_from->line(2))->setCharRule([this](int c) {
        if (c == '\'') return bookingType() == kNormalType && mode() == charges::kPaid ? c : 0;
        return int(ui::keptChar(ui::FieldKind::Upper, char16_t(c)));
    });
    // Consignee lines 1 and 4: F4 takes the line of the last weighed entry, F3 (line 4) the
    // destination's city, F5 to F12 (with or without Shift) the counter's hot cities.
    // A filled line 1's Enter puts the destination's name into line 4, whatever it held (the
    // address book's line 4 too).
    for (int i : {0, 3}) {
        onKeyBefore(m_to->line(i), [this, i](QKeyEvent *k) {
            if (isEnter(k) && i == 0 && filled(m_to->line(0))) {
                m_to->line(3)->setText(e("txtDestination")->text().trimmed());
                return false;  // on to line 2
            }
            QWidget *next = consigneeRecallKey(*m_to, *m_city, i, k, combo(QStringLiteral("cboCCare")));
            if (next) focus(next);
            return next != nullptr;
        });
    }
    onKey(e("txtPickup"), [this](QKeyEvent *k) { return back(k, m_to->line(3)) || (isEnter(k) && pickupEnter()); });
    onKey(e("txtNoOfDocs"), [this](QKeyEvent *k) { return isEnter(k) && documentCountEnter(); });
    // The district and the second pincode box end the entry: Save is enabled and takes the
    // focus (also after a refused save left it disabled).
    onKey(e("txtPostalName"), [this](QKeyEvent *k) { return chain(k, cmdSave); });
    onKey(e("txtPinCode"), [this](QKeyEvent *k) { return chain(k, cmdSave); });
    // The mode's Enter shows the document count for a concession run only.
    onKeyBefore(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) {
        if (isEnter(k) && !e("txtConsignNo")->text().trimmed().isEmpty() && bookingType() != kConcessionType) {
            e("txtNoOfDocs")->hide();
            label(QStringLiteral("lblNoofDoc"))->hide();
        }
        return false;
    });
}

// F3, F4 and the counter's hot cities on sender line `i` (0 to 4), the counters' recall
// (senderRecallKey). False for every other key.
bool ConcessionBookingWindow::consignorRecallKey(int i, QKeyEvent *k)
{
    const auto next = senderRecallKey(*m_from, *m_to, *m_city, i, k);
    if (next && *next) focus(*next);
    return next.has_value();
}

// Enter on sender line 2 (i 1) to 5 (i 4). A "Normal" sender leaves the block from line 2,
// every other type except the premium service from line 3, which it needs; the premium
// service walks all five lines and needs line 4 and the sender's mobile in line 5.
bool ConcessionBookingWindow::consignorLineEnter(int i)
{
    QLineEdit *line = m_from->line(i);
    const QString type = bookingType();
    const bool premium = type == u"Orvane", hasText = filled(line);
    QLineEdit *consigneeMobile = m_to->line(4);
    switch (i) {
    case 1:
        if (hasText) focus(type == kNormalType ? consigneeMobile : m_from->line(2));
        return true;
    case 2:
        if (!hasText) {
            if (premium) ui::showMessage(QStringLiteral("Enter From Address 3"), QStringLiteral("Orvane Booking"));
            else ui::showMessage(QStringLiteral("Enter From Address3"));
            return true;
        }
        focus(premium ? m_from->line(3) : consigneeMobile);
        return true;
    case 3:
        if (!hasText && premium) {
            ui::showMessage(QStringLiteral("Enter From Address 4"), QStringLiteral("Orvane Booking"));
            return true;
        }
        focus(hasText || filled(m_from->line(4)) ? m_from->line(4) : m_to->line(0));
        return true;
    default:
        break;
    }
    if (!premium) {
        focus(consigneeMobile);
        return true;
    }
    const QString no = line->text().trimmed();
    bool numeric = false;
    no.toDouble(&numeric);
    if (no.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Mobile/Phone No."), QStringLiteral("Orvane Booking"));
    } else if (numeric && no.size() == 10) {
        focus(consigneeMobile);
    } else {
        if (numeric) ui::showMessage(QStringLiteral("Enter Valid Mobile No"));
        else ui::showMessage(QStringLiteral("Enter Valid Mobile/Phone No"), QStringLiteral("Orvane"));
        line->clear();
    }
    return true;
}

QString ConcessionBookingWindow::bookingType() const
{
    return combo(QStringLiteral("cboBookingType"))->currentText().trimmed();
}

// A cash booking needs its payment type; UPI opens the reference box. The pincode is next.
bool ConcessionBookingWindow::paymentEnter()
{
    if (mode() == charges::kPaid) {
        const QString payment = combo(QStringLiteral("cboPayment"))->currentText().trimmed();
        if (payment.isEmpty()) {
            ui::showMessage(QStringLiteral("Select Payment Type"));
            return true;
        }
        QLineEdit *ref = e("txtPaymentRefNo");
        ref->setEnabled(payment == u"UPI");
        ref->setReadOnly(payment != u"UPI");
    }
    focus(e("txtPostalCode"));
    return true;
}

// The UPI reference (asked once when empty); the regional office's own city needs a
// delivery type; Save is next.
bool ConcessionBookingWindow::paymentRefEnter()
{
    QLineEdit *ref = e("txtPaymentRefNo");
    QComboBox *delivery = combo(QStringLiteral("cboDeliveryType"));
    if (mode() != charges::kPaid) {
        delivery->setCurrentIndex(-1);
        ref->clear();
    } else {
        if (combo(QStringLiteral("cboPayment"))->currentText().trimmed() != u"UPI") ref->clear();
        else if (ref->text().trimmed().isEmpty() && ui::askYesNo(QStringLiteral("Do You Want To Enter Payment Ref No."), {}, true)) {
            ui::showMessage(QStringLiteral("Enter Payment Ref./URN No."));
            return true;
        }
        if (e("txtDestinationCode")->text().trimmed() == u"RWK" && delivery->currentText().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Select Delivery Type"));
            focus(delivery);
            return true;
        }
    }
    cmdSave->setEnabled(true);
    focus(cmdSave);
    return true;
}

// The amount not asked: with a pincode the destination's district is shown (asked when
// the city has none), then Save.
void ConcessionBookingWindow::toDistrictOrSave()
{
    QLineEdit *district = e("txtPostalName");
    if (filled(e("txtPostalCode")) && m_city->city().district.trimmed().isEmpty()) {
        focus(district);
        return;
    }
    if (filled(e("txtPostalCode"))) district->setText(m_city->city().district);
    cmdSave->setEnabled(true);
    focus(cmdSave);
}

// A premium or COD booking needs the pickup staff's name; the customer care is next.
bool ConcessionBookingWindow::pickupEnter()
{
    if (premiumOrCod(bookingType()) && !filled(e("txtPickup"))) {
        ui::showMessage(QStringLiteral("Enter Pickup staff Name"), QStringLiteral("Orvane/COD Booking"));
        return true;
    }
    focus(combo(QStringLiteral("cboCCare")));
    return true;
}

// The number of a concession run's documents: a run of one starts with no party.
bool ConcessionBookingWindow::documentCountEnter()
{
    if (bookingType() != kConcessionType) {
        ui::showMessage(QStringLiteral("Select Correct Booking Type"));
        focus(combo(QStringLiteral("cboBookingType")));
        return true;
    }
    QLineEdit *count = e("txtNoOfDocs");
    if (!filled(count)) {
        ui::showMessage(QStringLiteral("Enter No. Of Consignment Booking Docs"));
        return true;
    }
    if (count->text().trimmed().toInt() == 1) e("txtPartyCode")->clear();
    focus(e("txtPartyCode"));
    return true;
}

}  // namespace booking
