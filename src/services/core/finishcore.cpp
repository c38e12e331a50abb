/*
 * Checks typed consignment numbers and completes premium and COD bookings, combining database work
 * with printing. Printing comes in as callbacks in the context, and the result goes back as an
 * outcome whose flags tell how far the run got and whose notice holds the message and the control
 * to focus. finishPremium prints the note before it stores anything; finishCod needs the receipt
 * number before it can print. In both, the label comes last and is optional.
 */
#include "services/core/finishcore.h"

#include "common/core/amountwords.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"

namespace services {

using print::leftField;
using print::leftNumber;
using print::sp;

std::optional<QChar> entryChar(QChar typed)
{
    // Lower case letters are accepted and returned in upper case; the slash is the one other sign
    // let through.
    const QChar c = typed.toUpper();
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || c == QLatin1Char('/'))
        return c;
    return std::nullopt;
}

std::optional<qint64> entryNumber(const QString &typed)
{
    const QString text = typed.trimmed();
    // Whatever stands before the first digit is skipped, so "RWK00123" gives 123. After that digit
    // only digits may follow: "12/4" is refused.
    qsizetype first = 0;
    while (first < text.size() && !text.at(first).isDigit()) ++first;
    QString number = text.mid(first);
    for (const char letter : {'A', 'B', 'C', 'D', 'E', 'F'})
        number.replace(QLatin1Char(letter), QLatin1Char('S'));
    // Fourteen digits fit easily into a qint64, so the conversion below cannot overflow.
    if (number.isEmpty() || number.size() > 14) return std::nullopt;
    for (const QChar c : number)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const qint64 value = number.toLongLong();
    // Zero, typed as "0" or "000", is no consignment number.
    if (value == 0) return std::nullopt;
    return value;
}

bool bookingFound(QSqlDatabase cnMain, FinishKind kind, qint64 number)
{
    QString sql;
    // Each kind has its own test for a live booking, and Season looks in a different table from
    // the other two.
    switch (kind) {
    case FinishKind::Premium:
        sql = QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ? AND BookingMode = 'Computer' "
                             "AND BOOKING_TYPE = 'Orvane' AND CancelStatus = 0");
        break;
    case FinishKind::Cod:
        sql = QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ? AND BOOKING_TYPE = 'COD' AND CancelStatus = 0");
        break;
    case FinishKind::Season:
        sql = QStringLiteral("SELECT 1 FROM tbl_MInvoice WHERE ConsignmentNo = ? AND BookingMode = 'Computer' "
                             "AND CancelStatus = 0");
        break;
    }
    // The query selects a constant, so a valid result means that a row exists.
    return db::scalar(cnMain, sql, {number}).isValid();
}

bool premiumNumberInUse(QSqlDatabase cnMain, qint64 premiumNo)
{
    // A cancelled booking does not count, so its premium number can be used again.
    return db::scalar(cnMain, QStringLiteral("SELECT 1 FROM Invoice WHERE CancelStatus = 0 AND ORV_CONSIGNNO = ?"), {premiumNo})
        .isValid();
}

// The steps run in a fixed order: flyer check, note, update, label. Each early return leaves the
// later flags unset, so the caller can see which steps took place.
PremiumOutcome finishPremium(QSqlDatabase cnMain, const PremiumEntry &entry, const PremiumContext &context)
{
    PremiumOutcome out;
    if (entry.flyer.trimmed().isEmpty()) {
        out.notice = {QStringLiteral("Enter Flyer No"), {}, ui::Icon::Information, QStringLiteral("txtFlyerNo")};
        return out;
    }
    // The note callback is called without a test, so it must be set; the label callback may be
    // empty.
    switch (context.note(entry)) {
    case NotePrint::NoBooking:
        out.notFound = true;
        out.notice = {QStringLiteral("Enter Correct Orvane Consignment No."), {}, ui::Icon::Information,
                      QStringLiteral("txtBookedConNo")};
        return out;
    case NotePrint::Failed:  // the printing layer has told the operator
        out.notice.focus = QStringLiteral("cmdExit");
        return out;
    case NotePrint::Printed:
        break;
    }
    // Set before the update, so it stays true when the database fails and the outcome still shows
    // that a note was printed.
    out.noted = true;
    try {
        out.flyer = db::proc::finishPremium(cnMain, {entry.consignmentNo, entry.premiumNo, entry.flyer.trimmed(),
                                                     entry.weight, context.user, context.machine});
    } catch (const db::DbError &e) {
        out.notice = {QStringLiteral("The note was printed but the booking was not updated: ") + e.message(), {},
                      ui::Icon::Critical, QStringLiteral("cmdExit")};
        return out;
    }
    out.stored = true;
    if (context.label) context.label(entry.consignmentNo, entry.premiumNo);
    // A duplicate flyer number is a notice and not a failure: by now the booking is stored and the
    // label callback has run.
    if (out.flyer == db::proc::FlyerUse::Duplicate)
        out.notice = {QStringLiteral("This Flyer No. is Already Used. Kindly Check the Flyer No."), {},
                      ui::Icon::Information, {}};
    return out;
}

std::optional<CodBooking> readCodBooking(QSqlDatabase cnMain, qint64 number)
{
    // The conditions match the COD case of bookingFound, so a number accepted there is found here
    // while the booking stays unchanged. The values below are read by their position in this
    // select.
    const auto r = db::firstRow(cnMain,
                                QStringLiteral("SELECT ConsignmentNo, BookingDate, BookingTime, Destination, FromAddress1, "
                                               "FromAddress2, ToAddress1, ToAddress2, COD_INV_AMOUNT FROM Invoice "
                                               "WHERE ConsignmentNo = ? AND BOOKING_TYPE = 'COD' AND CancelStatus = 0"),
                                {number});
    if (!r) return std::nullopt;
    auto text = [&r](int i) { return r->value(i).toString().trimmed(); };
    CodBooking b;
    b.consignmentNo = r->value(0).toLongLong();
    b.bookingDate = db::toDate(r->value(1));
    b.bookingTime = text(2);
    b.destination = text(3);
    b.from1 = text(4);
    b.from2 = text(5);
    b.to1 = text(6);
    b.to2 = text(7);
    b.amount = r->value(8).toDouble();
    return b;
}

QList<RtfSectionFill> codReceiptSections(const CodBooking &b, const QString &receiptNo, const QString &regionCode,
                                         const QString &serverDateTime)
{
    // The same text supplies the figure and the words, so the two cannot differ by rounding.
    const QString amount = print::moneyText(b.amount);
    // The region code and the consignment number in 12 characters, never cut: the whole
    // number with its whole region code, as on the label (a cut would name another
    // consignment, or another region's).
    const QString consignment = print::leftNumber(regionCode.trimmed() + QString::number(b.consignmentNo), 12);
    // The values carry no names, so their order within a section decides where each one goes.
    return {{QStringLiteral("TITLE"), {}},
            {QStringLiteral("BODYHEADER1"), {}},
            {QStringLiteral("BODYHEADER2"),
             {receiptNo, amount, common::codReceiptWords(amount), leftField(b.to1 + QLatin1Char(',') + b.to2, 60),
              leftField(QLatin1Char('(') + b.from1 + QLatin1Char(',') + b.from2 + QLatin1Char(')'), 60), consignment}},
            {QStringLiteral("BODYHEADER3"), {leftField(b.destination, 20)}},
            {QStringLiteral("SUMMARY"), {serverDateTime}}};
}

print::LineDocument codLabelLayout(const CodBooking &b, const CodLabelStyle &style)
{
    print::Lines p({.fontName = QStringLiteral("Arial"), .leftMargin = style.margin});
    p.setFont(QStringLiteral("Arial"), 16);
    p.bold(true);
    p.put(QString());
    p.put(sp(5) + QStringLiteral("Zavonex, ") + style.officeCity);
    p.setFont(QStringLiteral("Arial"), 14);
    p.bold(false);
    p.put(QString());
    p.put(sp(4) + QStringLiteral("COD Amount to be received while Delivery."));
    p.put(QString());
    p.put(sp(4) + QStringLiteral("Amount Rs. ") + leftNumber(print::moneyText(b.amount), 8) + QStringLiteral("/-"));
    p.setFont(QStringLiteral("Arial"), 10);
    p.put(QString());
    // Here the region code stands in front of the 12-character number field, while on the receipt
    // the two share 12 characters.
    p.put(sp(8) + style.regionCode.trimmed() + leftNumber(QString::number(b.consignmentNo), 12) + sp(1)
          + leftField(b.bookingDate.toString(QStringLiteral("dd-MM-yy")), 8) + sp(1) + leftField(b.bookingTime, 8));
    return p.take();
}

// Reads the booking, obtains the receipt number, prints the receipt and then the label. One try
// block covers all of it, so a database error at any step ends in the notice, with the fields
// filled so far kept.
CodOutcome finishCod(QSqlDatabase cnMain, qint64 consignmentNo, const CodContext &context)
{
    CodOutcome out;
    try {
        const std::optional<CodBooking> b = readCodBooking(cnMain, consignmentNo);
        if (!b) {
            out.notice = {QStringLiteral("Enter Correct COD Consignment No."), {}, ui::Icon::Information,
                          QStringLiteral("txtConNo")};
            return out;
        }
        const std::optional<db::proc::CodReceipt> receipt =
            db::proc::sp_AutoCOD_ReceiptNo(cnMain, consignmentNo, context.user, context.machine);
        if (!receipt) {
            out.notice = {QStringLiteral("Enter Correct COD Consignment No."), {}, ui::Icon::Information,
                          QStringLiteral("txtConNo")};
            return out;
        }
        // Stored before printing, so the caller still learns the number when the receipt callback
        // returns false.
        out.receiptNo = receipt->number;
        out.issued = receipt->issued;
        if (!context.receipt(codReceiptSections(*b, receipt->number, context.regionCode, context.serverDateTime))) {
            out.notice.focus = QStringLiteral("cmdExit");
            return out;
        }
        out.printed = true;
        // Reached only after the receipt has printed, so a failed receipt never leaves a label
        // behind.
        if (context.label) context.label(*b);
    } catch (const db::DbError &e) {
        out.notice = {e.message() + QStringLiteral("    "), {}, ui::Icon::Critical, QStringLiteral("cmdExit")};
    }
    return out;
}

}  // namespace services
