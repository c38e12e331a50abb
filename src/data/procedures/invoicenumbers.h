#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>

// The consignment numbers the server hands out to the automatic-number counter: a range
// per branch in the configuration's InvoiceNoMaster, of booking type "AUTO" (a type of
// its own, so the counter's series checks, proposals and repairs never touch it), whose
// LAST_BOOKING_NO is the last number issued.
namespace db::proc {

inline const QString kAutoBookingType = QStringLiteral("AUTO");
// The seasonal (mango) booking's ranges: the same table and rules, booked in tbl_MInvoice.
inline const QString kMangoBookingType = QStringLiteral("MANGO");

// A range that is missing or used up: nothing was taken.
class NumberRangeError : public DbError {
public:
    enum class Reason { NoRange, Spent };
    NumberRangeError(Reason reason, const QString &message) : DbError(ErrorKind::Other, message), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

struct InvoiceLimit {
    qint64 start = 0;
    qint64 end = 0;
};

// Start and end of the branch's open "AUTO" range (the lowest when there are several);
// NumberRangeError (NoRange) when it has none. Reads on the configuration connection, in
// its transaction when one is open.
InvoiceLimit sp_GetInvoiceLimit(QSqlDatabase cnConfig, const QString &branchCode);

// The next number of the branch's open range that starts and ends at the numbers given:
// its first number first, never at or below the highest number of the range the open
// month holds. Taken in the caller's transaction on the monthly connection when one is
// open (a rollback gives the number back), else in its own. NumberRangeError when no
// such range exists (NoRange) or it is used up (Spent); then nothing has moved.
qint64 sp_AutoInvoiceNo(QSqlDatabase cnMain, qint64 startNo, qint64 endNo, const QString &branchCode);

// The same two for the branch's open "MANGO" range, whose numbers tbl_MInvoice books.
InvoiceLimit sp_GetInvoiceLimit_Mango(QSqlDatabase cnConfig, const QString &branchCode);
qint64 sp_AutoInvoiceNo_Mango(QSqlDatabase cnMain, qint64 startNo, qint64 endNo, const QString &branchCode);

}  // namespace db::proc
