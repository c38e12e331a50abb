/*
 * Tests typed consignment numbers against the number ranges of InvoiceNoMaster, works out which
 * number comes next, and keeps the ranges' progress up to date. In that table ActiveStatus 0 marks
 * an open range and 1 a closed one, and both ends of a range belong to it. The lookups on config
 * name the table directly, while those on main reach it through db::qualified, so the two
 * connections cannot be swapped. checkConsignNoEntry ties the lookups together for a typed number.
 * After a booking, seriesBookingUpkeep moves LAST_BOOKING_NO forward, which NextSeriesConsignNo
 * reads for its next proposal, and CloseExhaustedRange retires a range once its end number is
 * reached.
 */
#include "booking/save/series.h"

#include "data/database.h"
#include "data/procedures/invoicenumbers.h"
#include "data/statementcache.h"

using db::proc::cachedScalar;
using db::proc::cachedExecCount;

namespace booking {

// The result is 0 or a positive number, never negative, because a sign, a decimal point or an
// inner space fails the digit test. Callers can therefore treat 0 as "no usable number".
qint64 consignNoValue(const QString &text)
{
    const QString t = text.trimmed();
    // Eighteen digits always fit a qint64, whose maximum has nineteen, so the conversion cannot
    // overflow. The length is taken before leading zeros drop out, so "0001205" counts as seven
    // characters and gives 1205.
    if (t.isEmpty() || t.size() > 18) return 0;
    for (const QChar c : t)
        if (!c.isDigit()) return 0;
    return t.toLongLong();
}

// n is bound twice, once for each end of the range: a series 1000 to 1999 holds 1000 and 1999 but
// not 2000. Should ranges overlap, the ordering makes the answer the same on each call.
std::optional<qint64> ComputerSeriesId(QSqlDatabase config, const QString &branchCode, qint64 n)
{
    const QVariant id = cachedScalar(config,
                                     QStringLiteral("SELECT ISSUEID FROM InvoiceNoMaster WHERE BranchCode = ?"
                                                    " AND BookingType = 'Computer' AND ActiveStatus = 0"
                                                    " AND InvoiceStartNo <= ? AND InvoiceEndNo >= ? ORDER BY ISSUEID LIMIT 1"),
                                     {branchCode.trimmed(), n, n});
    if (!id.isValid() || id.isNull()) return std::nullopt;
    return id.toLongLong();
}

bool IsComputerConsignNo(QSqlDatabase config, const QString &branchCode, qint64 n)
{
    return ComputerSeriesId(config, branchCode, n).has_value();
}

// The mode is compared as passed in; only the branch code is trimmed here, so the caller trims the
// mode.
bool IsComputerConsignNoForMode(QSqlDatabase config, const QString &branchCode, qint64 n, const QString &bookingMode)
{
    return db::scalar(config,
                      QStringLiteral("SELECT 1 FROM InvoiceNoMaster WHERE BranchCode = ? AND BookingType = 'Computer'"
                                     " AND ActiveStatus = 0 AND InvoiceStartNo <= ? AND InvoiceEndNo >= ?"
                                     " AND BookingMode = ? LIMIT 1"),
                      {branchCode.trimmed(), n, n, bookingMode})
        .isValid();
}

// The branch's own series is tried first and settles the answer when it matches; the app and local
// ranges are asked only after that. The branch code is bound as given, without trimming.
bool IsConsignNoInStock(QSqlDatabase config, qint64 n, const QString &bookingType, const QString &branchCode)
{
    if (cachedScalar(config,
                   QStringLiteral("SELECT 1 FROM InvoiceNoMaster WHERE BranchCode = ? AND BookingType = ?"
                                  " AND ActiveStatus = 0 AND InvoiceStartNo <= ? AND InvoiceEndNo >= ? LIMIT 1"),
                   {branchCode, bookingType, n, n})
            .isValid())
        return true;
    if (n < 10) return false;  // one digit: nothing left to compare
    // Integer division drops the last digit: 123456 is looked up as 12345, which a range 12000 to
    // 12999 holds. In APPS_INVOICENO_MASTER the active rows carry ActiveStatus 1, the reverse of
    // InvoiceNoMaster.
    const qint64 shortened = n / 10;
    return cachedScalar(config,
                      QStringLiteral("SELECT 1 FROM APPS_INVOICENO_MASTER WHERE BranchCode = ?"
                                     " AND BOOKING_TYPE IN ('LOCAL-BOOKING', 'BOOKING', 'APPS-BOOKING')"
                                     " AND ActiveStatus = 1 AND InvoiceStartNo <= ? AND InvoiceEndNo >= ? LIMIT 1"),
                      {branchCode, shortened, shortened})
        .isValid();
}

// Works in two steps, finding the row's ISSUEID and then updating by it, so that overlapping
// ranges ending on the same number are not closed together. For a series 1000 to 1999, 1999 finds
// the row and 1998 finds nothing.
bool CloseExhaustedRange(QSqlDatabase config, const SeriesKey &series, qint64 n)
{
    QVariantList values{series.branchCode.trimmed(), series.bookingType, n, n};
    QString modeClause;
    // An empty mode leaves the clause out, so a series of any mode matches. The mode's value goes
    // last in the list because its placeholder comes after the other four.
    if (!series.bookingMode.isEmpty()) {
        modeClause = QStringLiteral(" AND BookingMode = ?");
        values << series.bookingMode;
    }
    const QVariant id = cachedScalar(config,
                                   QStringLiteral("SELECT ISSUEID FROM InvoiceNoMaster WHERE BranchCode = ? AND BookingType = ?"
                                                  " AND ActiveStatus = 0 AND InvoiceStartNo <= ? AND InvoiceEndNo = ?")
                                       + modeClause + QStringLiteral(" ORDER BY ISSUEID LIMIT 1"),
                                   values);
    if (!id.isValid()) return false;
    // Only the row found, and only while it is still open.
    return cachedExecCount(config,
                         QStringLiteral("UPDATE InvoiceNoMaster SET ActiveStatus = 1 WHERE ISSUEID = ? AND ActiveStatus = 0"),
                         {id})
        == 1;
}

bool AnyOpenSeriesEndsAt(QSqlDatabase config, qint64 n)
{
    return cachedScalar(config, QStringLiteral("SELECT 1 FROM InvoiceNoMaster WHERE InvoiceEndNo = ? AND ActiveStatus = 0 LIMIT 1"), {n})
        .isValid();
}

qint64 NextMachineConsignNo(QSqlDatabase main, const QString &hostName)
{
    // Only a note of a "Computer" book counts: the other screens of the PC store "Computer"
    // rows too (the automatic-number counter from the branch's automatic range, the
    // manual-number counter from its hand-numbered books, the premium counter any typed
    // note), and the next note of the machine's book is proposed whatever they booked.
    // The last booked of the latest second: the concession, manual-number and premium
    // counters store their time with its milliseconds ("HH:mm:ss:mmm") and the others without
    // ("HH:mm:ss"), so within one second the text orders them by its length, not by their
    // booking; the number tells them apart there.
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT i.ConsignmentNo, i.BookingDate, i.BookingTime FROM Invoice i WHERE i.MachineID = ?"
                                          " AND i.BookingMode = 'Computer' AND i.MainStatus = 1"
                                          " AND EXISTS (SELECT 1 FROM ")
                               + db::qualified(main, db::kConfigDb, QStringLiteral("InvoiceNoMaster"))
                               + QStringLiteral(" a WHERE a.BookingType = 'Computer' AND i.ConsignmentNo BETWEEN a.InvoiceStartNo AND a.InvoiceEndNo)"
                                                " ORDER BY i.BookingDate DESC, i.BookingTime DESC, i.ConsignmentNo DESC LIMIT 8"),
                           {hostName});
    if (!q.next()) return 0;
    const QVariant day = q.value(1);
    // The first eight characters are "HH:mm:ss", which cuts off any milliseconds so that both time
    // formats compare equal.
    const QString second = q.value(2).toString().left(8);
    qint64 last = q.value(0).toLongLong();
    // Say 501 is stored at "10:15:30:250" and 502 at "10:15:30". The longer text sorts first, so
    // last starts at 501; the loop sees the same day and second, raises it to 502, and 503 is
    // returned. Rows of another day or second are passed over.
    while (q.next())
        if (q.value(1) == day && q.value(2).toString().left(8) == second) last = std::max(last, q.value(0).toLongLong());
    return last + 1;
}

bool ConsignNoExists(QSqlDatabase main, qint64 n)
{
    return cachedScalar(main, QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ?"), {n}).isValid();
}

bool IsOpenSeriesStart(QSqlDatabase main, qint64 n)
{
    return db::scalar(main,
                      QStringLiteral("SELECT 1 FROM ") + db::qualified(main, db::kConfigDb, QStringLiteral("InvoiceNoMaster"))
                          + QStringLiteral(" WHERE InvoiceStartNo = ? AND ActiveStatus = 0 LIMIT 1"),
                      {n})
        .isValid();
}

// The values must stay in the order of the placeholders, with n appearing four times. The IS NULL
// test lets a fresh series record its first booking, since a comparison with NULL is not true in
// SQL. With 1205 recorded, 1203 changes no row and 1206 does.
SeriesUpkeep seriesBookingUpkeep(QSqlDatabase main, const QString &branchCode, qint64 n, const QString &hostName,
                                 const QString &bookingType)
{
    // A number below the series' last one changes nothing, so the row is not written (nor
    // waited on by the counters booking from the same series).
    return {QStringLiteral("UPDATE ") + db::qualified(main, db::kConfigDb, QStringLiteral("InvoiceNoMaster"))
                + QStringLiteral(" SET BOOKING_MACHINE = ?, LAST_BOOKING_NO = ?"
                                 " WHERE BranchCode = ? AND BookingType = ? AND ActiveStatus = 0"
                                 " AND InvoiceStartNo <= ? AND InvoiceEndNo >= ?"
                                 " AND (LAST_BOOKING_NO IS NULL OR LAST_BOOKING_NO < ?)"),
            {hostName, n, branchCode.trimmed(), bookingType, n, n, n}};
}

void RecordSeriesBooking(QSqlDatabase main, const QString &branchCode, qint64 n, const QString &hostName,
                         const QString &bookingType)
{
    const SeriesUpkeep upkeep = seriesBookingUpkeep(main, branchCode, n, hostName, bookingType);
    db::proc::cachedExec(main, upkeep.sql, upkeep.values);
}

// A series last booked by this machine sorts ahead of the others, and within each group the lowest
// start number wins. Series whose last booking equals their end number are left out.
qint64 NextSeriesConsignNo(QSqlDatabase main, const QString &branchCode, const QString &hostName)
{
    const auto r = db::firstRow(main,
                                QStringLiteral("SELECT InvoiceStartNo, InvoiceEndNo, LAST_BOOKING_NO FROM ")
                                    + db::qualified(main, db::kConfigDb, QStringLiteral("InvoiceNoMaster"))
                                    + QStringLiteral(" WHERE BranchCode = ? AND BookingType = 'Computer' AND ActiveStatus = 0"
                                                     " AND (LAST_BOOKING_NO IS NULL OR LAST_BOOKING_NO < InvoiceEndNo)"
                                                     " ORDER BY CASE WHEN BOOKING_MACHINE = ? THEN 0 ELSE 1 END,"
                                                     " InvoiceStartNo LIMIT 1"),
                                {branchCode.trimmed(), hostName});
    if (!r) return 0;
    const QVariant last = r->value(2);
    // A series 1000 to 1999 proposes 1000 while LAST_BOOKING_NO is null, and 1206 once 1205 is
    // recorded.
    return last.isNull() ? r->value(0).toLongLong() : last.toLongLong() + 1;
}

QString alreadyExistsMessage(qint64 n)
{
    return QStringLiteral("Consignment No : ") + QString::number(n) + QStringLiteral("  Already Exists.");
}

ConsignNoCheck checkConsignNoEntry(QSqlDatabase main, QSqlDatabase config, const QString &text,
                                   const QString &branchCode, const QString &hostName)
{
    ConsignNoCheck c;
    const qint64 n = consignNoValue(text);
    // Letters, zero and overlong input all arrive here as 0 and leave the action at Nothing, so no
    // message is shown for them.
    if (text.trimmed().isEmpty() || n <= 0) return c;
    if (!IsComputerConsignNo(config, branchCode, n)) {
        c.action = ConsignNoCheck::Action::Refuse;
        c.notice.message = QStringLiteral("Enter Correct Booking Consignment No. Series");
        return c;
    }
    c.nextMachineNo = NextMachineConsignNo(main, hostName);
    // A next number of 0 means the machine has no sequence to follow, so n goes straight to the
    // duplicate check. Otherwise, with 1206 expected, a typed 1300 passes only if an open series
    // begins at 1300.
    if (c.nextMachineNo != 0 && n != c.nextMachineNo) {
        if (IsOpenSeriesStart(main, n)) {
            c.action = ConsignNoCheck::Action::Accept;
            c.seriesStart = true;
        } else {
            c.action = ConsignNoCheck::Action::Refuse;
            c.notice.message = QStringLiteral("Please check the Consignment No.  Enter Correct ConsignmentNo");
        }
        return c;
    }
    if (ConsignNoExists(main, n)) {
        c.action = ConsignNoCheck::Action::Refuse;
        c.notice.message = alreadyExistsMessage(n);
        c.notice.title = QStringLiteral("Reprinting");
        return c;
    }
    c.action = ConsignNoCheck::Action::Accept;
    return c;
}

}  // namespace booking
