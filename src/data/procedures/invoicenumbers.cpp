#include "data/procedures/invoicenumbers.h"

#include "data/database.h"
#include "data/statementcache.h"
#include "data/transaction.h"

namespace db::proc {

namespace {

const QString kOpenRange = QStringLiteral("BranchCode = ? AND BookingType = ? AND ActiveStatus = 0");

[[noreturn]] void noRange(const QString &message)
{
    throw NumberRangeError(NumberRangeError::Reason::NoRange, message);
}

// Start and end of the branch's open range of the booking type (the lowest first).
InvoiceLimit openRangeOf(QSqlDatabase cnConfig, const QString &branchCode, const QString &bookingType)
{
    const auto row = cachedFirstRow(cnConfig,
                              QStringLiteral("SELECT InvoiceStartNo, InvoiceEndNo FROM InvoiceNoMaster WHERE ") + kOpenRange
                                  + QStringLiteral(" ORDER BY InvoiceStartNo LIMIT 1"),
                              {branchCode.trimmed(), bookingType});
    if (!row) noRange(QStringLiteral("No number range for branch %1.").arg(branchCode.trimmed()));
    return {row->value(0).toLongLong(), row->value(1).toLongLong()};
}

// The next number of that range, past every number `bookedTable` (a program name) holds in it.
qint64 nextOfRange(QSqlDatabase cnMain, qint64 startNo, qint64 endNo, const QString &branchCode,
                   const QString &bookingType, const QString &bookedTable)
{
    const QString branch = branchCode.trimmed();
    const QString series = qualified(cnMain, kConfigDb, QStringLiteral("InvoiceNoMaster"));  // may attach: before the transaction
    const QString where = kOpenRange + QStringLiteral(" AND InvoiceStartNo = ? AND InvoiceEndNo = ?");
    const QVariantList key{branch, bookingType, startNo, endNo};
    // The month proves the range's last number again (its highest stored number below),
    // so on SQLite the configuration file commits it without a wait of its own for the
    // disk (the seasonal counter's number, committed before its row); inside the
    // automatic counter's store it is a savepoint of that transaction.
    Transaction tx(cnMain, Transaction::Kind::MonthDecides);
    // One statement takes the next number; the first taker of a fresh range starts it at
    // its first number. No row: the range is not (or no longer) open.
    qint64 n = 0;
    {
        QSqlQuery &q = cachedExec(cnMain,
                                  QStringLiteral("UPDATE %1 SET LAST_BOOKING_NO = COALESCE(LAST_BOOKING_NO, InvoiceStartNo - 1) + 1"
                                                 " WHERE %2 RETURNING LAST_BOOKING_NO")
                                      .arg(series, where),
                                  key);
        const bool found = q.next();
        if (found) n = q.value(0).toLongLong();
        while (q.next()) {
        }
        q.finish();
        if (!found) noRange(QStringLiteral("No number range %1 - %2 for branch %3.").arg(startNo).arg(endNo).arg(branch));
    }
    // On SQLite the range (configuration file) and the bookings (month file) commit
    // separately; never issue a number the month already holds.
    const qint64 monthMax =
        cachedScalar(cnMain, QStringLiteral("SELECT MAX(ConsignmentNo) FROM %1 WHERE ConsignmentNo BETWEEN ? AND ?").arg(bookedTable),
                     {startNo, endNo})
            .toLongLong();
    if (n <= monthMax) {
        n = monthMax + 1;
        exec(cnMain, QStringLiteral("UPDATE %1 SET LAST_BOOKING_NO = ? WHERE %2").arg(series, where), QVariantList{n} + key);
    }
    if (n > endNo)
        throw NumberRangeError(NumberRangeError::Reason::Spent,
                               QStringLiteral("The number range %1 - %2 of branch %3 is used up.").arg(startNo).arg(endNo).arg(branch));
    tx.commit();
    return n;
}

}  // namespace

InvoiceLimit sp_GetInvoiceLimit(QSqlDatabase cnConfig, const QString &branchCode)
{
    return openRangeOf(cnConfig, branchCode, kAutoBookingType);
}

qint64 sp_AutoInvoiceNo(QSqlDatabase cnMain, qint64 startNo, qint64 endNo, const QString &branchCode)
{
    return nextOfRange(cnMain, startNo, endNo, branchCode, kAutoBookingType, QStringLiteral("Invoice"));
}

InvoiceLimit sp_GetInvoiceLimit_Mango(QSqlDatabase cnConfig, const QString &branchCode)
{
    return openRangeOf(cnConfig, branchCode, kMangoBookingType);
}

qint64 sp_AutoInvoiceNo_Mango(QSqlDatabase cnMain, qint64 startNo, qint64 endNo, const QString &branchCode)
{
    return nextOfRange(cnMain, startNo, endNo, branchCode, kMangoBookingType, QStringLiteral("tbl_MInvoice"));
}

}  // namespace db::proc
