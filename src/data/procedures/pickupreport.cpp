/*
 * Lists active parties with neither an uncancelled invoice nor a pickup inside a window of days.
 * The window is worked out first from the two dates and the day count, then bounds both NOT EXISTS
 * checks of a single query.
 */
#include "data/procedures/pickupreport.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/dberror.h"

#include <cmath>

namespace db::proc {

std::pair<QDate, QDate> pickupWindow(const QDate &from, const QDate &to, double days)
{
    // A part day counts as a whole one; the cap keeps the conversion to an integer in range.
    const qint64 span = days > 0 ? qint64(std::ceil(qMin(days, 100000.0))) : 0;
    // For an end of 10 March, 2.5 days give span 3 and a start of 8 March, unless `from` is later.
    // Zero days start on 11 March: an empty window, which rules no party out.
    return {std::max(from, to.addDays(1 - span)), to};
}

QList<IdleParty> sp_Pickup_Report(QSqlDatabase main, const QString &fromDate, const QString &toDate, double days)
{
    const QDate from = QDate::fromString(fromDate.trimmed(), QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(toDate.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!from.isValid() || !to.isValid())
        throw DbError(ErrorKind::Other, QStringLiteral("sp_Pickup_Report: the dates must be yyyy-mm-dd"));
    const auto [start, end] = pickupWindow(from, to, days);
    // Some thousands of parties, read in one reply, each value as its text.
    BulkRead q(main,
               QStringLiteral("SELECT p.BranchCode AS BRANCHCODE, p.PartyCode, p.PartyName, p.Address1, p.Address2, p.Address3 "
                              "FROM PartyMaster p WHERE p.ActiveStatus = 1 "
                              "AND NOT EXISTS (SELECT 1 FROM Invoice i WHERE i.PartyCode = p.PartyCode AND i.CancelStatus = 0 "
                              "AND i.BookingDate >= ? AND i.BookingDate < ?) "
                              "AND NOT EXISTS (SELECT 1 FROM Party_Pickup_Details d JOIN PARTY_PICKUP_MASTER m "
                              "ON m.PickupId = d.PickupId WHERE d.PartyCode = p.PartyCode AND m.PickupDate >= ? AND m.PickupDate <= ?) "
                              "ORDER BY p.BranchCode, p.PartyCode"),
               {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0)), start, end});
    QList<IdleParty> out;
    // Reads the current row, so it is valid only after next(); columns 0 to 5 follow the SELECT's
    // order.
    const auto text = [&q](int column) {
        bool null = false;
        return q.text(column, null).trimmed();
    };
    while (q.next()) out.append({text(0), text(1), text(2), text(3), text(4), text(5)});
    return out;
}

}  // namespace db::proc
