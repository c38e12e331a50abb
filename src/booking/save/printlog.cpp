/*
 * Adds one print log row, with the clock expression chosen by database engine.
 */
#include "booking/save/printlog.h"

#include "data/database.h"

namespace booking {

void logConsignmentPrint(QSqlDatabase main, qint64 consignmentNo, const QString &loginUser)
{
    const QString now = db::isSqlite(main) ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%f','now','localtime')")
                                           : QStringLiteral("clock_timestamp()::timestamp");
    // No columns are named, so the values must keep the table's order; the clock is SQL text,
    // which a bound value could not be.
    db::execCount(main, QStringLiteral("INSERT INTO TBL_BOOKING_CONSIGNMENT_PRINT_LOG VALUES (%1, ?, ?, %1, ?)").arg(now),
                  {consignmentNo, loginUser, db::clientHostName(main)});
}

}  // namespace booking
