/*
 * Looks up a consignee's stored address by mobile number and city, narrowed by party and pincode,
 * and lets the user choose it in the help window. query builds the lookup and pick runs it.
 */
#include "booking/consigneeblock.h"

namespace booking {

common::LookupQuery ConsigneeBlock::query(const ConsigneeKeys &keys)
{
    common::LookupQuery q;
    q.select = QStringLiteral("SELECT Address1, Address2, Address3 FROM TBL_TO_CUSTOMER_MASTER");
    q.where = QStringLiteral("MOBILENO = ? AND CITYCODE = ? AND ACTIVE_STATUS = 1");
    q.values = {keys.mobileNo.trimmed(), keys.cityCode.trimmed()};
    const QString party = keys.partyCode.trimmed();
    // Without a party code only addresses stored without one match, whether NULL or empty, so
    // another party's address is not offered.
    if (party.isEmpty()) {
        q.where += QStringLiteral(" AND (Party_Code IS NULL OR Party_Code = '')");
    } else {
        q.where += QStringLiteral(" AND Party_Code = ?");
        q.values << party;
    }
    const QString pin = keys.postalCode.trimmed();
    if (!pin.isEmpty()) {
        q.where += QStringLiteral(" AND PINCODE LIKE ?");
        // The pincode matches as a prefix: 6000 finds 600001. Values must be appended in the order
        // of their placeholders.
        q.values << pin + QLatin1Char('%');
    }
    // Newest address first; the id settles equal creation times.
    q.orderBy = QStringLiteral("CREATE_DATETIME DESC, TO_CUSTOMER_ID DESC");
    q.fields = {QStringLiteral("Address1"), QStringLiteral("Address2"), QStringLiteral("Address3")};
    q.caption = QStringLiteral("To Address Help");
    q.headings = q.fields;
    q.widthsTwips = {2900, 2900, 2500};
    return q;
}

std::optional<std::array<QString, 3>> ConsigneeBlock::pick(QSqlDatabase config, const ConsigneeKeys &keys,
                                                           QWidget *parent)
{
    const auto picked = frmHelpNew::pick(query(keys), config, parent);
    // A pick whose first address line is blank counts as no choice, just like a closed window.
    if (!picked || picked->isEmpty() || picked->value(0).trimmed().isEmpty()) return std::nullopt;
    return std::array<QString, 3>{picked->value(0), picked->value(1), picked->value(2)};
}

}  // namespace booking
