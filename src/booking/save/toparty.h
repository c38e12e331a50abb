#pragma once

#include "booking/save/lookups.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The consignee address book of the account parties (ToPartyMaster, monthly database):
// one consignee per branch, account party and consignee code. Read only.
namespace booking {

struct ToParty {
    QString code, name;
    QString address[4];  // Address1..Address4 (a Null reads as empty)
    QString destination, cityCode;
    bool nullName = false, nullAddress1 = false;  // the first two lines were Null
};

// The consignee of the party's book by its code (branch, account party, code; all trimmed).
std::optional<ToParty> findToParty(QSqlDatabase cn, const QString &branch, const QString &acctParty, const QString &code);
// A consignee by its code alone, whatever branch or party's book holds it: the first row
// in the book's order (the first consignee line's look-up).
std::optional<ToParty> findToPartyByCode(QSqlDatabase cn, const QString &code);
// The consignees of the party's book whose names begin with the text (upper-cased, not
// trimmed); a typed "%" or "_" matches itself.
QList<PartyName> searchToParties(QSqlDatabase cn, const QString &branch, const QString &acctParty, const QString &prefix);

// The consignee list's line: the name in 30 characters, then the code in 20.
QString toPartyLine(const PartyName &p);

}  // namespace booking
