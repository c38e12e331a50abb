/*
 * Finds consignees in ToPartyMaster by full key, by code alone or by the start of the name. The
 * two single look-ups share one column list and one row converter, while the search selects its
 * own two columns. No match gives nullopt or an empty list, not an error.
 */
#include "booking/save/toparty.h"

#include "data/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace booking {

namespace {

// toParty reads these columns by position, so a change of order here needs the same change there.
const QString kColumns = QStringLiteral("SELECT PartyCode, PartyName, Address1, Address2, Address3, Address4, Destination, CityCode FROM ToPartyMaster ");

QString text(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

ToParty toParty(const QSqlRecord &r)
{
    ToParty p;
    p.code = text(r.value(0));
    p.name = text(r.value(1));
    // Kept apart because text() turns a Null into an empty string and the difference would be
    // lost.
    p.nullName = r.value(1).isNull();
    p.nullAddress1 = r.value(2).isNull();
    for (int i = 0; i < 4; ++i) p.address[i] = text(r.value(i + 2));
    p.destination = text(r.value(6));
    p.cityCode = text(r.value(7));
    return p;
}

}  // namespace

std::optional<ToParty> findToParty(QSqlDatabase cn, const QString &branch, const QString &acctParty, const QString &code)
{
    const auto r = db::firstRow(cn, kColumns + QStringLiteral("WHERE BranchCode = ? AND AcctPartyCode = ? AND PartyCode = ?"),
                                {branch.trimmed(), acctParty.trimmed(), code.trimmed()});
    if (!r) return std::nullopt;
    return toParty(*r);
}

std::optional<ToParty> findToPartyByCode(QSqlDatabase cn, const QString &code)
{
    const auto r = db::firstRow(cn, kColumns + QStringLiteral("WHERE PartyCode = ? ORDER BY TO_ID"), {code.trimmed()});
    if (!r) return std::nullopt;
    return toParty(*r);
}

QList<PartyName> searchToParties(QSqlDatabase cn, const QString &branch, const QString &acctParty, const QString &prefix)
{
    // The escape clause belongs to the LIKE and must follow it directly, before the next
    // condition.
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT PartyName, PartyCode FROM ToPartyMaster WHERE PartyName LIKE ?") + db::kLikeEscape
                               + QStringLiteral(" AND BranchCode = ? AND AcctPartyCode = ?"),
                           {db::likePrefix(prefix.toUpper()), branch.trimmed(), acctParty.trimmed()});
    QList<PartyName> out;
    while (q.next()) out.append({text(q.value(0)), text(q.value(1))});
    return out;
}

QString toPartyLine(const PartyName &p)
{
    // Longer texts are cut: a 35-character name loses its last 5, so the code still begins at
    // character 31.
    return p.name.left(30).leftJustified(30) + p.code.left(20).leftJustified(20);
}

}  // namespace booking
