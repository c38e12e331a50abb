/*
 * Hands out pickup sheet numbers from a ranged counter row and stores the sheets. The two
 * functions share no state: the caller takes a number first, treats 0 as none, and passes it on as
 * pickupId.
 */
#include "data/procedures/pickup.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/numbers.h"
#include "data/transaction.h"

namespace db::proc {

qint64 sp_Auto_LASER_INVOICENO(QSqlDatabase cnMain, const QString &branch, const QString &purpose)
{
    const QString counter = qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));  // may attach: before the transaction
    const QVariantList key{branch.trimmed() + QLatin1Char('|') + purpose.trimmed()};
    const QString ranged = QStringLiteral("COUNTER_NAME = ? AND START_NO IS NOT NULL AND END_NO IS NOT NULL");
    Transaction tx(cnMain);
    // A fresh range starts at its first number.
    exec(cnMain, QStringLiteral("UPDATE %1 SET LAST_NO = START_NO - 1 WHERE %2 AND LAST_NO < START_NO - 1").arg(counter, ranged), key);
    // With a range of 100 to 105, LAST_NO 0 is first raised to 99, so the first number is 100; at
    // 105 this condition no longer holds and the answer is 0.
    const QString open = ranged + QStringLiteral(" AND LAST_NO < END_NO");
    const auto spent = [&] { return !scalar(cnMain, QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(counter, open), key).isValid(); };
    if (spent()) return 0;  // no row, no range or used up: nothing taken
    qint64 n = 0;
    try {
        n = takeNextNumber(cnMain, counter, QStringLiteral("LAST_NO"), open, key);
    } catch (const DbError &) {
        // Checking again tells a range used up since the first check, which gives 0, from a real
        // database error, which goes on to the caller.
        if (spent()) return 0;  // another counter took the range's last number meanwhile
        throw;
    }
    tx.commit();
    return n;
}

void SP_INSERT_PICKUP_DATA(QSqlDatabase cnMain, qint64 pickupId, const QDate &pickupDate, const QString &branch,
                           const QString &areaCode, const QString &areaName, const QString &machine, const QString &user)
{
    // The texts are stored as given, untrimmed; Print_Status starts at 0.
    exec(cnMain,
         QStringLiteral("INSERT INTO PARTY_PICKUP_MASTER (PickupId, PickupDate, Branch, PickupAreaId, PickupAreaName, MachineName, "
                        "CreateUser, CreateDate, Print_Status) VALUES (?, ?, ?, ?, ?, ?, ?, %1, 0)")
             .arg(dialect(cnMain).now()),
         {pickupId, pickupDate, branch, areaCode, areaName, machine, user});
}

}  // namespace db::proc
