#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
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

// The branches (configuration connection): name and code of each, and the region names
// (monthly, sorted).
struct BranchName {
    QString name, code;
    bool mainBranch = false;  // MainBranch 1
};
QList<BranchName> branches(QSqlDatabase config);
QStringList regionNames(QSqlDatabase main);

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
// The party list: parties in force of the branch whose names start with the prefix in
// upper case, its blanks as given.
QList<PartyName> searchParties(QSqlDatabase cn, const QString &prefix, const QString &branchCode);
// Paid parties (PaidPartyMaster, any branch or status): names starting with the prefix in
// upper case, its blanks as typed (with `allByName`, an empty prefix lists every party in
// the order of their names; else in the order read), and one party by the trimmed code
// (three address lines).
QList<PartyName> searchPaidParties(QSqlDatabase cn, const QString &prefix, bool allByName = false);
std::optional<PartyAddress> findPaidParty(QSqlDatabase cn, const QString &partyCode);
// The older concession form's party by its code and its name search, from the master of
// the booking type (for "Orv Economic" also of the mode): "Concession" a paid party of any
// branch (by code of type "Concession"; by name of any type), "Bulk Party" a bulk party of
// any branch with a booking period holding `today`, "Orv Economic" a party of that type of
// the branch (paid parties in mode "Paid", else account parties), every other type an
// account party of type "Normal" of the branch. The search takes the names beginning with
// the typed text in upper case (its wildcards kept), in the order the database gives.
std::optional<PartyAddress> olderFormParty(QSqlDatabase cn, const QString &bookingType, const QString &mode, const QString &partyCode,
                                           const QString &branchCode, const QDate &today);
QList<PartyName> olderFormPartySearch(QSqlDatabase cn, const QString &bookingType, const QString &mode, const QString &typed,
                                      const QString &branchCode, const QDate &today);

// The branch may book parcels without a scale up to a date on or after the day given
// (configuration TBL_WGT_SCALE_EXCEPTION, active rows).
bool HasScaleException(QSqlDatabase config, const QString &branchCode, const QDate &day);

// The sender kept for a mobile number (configuration TBL_CUSTOMER_MASTER): the earliest
// made active row. Address lines 2-4 are nothing when Null.
struct SenderRow {
    QString name, address1;
    std::optional<QString> address2, address3, address4;
};
std::optional<SenderRow> SenderByMobile(QSqlDatabase config, const QString &mobileNo);
// The five consignor lines a mobile number gives: a known sender's name and address
// ("-" for a missing line 3 or 4, the number for a missing line 5); an unknown number
// fills line 5 alone (nothing: the line keeps its text).
// The sender's mobile number as Enter and the save check it: a UPI payment needs one; a
// number of value 0 or shorter than 10 characters is refused (nothing: accepted or empty).
std::optional<QString> mobileNoRefusal(const QString &mobileNo, bool upi);
std::array<std::optional<QString>, 5> senderLines(const std::optional<SenderRow> &sender, const QString &mobileNo);

// The GST id kept for a mobile number (configuration TBL_CUSTOMER_GST_MASTER, the first
// active row); empty when none.
QString CustomerGstIdOf(QSqlDatabase config, const QString &mobileNo);
// The mobile number a GST id is kept for (the first active row), with the name of that
// number's sender when TBL_CUSTOMER_MASTER has one (any status); nothing when none.
struct GstIdOwner {
    QString mobileNo;
    std::optional<QString> customerName;
};
std::optional<GstIdOwner> GstIdOwnerOf(QSqlDatabase config, const QString &gstId);

// The branch's active pickup centres (configuration TBL_SUB_BRANCH_MASTER, read through
// the monthly connection), by name.
QList<BranchName> pickupCentres(QSqlDatabase main, const QString &branchCode);

}  // namespace booking
