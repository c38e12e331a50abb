/*
 * Lays out and prints the premium note and address label from a stored Invoice row.
 * readPremiumBooking turns the row and the session's print settings into a PremiumBooking. The
 * layout functions work from that copy and their arguments without touching the database, and
 * return a line document for the printer. The counter, finish, older and international notes share
 * premiumNoteLayout, while the international label has its own layout. printOrvNote and
 * printOrvLabel run the whole path, and of the two only the note writes back to Invoice.
 */
#include "booking/prints/premiumprints.h"

#include "booking/prints/notedata.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"
#include "session/session.h"

namespace booking {

using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {

// The laser font applies only when the layout asks for it and the session's printer is a laser.
// Otherwise the size is passed along but switched off.
print::Lines lines(const PremiumBooking &b, bool laserSize)
{
    return print::Lines({.fontName = b.font, .laser = laserSize && b.laser, .laserFontSize = b.laserFontSize,
                         .leftMargin = b.margin});
}

}  // namespace

std::optional<PremiumBooking> readPremiumBooking(QSqlDatabase main, qint64 number)
{
    // All four conditions must hold, so a cancelled booking or one of another type gives no
    // result, just like an unknown number.
    const auto r = db::firstRow(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND BookingMode = 'Computer' "
                                                     "AND BOOKING_TYPE = 'Orvane' AND CancelStatus = 0"),
                                {number});
    if (!r) return std::nullopt;
    const Session &s = session();
    auto text = [&r](const QString &c) { return r->value(c).toString().trimmed(); };
    PremiumBooking b;
    b.consignmentNo = r->value(QStringLiteral("ConsignmentNo")).toLongLong();
    b.cityCode = text(QStringLiteral("CityCode"));
    b.destination = text(QStringLiteral("Destination"));
    b.date = db::toDate(r->value(QStringLiteral("BookingDate"))).toString(QStringLiteral("dd-MM-yy"));
    b.time = text(QStringLiteral("BookingTime")).left(8);
    b.pieces = text(QStringLiteral("Pieces"));
    for (int i = 0; i < 5; ++i) {
        b.from[i] = text(QStringLiteral("FromAddress%1").arg(i + 1));
        b.to[i] = text(QStringLiteral("ToAddress%1").arg(i + 1));
    }
    const QVariant contents = r->value(QStringLiteral("Contain1"));
    const QVariant value = r->value(QStringLiteral("ContainValue"));
    // Only NULL becomes a dash; an empty text stays empty. The value prints without trailing
    // zeros, so 1500.00 gives 1500.
    b.contents = contents.isNull() ? QStringLiteral("-") : contents.toString().trimmed();
    b.contentValue = value.isNull() ? QStringLiteral("-") : QString::number(value.toDouble());
    b.weight = r->value(QStringLiteral("Weight")).toDouble();
    b.amount = r->value(QStringLiteral("Amount")).toDouble();
    b.font = s.gstrFontNormal.isEmpty() ? QStringLiteral("Draft 10Cpi") : s.gstrFontNormal;
    b.margin = s.gstrLeftMargin;
    b.regionCode = s.gstrRegionCode;
    b.laser = s.gstrReportPrinterType == QLatin1String("LASER");
    // A session size of 0 or less keeps the struct's default of 10.
    if (s.gintLaserFontSize > 0) b.laserFontSize = s.gintLaserFontSize;
    return b;
}

print::LineDocument premiumNoteLayout(const PremiumBooking &b, const std::optional<PremiumFinishValues> &finish, PremiumForm form)
{
    // The counter's note sets no font size and moves 410 twips down before its last lines;
    // the older concession form's takes the laser size and moves nothing there.
    const bool older = form == PremiumForm::OlderConcession;
    print::Lines p = lines(b, older);
    auto from = [&b](int i) { return sp(2) + leftField(b.from[i], 30); };
    auto to = [&b](int i) { return sp(3) + leftField(b.to[i], 30); };
    // From here on each put and gap moves the print position further down the pre-printed form.
    // Changing one shifts everything after it, so a line that has nothing to print is still put as
    // an empty one.
    p.gap(1400);
    // The finish print shifts the fields: the region code takes the place of the city code, and
    // the city code that of the destination. The flyer follows after 4 + 10 + 5 + 20 + 17 = 56
    // columns.
    if (finish)
        p.put(sp(4) + leftField(b.regionCode, 10) + sp(5) + leftField(b.cityCode, 20) + sp(17) + leftField(finish->flyer, 10));
    else
        p.put(sp(4) + leftField(b.cityCode, 10) + sp(5) + leftField(b.destination, 20));
    p.gap(60);
    p.put(QString());
    p.put(sp(23) + leftField(b.date, 8));
    p.put(QString());
    // The finish print passes an empty text through the same field of 20 instead of dropping it,
    // so the content value keeps its column.
    p.put(from(0) + sp(4) + leftField(finish ? QString() : b.contents, 20) + sp(2) + rightNumber(b.contentValue, 6));
    p.put(QString());
    p.put(from(1));
    p.gap(80);
    p.put(from(2));
    p.gap(80);
    p.put(from(3));
    p.gap(60);
    p.put(from(4));
    for (int i = 0; i < 3; ++i) p.put(QString());
    for (int i = 0; i < 5; ++i) {
        p.put(to(i));
        // Small gaps separate the five receiver lines; the 500 after the last leads down to the
        // pieces and weight.
        p.gap(i < 4 ? 80 : 500);
    }
    for (int i = 0; i < 3; ++i) p.put(QString());
    // A finish print without a weight does not fall back to the booking's stored one: the pieces
    // then stand alone. A weight of 1.5 prints as 1.500.
    const std::optional<double> weight = finish ? finish->weight : std::optional<double>(b.weight);
    p.put(sp(3) + leftNumber(b.pieces, 4) + (weight ? sp(5) + rightNumber(QString::number(*weight, 'f', 3), 6) : QString()));
    p.gap(250);
    // The finish print leaves the amount to the stationery's own mark.
    p.put(sp(24) + (finish ? rightField(QStringLiteral("##.##"), 7) : rightNumber(QString::number(b.amount, 'f', 2), 7)));
    p.put(sp(24) + rightNumber(QString::number(b.consignmentNo), 12));
    if (!older) p.gap(410);
    p.put(QString());
    p.put(QString());
    p.put(leftField(b.date, 8) + sp(2) + (finish ? finish->serverTime.left(12) : leftField(b.time, 8)));
    return p.take();
}

print::LineDocument premiumLabelLayout(const PremiumBooking &b, qint64 labelNumber, bool finish, PremiumForm form)
{
    // Columns of the head, "To", the address lines and the number line.
    const int head = finish ? 10 : 1, toAt = finish ? 3 : 0, lineAt = finish ? 5 : 2, last = finish ? 6 : 2;
    // The label takes the laser size on a laser printer; the older form's trims the region code.
    const QString region = form == PremiumForm::OlderConcession ? b.regionCode.trimmed() : b.regionCode;
    print::Lines p = lines(b, true);
    p.put(QString());
    // The number in the numeric print form: a sign blank before it and a blank after.
    p.put(sp(head) + QStringLiteral("ZVN/") + region + sp(4) + QStringLiteral("ORV ") + QString::number(labelNumber)
          + QLatin1Char(' '));
    p.put(sp(toAt) + QStringLiteral("To"));
    for (int i = 0; i < 5; ++i) {
        p.put(sp(lineAt) + leftField(b.to[i], 30));
        p.gap(i < 4 ? 40 : 80);
    }
    p.put(sp(last) + region + leftNumber(QString::number(b.consignmentNo), 12) + sp(1) + leftField(b.date, 8) + sp(1)
          + leftField(b.time, 8));
    return p.take();
}

print::LineDocument internationalNoteLayout(const PremiumBooking &b, const QString &serverTime)
{
    // The empty flyer and missing weight go in as finish values, which also selects the region
    // code on the first line and drops the contents. The form stays Counter, so the laser size is
    // off and the 410 twip gap applies.
    return premiumNoteLayout(b, PremiumFinishValues{QString(), std::nullopt, serverTime});
}

print::LineDocument internationalLabelLayout(const PremiumBooking &b)
{
    // The spacing matches premiumLabelLayout without its head, so a change to the address block
    // there probably belongs here too.
    print::Lines p = lines(b, true);
    p.put(QString());
    p.put(QStringLiteral("To"));
    for (int i = 0; i < 5; ++i) {
        p.put(sp(2) + leftField(b.to[i], 30));
        p.gap(i < 4 ? 40 : 80);
    }
    p.put(sp(2) + b.regionCode + leftNumber(QString::number(b.consignmentNo), 12) + sp(1) + leftField(b.date, 8) + sp(1)
          + leftField(b.time, 8));
    return p.take();
}

bool printOrvNote(QSqlDatabase main, qint64 number, PremiumForm form)
{
    try {
        const std::optional<PremiumBooking> b = readPremiumBooking(main, number);
        // A missing booking skips the printing but not the update below. A note that fails to
        // print returns first, so the number is not stamped.
        if (b && !printNote(premiumNoteLayout(*b, std::nullopt, form), kNotePrinter, QStringLiteral("ZVN2"),
                            QStringLiteral("Orvane Note ") + QString::number(number)))
            return false;
        // The row receives its own number as premium number. The condition has no CancelStatus
        // test, so a cancelled row is stamped too.
        db::execCount(main, QStringLiteral("UPDATE Invoice SET ORV_CONSIGNNO = ?, ORV_ORIGIN = 'ORV' WHERE ConsignmentNo = ?"),
                      {number, number});
        // Without a live row the result is false even though the update ran.
        return b.has_value();
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return false;
    }
}

bool printOrvLabel(QSqlDatabase main, qint64 number, PremiumForm form)
{
    try {
        const std::optional<PremiumBooking> b = readPremiumBooking(main, number);
        // A missing booking gives false without a message; a database error is shown to the
        // operator before false is returned.
        return b && printNote(premiumLabelLayout(*b, number, false, form), kPremiumLabelPrinter, QStringLiteral("ZVNL"),
                              QStringLiteral("Orvane Label ") + QString::number(number));
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return false;
    }
}

}  // namespace booking
