/*
 * Stores what follows a service print: the premium number with its flyer, the COD receipt number,
 * and the courier mark on a consignee row. Each write runs in its own transaction, and table names
 * are qualified before it begins. Where counters can compete, the WHERE clause of the update
 * decides who was first, and the count of changed rows tells the caller the outcome.
 */
#include "data/procedures/serviceprints.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/numbers.h"
#include "data/transaction.h"

#include <limits>

namespace db::proc {

std::optional<FlyerKey> flyerKey(const QString &flyer)
{
    const QString text = flyer.trimmed();
    QString digits;
    // Digits are gathered from the whole text, not just its end, and only ASCII ones count.
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    if (digits.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    // Rejects both a number too long for 64 bits and one above 2147483647.
    if (!ok || number > std::numeric_limits<qint32>::max()) return std::nullopt;
    FlyerKey key;
    key.number = number;
    key.type = text;
    // Removes the number as one run of text, at each place it occurs. FL00123 gives 123 and keeps
    // FL00; 12AB12 gives 1212, which is nowhere in the text, so the type stays whole. FL000 gives
    // 0 and loses all its zeros, leaving FL.
    key.type.remove(QString::number(number));
    return key;
}

FlyerUse finishPremium(QSqlDatabase cnMain, const PremiumFinish &f)
{
    const std::optional<FlyerKey> key = flyerKey(f.flyer);
    // May attach the inventory database: before the transaction.
    const QString stock = key ? qualified(cnMain, kInventoryDb, QStringLiteral("TBL_ORV_FLYER_STOCK_DETAILS")) : QString();
    // This is SQL text put into the statements, not a bound value, so the database's clock sets
    // the stamps.
    const QString now = dialect(cnMain).now();
    Transaction tx(cnMain);
    exec(cnMain,
         QStringLiteral("UPDATE Invoice SET ORV_CONSIGNNO = ?, ORV_ORIGIN = 'ORV', Contain3 = ?, COD_UPDATE_USER = ?, "
                        "COD_UPDATE_DATETIME = %1, COD_UPDATE_MACHINE = ?, ORV_WEIGHT = ? WHERE ConsignmentNo = ?")
             .arg(now),
         {f.premiumNo, f.flyer.trimmed(), f.user, f.machine, f.weight, f.consignmentNo});
    // The insert names no columns, so the five values must follow the table's column order.
    exec(cnMain, QStringLiteral("INSERT INTO TBL_ORV_UPDATE_DETAILS VALUES (%1, ?, ?, %1, ?)").arg(now),
         {f.consignmentNo, f.user, f.machine});
    FlyerUse use = FlyerUse::Unknown;
    // The order matters: the second update has no status test and would mark a fresh flyer as a
    // duplicate if it ran first. Each further use overwrites the DUP_ columns, so they hold the
    // latest repeat. If neither update finds a row, the result stays Unknown, and the booking and
    // log writes still commit.
    if (key) {
        // The first use claims the flyer; a writer that loses the claim finds it used.
        if (execCount(cnMain,
                      QStringLiteral("UPDATE %1 SET AC_STATUS = 1, BOOKING_DATE = %2, ORV_CONSIGN_NO = ?, CONSIGN_NO = ? "
                                     "WHERE FLYER_TYPE = ? AND FLYER_NO = ? AND AC_STATUS = 0")
                          .arg(stock, now),
                      {f.premiumNo, f.consignmentNo, key->type, key->number})
            > 0)
            use = FlyerUse::First;
        else if (execCount(cnMain,
                           QStringLiteral("UPDATE %1 SET DUP_AC_STATUS = 1, DUP_BK_DATE = %2, DUP_ORV_CNO = ? "
                                          "WHERE FLYER_TYPE = ? AND FLYER_NO = ?")
                               .arg(stock, now),
                           {f.premiumNo, key->type, key->number})
                 > 0)
            use = FlyerUse::Duplicate;
    }
    tx.commit();
    return use;
}

QString codReceiptText(qint64 number)
{
    // Pads but never cuts: 42 becomes 00042, 123456 stays as it is.
    return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

std::optional<CodReceipt> sp_AutoCOD_ReceiptNo(QSqlDatabase cnMain, qint64 consignmentNo, const QString &user,
                                               const QString &machine)
{
    const QString counter = qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));  // may attach: before the transaction
    const QString row = QStringLiteral("SELECT COD_RECEIPT_NO FROM Invoice WHERE ConsignmentNo = ?");
    // Reads the row afresh, for use after a lost race; the answer is marked as not issued.
    const auto stored = [&]() -> std::optional<CodReceipt> {
        const std::optional<QSqlRecord> r = firstRow(cnMain, row, {consignmentNo});
        if (!r) return std::nullopt;
        return CodReceipt{r->value(0).toString(), false};
    };
    {
        // One read: a number stored by another counter after it would be missed by a
        // second look, and the stale empty one shown.
        const std::optional<QSqlRecord> r = firstRow(cnMain, row, {consignmentNo});
        if (!r) return std::nullopt;
        if (!r->value(0).isNull()) return CodReceipt{r->value(0).toString(), false};
    }
    Transaction tx(cnMain);
    // The counter row is created on first use.
    exec(cnMain, QStringLiteral("INSERT INTO %1 (COUNTER_NAME, LAST_NO) VALUES ('COD', 0) ON CONFLICT (COUNTER_NAME) DO NOTHING")
                     .arg(counter));
    // Drawn inside the transaction, so a rollback returns the number to the counter and leaves no
    // gap.
    const QString number = codReceiptText(takeNextNumber(cnMain, counter, QStringLiteral("LAST_NO"),
                                                         QStringLiteral("COUNTER_NAME = 'COD'"), {}));
    // The IS NULL test settles the race: a receipt number stored since the first read is not
    // overwritten, and the count is then 0.
    const int set = execCount(cnMain,
                              QStringLiteral("UPDATE Invoice SET COD_RECEIPT_NO = ?, COD_UPDATE_STATUS = 0, COD_UPDATE_USER = ?, "
                                             "COD_UPDATE_DATETIME = %1, COD_UPDATE_MACHINE = ? "
                                             "WHERE ConsignmentNo = ? AND COD_RECEIPT_NO IS NULL")
                                  .arg(dialect(cnMain).now()),
                              {number, user, machine, consignmentNo});
    // The count is also 0 when the booking row has gone meanwhile; stored() then returns nothing.
    // The rollback comes first, so that read runs outside the abandoned transaction.
    if (set == 0) {
        tx.rollback();  // another counter stored one: the drawn number goes back
        return stored();
    }
    tx.commit();
    return CodReceipt{number, true};
}

bool SP_KORVEL_BOOKING(QSqlDatabase cnMain, const QString &addressTable, const HandOverRow &row, const QString &user)
{
    Q_UNUSED(user);
    Transaction tx(cnMain);
    // The extra conditions leave out a row already handed over, since an update counts matched
    // rows even when their values stay the same. CourierName needs its own null test because a
    // null compared with <> is not true. The result is false for a repeat and for an unknown
    // TRANID alike.
    const int n = execCount(cnMain,
                            QStringLiteral("UPDATE %1 SET CourierName = 'KORVEL', PROCESSSTATUS = 1 WHERE TRANID = ? "
                                           "AND (PROCESSSTATUS <> 1 OR CourierName IS NULL OR CourierName <> 'KORVEL')")
                                .arg(addressTable),
                            {row.tranId});
    tx.commit();
    return n > 0;
}

}  // namespace db::proc
