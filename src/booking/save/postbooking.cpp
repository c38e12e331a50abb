/*
 * Looks up and changes bookings already stored in Invoice, in three separate flows: payment type,
 * international number and packing type. In each, check functions return a ui::Notice holding the
 * text and the control it concerns, and a save function then writes. The payment and packing saves
 * check the booking again themselves, while saveInternationalNumber writes what it is given, so
 * its two checks must come first. Nothing is kept between calls; the payment lookup and update
 * share the condition kEligible, tied to the server's day.
 */
#include "booking/save/postbooking.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/procedures/packingtype.h"
#include "data/transaction.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

namespace booking::postbooking {

namespace {

// Midnight of the server's date, because BookingDate is compared for equality; the PC's clock
// plays no part in which bookings are eligible.
QDateTime serverDay(QSqlDatabase main) { return QDateTime(db::serverDay(main), QTime(0, 0)); }

// The eligible booking: this number, the server's day, "Paid", "Computer".
const QString kEligible = QStringLiteral(
    " FROM Invoice WHERE BookingDate = ? AND ConsignmentNo = ? AND TransactionMode = 'Paid' AND BookingMode = 'Computer'");

}  // namespace

// Returns one of three states: not found with a notice, found, or found but cancelled. A cancelled
// booking still carries its details, so they can be shown along with the notice.
PaymentBooking lookupPaymentBooking(QSqlDatabase main, const QString &numberText)
{
    PaymentBooking b;
    const QString text = numberText.trimmed();
    if (text.isEmpty()) {
        b.notice = ui::Notice::info(QStringLiteral("Enter Consignment No"), QStringLiteral("txtConNo"));
        return b;
    }
    // The values are read by position below, from 0 (BookingDate) to 20 (CancelStatus), so a
    // column added or moved here shifts the indexes in the details list.
    const auto r = db::firstRow(
        main,
        QStringLiteral("SELECT BookingDate, BranchCode, CityCode, Destination, TransactionMode, Region, Weight, Amount, "
                       "PAYMENT_TYPE, FromAddress1, FromAddress2, ToAddress1, ToAddress2, BookingTime, PAYMENT_REFNO, "
                       "DocumentType, Pieces, CreateUser, CreateDate, MachineID, CancelStatus")
            + kEligible,
        {serverDay(main), text.toLongLong()});
    if (!r) {
        b.notice = ui::Notice::info(QStringLiteral("This Consignment Details is Not Found. Please Check BookingDate/Tran Mode/Payment Type"),
                        QStringLiteral("txtConNo"));
        return b;
    }
    // Null columns show as empty text.
    auto s = [&r](int i) { return r->value(i).isNull() ? QString() : r->value(i).toString().trimmed(); };
    // The English locale keeps month names such as "Jan" the same on every PC.
    const QLocale en(QLocale::English);
    b.found = true;
    // 21 columns make 19 rows, since each pair of address columns is joined with a comma into one.
    b.details = {
        {QStringLiteral("Booking Date"), en.toString(db::toDate(r->value(0)), QStringLiteral("dd-MMM-yyyy"))},
        {QStringLiteral("Branch"), s(1)},
        {QStringLiteral("City Code"), s(2)},
        {QStringLiteral("Destination"), s(3)},
        {QStringLiteral("Tran Mode"), s(4)},
        {QStringLiteral("Region"), s(5)},
        {QStringLiteral("Weight"), QString::number(r->value(6).toDouble(), 'f', 3)},
        {QStringLiteral("Amount"), QString::number(r->value(7).toDouble(), 'f', 2)},
        {QStringLiteral("Payment Type"), s(8)},
        {QStringLiteral("From Address1"), s(9) + u',' + s(10)},
        {QStringLiteral("To Address1"), s(11) + u',' + s(12)},
        {QStringLiteral("Booking Time"), s(13)},
        {QStringLiteral("Pay RefNo"), s(14)},
        {QStringLiteral("Document Type"), s(15)},
        {QStringLiteral("Pieces"), s(16)},
        {QStringLiteral("Create User"), s(17)},
        {QStringLiteral("Create Date"), db::toDateTime(r->value(18)).toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"))},
        {QStringLiteral("Machine ID"), s(19)},
        {QStringLiteral("Cancel Status"), QString::number(r->value(20).toInt())},
    };
    // Any stored value but "Cash", an empty one included, selects "UPI"; the grid row above still
    // shows the stored text.
    b.paymentType = s(8) == u"Cash" ? QStringLiteral("Cash") : QStringLiteral("UPI");
    b.cancelled = r->value(20).toInt() == 1;
    if (b.cancelled) b.notice = ui::Notice::info(QStringLiteral("This Consignment is Already Cancelled"), QStringLiteral("cmdNew"));
    return b;
}

// For a type other than "UPI" the kept reference is empty, so one typed earlier is dropped. With
// "UPI", an empty reference is refused only when referenceWanted is set.
ReferenceStep referenceStep(const QString &paymentType, const QString &reference, bool referenceWanted)
{
    if (paymentType.trimmed() != u"UPI") return {std::nullopt, QString()};
    if (referenceWanted && reference.trimmed().isEmpty())
        return {ui::Notice::info(QStringLiteral("Enter Payment Ref./URN No."), QStringLiteral("txtRefNo")), QString()};
    return {std::nullopt, reference.trimmed()};
}

// Does not rely on an earlier lookup: the number, the type and the booking's eligibility are
// tested here again before the write.
ui::Notice changePaymentType(QSqlDatabase main, const QString &numberText, const QString &paymentType,
                             const QString &reference, const QString &loginUser, bool *written)
{
    // Cleared first, so each early return reports nothing written; the caller may pass null.
    if (written) *written = false;
    const QString text = numberText.trimmed();
    if (text.isEmpty()) return ui::Notice::info(QStringLiteral("Enter Consignment No"), QStringLiteral("txtConNo"));
    const QString type = paymentType.trimmed();
    if (type.isEmpty()) return ui::Notice::info(QStringLiteral("Select Payment Type"), QStringLiteral("cboPayment"));
    // Read once, so the check and the UPDATE use the same day even if midnight falls between them.
    const QDateTime day = serverDay(main);
    const qint64 number = text.toLongLong();
    const auto r = db::firstRow(main, QStringLiteral("SELECT CancelStatus") + kEligible, {day, number});
    if (!r)
        return ui::Notice::info(QStringLiteral("Consignment Details Not Found. Please Check Booking Date or Payment Type"),
                    QStringLiteral("txtConNo"));
    if (r->value(0).toInt() == 1)
        return ui::Notice::info(QStringLiteral("This Consignment No. Cancelled. Enter Correct ConsignmentNo"), QStringLiteral("txtConNo"));
    // A reference goes with "UPI" only.
    const QString ref = type == u"UPI" ? reference.trimmed() : QString();
    // The conditions of kEligible are repeated here with CancelStatus = 0 added, so a booking
    // cancelled after the SELECT is left unchanged. The time comes from the database through the
    // dialect's expression, which is joined into the text and not bound.
    const int n = db::execCount(main,
                                QStringLiteral("UPDATE Invoice SET PAYMENT_TYPE = ?, PAYMENT_REFNO = ?, ModiUser = ?, ModiDate = ")
                                    + db::dialect(main).now()
                                    + QStringLiteral(", Other_Rmks = 'PType Change' WHERE BookingDate = ? AND ConsignmentNo = ? "
                                                     "AND TransactionMode = 'Paid' AND BookingMode = 'Computer' AND CancelStatus = 0"),
                                {type, ref, loginUser, day, number});
    // No row matched although the SELECT found one, so the answer is the same as for a cancelled
    // booking.
    if (n == 0)
        return ui::Notice::info(QStringLiteral("This Consignment No. Cancelled. Enter Correct ConsignmentNo"), QStringLiteral("txtConNo"));
    if (written) *written = true;
    return ui::Notice::info(QStringLiteral("Successfully Payment Type Updated"), QStringLiteral("cmdNew"));
}

// With region "MAA", "blr1234" gives origin "BLR" and number 1234, while "1234" gives origin "MAA"
// and the same number. Everything before the first digit goes to the origin, blanks and dashes
// inside the text included.
SplitNumber splitBookedNumber(const QString &text, const QString &regionCode)
{
    SplitNumber s;
    const QString t = text.trimmed().toUpper();
    qsizetype i = 0;
    while (i < t.size() && !t[i].isDigit()) s.origin += t[i++];
    s.numberPart = t.mid(i);
    if (s.origin.isEmpty()) s.origin = regionCode;
    QString digits = s.numberPart;
    for (const QChar c : {u'A', u'B', u'C', u'D', u'E', u'F'}) digits.replace(c, u'S');
    // The flag starts false for an empty number part, so letters alone are not accepted.
    bool allDigits = !digits.isEmpty();
    for (const QChar c : digits) allDigits = allDigits && c.isDigit();
    s.number = allDigits ? digits.toLongLong() : 0;
    // Fourteen digits fit a qint64 with room to spare. The number can be set while accepted is
    // false, as with 15 digits, so callers must test accepted and not the number.
    s.accepted = allDigits && digits.size() <= 14 && s.number != 0 && !s.origin.isEmpty();
    return s;
}

// Three outcomes: the number without a notice, 0 with a notice, or 0 without one when the text
// cannot be split into an accepted number.
BookedCheck checkInternationalBooking(QSqlDatabase main, const QString &text, const QString &regionCode)
{
    if (text.trimmed().isEmpty()) return {0, ui::Notice::info(QStringLiteral("Enter Consignment No"), QStringLiteral("txtConNo"))};
    const SplitNumber s = splitBookedNumber(text, regionCode);
    if (!s.accepted) return {};
    // Neither the origin nor a date is part of the condition, so a live booking of an earlier day
    // is found too.
    const QVariant found = db::scalar(main,
                                      QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0 "
                                                     "AND BookingMode = 'Computer' AND BOOKING_TYPE = 'International'"),
                                      {s.number});
    if (!found.isValid())
        return {0, ui::Notice::info(QStringLiteral("Enter Correct Internation Booking ConsignmentNo"), QStringLiteral("txtConNo"))};
    return {s.number, {}};
}

// No value means the number may be used.
std::optional<ui::Notice> checkInternationalNumber(QSqlDatabase main, const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // ok is false for empty text, for letters and for a number too large for qint64; all of these
    // get the same notice as 0.
    if (!ok || n == 0) return ui::Notice::info(QStringLiteral("Enter Orvane  ConsignmentNo"), QStringLiteral("txtOrvConNo"));
    // Only live bookings block the number, so one held by a cancelled booking can be given again.
    if (db::scalar(main, QStringLiteral("SELECT 1 FROM Invoice WHERE ORV_CONSIGNNO = ? AND CancelStatus = 0"), {n}).isValid())
        return ui::Notice::info(QStringLiteral("This Consignment No. Already Exist"), QStringLiteral("txtOrvConNo"));
    return std::nullopt;
}

// Checks nothing itself: consignNo should come from checkInternationalBooking and internationalNo
// should have passed checkInternationalNumber.
void saveInternationalNumber(QSqlDatabase main, qint64 consignNo, qint64 internationalNo, const QString &loginUser)
{
    // An SQL expression, not a value, which is why it is joined into both statements while the
    // rest is bound.
    const QString now = db::dialect(main).now();
    const QString machine = db::clientHostName(main);
    db::Transaction tx(main);
    db::execCount(main,
                  QStringLiteral("UPDATE Invoice SET ORV_CONSIGNNO = ?, ORV_ORIGIN = 'INL', COD_UPDATE_USER = ?, "
                                 "COD_UPDATE_DATETIME = ")
                      + now + QStringLiteral(", COD_UPDATE_MACHINE = ? WHERE ConsignmentNo = ?"),
                  {internationalNo, loginUser, machine, consignNo});
    db::execCount(main,
                  QStringLiteral("INSERT INTO TBL_ORV_UPDATE_DETAILS (UPDATE_DATETIME, CONSIGNMENT_NO, CREATE_USER, CREATE_DATETIME, "
                                 "CREATE_MACHINE) VALUES (")
                      + now + QStringLiteral(", ?, ?, ") + now + QStringLiteral(", ?)"),
                  {consignNo, loginUser, machine});
    // Both statements must have run before this commit; an exception in either one skips it.
    tx.commit();
}

QStringList packingTypes(QSqlDatabase main)
{
    // Ordered by id, not by name, so the ids decide how the list reads.
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT Packing_Type FROM PACKING_TYPE_MASTER WHERE Active_Status = 1 "
                                                "ORDER BY PACKING_TYPE_ID"));
    QStringList types;
    while (q.next()) types << q.value(0).toString().trimmed();
    return types;
}

// The number is matched without a date, booking mode or cancel condition; PACKING_TYPE = 'NORMAL'
// alone decides whether the booking qualifies.
ui::Notice savePackingType(QSqlDatabase main, const QString &numberText, const QString &packingType,
                           const QString &loginUser, bool *written)
{
    if (written) *written = false;
    const QString text = numberText.trimmed();
    const qint64 number = text.toLongLong();
    // Text that is no number converts to 0 and is refused here with the empty one.
    if (text.isEmpty() || number == 0) return ui::Notice::info(QStringLiteral("Enter Correct Consignment No"), QStringLiteral("txtConsignNo"));
    if (packingType.trimmed().isEmpty()) return ui::Notice::info(QStringLiteral("Select Correct Packing Type"), QStringLiteral("cboPackingType"));
    if (!db::scalar(main, QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ? AND PACKING_TYPE = 'NORMAL'"), {number})
             .isValid())
        return ui::Notice::info(QStringLiteral("This is Consignment No. is not Needed Packing"), QStringLiteral("cmdNew"));
    db::proc::SP_INSERT_PACKING_TYPE(main, number, packingType, loginUser);
    // Set only once the procedure has returned, so an exception from it leaves the flag false.
    if (written) *written = true;
    return ui::Notice::info(QStringLiteral("Successfully Saved"), QStringLiteral("cmdNew"));
}

}  // namespace booking::postbooking
