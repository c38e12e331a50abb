#include "reprint/cancelreissue.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QSet>
#include <QSqlField>

namespace reprint {

namespace {

const QString kReprint = QStringLiteral("Reprint");
const QString kCancellation = QStringLiteral("Cancellation");

booking::Notice alreadyCancelled(qint64 number)
{
    return {QStringLiteral("Consignment No : %1  Already Canceled.").arg(number), kReprint};
}

booking::Notice alreadyExists(qint64 number)
{
    return {QStringLiteral("Consignment No : %1  Already Exists.").arg(number), kReprint};
}

ChangeResult result(ChangeResult::Kind kind, booking::Notice notice)
{
    ChangeResult r;
    r.kind = kind;
    r.notice = std::move(notice);
    return r;
}

ChangeResult failed(const db::DbError &e)
{
    return result(ChangeResult::Kind::Failed,
                  {QStringLiteral("The consignment was not changed.\n%1").arg(e.message()), kReprint});
}

bool exists(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    return db::firstRow(db, sql, values).has_value();
}

// The server's clock as an expression of the statement (the moment of the insert).
QString serverClock(const QSqlDatabase &db)
{
    return db::isSqlite(db) ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%f','now','localtime')")
                            : QStringLiteral("clock_timestamp()::timestamp");
}

// Columns a reissued row does not take over: the marks of what happened to the old
// booking after it was booked (cancel, print, delivery, corrections, transfers, the
// e-invoice of the old number). They take the table's defaults.
const QSet<QString> &statusMarks()
{
    static const QSet<QString> marks = [] {
        QSet<QString> s;
        for (const char *c : {"CancelStatus", "PrintStatus", "DeliveryStatus", "ModiStatus", "ModiUser", "ModiDate",
                              "InvBillUpdate", "BrCorr_Amt", "BrCorr_Status", "CorrBranch", "Appr_Status",
                              "SMS_Status", "PODDate", "PODScanDate", "PODRemarks", "Book_Update", "POD_Book_Update",
                              "Transfer_Status", "Transfer_DateTime", "Transfer_Branch", "COD_RECEIPT_NO",
                              "COD_UPDATE_STATUS", "COD_UPDATE_USER", "COD_UPDATE_DATETIME", "COD_UPDATE_MACHINE",
                              "API_STATUS", "GST_IRN", "EBNo_Upload_Date"})
            s.insert(QString::fromLatin1(c).toLower());
        return s;
    }();
    return marks;
}

// INSERT … SELECT copying the old row under the new number. Column names come from the
// table itself (checked as plain names); every value of the operator is bound.
void insertCopy(const BookingContext &ctx, const QSqlRecord &old, qint64 oldNumber, qint64 newNumber)
{
    QStringList columns, values;
    QVariantList bound;
    for (int i = 0; i < old.count(); ++i) {
        const QString name = old.fieldName(i);
        const QString key = name.toLower();
        if (!db::isValidName(name))
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Unexpected column name %1").arg(name));
        if (statusMarks().contains(key)) continue;
        columns << name;
        if (key == QLatin1String("consignmentno")) {
            values << QStringLiteral("CAST(? AS BIGINT)");
            bound << newNumber;
        } else if (key == QLatin1String("entrydate") || key == QLatin1String("createdate")) {
            values << serverClock(ctx.main);
        } else if (key == QLatin1String("bookingmode")) {
            values << QStringLiteral("'Computer'");
        } else if (key == QLatin1String("createuser") || key == QLatin1String("machineid")
                   || key == QLatin1String("booked_branch")) {
            values << QStringLiteral("CAST(? AS VARCHAR(100))");
            bound << (key == QLatin1String("createuser") ? ctx.loginUser
                      : key == QLatin1String("machineid") ? ctx.hostName
                                                          : ctx.branchCode);
        } else {
            values << name;
        }
    }
    bound << oldNumber;
    db::execCount(ctx.main,
                  QStringLiteral("INSERT INTO Invoice (%1) SELECT %2 FROM Invoice WHERE ConsignmentNo = ?")
                      .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                  bound);
}

}  // namespace

BookingContext BookingContext::fromSession()
{
    const Session &s = session();
    return {gcnMain(), gcnConfig(), s.gstrUserCategory, s.gstrRegionCode, s.gstrLoginUser, s.gstrHostName,
            s.gstrBranchCode};
}

qint64 typedNumber(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return 0;
    for (const QChar c : t)
        if (!c.isDigit()) return 0;
    QString digits = t;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    if (digits.size() > 14) return 0;
    return digits.toLongLong();
}

qint64 minutesSinceBooking(const booking::InvoiceRow &row, const QDateTime &serverNow)
{
    const QString text = row.BookingTime.trimmed();
    QTime t = QTime::fromString(text.left(8), QStringLiteral("HH:mm:ss"));
    if (!t.isValid()) t = QTime::fromString(text.left(5), QStringLiteral("HH:mm"));
    if (!t.isValid() || !row.BookingDate.isValid()) return 0;
    const QDateTime booked(row.BookingDate.date(), QTime(t.hour(), t.minute()));
    const QDateTime now(serverNow.date(), QTime(serverNow.time().hour(), serverNow.time().minute()));
    return booked.secsTo(now) / 60;
}

LookupResult lookupBooking(const BookingContext &ctx, const QString &typed, bool timeRule)
{
    LookupResult r;
    const qint64 number = typedNumber(typed);
    if (number <= 0) return r;
    const auto rec = db::firstRow(ctx.main,
                                  QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND BookingMode = 'Computer'"),
                                  {number});
    if (!rec) {
        r.kind = LookupResult::Kind::NotFound;
        r.notice = {QStringLiteral("There is No Such Consignment"), kReprint};
        return r;
    }
    r.row = booking::invoiceFromRecord(*rec);
    if (timeRule && !booking::isAdministrator(ctx.userCategory) && minutesSinceBooking(r.row, db::serverNow(ctx.main)) > 20) {
        r.kind = LookupResult::Kind::TooLate;
        r.notice = {QStringLiteral("Counter Booking Cancel is Not Possible Greater Than 20 Mins"), {}};
        return r;
    }
    if (r.row.CancelStatus == 1) {
        r.kind = LookupResult::Kind::Cancelled;
        r.notice = alreadyCancelled(number);
        return r;
    }
    r.kind = LookupResult::Kind::Found;
    r.branchName = db::scalar(ctx.config, QStringLiteral("SELECT BranchName FROM BranchMaster WHERE BranchCode = ?"),
                              {r.row.BranchCode.trimmed()})
                       .toString();
    return r;
}

ChangeResult cancelBooking(const BookingContext &ctx, qint64 number, bool checks)
{
    try {
        db::Transaction tx(ctx.main);
        if (checks && exists(ctx.main, QStringLiteral("SELECT 1 FROM Manifest WHERE ConsignmentNo = ?"), {number}))
            return result(ChangeResult::Kind::Refused,
                          {QStringLiteral("Cancellation is Not Possible. This Consignment Details Found In Outgoing Manifest"), {}});
        if (checks && exists(ctx.main,
                   QStringLiteral("SELECT 1 FROM RunSheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND ReasonCode = 'DE'"),
                   {number, ctx.regionCode}))
            return result(ChangeResult::Kind::Refused,
                          {QStringLiteral("Cancellation is Not Possible. This Consignment Details Found In Runsheet"), {}});
        if (checks && !booking::isAdministrator(ctx.userCategory))
            return result(ChangeResult::Kind::Refused,
                          {QStringLiteral("Consignment Cancel is Not Possible. Please Contact Your Administrator"),
                           kCancellation});
        const int n = db::execCount(
            ctx.main,
            QStringLiteral("UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = ? AND CancelStatus = 0 AND BookingMode = 'Computer'"),
            {number});
        if (n != 1) return result(ChangeResult::Kind::Refused, alreadyCancelled(number));
        tx.commit();
    } catch (const db::DbError &e) {
        return failed(e);
    }
    return result(ChangeResult::Kind::Done,
                  {QStringLiteral("Consignment No %1  Successfully Cancelled").arg(number), kCancellation});
}

ChangeResult checkNewNumber(const BookingContext &ctx, const QString &typed)
{
    const qint64 number = typedNumber(typed);
    if (number <= 0) return result(ChangeResult::Kind::Refused, {});
    try {
        if (exists(ctx.main, QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ?"), {number}))
            return result(ChangeResult::Kind::Refused, alreadyExists(number));
    } catch (const db::DbError &e) {
        return failed(e);
    }
    return result(ChangeResult::Kind::Done, {});
}

ChangeResult reissueBooking(const BookingContext &ctx, qint64 oldNumber, qint64 newNumber)
{
    if (newNumber <= 0)
        return result(ChangeResult::Kind::Refused, {QStringLiteral("Enter the New Consignment No"), kReprint});
    try {
        db::Transaction tx(ctx.main);
        const int n = db::execCount(
            ctx.main,
            QStringLiteral("UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = ? AND CancelStatus = 0 AND BookingMode = 'Computer'"),
            {oldNumber});
        if (n != 1) return result(ChangeResult::Kind::Refused, alreadyCancelled(oldNumber));
        if (exists(ctx.main, QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ?"), {newNumber}))
            return result(ChangeResult::Kind::Refused, alreadyExists(newNumber));
        const auto old = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {oldNumber});
        if (!old) return result(ChangeResult::Kind::Refused, alreadyCancelled(oldNumber));
        try {
            insertCopy(ctx, *old, oldNumber, newNumber);
        } catch (const db::DbError &e) {
            if (e.isDuplicate()) return result(ChangeResult::Kind::Refused, alreadyExists(newNumber));
            throw;
        }
        tx.commit();
    } catch (const db::DbError &e) {
        return failed(e);
    }
    return result(ChangeResult::Kind::Done, {});
}

}  // namespace reprint
