#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The parties without pickup or booking (read only, monthly connection).
namespace db::proc {

struct IdleParty {
    QString branchCode, partyCode, partyName, address1, address2, address3;
};

// The window of days a count of days looks back over from the To day: from
// max(from, to - ceil(days) + 1) to the To day; empty (start after end) when the From
// day is after the To day or the count is not above 0.
std::pair<QDate, QDate> pickupWindow(const QDate &from, const QDate &to, double days);

// sp_Pickup_Report(from, to, days): the dates as "yyyy-MM-dd" texts. The active
// PartyMaster parties without a live Invoice booking and without an entry of a pickup
// sheet (Party_Pickup_Details on a PARTY_PICKUP_MASTER sheet) in the window, by branch
// then party code; columns BRANCHCODE, PartyCode, PartyName, Address1 to Address3. A
// date text that is no date throws db::DbError.
QList<IdleParty> sp_Pickup_Report(QSqlDatabase main, const QString &fromDate, const QString &toDate, double days);

}  // namespace db::proc
