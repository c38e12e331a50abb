#include "data/procedures/bulkbooking.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/numbers.h"
#include "data/procedures/tariffrules.h"
#include "data/procedures/statementcache.h"
#include "data/procedures/tariffs.h"
#include "data/transaction.h"

#include <QDateTime>

#include <algorithm>

namespace db::proc {

namespace {

const QString kAccount = QStringLiteral("Acct. Party");

double partyAmount(QSqlDatabase cn, const QString &party, const QString &region, double weight, const QDate &day)
{
    const QVariant v = UDF_Get_Party_Amount(cn, party.trimmed(), region.trimmed(), weight, QDateTime(day, QTime(0, 0)),
                                            QString(), QString());
    return v.isValid() && !v.isNull() ? tariff::roundMoney(v.toDouble()) : 0.0;
}

QString hubOf(QSqlDatabase cn, const QString &cityCode)
{
    const QVariant v = scalar(cn, QStringLiteral("SELECT HubCode FROM CityMaster WHERE CityCode = ?"), {cityCode.trimmed()});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// The booking row both procedures write: an account party's booking of the day.
void insertBooking(QSqlDatabase cn, const QDate &day, qint64 number, const QString &party, const QString &from1,
                   const QStringList &to, const QString &destination, const QString &cityCode, const QString &region,
                   double weight, const QString &pieces, const QString &mode, const QString &branch, const QString &user,
                   const QString &machine)
{
    const Dialect &d = dialect(cn);
    const double amount = partyAmount(cn, party, region, weight, day);
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss"));
    exec(cn,
         QStringLiteral("INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, "
                        "ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5, Weight, Amount, HubCode, TransactionMode, "
                        "PartyCode, Pieces, BranchCode, BookingTime, EntryDate, BookingMode, DeliveryStatus, CreateUser, "
                        "CreateDate, MachineID, Booked_Branch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1, ?, "
                        "'N', ?, %1, ?, ?)")
             .arg(d.now()),
         {QDateTime(day, QTime(0, 0)), number, destination.trimmed(), cityCode.trimmed(), region.trimmed(), from1.trimmed(),
          to.value(0), to.value(1), to.value(2), to.value(3), to.value(4), weight, amount, hubOf(cn, cityCode), kAccount,
          party.trimmed(), pieces, branch.trimmed(), now, mode.trimmed().isEmpty() ? QStringLiteral("Computer") : mode.trimmed(),
          user, machine, branch.trimmed()});
}

}  // namespace

QString piecesText(qint64 pieces)
{
    return pieces > 1 ? QStringLiteral("1+") + QString::number(pieces - 1) : QStringLiteral("1");
}

qint64 sp_Auto_APPS_INVOICENO(QSqlDatabase cnMain, const QString &branch, const QString &bookingType)
{
    // Qualified names may attach the configuration file: before the transaction.
    const QString counter = qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));
    const QString stock = qualified(cnMain, kConfigDb, QStringLiteral("APPS_INVOICENO_MASTER"));
    const QString name = branch.trimmed() + QLatin1Char('|') + bookingType.trimmed();
    const QVariantList stockKey{branch.trimmed(), bookingType.trimmed()};
    Transaction tx(cnMain);
    if (!cachedScalar(cnMain, QStringLiteral("SELECT 1 FROM %1 WHERE COUNTER_NAME = ?").arg(counter), {name}).isValid()) {
        const QVariant first = scalar(
            cnMain, QStringLiteral("SELECT MIN(InvoiceStartNo) FROM %1 WHERE BranchCode = ? AND BOOKING_TYPE = ? AND ActiveStatus = 1")
                        .arg(stock),
            stockKey);
        if (!first.isValid() || first.isNull()) return 0;
        try {
            // A savepoint: when another counter made the row meanwhile, the duplicate
            // leaves this transaction (and the caller's) usable on PostgreSQL.
            Transaction made(cnMain);
            exec(cnMain, QStringLiteral("INSERT INTO %1 (COUNTER_NAME, LAST_NO) VALUES (?, ?)").arg(counter),
                 {name, first.toLongLong() - 1});
            made.commit();
        } catch (const DbError &e) {
            if (!e.isDuplicate()) throw;  // another counter made it meanwhile
        }
    }
    qint64 n = takeNextNumber(cnMain, counter, QStringLiteral("LAST_NO"), QStringLiteral("COUNTER_NAME = ?"), {name});
    const QString rangeSql = QStringLiteral("SELECT InvoiceStartNo, InvoiceEndNo FROM %1 WHERE BranchCode = ? AND BOOKING_TYPE = ? AND "
                                            "ActiveStatus = 1 AND InvoiceEndNo >= ? ORDER BY InvoiceStartNo")
                                 .arg(stock);
    const qint64 taken = n;
    for (;;) {
        const auto range = cachedFirstRow(cnMain, rangeSql, stockKey + QVariantList{n});
        if (!range) return 0;  // the stock is used up: the transaction gives the number back
        const qint64 start = range->value(0).toLongLong();
        const qint64 end = range->value(1).toLongLong();
        n = std::max(n, start);  // past a used-up range: on at the next one
        // A number booked in the month's rows (a counter reset, numbers booked by hand)
        // is never given again: on past the range's highest booked one.
        const QVariant highest = cachedScalar(cnMain, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"),
                                        {start * 10, end * 10 + 9});
        if (highest.isValid() && !highest.isNull() && highest.toLongLong() >= n * 10) n = highest.toLongLong() / 10 + 1;
        if (n <= end) break;
        n = end + 1;  // this range is full: the next one
    }
    if (n != taken) exec(cnMain, QStringLiteral("UPDATE %1 SET LAST_NO = ? WHERE COUNTER_NAME = ?").arg(counter), {n, name});
    tx.commit();
    return n * 10 + n % 7;
}

qint64 nextAppsConsignNo(QSqlDatabase cnMain, const QString &branch, const QString &bookingType)
{
    const qint64 n = sp_Auto_APPS_INVOICENO(cnMain, branch, bookingType);
    if (n == 0) throw NumberStockExhausted(branch.trimmed(), bookingType.trimmed());
    return n;
}

void SP_Bulk_Booking_Insert(QSqlDatabase cnMain, const BulkCreditBooking &b)
{
    insertBooking(cnMain, b.bookingDate, b.consignNo, b.partyCode, b.partyName, {b.toAddress1.trimmed(), b.toAddress2.trimmed()},
                  b.destination, b.cityCode, b.region, b.weight, QStringLiteral("1"), b.bookingMode, b.branchCode, b.user,
                  b.machine);
}

qint64 SP_Bulk_Booking_Insert_New(QSqlDatabase cnMain, const BulkNewBooking &b)
{
    const QString ref = b.custRef.trimmed();
    const QString counterTable = qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));  // attach first
    Q_UNUSED(counterTable);
    Transaction tx(cnMain);
    if (scalar(cnMain, QStringLiteral("SELECT 1 FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE CUSTREF = ? AND CONSIGNNO <> '0'"), {ref})
            .isValid())
        throw DbError(ErrorKind::Duplicate, QStringLiteral("Customer reference ") + ref + QStringLiteral(" is booked already."));
    const qint64 n = sp_Auto_APPS_INVOICENO(cnMain, b.branchCode, QStringLiteral("BOOKING"));
    if (n == 0) throw DbError(ErrorKind::Other, QStringLiteral("No consignment number is left in the booking stock."));
    insertBooking(cnMain, b.bookingDate, n, b.partyCode, b.partyName,
                  {b.consigneeName.trimmed(), b.address1.trimmed(), b.address2.trimmed(), b.landMark.trimmed(),
                   (b.destination.trimmed() + QLatin1Char(' ') + b.pinCode.trimmed()).trimmed()},
                  b.destination, b.cityCode, b.region, b.weight, piecesText(static_cast<qint64>(b.pieces)), b.bookingMode,
                  b.branchCode, b.user, b.machine);
    exec(cnMain,
         QStringLiteral("INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CONSIGNNO, TOADDRESS1, TOADDRESS2, TOADDRESS3, "
                        "TOADDRESS4, DESTINATION, STATE, PINCODE, TELEPHONE, MOBILE, WEIGHT, NOOFPCS, PACKTYPE, CONTVALUE, EMAIL, "
                        "NOOFRUNDRA, CUSTREF, PROCESSSTATUS, PRINT_STATUS) VALUES (%1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, 1, 0)")
             .arg(dialect(cnMain).now()),
         {QString::number(n), b.consigneeName.trimmed(), b.address1.trimmed(), b.address2.trimmed(), b.landMark.trimmed(),
          b.destination.trimmed(), b.state.trimmed(), b.pinCode.trimmed(), b.telephone.trimmed(), b.mobile.trimmed(), b.weight,
          static_cast<qint64>(b.pieces), b.packType.trimmed(), b.contentValue, b.email.trimmed(),
          QString::number(static_cast<qint64>(b.beads)), ref});
    tx.commit();
    return n;
}

}  // namespace db::proc
