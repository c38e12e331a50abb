/*
 * Proposes, lists and checks consignment numbers for series that are issued per booking mode.
 * ProposeNextConsignNo continues a series this machine has already booked from, and
 * NewSeriesOfMode lists the untouched ones. checkModeConsignNo takes the proposal's result as an
 * argument and chooses its rule by whether that is 0, so the proposal has to run first.
 */
#include "booking/save/seriesbymode.h"

#include "booking/save/series.h"
#include "data/database.h"

namespace booking {

namespace {
QString invoiceNoMaster(QSqlDatabase main)
{
    return db::qualified(main, db::kConfigDb, QStringLiteral("InvoiceNoMaster"));
}
}  // namespace

// Unlike NextSeriesConsignNo, this does not fall back to another machine's series or an unstarted
// one. For a series 1000 to 1999, a last booking of 1205 gives 1206, while 1999 gives 0.
qint64 ProposeNextConsignNo(QSqlDatabase main, const QString &userBranchCode, const QString &bookingMode,
                            const QString &hostName)
{
    // A series whose end number is booked but not yet closed has nothing left to propose.
    const QVariant last = db::scalar(main,
                                     QStringLiteral("SELECT LAST_BOOKING_NO FROM ") + invoiceNoMaster(main)
                                         + QStringLiteral(" WHERE BookingType = 'Computer' AND ActiveStatus = 0"
                                                          " AND LAST_BOOKING_NO IS NOT NULL AND LAST_BOOKING_NO < InvoiceEndNo"
                                                          " AND BranchCode = ? AND BookingMode = ? AND BOOKING_MACHINE = ?"
                                                          " ORDER BY ISSUEID LIMIT 1"),
                                     {userBranchCode.trimmed(), bookingMode.trimmed(), hostName});
    return last.isValid() && !last.isNull() ? last.toLongLong() + 1 : 0;
}

// A series leaves this list as soon as a booking is recorded in its LAST_BOOKING_NO.
QList<NewSeries> NewSeriesOfMode(QSqlDatabase main, const QString &userBranchCode, const QString &bookingMode)
{
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT InvoiceStartNo, InvoiceEndNo, BookingMode FROM ") + invoiceNoMaster(main)
                               + QStringLiteral(" WHERE BranchCode = ? AND BookingMode = ? AND ActiveStatus = 0"
                                                " AND LAST_BOOKING_NO IS NULL AND BookingType = 'Computer'"
                                                " ORDER BY ISSUEID DESC"),
                           {userBranchCode.trimmed(), bookingMode.trimmed()});
    QList<NewSeries> out;
    while (q.next()) out.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString()});
    return out;
}

ModeConsignNoCheck checkModeConsignNo(QSqlDatabase main, QSqlDatabase config, const QString &branchCode,
                                      const QString &bookingMode, qint64 n, qint64 proposed)
{
    ModeConsignNoCheck c;
    if (!IsComputerConsignNoForMode(config, branchCode, n, bookingMode.trimmed())) {
        c.notice.message = QStringLiteral("Enter Correct Booking Consignment No. Series");
        return c;
    }
    // The proposal is only tested for being there, not compared with n: with 1206 proposed, 1210
    // is accepted too if it lies in the mode's series and is not yet in Invoice.
    if (proposed != 0) {
        if (ConsignNoExists(main, n)) {
            c.notice.message = alreadyExistsMessage(n);
            c.notice.title = QStringLiteral("Reprinting");
            return c;
        }
        c.accepted = true;
        return c;
    }
    // IsOpenSeriesStart looks across all branches and types; the check at the top has already
    // placed n within an open series of this branch and mode.
    if (!IsOpenSeriesStart(main, n)) {
        c.notice.message = QStringLiteral("Enter New Consignment No. Series for This Machine");
        return c;
    }
    c.accepted = true;
    c.toBookingMode = true;
    return c;
}

}  // namespace booking
