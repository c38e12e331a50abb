#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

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

// DocWeight of the party's rate row for the region (0 without one): an account booking
// heavier than it prints "Parcel".
double partyDocWeight(QSqlDatabase cn, const QString &partyCode, const QString &region);

// The branch names (configuration connection) and the region names (monthly, sorted).
QStringList branchNames(QSqlDatabase config);
QStringList regionNames(QSqlDatabase main);
// The branch code of a branch name (configuration connection); empty when none.
QString GetBranchCodeByName(QSqlDatabase config, const QString &branchName);

// An account party in force: its name and the four address lines (empty when Null).
struct PartyAddress {
    QString name;
    QString address[4];
};
// By the trimmed code; with a branch code only that branch's party.
std::optional<PartyAddress> findParty(QSqlDatabase cn, const QString &partyCode, const QString &branchCode = {});
struct PartyName {
    QString name, code;
};
// The party list: parties in force of the branch whose names start with the upper-cased
// trimmed prefix.
QList<PartyName> searchParties(QSqlDatabase cn, const QString &prefix, const QString &branchCode);

}  // namespace booking
