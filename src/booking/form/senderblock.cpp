#include "booking/form/senderblock.h"

#include "booking/save/lookups.h"
#include "booking/form/pickers.h"

#include <QLineEdit>

namespace booking {

FieldDef SenderBlock::field(int row, int column)
{
    return fieldDef(QStringLiteral("txtMobileNo"), QStringLiteral("Mobile No. (FROM)"), 10, FieldKind::Digits, row, column);
}

SenderBlock::SenderBlock(QLineEdit *mobile, AddressBlock *from) : m_mobile(mobile), m_from(from) {}

std::optional<QString> SenderBlock::enter(QSqlDatabase config, bool upi)
{
    const QString mobile = m_mobile->text().trimmed();
    if (auto refusal = mobileNoRefusal(mobile, upi)) return refusal;
    if (mobile.isEmpty()) return std::nullopt;
    const auto lines = senderLines(SenderByMobile(config, mobile), mobile);
    for (int i = 0; i < 5; ++i)
        if (lines[static_cast<size_t>(i)]) m_from->line(i)->setText(*lines[static_cast<size_t>(i)]);
    return std::nullopt;
}

QString SenderBlock::text() const
{
    return m_mobile->text();
}

}  // namespace booking
