#pragma once

#include "data/dberror.h"
#include "data/pipeline.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The server procedures of the spreadsheet bulk bookings: a credit party's row booked
// under its own number, a corporate customer's row booked under a number of the app and
// local stock with its consignee address kept, and that stock's numbering.
namespace db::proc {

// The next consignment number of the branch's active stock of that booking type
// (APPS_INVOICENO_MASTER, configuration): the stock's position is the counter
// "branch|type" of TBL_NUMBER_COUNTER, moved on to the next active range when one is used
// up; the number is the position followed by one check digit (position mod 7). Each
// number once across counters. 0, nothing taken, when no active range is left. One
// transaction (the caller's when one is open).
// A number is never at or below the highest number of its range booked in the month's
// Invoice rows.
qint64 sp_Auto_APPS_INVOICENO(QSqlDatabase cnMain, const QString &branch, const QString &bookingType);
// `count` numbers as that many sp_Auto_APPS_INVOICENO calls in one transaction would give
// them, in order, with a few statements; empty, nothing taken, when the stock runs out
// before the last. The counter stays locked until the caller's transaction ends.
QList<qint64> takeAppsConsignNos(QSqlDatabase cnMain, const QString &branch, const QString &bookingType, int count);

// No active range of the stock has a number left.
class NumberStockExhausted : public DbError {
public:
    NumberStockExhausted(const QString &branch, const QString &bookingType)
        : DbError(ErrorKind::Other, QStringLiteral("No consignment number is left in the %1 stock of %2.").arg(bookingType, branch)) {}
};
// sp_Auto_APPS_INVOICENO, with a used-up stock thrown as NumberStockExhausted.
qint64 nextAppsConsignNo(QSqlDatabase cnMain, const QString &branch, const QString &bookingType);

// One number of takeAppsConsignNos on PostgreSQL inside the caller's transaction, its
// statements sent with others (db::sendTogether): the counter moved on, then the stock's
// ranges not used up with the highest number booked in each. appsConsignNoFrom reads
// their answers: the number (0: the stock is used up), or noCounter when the counter has
// no row yet (nothing moved: take the number with nextAppsConsignNo), and the statement
// that sets the counter to the number given when it skipped ahead.
QList<db::Statement> appsConsignNoStatements(QSqlDatabase cnMain, const QString &branch, const QString &bookingType);
struct AppsConsignNo {
    qint64 number = 0;
    bool noCounter = false;
    QList<db::Statement> counterUpdate;
};
AppsConsignNo appsConsignNoFrom(QSqlDatabase cnMain, const QString &branch, const QString &bookingType,
                                const db::StatementRows &moved, const db::StatementRows &ranges);

// The columns the statements and collection reports select and group by, stored on every
// booking row of the sheets: the collection centre (SUB_BRANCHCODE, null when empty), the
// booking type, the payment type and the rate type.
struct BulkStatementColumns {
    QString subBranch, bookingType, paymentType, rateType;
};

// A credit party's sheet row (14 values).
struct BulkCreditBooking {
    QDate bookingDate;
    qint64 consignNo = 0;
    QString partyCode, partyName, toAddress1, toAddress2, destination;
    double weight = 0;
    QString bookingMode, cityCode, region, branchCode, user, machine;
    BulkStatementColumns statement;
};
// Books the row as an "Acct. Party" booking of one piece: amount by the party's tariff
// (UDF_Get_Party_Amount, 0 without one), hub of the city, the party's name as consignor.
// A number already booked is refused (DbError, duplicate).
void SP_Bulk_Booking_Insert(QSqlDatabase cnMain, const BulkCreditBooking &b);
// The procedure for each row in order, in one transaction and few statements: all rows
// booked or none.
void SP_Bulk_Booking_Insert(QSqlDatabase cnMain, const QList<BulkCreditBooking> &rows);

// A corporate customer's sheet row (26 values).
struct BulkNewBooking {
    QDate bookingDate;
    QString partyCode, partyName;
    QString consigneeName, address1, address2, landMark, state, pinCode, telephone, mobile, destination;
    double weight = 0;
    double pieces = 0;
    QString bookingMode, packType;
    double contentValue = 0;
    QString cityCode, region, email;
    double beads = 0;
    QString custRef, branchCode, user, machine;
    int processStatus = 1;
    BulkStatementColumns statement;
};
// Books the row under the next number of the branch's "BOOKING" stock as an "Acct.
// Party" booking and keeps its consignee address (TBL_BULK_BOOKING_ADDRESS_DET) with the
// number and PROCESSSTATUS 1, both or neither; returns the number. A reference booked
// already is refused (DbError, duplicate), so is a run with no number left (other).
qint64 SP_Bulk_Booking_Insert_New(QSqlDatabase cnMain, const BulkNewBooking &b);
// The procedure for each row in order, in one transaction and few statements (the
// numbers taken as one block): all rows booked or none; the numbers in row order. A
// reference booked already or twice among the rows is refused.
QList<qint64> SP_Bulk_Booking_Insert_New(QSqlDatabase cnMain, const QList<BulkNewBooking> &rows);

// A consignee address row as the sheets keep it (TBL_BULK_BOOKING_ADDRESS_DET, stamped
// with the server's time, not yet printed).
struct BulkAddress {
    QString consignNo;  // the booked number; "0" for a refused row
    QString consigneeName, address1, address2, landMark, destination, state, pinCode, telephone, mobile;
    double weight = 0;
    qint64 pieces = 0;
    QString packType;
    double contentValue = 0;
    QString email, beads, custRef;
    int processStatus = 0;
};
// Inserts the rows in order (their TRANIDs ascending in that order).
void insertBulkAddresses(QSqlDatabase cnMain, const QList<BulkAddress> &rows);

// Pieces as the booking row keeps them: "1", or "1+" and the rest.
QString piecesText(qint64 pieces);

}  // namespace db::proc
