/*
 * Turns F5 into an on/off switch on two controls and writes a kept sender back into the form. wire
 * hands both key handlers to the screen; they return true for F5, even when the switch is refused,
 * and false for other keys. m_on changes only in set, which keeps the check box in step with it.
 * The sender comes from two places: the five lines from the address block's memory, the mobile
 * number and GST id from the strings keepSender filled.
 */
#include "booking/form/cashbulkblock.h"

#include "booking/form/pickers.h"
#include "booking/form/placenext.h"
#include "booking/save/charges.h"
#include "common/keyrouter.h"
#include "common/message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace booking {

FieldDef CashBulkBlock::hintField(int row, int column)
{
    using namespace fieldtable;
    FieldDef hint = kept(text(field("lblCashBulk", "", 0, FieldKind::Label, row, column), "F5 - Enable/Disable Cash Bulk"));
    hint.helper = true;
    return hint;
}

// The hint must already have its parent widget: the box is created in it and is destroyed with it.
CashBulkBlock::CashBulkBlock(QLabel *hint, QComboBox *choice, QObject *parent) : QObject(parent), m_hint(hint), m_choice(choice)
{
    QWidget *form = hint->parentWidget();
    m_box = new QCheckBox(QStringLiteral("Cash Bulk"), form);
    m_box->setObjectName(QStringLiteral("chkCashBulk"));
    m_box->setFocusPolicy(Qt::NoFocus);
    m_box->setAttribute(Qt::WA_TransparentForMouseEvents);  // switched by F5 alone
    placeNext(hint, m_box);
    // Hidden, the hint and the box keep their room: showing them widens no window.
    for (QWidget *w : {static_cast<QWidget *>(m_hint), static_cast<QWidget *>(m_box)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        w->hide();
    }
    m_choice->installEventFilter(this);
}

void CashBulkBlock::set(bool on)
{
    m_on = on;
    m_box->setChecked(on);  // switched off away from the mode list, the hint stays until it next loses the focus
}

bool CashBulkBlock::modeKey(QKeyEvent *k, const QString &mode)
{
    if (k->key() != Qt::Key_F5) return false;
    if (mode.trimmed() != charges::kPaid) {
        ui::showMessage(QStringLiteral("Bulk Booking Option for Cash Only"), {}, ui::Icon::Information);
        return true;
    }
    set(!m_on);
    return true;
}

bool CashBulkBlock::cityCodeKey(QKeyEvent *k)
{
    if (k->key() != Qt::Key_F5) return false;
    set(false);
    return true;
}

void CashBulkBlock::wire(const KeyWire &before, QLineEdit *cityCode, std::function<QString()> mode)
{
    // The mode is asked for at each key press, not once at wiring, so F5 judges the mode chosen at
    // that moment.
    before(m_choice, [this, mode = std::move(mode)](QKeyEvent *k) { return modeKey(k, mode()); });
    before(cityCode, [this](QKeyEvent *k) { return cityCodeKey(k); });
}

// Writes through the pointers, so after keepSenderIn the values land in the screen's strings,
// which must outlive this block.
void CashBulkBlock::keepSender(const QString &mobile, const QString &gstId)
{
    *m_mobile = mobile.trimmed();
    *m_gstId = gstId.trimmed();
}

bool CashBulkBlock::fillSender(const AddressBlock &from, QLineEdit *gstId, QLineEdit *mobile) const
{
    if (!m_on) return false;
    putBackSender(from, gstId, mobile);
    return true;
}

void CashBulkBlock::putBackSender(const AddressBlock &from, QLineEdit *gstId, QLineEdit *mobile) const
{
    for (int i = 0; i < 5; ++i) from.line(i)->setText(from.remembered(i));
    gstId->setText(*m_gstId);
    mobile->setText(*m_mobile);
}

// Focus only: the hint and the box follow the mode list, and stay while the switch is on.
bool CashBulkBlock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_choice && ui::focusMovedInWindow(watched, event)) {
        // With the switch on, a FocusOut still gives true and both stay visible; with it off, only
        // FocusIn shows them.
        const bool shown = event->type() == QEvent::FocusIn || m_on;
        m_hint->setVisible(shown);
        m_box->setVisible(shown);
    }
    // The event is only watched: the base class returns false, so the list still handles its own
    // focus change.
    return QObject::eventFilter(watched, event);
}

}  // namespace booking
