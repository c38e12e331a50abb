#include "booking/screens/frmconcessionbookingmf.h"

#include "booking/form/pickers.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// The older concession form's address lines: Enter and Up on the consignor and consignee
// lines (mobile questions, the ten-digit test, every line of a premium booking).
namespace booking {

namespace {

const QString kOrvane = QStringLiteral("Orvane");

}  // namespace

bool OlderConcessionBookingWindow::smsCity() const
{
    const QString code = e("txtDestinationCode")->text().trimmed();
    if (code.isEmpty()) return false;
    try {
        return db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM TBL_SMS_CITY_MASTER WHERE CityCode = ?"), {code}).isValid();
    } catch (const db::DbError &) {
        return false;
    }
}

bool OlderConcessionBookingWindow::mobileMode(bool from) const
{
    const QString type = bookingType(), m = mode();
    if (type != u"Normal") return false;
    if (from) return m == charges::kPaid;
    return (m == charges::kPaid || m == charges::kAcctParty) && smsCity();
}

bool OlderConcessionBookingWindow::addressKey(bool from, int i, QKeyEvent *k)
{
    if (from && i >= 2 && k->key() == Qt::Key_Right) return true;  // the caret stays in consignor lines 3 to 5
    if (k->key() == Qt::Key_Up && k->modifiers() == Qt::NoModifier) {
        addressUp(from, i);
        return true;
    }
    if (!isEnter(k)) return false;
    return addressEnter(from, i);
}

// The ten digits of a mobile line 3: refused lines are emptied and keep the focus.
bool OlderConcessionBookingWindow::tenDigitsTaken(QLineEdit *line)
{
    const QString t = line->text().trimmed();
    bool numeric = false;
    t.toDouble(&numeric);
    if (t.size() != 10 || !numeric) {
        ui::showMessage(t.size() != 10 ? QStringLiteral("Enter 10 Digits Mobile No.") : QStringLiteral("Enter Mobile No. (10 digits)"));
        line->clear();
        focus(line);
        return false;
    }
    return true;
}

bool OlderConcessionBookingWindow::lineThreeEnter(bool from)
{
    AddressBlock *block = from ? m_from : m_to;
    QLineEdit *three = block->line(2);
    QWidget *after = from ? static_cast<QWidget *>(m_to->line(0)) : combo(QStringLiteral("cboType"));
    const bool premium = bookingType() == kOrvane;
    if (!filled(three)) {
        if (premium) {
            ui::showMessage(from ? QStringLiteral("Enter From Address 3") : QStringLiteral("Enter To Address 3"),
                            QStringLiteral("Orvane Booking"));
            return true;
        }
        if (filled(block->line(3))) return focus(block->line(3)), true;
        if (filled(block->line(4))) return focus(block->line(4)), true;
        if (mobileMode(from)) {
            if (!ui::askYesNo(QStringLiteral("Do You Want to Enter Mobile No."))) focus(after);
            return true;
        }
        focus(after);
        return true;
    }
    if (from) {
        if (!mobileMode(true)) return focus(block->line(3)), true;
        if (tenDigitsTaken(three)) focus(after);
        return true;
    }
    if (premium || !smsCity()) return focus(block->line(3)), true;
    if (!mobileMode(false)) return focus(after), true;
    if (tenDigitsTaken(three)) focus(after);
    return true;
}

// A premium booking's line 5: the sender's or receiver's phone.
bool OlderConcessionBookingWindow::lineFiveEnter(bool from)
{
    QLineEdit *five = (from ? m_from : m_to)->line(4);
    const QString t = five->text().trimmed();
    bool numeric = false;
    t.toDouble(&numeric);
    if (t.isEmpty()) {
        ui::showMessage(from ? QStringLiteral("Enter Mobile/Phone No.") : QStringLiteral("Enter To Address 5"),
                        QStringLiteral("Orvane Booking"));
        return true;
    }
    if (!from && t.size() < 10) {
        ui::showMessage(QStringLiteral("Enter 10 digit Mobile No."));
        return true;
    }
    if (!numeric) {
        ui::showMessage(QStringLiteral("Enter Mobile/Phone No"), QStringLiteral("Orvane"));
        five->clear();
        return true;
    }
    if (from) return focus(m_to->line(0)), true;
    label(QStringLiteral("lblPickup"))->show();
    e("txtPickup")->show();
    focus(e("txtPickup"));
    return true;
}

bool OlderConcessionBookingWindow::addressEnter(bool from, int i)
{
    AddressBlock *block = from ? m_from : m_to;
    QLineEdit *line = block->line(i);
    QWidget *after = from ? static_cast<QWidget *>(m_to->line(0)) : combo(QStringLiteral("cboType"));
    const bool premium = bookingType() == kOrvane;
    switch (i) {
    case 0:
        if (filled(line)) focus(block->line(1));
        return true;
    case 1:
        if (!filled(line)) return true;
        if (from) return focus(block->line(2)), true;
        if (mobileMode(false)) {
            focus(ui::askYesNo(QStringLiteral("Do You Want to Enter Mobile No.?")) ? static_cast<QWidget *>(block->line(2)) : after);
            return true;
        }
        focus(premium ? static_cast<QWidget *>(block->line(2)) : after);
        return true;
    case 2:
        return lineThreeEnter(from);
    case 3:
        if (filled(line)) return focus(block->line(4)), true;
        if (premium) {
            ui::showMessage(from ? QStringLiteral("Enter From Address 4") : QStringLiteral("Enter To Address 4"),
                            QStringLiteral("Orvane Booking"));
            return true;
        }
        focus(filled(block->line(4)) ? static_cast<QWidget *>(block->line(4)) : after);
        return true;
    default:
        if (premium) return lineFiveEnter(from);
        focus(after);
        return true;
    }
}

void OlderConcessionBookingWindow::addressUp(bool from, int i)
{
    AddressBlock *block = from ? m_from : m_to;
    if (i == 0) {
        if (from) return focus(combo(QStringLiteral("cboRegion")));
        if (mode() == charges::kAcctParty) {
            combo(QStringLiteral("cboRegion"))->setEnabled(true);
            return focus(combo(QStringLiteral("cboRegion")));
        }
        for (int j = 4; j >= 1; --j)
            if (filled(m_from->line(j))) return focus(m_from->line(j));
        return focus(m_from->line(0));
    }
    for (int j = i - 1; j >= 1; --j)
        if (filled(block->line(j))) return focus(block->line(j));
    focus(block->line(0));
}

}  // namespace booking
