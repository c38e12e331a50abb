/*
 * Turns typed text into a consignment number to reprint, or into a refusal with its message. The
 * app check looks in Apps_Invoice by reference or by number, and for a number also among the piece
 * rows; the branch check looks in Invoice alone. Verdicts are built by refused() and accepted(),
 * so a refusal keeps consignment number 0.
 */
#include "booking/save/weighreprint.h"

#include "booking/save/bulksheets.h"
#include "data/database.h"

#include <cmath>

namespace booking {

namespace {

const QString kNotGenerated = QStringLiteral("This Ref. No. is Booked, But Consignment No is Not Generated");
const QString kNotBooked = QStringLiteral("This Consignment No is Not Booked in Apps. Enter Correct Consignment No.");

// The app check leaves the shown text empty on a refusal; the branch check passes the text without
// its region code.
WeighReprintCheck refused(const QString &message, const QString &shown = {})
{
    WeighReprintCheck c;
    c.message = message;
    c.shownText = shown;
    return c;
}

WeighReprintCheck accepted(qint64 number, const QString &reference, const QString &shown)
{
    WeighReprintCheck c;
    c.accepted = true;
    c.consignmentNo = number;
    c.reference = reference;
    c.shownText = shown;
    return c;
}

qint64 leadingConsignment(const QString &text)
{
    const double n = leadingNumber(text.trimmed());
    // 0 stands for "no usable number". The upper bound keeps the value where a double still holds
    // whole numbers exactly and the cast cannot overflow; a fraction is dropped, 123.9 giving 123.
    return n >= 1 && n < 1e15 ? static_cast<qint64>(std::floor(n)) : 0;
}

}  // namespace

WeighReprintCheck checkAppReprint(QSqlDatabase main, bool byReference, const QString &text)
{
    if (byReference) {
        const QString ref = text.trimmed();
        // If a reference occurs more than once, the row with the lowest EntryId decides.
        const auto row = db::firstRow(main, QStringLiteral("SELECT BookingStatus, ConsignmentNo FROM Apps_Invoice WHERE REF_NO = ? "
                                                           "ORDER BY EntryId"),
                                      {ref});
        if (!row) return refused(QStringLiteral("This Ref. No is Not Booked. Enter Correct Ref. No"));
        const QVariant number = row->value(QStringLiteral("ConsignmentNo"));
        if (row->value(QStringLiteral("BookingStatus")).toInt() == 1 && !number.isNull() && number.toLongLong() != 0)
            return accepted(number.toLongLong(), ref, text);
        WeighReprintCheck c = refused(kNotGenerated);
        // This refusal still carries the reference, since the booking itself was found.
        c.reference = ref;
        return c;
    }
    const qint64 number = leadingConsignment(text);
    if (number == 0) return refused(kNotBooked);
    const auto app = db::firstRow(main, QStringLiteral("SELECT BookingStatus, ConsignmentNo, REF_NO FROM Apps_Invoice "
                                                       "WHERE ConsignmentNo = ? ORDER BY EntryId"),
                                  {number});
    // A row found here settles the matter: with a status other than 1 the number is refused and
    // the piece rows are not tried.
    if (app) {
        if (app->value(QStringLiteral("BookingStatus")).toInt() == 1)
            return accepted(number, app->value(QStringLiteral("REF_NO")).toString().trimmed(), text);
        return refused(kNotGenerated);
    }
    const auto piece = db::firstRow(main, QStringLiteral("SELECT Consign_No, Ref_No FROM TBL_APPS_NO_PCS_ENTRY WHERE Consign_No = ? "
                                                         "ORDER BY EntryId"),
                                    {number});
    if (piece) return accepted(number, piece->value(QStringLiteral("Ref_No")).toString().trimmed(), text);
    return refused(kNotBooked);
}

WeighReprintCheck checkBranchReprint(QSqlDatabase main, const QString &regionCode, const QString &text)
{
    QString shown = text.trimmed();
    const QString region = regionCode.trimmed();
    // With region "DL", "DL1001" becomes "1001"; "dl1001" stays as typed because case counts.
    if (!region.isEmpty()) shown.remove(region, Qt::CaseSensitive);
    const qint64 number = leadingConsignment(shown);
    // Without a number the query is skipped and the text is refused as not booked.
    const auto row = number == 0 ? std::nullopt
                                 : db::firstRow(main, QStringLiteral("SELECT CancelStatus FROM Invoice WHERE ConsignmentNo = ?"),
                                                {number});
    if (!row) return refused(kNotBooked, shown);
    // A Null CancelStatus reads as 0 and so counts as not cancelled.
    if (row->value(QStringLiteral("CancelStatus")).toInt() != 0)
        return refused(QStringLiteral("This Consignment No. is Cancelled."), shown);
    return accepted(number, {}, shown);
}

}  // namespace booking
