/*
 * Answers single-value questions on the master tables: a public function supplies one SQL text and
 * one key, lookup() runs it, and text(), number() or podTest() turns the QVariant into a plain
 * result. The functions keep no state, so they can be called in any order on whichever connection
 * the caller passes in. A missing row and a NULL column end in the same empty result, so callers
 * cannot tell the two apart.
 */
#include "booking/lookups.h"

#include "data/database.h"

namespace booking {

namespace {

QVariant lookup(QSqlDatabase cn, const QString &sql, const QVariant &key)
{
    // The key is the only bound value, so an SQL text passed here must hold exactly one
    // placeholder.
    return db::scalar(cn, sql, {key});
}

QString text(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

qint64 number(const QVariant &v)
{
    // Text that is not a whole number also becomes 0, because toLongLong() returns 0 when it
    // cannot convert.
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

int podTest(QSqlDatabase cn, const QString &table, const QString &partyCode)
{
    // A table name cannot be bound as a parameter, so it is joined into the SQL; pass only fixed
    // names from the code, never typed text. The query selects the constant 1, so a valid result
    // means that a matching row exists.
    return lookup(cn, QStringLiteral("SELECT 1 FROM ") + table
                          + QStringLiteral(" WHERE PartyCode = ? AND ActiveStatus = 1 AND POD_Status = 1"),
                  partyCode.trimmed())
               .isValid()
        ? 1
        : 0;
}

}  // namespace

QString GetPartyCodeByName(QSqlDatabase cn, const QString &partyName)
{
    return text(lookup(cn, QStringLiteral("SELECT PartyCode FROM PartyMaster WHERE PartyName = ? AND ActiveStatus = 1"),
                       partyName.trimmed()));
}

QString GetBulkPartyCodeByName(QSqlDatabase cn, const QString &partyName)
{
    return text(lookup(cn, QStringLiteral("SELECT PartyCode FROM Bulk_PartyMaster WHERE PartyName = ? AND ActiveStatus = 1"),
                       partyName.trimmed()));
}

QString GetCashPartyGstNo(QSqlDatabase cn, const QString &partyCode)
{
    return text(lookup(cn, QStringLiteral("SELECT GST_No FROM tbl_Cash_Party_GST_Master WHERE PartyCode = ? AND Active_Status = 1"),
                       partyCode.trimmed()));
}

QString GetSectorCode(QSqlDatabase cn, const QString &cityCode)
{
    // There is no ActiveStatus condition here, unlike the party code lookups above.
    return text(lookup(cn, QStringLiteral("SELECT SECTORCODE FROM Sector_Destn_Mapping WHERE CityCode = ?"), cityCode.trimmed()));
}

QString GetSectorShortName(QSqlDatabase cn, const QString &sectorCode)
{
    return text(lookup(cn, QStringLiteral("SELECT Short_Desc FROM SectorMaster WHERE SectorCode = ?"), sectorCode.trimmed()));
}

QString GetPincodeSortCode(QSqlDatabase cn, qint64 postId)
{
    return text(lookup(cn, QStringLiteral("SELECT SORT_CODE FROM TBL_PINCODE_MASTER WHERE POST_ID = ?"), postId));
}

int IsPodParty(QSqlDatabase cn, const QString &partyCode)
{
    return podTest(cn, QStringLiteral("PartyMaster"), partyCode);
}

int IsPaidPodParty(QSqlDatabase cn, const QString &partyCode)
{
    return podTest(cn, QStringLiteral("Paid_PartyMaster"), partyCode);
}

int IsBulkPodParty(QSqlDatabase cn, const QString &partyCode)
{
    return podTest(cn, QStringLiteral("Bulk_PartyMaster"), partyCode);
}

qint64 GetCustomerId(QSqlDatabase cn, const QString &partyCode)
{
    return number(lookup(cn, QStringLiteral("SELECT Customer_Id FROM PartyMaster WHERE PartyCode = ?"), partyCode));
}

qint64 GetPaidCustomerId(QSqlDatabase cn, const QString &partyCode)
{
    return number(lookup(cn, QStringLiteral("SELECT Customer_Id FROM Paid_PartyMaster WHERE PartyCode = ?"), partyCode));
}

qint64 GetBulkCustomerId(QSqlDatabase cn, const QString &partyCode)
{
    return number(lookup(cn, QStringLiteral("SELECT Customer_Id FROM Bulk_PartyMaster WHERE PartyCode = ?"), partyCode));
}

}  // namespace booking
