/*
 * Builds and draws a one-page proof of delivery in two steps. seasonPodPage or appPodPage turns a
 * stored row into a SeasonPodPage of ready texts, mostly padded to fixed widths, and
 * drawSeasonPodPage puts that page on paper without reading the row again. The fitToForm flag, set
 * by appPodPage, sends the drawing to drawFittedPodPage, which places the right-hand items by
 * position; the other layout joins most of them to their rows with blanks. Both layouts work down
 * the page from the current height, so the order of the drawing calls is part of the layout.
 */
#include "booking/prints/seasonpod.h"

#include "data/database.h"
#include "print/clsmultipgpreview.h"
#include "print/core/linefields.h"
#include "print/printjob.h"
#include "session/session.h"
#include "booking/save/bulksheets.h"

#include <cmath>

namespace booking {

using print::leftField;
using print::leftNumber;
using print::rightNumber;
using print::sp;

namespace {

QString text(const QSqlRecord &row, const QString &column)
{
    // Unlike a trimming reader this keeps the stored blanks; callers that compare or need a clean
    // edge trim the result themselves.
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}

void font(clsMultiPgPreview &p, const QString &name, int size, bool bold = false)
{
    // All three settings are made on each call, so leaving out bold turns it off and a bold
    // heading does not carry over into the next row.
    p.setFontName(name);
    p.setFontSize(size);
    p.setFontBold(bold);
}

}  // namespace

SeasonPodFirm SeasonPodFirm::fromSession()
{
    const Session &s = session();
    const InstallationSettings::Invoice &ini = s.installation.invoice;
    SeasonPodFirm f;
    // value_or falls back only when the key is absent; a value that is present wins, even an empty
    // one. The street has no fallback, and the office line falls back to the company's city and
    // phone, in the form "City Ph: number".
    f.web = ini.trackWeb.value_or(f.web);
    f.mail = ini.complaintMail.value_or(f.mail);
    f.officeCity = s.gstrCompanyCity;
    f.officeStreet = ini.officeStreet;
    f.officeLine = ini.officeLine.value_or(s.gstrCompanyCity + QStringLiteral(" Ph: ") + s.gstrCompanyPhone);
    return f;
}

SeasonPodPage seasonPodPage(const QSqlRecord &row, qint64 number, const PodPrintValues &v, const SeasonPodFirm &firm)
{
    SeasonPodPage p;
    p.consignmentNo = number;
    p.regionCode = v.regionCode.trimmed();
    p.firm = firm;
    // Widths matter from here on: the drawing joins these fields into single Courier lines, so the
    // padding of one field sets where the next begins. Changing a width here moves whatever
    // follows it on the row.
    p.date = leftField(db::toDate(row.value(QStringLiteral("BookingDate"))).toString(QStringLiteral("dd/MM/yy")), 10);
    const QTime t = QTime::fromString(text(row, QStringLiteral("BookingTime")).trimmed().left(8), QStringLiteral("HH:mm:ss"));
    p.time = leftField(t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : text(row, QStringLiteral("BookingTime")), 10);
    p.pieces = leftNumber(text(row, QStringLiteral("Pieces")), 4);
    p.destination = leftField(text(row, QStringLiteral("Destination")).trimmed(), 20);
    p.branch = leftField(v.workBranch, 4);
    p.bookingType = leftField(text(row, QStringLiteral("Booking_Type")), 12);
    for (int i = 0; i < 4; ++i) p.from[i] = leftField(text(row, QStringLiteral("FromAddress%1").arg(i + 1)), 30);
    for (int i = 0; i < 5; ++i) p.to[i] = leftField(text(row, QStringLiteral("ToAddress%1").arg(i + 1)), 30);
    p.consignmentLine = print::composedField(v.regionCode + QLatin1Char(' '),
                                             QString::number(row.value(QStringLiteral("ConsignmentNo")).toLongLong()), 30);
    const QString mode = text(row, QStringLiteral("TransactionMode"));
    const double weight = row.value(QStringLiteral("Weight")).toDouble();
    // The comparison is strict and applies to account bookings alone. With docWeight 0.5, an
    // account weight of 0.5 prints 0.500 and 0.6 prints Parcel, while a Paid booking of 0.6 prints
    // 0.600.
    p.weight = rightNumber(mode == QLatin1String("Acct. Party") && weight > v.docWeight ? QStringLiteral("Parcel")
                                                                                        : QString::number(weight, 'f', 3),
                           8);
    // Modes other than Paid give eight blanks, not an empty text, so the row keeps its length.
    p.payment = print::rightField(mode == QLatin1String("Paid") ? QStringLiteral("****") : QString(), 8);
    p.documentKind = leftField(text(row, QStringLiteral("DocumentType")).trimmed() == QLatin1String("Doc") ? QStringLiteral("Doc")
                                                                                                           : QStringLiteral("Non-Doc"),
                               7);
    p.printedAt = v.printTime.toString(QStringLiteral("dd-MMM-yyyy HH:mm:ss"));
    p.machine = text(row, QStringLiteral("MachineID"));
    p.kind = v.reprint ? QStringLiteral("REPRINT") : QStringLiteral("PRINT");
    return p;
}

int appPodPieces(const QString &pieces, const QString &weightFlag)
{
    const QString t = pieces.trimmed();
    // This test comes first, so a plus sign in a One2One text is not added up. The cast drops a
    // fraction, where the last return rounds to the nearest whole number.
    if (weightFlag == QLatin1String("One2One")) return static_cast<int>(leadingNumber(t));
    // The plus must be the second character: "1+3" splits into "1" and "3" and gives 4.
    if (t.contains(QLatin1Char('+'))) return static_cast<int>(leadingNumber(t.left(1)) + leadingNumber(t.mid(2)));
    return static_cast<int>(std::lround(leadingNumber(t)));
}

QString appPodAmount(const QString &mode, double amount)
{
    const QString m = mode.trimmed();
    QString t;
    // Paid hides the amount behind stars and an account booking shows A/C; the two modes still to
    // be collected show it with two decimals, so 125 under To Pay prints as 125.00. Any other mode
    // leaves eight blanks.
    if (m == QLatin1String("Paid")) t = QStringLiteral("****");
    else if (m == QLatin1String("Acct. Party")) t = QStringLiteral("A/C");
    else if (m == QLatin1String("To Pay") || m == QLatin1String("Not Paid")) t = QString::number(amount, 'f', 2);
    return rightNumber(t, 8);
}

SeasonPodPage appPodPage(const QSqlRecord &row, const PodPrintValues &v, const AppPodValues &app, const SeasonPodFirm &firm)
{
    // Fields read through t are trimmed before padding, so leading blanks in the row do not push a
    // text out of its column. The booking type and the machine id are read through text and keep
    // theirs.
    auto t = [&row](const char *c) { return text(row, QLatin1String(c)).trimmed(); };
    SeasonPodPage p;
    p.consignmentNo = row.value(QStringLiteral("ConsignmentNo")).toLongLong();
    p.regionCode = v.regionCode.trimmed();
    p.firm = firm;
    p.date = leftField(db::toDate(row.value(QStringLiteral("BookingDate"))).toString(QStringLiteral("dd/MM/yy")), 10);
    const QTime time = QTime::fromString(t("BookingTime").left(8), QStringLiteral("HH:mm:ss"));
    p.time = leftField(time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : t("BookingTime"), 10);
    // The pieces text is reduced to one count before it is padded, so "1+3" prints as 4; the
    // season page prints the stored text itself.
    p.pieces = leftNumber(QString::number(appPodPieces(t("Pieces"), app.weightFlag)), 4);
    p.destination = leftField(t("Destination"), 20);
    p.branch = leftField(v.workBranch.trimmed(), 4);
    p.bookingType = leftField(text(row, QStringLiteral("BOOKING_TYPE")), 12);
    const QString mode = t("TransactionMode");
    const bool acct = mode == QLatin1String("Acct. Party");
    // The temporary byte array behind constData() lives until the end of the full statement, so
    // the pointer is valid while t reads it. Do not store that pointer in a variable first.
    for (int i = 0; i < 3; ++i) p.from[i] = leftField(t(QStringLiteral("FromAddress%1").arg(i + 1).toLatin1().constData()), 30);
    // An account booking's customer id prints whole (a cut id names another customer).
    p.from[3] = acct ? leftNumber(app.customerId, 30) : leftField(t("FromAddress4"), 30);
    for (int i = 0; i < 5; ++i) p.to[i] = leftField(t(QStringLiteral("ToAddress%1").arg(i + 1).toLatin1().constData()), 30);
    p.consignmentLine = leftField(p.regionCode + QString::number(p.consignmentNo) + QStringLiteral(" - ") + app.reference, 30);
    const double weight = row.value(QStringLiteral("Weight")).toDouble();
    p.weight = rightNumber(acct && weight > v.docWeight ? QStringLiteral("Parcel") : QString::number(weight, 'f', 3), 8);
    p.payment = appPodAmount(mode, row.value(QStringLiteral("Amount")).toDouble());
    p.documentKind = leftField(t("DocumentType") == QLatin1String("Doc") ? QStringLiteral("Doc") : QStringLiteral("Non-Doc"), 7);
    p.printedAt = v.printTime.toString(QStringLiteral("dd-MMM-yyyy HH:mm:ss"));
    // A reprint names the machine it is made on, a first print the machine stored with the
    // booking.
    p.machine = v.reprint ? app.hostName : text(row, QStringLiteral("MachineID"));
    p.kind = v.reprint ? QStringLiteral("REPRINT") : QStringLiteral("PRINT");
    p.podMark = print::rightField(app.podParty ? QStringLiteral("****") : QString(), 5);
    // Six for the code, a blank and three for the sector make ten characters. Without a sort code
    // the block stays empty and the drawing skips it.
    if (!app.sortCode.trimmed().isEmpty())
        p.sortBlock = leftField(app.sortCode.trimmed(), 6) + QLatin1Char(' ') + leftField(app.sector, 3);
    p.kgGap = 10;
    p.fitToForm = true;
    return p;
}

namespace {

// The fitted page's right-hand column and the boxes' right edge (inches).
constexpr float kFitColumn = 6.75f;
constexpr float kFitRight = 7.55f;

// A fitted row: its text whole on its line (never wrapped), and the column's item, if any,
// on the same line: left-aligned items from the column, right-aligned ones ending at the
// boxes' edge.
void fittedRow(clsMultiPgPreview &pg, const QString &text, float left, const QString &item = {}, bool rightAligned = false)
{
    constexpr float kNoWrap = 100.0f;  // a right edge no row reaches
    if (item.isEmpty()) {
        pg.pMultiline(text, left, kNoWrap, {}, false, false);
        return;
    }
    // The first call may move the page, so the row's height is kept and set again to bring the
    // item onto the same line. The last call passes the same flags as the branch without an item,
    // so both leave the page in the same way for the next row.
    const float y = pg.CurrentY();
    pg.pMultiline(text, left, kNoWrap, {}, true, false);
    pg.setCurrentY(y);
    // The width is measured in the current font, so the caller must set the font before calling.
    // An item 0.60 in wide starts at 7.55 - 0.60 = 6.95 in; left-aligned items start at 6.80 in.
    const float x = rightAligned ? kFitRight - float(pg.GetTextWidth(item)) : kFitColumn + 0.05f;
    pg.pMultiline(item, x, kNoWrap, {}, false, false);
}

void drawFittedPodPage(clsMultiPgPreview &pg, const SeasonPodPage &p)
{
    const QString courier = QStringLiteral("Courier New");
    const auto down = [&](double inches) { pg.setCurrentY(float(pg.CurrentY() + inches)); };
    // pBox takes a width, not a right edge: 7.55 - 0.09 = 7.46, so a box starting at 0.09 in ends
    // at 7.55 in.
    const float boxWidth = kFitRight - 0.09f;
    font(pg, courier, 8);
    pg.setCurrentY(0.04f);
    fittedRow(pg, QStringLiteral("Track @ ") + p.firm.web + sp(10) + QStringLiteral("E-mail: ") + p.firm.mail + sp(30)
                      + QStringLiteral("Proof Of Delivery"),
              0.1f);
    pg.pBox(0.09f, 0.16f, boxWidth, 0.5f, -1, -1, 1);
    pg.setCurrentY(0.19f);
    // Kept for the end of the function: both vertical lines start at this height.
    const float y0 = pg.CurrentY();
    fittedRow(pg, sp(2) + QStringLiteral("From") + sp(15) + QStringLiteral("Date") + sp(36) + QStringLiteral("To"), 0.1f,
              QStringLiteral("No.of Pcs"));
    // The region code, date, destination and pieces share this height. Each call moves the page,
    // so the height is set again before the next one; without that they would step down the page.
    const float y1 = pg.CurrentY();
    font(pg, QStringLiteral("Arial"), 15, true);
    pg.pMultiline(p.regionCode, 0.5f, 1.0f, {}, false, true);
    font(pg, courier, 9);
    pg.setCurrentY(y1);
    pg.pMultiline(p.date, 1.9f, 2.7f, {}, false, true);
    pg.setCurrentY(y1);
    pg.pMultiline(p.destination, 4.6f, 6.7f, {}, false, true);
    pg.setCurrentY(y1);
    pg.pMultiline(p.pieces, kFitColumn + 0.05f, kFitRight, {}, false, true);
    pg.pBox(0.09f, 0.6f, boxWidth, 1.2f, -1, -1, 1);
    pg.setCurrentY(0.64f);
    fittedRow(pg, QStringLiteral("M/s.") + sp(48) + QStringLiteral("M/s."), 0.1f);
    down(0.02);
    fittedRow(pg, p.from[0] + sp(22) + p.to[0], 0.2f, p.payment, true);
    down(0.02);
    {
        // The booking type is set in a smaller font beside its row, then the height that the
        // 9-point row had reached is restored. Otherwise the smaller line would decide where the
        // next address row begins.
        const float y = pg.CurrentY();
        fittedRow(pg, p.from[1] + sp(22) + p.to[1], 0.2f);
        const float next = pg.CurrentY();
        pg.setCurrentY(y);
        font(pg, courier, 8);
        pg.pMultiline(p.bookingType, kFitColumn + 0.03f, 100.0f, {}, false, false);
        font(pg, courier, 9);
        pg.setCurrentY(next);
    }
    down(0.02);
    fittedRow(pg, p.from[2] + sp(22) + p.to[2], 0.2f, p.documentKind);
    down(0.02);
    fittedRow(pg, p.from[3] + sp(22) + p.to[3], 0.2f);
    down(0.02);
    fittedRow(pg, p.consignmentLine + sp(22) + p.to[4], 0.2f, QStringLiteral("Kg. Gms."));
    down(0.008);
    // Printed even when it is five blanks, so the branch row below does not depend on the mark.
    fittedRow(pg, p.podMark, 0.6f);
    down(0.009);
    fittedRow(pg, QStringLiteral("Branch: ") + p.branch + sp(3) + QStringLiteral("Date: ") + p.date + sp(1) + p.time, 0.1f,
              p.weight, true);
    pg.pBox(0.09f, 1.8f, boxWidth, 1.75f, -1, -1, 1);
    down(0.02);
    if (!p.sortBlock.isEmpty()) {
        // The large sort block stands to the left of the receipt texts. Going back to the top
        // afterwards keeps those texts in the same place with or without a block.
        const float top = pg.CurrentY();
        font(pg, courier, 14, true);
        pg.pMultiline(p.sortBlock, 0.4f, 3.0f, {}, false, true);
        pg.setCurrentY(top);
        font(pg, courier, 9);
    }
    fittedRow(pg, QStringLiteral("Received in good condition & order"), 4.0f);
    down(0.02);
    fittedRow(pg, QStringLiteral("Seal  and Sign"), 4.0f);
    down(0.01);
    font(pg, QStringLiteral("ARIAL"), 12, true);
    fittedRow(pg, QStringLiteral("ZAVONEX"), 0.4f);
    down(0.01);
    font(pg, QStringLiteral("ARIAL"), 10, true);
    fittedRow(pg, p.firm.officeCity, 1.4f);
    down(0.005);
    font(pg, courier, 8);
    fittedRow(pg, p.firm.officeStreet, 0.3f);
    down(0.01);
    fittedRow(pg, sp(3) + p.firm.officeLine, 0.3f);
    down(0.05);
    // The bar code in place of a 33-point Code 39 font line.
    font(pg, courier, 33);
    // Measured while the 33-point font is set, since the bars take their height from that line.
    // They fill 0.8 of it and the page then moves down by the whole line: a line of 0.5 in gives
    // bars of 0.4 in and a gap of 0.1 in.
    const double barLine = pg.GetTextHeight();
    drawCode39(pg, p.regionCode + QString::number(p.consignmentNo), 0.5, pg.CurrentY(), 3.0, barLine * 0.8);
    down(barLine);
    down(0.02);
    font(pg, QStringLiteral("Verdana"), 9);
    fittedRow(pg, p.regionCode + QString::number(p.consignmentNo), 0.5f);
    down(0.03);
    font(pg, courier, 8);
    fittedRow(pg, p.kind + sp(5) + p.printedAt + sp(2) + p.machine, 0.2f);
    // Drawn last because its lower end depends on where the foot finished. The second line ends at
    // 1.8 in, where the receipt box begins.
    pg.pVerticalLine(3.95f, y0, float(pg.CurrentY() + 0.07), 1);
    pg.pVerticalLine(kFitColumn, y0, 1.8f, 1);
}

}  // namespace

void drawSeasonPodPage(clsMultiPgPreview &pg, const SeasonPodPage &p)
{
    if (p.fitToForm) {
        drawFittedPodPage(pg, p);
        return;
    }
    const QString courier = QStringLiteral("Courier New");
    const auto down = [&](double inches) { pg.setCurrentY(float(pg.CurrentY() + inches)); };
    font(pg, courier, 8);
    pg.setCurrentY(0.04f);
    pg.pPrint(QStringLiteral("Track @ ") + p.firm.web + sp(10) + QStringLiteral("E-mail: ") + p.firm.mail + sp(30)
                  + QStringLiteral("Proof Of Delivery"),
              0.1f);
    // Left edge 0.09 plus width 7.9 puts the right edge at 7.99 in, wider than the fitted layout.
    pg.pBox(0.09f, 0.16f, 7.9f, 0.5f, -1, -1, 1);
    pg.setCurrentY(0.19f);
    const float y0 = pg.CurrentY();
    pg.pPrint(sp(2) + QStringLiteral("From") + sp(15) + QStringLiteral("Date") + sp(36) + QStringLiteral("To") + sp(42)
                  + QStringLiteral("No.of Pcs"),
              0.1f);
    const float y1 = pg.CurrentY();
    font(pg, QStringLiteral("Arial"), 15, true);
    pg.pMultiline(p.regionCode, 0.5f, 1.0f, {}, false, true);
    font(pg, courier, 9);
    pg.setCurrentY(y1);
    pg.pMultiline(p.date, 1.9f, 2.7f, {}, false, true);
    pg.setCurrentY(y1);
    pg.pMultiline(p.destination, 4.6f, 6.9f, {}, false, true);
    pg.setCurrentY(y1);
    pg.pMultiline(p.pieces, 7.5f, 7.7f, {}, false, true);
    pg.pBox(0.09f, 0.6f, 7.9f, 1.2f, -1, -1, 1);
    pg.setCurrentY(0.64f);
    pg.pPrint(QStringLiteral("M/s.") + sp(48) + QStringLiteral("M/s."), 0.1f);
    down(0.02);
    // The payment follows 30 + 22 + 30 + 9 = 91 characters and ends at the 99th. It lines up only
    // while the address fields keep their 30 characters and the font stays fixed-pitch.
    pg.pPrint(p.from[0] + sp(22) + p.to[0] + sp(9) + p.payment, 0.2f);
    down(0.02);
    // The true keeps the page on this line, so the booking type lands beside the row at 7.1 in
    // although it is printed in another font.
    pg.pPrint(p.from[1] + sp(22) + p.to[1], 0.2f, true);
    font(pg, courier, 8);
    pg.pPrint(p.bookingType, 7.1f);
    font(pg, courier, 9);
    down(0.02);
    pg.pPrint(p.from[2] + sp(22) + p.to[2] + sp(10) + p.documentKind, 0.2f);
    down(0.02);
    pg.pPrint(p.from[3] + sp(22) + p.to[3], 0.2f);
    down(0.02);
    pg.pPrint(p.consignmentLine + sp(22) + p.to[4] + sp(p.kgGap) + QStringLiteral("Kg. Gms."), 0.2f);
    down(0.008);
    pg.pPrint(p.podMark, 0.6f);
    down(0.009);
    // Labels, fields and blanks add up to 95 characters before the weight, whose eight end at the
    // 103rd. A wider branch, date or time field would push the weight to the right.
    pg.pPrint(QStringLiteral("Branch: ") + p.branch + sp(3) + QStringLiteral("Date: ") + p.date + sp(1) + p.time + sp(53)
                  + p.weight,
              0.1f);
    pg.pBox(0.09f, 1.8f, 7.9f, 1.75f, -1, -1, 1);
    down(0.02);
    if (!p.sortBlock.isEmpty()) {
        const float top = pg.CurrentY();
        font(pg, courier, 14, true);
        pg.pMultiline(p.sortBlock, 0.4f, 3.0f, {}, false, true);
        // Back to the block's top, so the receipt texts do not move when a sort code is present.
        pg.setCurrentY(top);
        font(pg, courier, 9);
    }
    pg.pPrint(QStringLiteral("Received in good condition & order"), 4.0f);
    down(0.02);
    pg.pPrint(QStringLiteral("Seal  and Sign"), 4.0f);
    down(0.01);
    font(pg, QStringLiteral("ARIAL"), 12, true);
    pg.pPrint(QStringLiteral("ZAVONEX"), 0.4f);
    down(0.01);
    font(pg, QStringLiteral("ARIAL"), 10, true);
    pg.pPrint(p.firm.officeCity, 1.4f);
    down(0.005);
    font(pg, courier, 8);
    pg.pPrint(p.firm.officeStreet, 0.3f);
    down(0.01);
    pg.pPrint(sp(3) + p.firm.officeLine, 0.3f);
    down(0.05);
    // The bar code in place of a 33-point Code 39 font line.
    font(pg, courier, 33);
    const double barLine = pg.GetTextHeight();
    drawCode39(pg, p.regionCode + QString::number(p.consignmentNo), 0.5, pg.CurrentY(), 3.0, barLine * 0.8);
    // The page moves by the full font line, not by the bar height, which leaves a fifth of the
    // line free above the readable number.
    down(barLine);
    down(0.02);
    font(pg, QStringLiteral("Verdana"), 9);
    pg.pPrint(p.regionCode + QString::number(p.consignmentNo), 0.5f);
    down(0.03);
    font(pg, courier, 8);
    pg.pPrint(p.kind + sp(5) + p.printedAt + sp(2) + p.machine, 0.2f);
    pg.pVerticalLine(3.95f, y0, float(pg.CurrentY() + 0.07), 1);
    // Separates the right-hand column and stops at the top of the receipt box, while the line
    // before it runs on to just below the foot.
    pg.pVerticalLine(7.07f, y0, 1.8f, 1);
}

}  // namespace booking
