/*
 * Follows one consignment number through its booking, outgoing manifests, non-delivery entries and
 * incoming manifests, and returns display text ready for the screen. The small functions turn
 * typed text into a number and nullable database values into cells; traceConsignment runs the
 * queries and passes their columns through them. The manifest and non-delivery tables are read
 * even when no booking is found, so a trace can hold rows while its details are empty.
 */
#include "reports/queries/core/consignmenttrace.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "reports/engine/reportrunner.h"

#include <QLocale>

namespace reports {

namespace {
// Only null becomes dashes; a text that is empty or all blanks comes out empty.
QString orDashes(const QVariant &v, const QString &dashes = QStringLiteral("--"))
{
    return v.isNull() ? dashes : v.toString().trimmed();
}

// Two decimals mean money, any other count a weight with the decimals of weightText. A value that
// cannot be converted shows dashes, as a null does.
QString numberText(const QVariant &v, int decimals)
{
    if (v.isNull()) return QStringLiteral("--");
    if (decimals == 2) {
        const auto p = toPaise(v);
        return p ? moneyText(*p) : QStringLiteral("--");
    }
    const auto m = toMilli(v);
    return m ? weightText(*m) : QStringLiteral("--");
}

// A column of the read's row by its name (an unknown name: no value).
QVariant field(const db::BulkRead &r, const char *name)
{
    // The booking is read with SELECT *, so a column the table lacks comes back as a null value
    // and takes the null text of its label instead of failing the lookup.
    const int at = r.indexOf(QString::fromLatin1(name));
    return at < 0 ? QVariant() : r.value(at);
}
}  // namespace

std::optional<qint64> consignmentNumber(const QString &typed)
{
    QString digits = typed;
    digits.remove(QLatin1Char(' '));
    if (digits.isEmpty()) return std::nullopt;
    // isDigit also accepts the decimal digits of other scripts, hence the limit to ASCII. A sign
    // is refused too, so the result is never negative.
    for (const QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    bool ok = false;
    // "00 123" arrives here as "123", and "000" as "0" because the last digit is kept. More than
    // 9223372036854775807 does not fit and gives nothing.
    const qint64 n = digits.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString thirdAddressLine(const QVariant &line3, const QVariant &line4)
{
    const QString three = line3.isNull() ? QString() : line3.toString().trimmed();
    return line4.isNull() ? three : three + QStringLiteral(", ") + line4.toString().trimmed();
}

QString amountText(const QVariant &mode, const QVariant &amount)
{
    // The mode is compared exactly, with case and blanks. The amount is not looked at in this
    // case, so even a null one shows as "0.00".
    if (mode.toString() == QLatin1String("Acct. Party")) return QStringLiteral("0.00");
    return numberText(amount, 2);
}

QString statusLetter(const QVariant &cancelStatus, const QVariant &deliveryStatus)
{
    // Cancellation is tested first and so hides any delivery letter. A null cancel status converts
    // to 0 and counts as not cancelled.
    if (cancelStatus.toInt() == 1) return QStringLiteral("C");
    const QString d = deliveryStatus.toString().trimmed().toUpper();
    return d == QLatin1String("N") || d == QLatin1String("D") ? d : QString();
}

QString statusText(const QString &letter)
{
    if (letter == QLatin1String("D")) return QStringLiteral("DELIVERED");
    if (letter == QLatin1String("C")) return QStringLiteral("CANCELLED");
    // Every other letter ends here, the empty one included. A number without a booking has an
    // empty letter too, so only `found` tells it from an undelivered consignment.
    return QStringLiteral("NON - DELIVERED");
}

QString dayWithWeekday(const QVariant &day, const QString &dayFormat)
{
    if (day.isNull()) return QStringLiteral("--");
    const QDate d = db::toDate(day);
    // A value that is not a date is shown as it stands rather than lost.
    if (!d.isValid()) return day.toString().trimmed();
    // The C locale keeps month and weekday names English whatever the user's settings: 5 January
    // 2024 gives "05-Jan-2024 - Friday".
    const QLocale c = QLocale::c();
    return c.toString(d, dayFormat) + QStringLiteral(" - ") + c.dayName(d.dayOfWeek(), QLocale::LongFormat);
}

ConsignmentTrace traceConsignment(QSqlDatabase main, QSqlDatabase config, qint64 number, const QString &region)
{
    ConsignmentTrace t;
    const QLocale c = QLocale::c();
    // Each read in one round trip (the driver's prepared statement takes three).
    db::BulkRead r(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {number});
    // Only the first booking row is used.
    if (r.next()) {
        t.found = true;
        t.cancelled = field(r, "CancelStatus").toInt() == 1;
        TraceDetails &d = t.details;
        d.bookingDate = dayWithWeekday(field(r, "BookingDate"));
        d.weight = numberText(field(r, "Weight"), 3);
        d.from1 = orDashes(field(r, "FromAddress1"));
        d.from2 = orDashes(field(r, "FromAddress2"));
        d.from3 = thirdAddressLine(field(r, "FromAddress3"), field(r, "FromAddress4"));
        d.to1 = orDashes(field(r, "ToAddress1"));
        d.to2 = orDashes(field(r, "ToAddress2"));
        d.to3 = thirdAddressLine(field(r, "ToAddress3"), field(r, "ToAddress4"));
        d.amount = amountText(field(r, "TransactionMode"), field(r, "Amount"));
        d.mode = orDashes(field(r, "TransactionMode"));
        d.destination = orDashes(field(r, "Destination"));
        d.pickup = orDashes(field(r, "PickUp"));
        // Anything but exactly "Doc", a null included, counts as non-documents.
        d.documentType = field(r, "DocumentType").toString() == QLatin1String("Doc") ? QStringLiteral("Documents")
                                                                                      : QStringLiteral("Non-Documents");
        const QVariant pod = field(r, "PODDate");
        d.podDate = pod.isNull() ? QStringLiteral("--") : c.toString(db::toDate(pod), QStringLiteral("dd-MMM-yyyy"));
        // Branch names live on the other connection, so they take a second query instead of a
        // join. An unknown code leaves the name empty, without dashes.
        db::BulkRead branch(config, QStringLiteral("SELECT BranchName FROM BranchMaster WHERE BranchCode = ?"),
                            {field(r, "BranchCode").toString()});
        if (branch.next()) d.branchName = branch.value(0).toString().trimmed();
        t.letter = statusLetter(field(r, "CancelStatus"), field(r, "DeliveryStatus"));
    }
    // The statement has no ORDER BY, so the rows come in whatever order the database returns them.
    // Cells follow the select list by position; a null destination or mode stays empty while the
    // other cells show dashes.
    db::BulkRead mf(main,
                    QStringLiteral("SELECT ManifestDate, ManifestNo, Destination, Weight, PacketNo, SlNo, ManifestMode, Remarks "
                                   "FROM Manifest WHERE ConsignmentNo = ?"),
                    {number});
    while (mf.next())
        t.manifests << QStringList{dayWithWeekday(mf.value(0), QStringLiteral("dd-MMM-yy")), orDashes(mf.value(1)),
                                   mf.value(2).toString().trimmed(), numberText(mf.value(3), 3), orDashes(mf.value(4)),
                                   orDashes(mf.value(5)), mf.value(6).toString().trimmed(), orDashes(mf.value(7))};
    // The left join keeps an entry whose reason code is null or not in the master; its reason cell
    // is then empty.
    db::BulkRead nd(main,
                    QStringLiteral("SELECT n.TransDate, n.RemainderNo, n.Destination, r.ReasonName, n.EntryStatus, n.FDestination, "
                                   "n.Status, n.Remarks FROM OutgoingNonDelvy n LEFT JOIN Run_ReasonMaster r ON r.ReasonCode = n.ReasonCode "
                                   "WHERE n.ConsignmentNo = ? ORDER BY n.TransDate"),
                    {number});
    // The serial is taken from the list's size before the row is added, so the first entry is 1. A
    // null status shows a single dash, unlike the other dashed cells.
    while (nd.next())
        t.nonDelivery << QStringList{QString::number(t.nonDelivery.size() + 1), dayWithWeekday(nd.value(0), QStringLiteral("dd-MMM-yy")),
                                     orDashes(nd.value(1)), nd.value(2).toString().trimmed(), nd.value(3).toString().trimmed(),
                                     orDashes(nd.value(4)), orDashes(nd.value(5)), orDashes(nd.value(6), QStringLiteral("-")),
                                     orDashes(nd.value(7))};
    // Run_Manifest is read first, then Run_HotcManifest, and both append to one list. Their
    // selects must keep the same seven positions, since one block reads both; the second holds the
    // destination in one and OTCVehicle in the other.
    for (const bool hotc : {false, true}) {
        db::BulkRead in(main,
                        hotc ? QStringLiteral("SELECT ManifestDate, OTCVehicle, ManifestNo, Origin, ConsignmentNo, Status, "
                                              "Remarks FROM Run_HotcManifest WHERE ConsignmentNo = ? AND Origin = ?")
                             : QStringLiteral("SELECT ManifestDate, Destination, ManifestNo, Origin, ConsignmentNo, Status, "
                                              "Remarks FROM Run_Manifest WHERE ConsignmentNo = ? AND Origin = ?"),
                        {number, region});
        while (in.next()) {
            // Run_HotcManifest days have a four-digit year and no weekday, and a null one stays
            // empty; Run_Manifest days carry the weekday, and a null one shows dashes.
            const QString day = hotc ? (in.value(0).isNull() ? QString() : c.toString(db::toDate(in.value(0)), QStringLiteral("dd-MMM-yyyy")))
                                     : dayWithWeekday(in.value(0), QStringLiteral("dd-MMM-yy"));
            t.incoming << QStringList{day,
                                      in.value(1).toString().trimmed(),
                                      in.value(2).toString().trimmed(),
                                      in.value(3).toString().trimmed(),
                                      QString::number(in.value(4).toLongLong()),
                                      in.value(5).toString().trimmed(),
                                      in.value(6).isNull() ? QString() : in.value(6).toString().trimmed()};
        }
    }
    return t;
}

}  // namespace reports
