/*
 * Shows or hides the invoice amount by booking type and decides whether Enter may leave the box.
 * showFor and enterRefusal both compare the trimmed type with kCodType, so a box that is hidden is
 * also one that is never refused.
 */
#include "booking/form/codblock.h"

#include "booking/save/charges.h"

#include <QLabel>
#include <QLineEdit>

namespace booking {

FieldDef CodBlock::field(int row, int column, const QString &caption)
{
    FieldDef f = fieldDef(QStringLiteral("txtCODInvAmt"), caption, 8, FieldKind::Amount, row, column);
    f.captionName = QStringLiteral("lblCODInvAmt");
    f.text = QStringLiteral("0");
    return f;
}

CodBlock::CodBlock(QLineEdit *amount, QLabel *caption) : m_amount(amount), m_caption(caption) {}

void CodBlock::showFor(const QString &bookingType)
{
    const bool cod = bookingType.trimmed() == kCodType;
    // Reset before hiding, so an amount typed under COD does not linger in text() after the type
    // changes.
    if (!cod) m_amount->setText(QStringLiteral("0"));
    m_amount->setVisible(cod);
    // The caption may be null, the amount box may not.
    if (m_caption) m_caption->setVisible(cod);
}

QString CodBlock::text() const
{
    return m_amount->text();
}

std::optional<QString> CodBlock::enterRefusal(const QString &bookingType, const QString &amountText)
{
    if (bookingType.trimmed() != kCodType) return std::nullopt;
    // The "0" that the box starts with is refused like a blank one.
    if (amountText.trimmed().isEmpty() || charges::fieldValue(amountText) == 0) return QStringLiteral("Enter COD Invoice Amount");
    return std::nullopt;
}

}  // namespace booking
