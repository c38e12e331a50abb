/*
 * Fills the consignor lines, either all together from a mobile number or one at a time by recall
 * keys. Neither way moves the focus: the caller acts on the returned value.
 */
#include "booking/form/senderblock.h"

#include "booking/save/lookups.h"
#include "booking/form/pickers.h"
#include "session/session.h"

#include <QKeyEvent>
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
    // Runs before the empty test, so this check also sees an empty number.
    if (auto refusal = mobileNoRefusal(mobile, upi)) return refusal;
    if (mobile.isEmpty()) return std::nullopt;
    const auto lines = senderLines(SenderByMobile(config, mobile), mobile);
    // A line without a value keeps the text it already has.
    for (int i = 0; i < 5; ++i)
        if (lines[static_cast<size_t>(i)]) m_from->line(i)->setText(*lines[static_cast<size_t>(i)]);
    return std::nullopt;
}

QString SenderBlock::text() const
{
    return m_mobile->text();
}

std::optional<QWidget *> senderRecallKey(const AddressBlock &from, const AddressBlock &to, const CityPicker &city, int i,
                                         QKeyEvent *k)
{
    QLineEdit *line = from.line(i);
    if (k->key() == Qt::Key_F3) {
        line->setText(i == 1 || i == 2 ? session().gstrCompanyCity : city.lastCityName());
        // A null pointer inside the optional means the key was used and the focus stays; only
        // nullopt means it was not handled.
        return nullptr;
    }
    if (k->key() == Qt::Key_F4) {
        line->setText(from.remembered(i));
        const bool empty = line->text().trimmed().isEmpty();
        if (i == 4) return to.line(4);  // the consignee's mobile
        if (i == 3) return empty ? to.line(0) : from.line(4);
        return empty ? nullptr : from.line(i + 1);
    }
    if (i % 2 == 0 && city.hotKey(k, nullptr, line)) return nullptr;
    return std::nullopt;
}

}  // namespace booking
