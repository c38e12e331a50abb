#pragma once

#include <QSqlDatabase>
#include <QString>

// One key to one value of a master table (monthly connection). No row: empty text, 0 or
// false; an empty value in the row found gives the same. Errors reach the caller.
namespace booking {

QString GetPartyCodeByName(QSqlDatabase cn, const QString &partyName);
QString GetBulkPartyCodeByName(QSqlDatabase cn, const QString &partyName);
QString GetCashPartyGstNo(QSqlDatabase cn, const QString &partyCode);
QString GetSectorCode(QSqlDatabase cn, const QString &cityCode);
QString GetSectorShortName(QSqlDatabase cn, const QString &sectorCode);
QString GetPincodeSortCode(QSqlDatabase cn, qint64 postId);
// 1 for a party in force with POD_Status 1, else 0.
int IsPodParty(QSqlDatabase cn, const QString &partyCode);
int IsPaidPodParty(QSqlDatabase cn, const QString &partyCode);
int IsBulkPodParty(QSqlDatabase cn, const QString &partyCode);
// Customer numbers: the code exactly as given, any ActiveStatus; 0 when none.
qint64 GetCustomerId(QSqlDatabase cn, const QString &partyCode);
qint64 GetPaidCustomerId(QSqlDatabase cn, const QString &partyCode);
qint64 GetBulkCustomerId(QSqlDatabase cn, const QString &partyCode);

}  // namespace booking
