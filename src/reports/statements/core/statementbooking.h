#pragma once

#include "booking/save/invoicerow.h"
#include "print/core/linedocument.h"
#include "reports/engine/reportstyle.h"

#include <QSqlDatabase>

// Account-party statement booking (frmStatementBooking): a statement month's party bills
// of a branch, booked one I.O.C. consignment each under consecutive numbers of an open
// series, and each booking's note (ZVNN). The month is read through the monthly
// connection by its qualified name; the bookings go to the open month.
namespace reports {

// "RWKDEC26": the region, the month's three letters in capitals, the two-digit year.
QString statementMonthDb(const QString &regionCode, const QDate &month);

struct StatementBill {
    QString partyCode, partyName, billNo;
    bool operator==(const StatementBill &) const = default;
};

// The branches of the month's bills (throws db::DbError; DatabaseNotFound when the month
// has no database).
QStringList statementBillBranches(QSqlDatabase main, const QString &monthDb);
// The active parties' bills of a branch in the month.
QList<StatementBill> statementBills(QSqlDatabase main, const QString &monthDb, const QString &branch);
// A party line of the list: name (40), code (10), bill (15).
QString statementPartyLine(const StatementBill &b);

// What a booking takes from the session.
struct StatementBookingContext {
    QSqlDatabase main, config;
    QString monthDb;
    QString regionCode, companyCity, regionalCity;  // regionalCity: the sender's second line
    QString branchCode;       // gstrBranchCode: the series and Booked_Branch
    QString workBranchCode;   // gstrWorkBranchCode
    QString loginUser, hostName;
};

struct StatementBookingResult {
    enum class Kind { Booked, WrongSeries, Exists, Duplicate, Failed } kind = Kind::Failed;
    QString message, title;   // for every kind but Booked
    booking::InvoiceRow row;  // Booked: the row as stored
};

// Books one bill under number n: the series and existence checks, then the insert and the
// series upkeep in one transaction (a failure leaves nothing), then the series closed
// when n was its end number.
StatementBookingResult bookStatementBill(const StatementBookingContext &ctx, const StatementBill &bill, qint64 n);

// The note of one booking on ZVNN: the booking's own date and time.
print::LineDocument statementNoteDocument(const ReportStyle &style, const booking::InvoiceRow &row,
                                          const QString &regionCode, const QString &workBranchCode);

}  // namespace reports
