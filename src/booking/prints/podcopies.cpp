/*
 * Lays out one copy of a booking note, line by line, for four kinds of copy that share the same
 * columns. The copy kind settles the heading, the bold text and the piece count, while the account
 * test settles the sender block. Nothing is read or stored here: NotePrintData goes in and a
 * finished line document comes out.
 */
#include "booking/prints/podcopies.h"

#include "booking/prints/noteprints.h"

#include "print/core/linefields.h"
#include "print/core/lines.h"

namespace booking {

using print::composedField;
using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {

// The amount column: "A/C" for account bookings, none for "I.O.C.", else the amount typed.
QString copyAmount(const NotePrintData &d)
{
    // Every result is 7 columns wide, so the column keeps its place whatever the mode.
    const QString m = d.mode.trimmed();
    if (m == QLatin1String("Acct. Party")) return rightField(QStringLiteral("A/C"), 7);
    if (m == QLatin1String("I.O.C.")) return sp(7);
    return rightNumber(d.amountText.trimmed(), 7);
}

}  // namespace

print::LineDocument noteCopyLayout(const NotePrintData &d, NoteCopy copy)
{
    print::Lines p({.fontName = d.fontNormal, .laser = d.printerType == QLatin1String("LASER"),
                    .laserFontSize = d.laserFontSize, .leftMargin = d.leftMargin});
    const bool acct = isAcct(d);
    // Strictly heavier than the document weight: at 0.5 against a limit of 0.5 it is no parcel.
    // Weight text that is not a number counts as 0.
    const bool parcel = acct && d.weight.trimmed().toDouble() > d.docWeight;
    const QString weight = weightField(d, parcel);
    const QString mode = leftField(modeWord(d.mode), 7);
    const QString amount = copyAmount(d);
    auto from = [&](int i) { return leftField(d.fromAddr[i].trimmed(), 30); };
    auto to = [&](int i) { return leftField(d.toAddr[i].trimmed(), 28); };
    // Sender 30 plus 6 blanks puts the consignee after column 36, which is why the account form
    // below starts its consignee lines with sp(36).
    auto pair = [&](int i) { return from(i) + sp(6) + to(i); };
    const QString number = d.regionCode.trimmed() + d.consignNo.trimmed();

    const bool seasonal = copy == NoteCopy::SeasonalPod || copy == NoteCopy::SeasonalCustomer;
    const bool pod = copy == NoteCopy::Pod || copy == NoteCopy::SeasonalPod;
    const bool podHeading = pod || (copy == NoteCopy::SeasonalCustomer && acct);

    p.gap(50);
    p.setFont(d.fontNormal);
    p.bold(pod);
    // Both headings come to 23 columns, 8+15 and 13+10, so the date starts at the same place on
    // either copy.
    const QString heading = podHeading ? QStringLiteral("POD COPY") + sp(15) : QStringLiteral("CUSTOMER COPY") + sp(10);
    p.put(heading + leftField(shortDate(d.date), 8) + sp(22) + leftField(d.workBranch, 4) + sp(13)
          + (seasonal ? boxCountField(d.pieces) : piecesField(d.pieces)));
    p.bold(false);
    p.put(QString());
    p.put(sp(53) + leftField(hhmm(d.bookingTime, true), 8));
    p.gap(500);
    p.put(pair(0));
    p.gap(20);
    if (!acct) {
        p.put(pair(1) + sp(1) + weight);
        p.gap(20);
        p.put(pair(2));
        p.gap(20);
        p.put(pair(3) + sp(1) + mode);
        p.gap(20);
        p.bold(true);
        // The line stays open after 30 columns; the consignee's last line and the amount complete
        // it below the branches. The account branch fills the same 30 columns with blanks.
        p.put(composedField(d.regionCode, d.consignNo.trimmed(), 30), false);
        p.bold(false);
    } else {
        // The account form: the customer number in place of the sender lines 2 to 4.
        p.put(sp(36) + to(1) + sp(1) + weight);
        p.gap(20);
        p.setFont(d.fontWide);
        p.bold(true);
        p.put(leftNumber(QString::number(d.customerId), 6), false);
        // The font changes back before the rest of the line, so only the customer number is wide.
        // It already takes up part of the sender's space, hence fewer blanks than the 36 used
        // elsewhere.
        p.setFont(d.fontNormal);
        p.bold(false);
        p.put(sp(24) + to(2));
        p.gap(20);
        p.put(sp(36) + to(3) + sp(1) + mode);
        p.gap(20);
        p.bold(seasonal);
        p.put(sp(30), false);
        p.bold(false);
    }
    p.put(sp(6) + to(4) + sp(1) + amount);
    p.gap(40);
    p.gap(40);
    p.put(sp(65) + documentField(d));
    putNoteBars(p, number);
    for (int i = 0; i < 3; ++i) p.put(QString());
    return p.take();
}

}  // namespace booking
