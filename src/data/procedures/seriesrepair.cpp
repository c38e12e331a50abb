/*
 * Brings open InvoiceNoMaster series back in line with the numbers already stored in Invoice.
 * RepairSeriesUpkeep does this for all of them in one transaction, CatchUpStoredNumber for those
 * whose range holds one given number. Both pass over closed series and only raise LAST_BOOKING_NO,
 * so a repeat on the same bookings changes nothing.
 */
#include "data/procedures/seriesrepair.h"

#include "data/database.h"
#include "data/transaction.h"

namespace db::proc {

int RepairSeriesUpkeep(QSqlDatabase main)
{
    const QString series = qualified(main, kConfigDb, QStringLiteral("InvoiceNoMaster"));
    // Invoice has none of the series' columns: inside the subqueries they name the series row.
    const QString highest = QStringLiteral(
        "(SELECT i.ConsignmentNo FROM Invoice i WHERE i.ConsignmentNo BETWEEN InvoiceStartNo AND InvoiceEndNo"
        " ORDER BY i.ConsignmentNo DESC LIMIT 1)");
    Transaction tx(main);
    // A series without a LAST_BOOKING_NO is measured against the number before its start: for 1001
    // to 1100 that is 1000, so a stored 1001 already counts. The EXISTS test also guarantees that
    // the highest number is not null in the SET part.
    int changed = execCount(main,
                            QStringLiteral("UPDATE ") + series + QStringLiteral(" SET BOOKING_MACHINE = (SELECT i.MachineID FROM Invoice i"
                                                                                " WHERE i.ConsignmentNo = ") + highest
                                + QStringLiteral("), LAST_BOOKING_NO = ") + highest
                                + QStringLiteral(" WHERE BookingType IN ('Computer', 'CPOD-Manual') AND ActiveStatus = 0 AND EXISTS (SELECT 1 FROM Invoice i"
                                                 " WHERE i.ConsignmentNo BETWEEN InvoiceStartNo AND InvoiceEndNo"
                                                 " AND i.ConsignmentNo > COALESCE(LAST_BOOKING_NO, InvoiceStartNo - 1))"));
    // Tests the end number alone, so a series recorded up to its end but still open closes too.
    // One that both updates touch adds two to the result.
    changed += execCount(main, QStringLiteral("UPDATE ") + series
                                   + QStringLiteral(" SET ActiveStatus = 1 WHERE BookingType IN ('Computer', 'CPOD-Manual') AND ActiveStatus = 0"
                                                    " AND EXISTS (SELECT 1 FROM Invoice i WHERE i.ConsignmentNo = InvoiceEndNo)"));
    tx.commit();
    return changed;
}

bool CatchUpStoredNumber(QSqlDatabase main, qint64 n)
{
    const QString series = qualified(main, kConfigDb, QStringLiteral("InvoiceNoMaster"));
    const QString holding = QStringLiteral(" WHERE BookingType IN ('Computer', 'CPOD-Manual') AND ActiveStatus = 0 AND InvoiceStartNo <= ?"
                                           " AND InvoiceEndNo >= ? AND (LAST_BOOKING_NO IS NULL OR LAST_BOOKING_NO < ?)");
    // Read first: the usual case (another counter stored it and recorded it) writes nothing.
    if (!scalar(main, QStringLiteral("SELECT 1 FROM ") + series + holding, {n, n, n}).isValid()) return false;
    // The condition is tested again here: if another counter recorded n or more since the read, no
    // row matches and the answer is false. The first three values fill the SET part, the last
    // three the condition.
    return execCount(main,
                     QStringLiteral("UPDATE ") + series + QStringLiteral(" SET LAST_BOOKING_NO = ?, BOOKING_MACHINE = (SELECT"
                                                                         " MachineID FROM Invoice WHERE ConsignmentNo = ?),"
                                                                         " ActiveStatus = CASE WHEN InvoiceEndNo = ? THEN 1 ELSE 0 END")
                         + holding,
                     {n, n, n, n, n, n})
        > 0;
}

}  // namespace db::proc
