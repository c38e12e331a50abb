/*
 * Composes the consignment note, the cash receipt and the cash consignment note as line documents.
 * The caller fills a NotePrintData with the booking and calls takeSession() for fonts, margin,
 * branch and company; a layout function then writes through a print::Lines object and returns its
 * document, which printNote() sends to a printer. The layouts do not read the session themselves,
 * so session values must be in the data before a layout is called. Columns are made from padded
 * fields and counted spaces, so a changed width moves what follows on that line.
 */
#include "booking/noteprints.h"

#include "print/linefields.h"
#include "print/lines.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QLocale>
#include <cmath>

namespace booking {

using print::composedField;
using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {

bool isLaser(const NotePrintData &d)
{
    // The comparison is exact: "Laser" or "laser " counts as a non-laser printer.
    return d.printerType == QLatin1String("LASER");
}

print::Lines lines(const NotePrintData &d, bool laserSize = true)
{
    // With laserSize false the laser setting stays off even on a laser printer; the weigh-scale
    // receipt asks for that.
    return print::Lines({.fontName = d.fontNormal, .laser = laserSize && isLaser(d), .laserFontSize = d.laserFontSize,
                         .leftMargin = d.leftMargin});
}

// Reads the number at the start of a text and stops at the first character that does not fit:
// "12kg" gives 12, "1.2.3" gives 1.2, and an empty text or one starting with a letter gives 0.
// Signs and leading spaces are not skipped.
double leadingNumber(const QString &s)
{
    int i = 0;
    while (i < s.size() && (s.at(i).isDigit() || (s.at(i) == QLatin1Char('.') && !s.left(i).contains(QLatin1Char('.')))))
        ++i;
    return s.left(i).toDouble();
}

QString weightText(const QString &weight)
{
    return QString::number(weight.trimmed().toDouble(), 'f', 3);
}

// Chooses what stands in the amount's place by payment mode, in a field of width 8 for every mode
// so the column holds. Cash amounts are masked with stars only when onCreditNote is set, account
// bookings show "A/C", I.O.C. leaves blanks, and other modes such as "To Pay" print the amount.
QString amountField(const NotePrintData &d, bool onCreditNote)
{
    const QString m = d.mode.trimmed();
    if (m == QLatin1String("Paid")) return onCreditNote ? rightField(QStringLiteral("****"), 8) : rightNumber(d.amountText.trimmed(), 8);
    if (m == QLatin1String("Acct. Party")) return rightField(QStringLiteral("A/C"), 8);
    if (m == QLatin1String("I.O.C.")) return sp(8);
    return rightNumber(d.amountText.trimmed(), 8);
}

QString documentField(const NotePrintData &d)
{
    // Whatever is not exactly "Doc" after trimming counts as "Non Doc", an empty type included.
    return leftField(d.documentType.trimmed() == QLatin1String("Doc") ? QStringLiteral("Doc") : QStringLiteral("Non Doc"), 7);
}

bool isAcct(const NotePrintData &d)
{
    return d.mode.trimmed() == QLatin1String("Acct. Party");
}

QString consignmentField(const NotePrintData &d)
{
    // The width of 30 equals that of a sender line, so the number can take a sender line's place
    // without moving the column beside it.
    return composedField(d.regionCode + QLatin1Char(' '), d.consignNo.trimmed(), 30);
}

QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yy"));
}

QString hhmm(const QString &time, bool seconds)
{
    // Text that does not parse as hours, minutes and seconds gives an invalid time, whose
    // toString() is empty, so the field prints blank rather than wrong. "14:05:09" gives "14:05",
    // or the whole time when seconds is set.
    const QTime t = QTime::fromString(time.trimmed(), QStringLiteral("HH:mm:ss"));
    return t.toString(seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

}  // namespace

// Copies the session into the print data and leaves the booking fields alone. Fonts, laser size
// and line width replace the defaults only when the session holds a usable value; the other values
// are taken as they are, so an empty region code replaces the default one.
void NotePrintData::takeSession()
{
    const Session &s = session();
    printerType = s.gstrReportPrinterType;
    if (!s.gstrFontWide.isEmpty()) fontWide = s.gstrFontWide;
    if (!s.gstrFontNormal.isEmpty()) fontNormal = s.gstrFontNormal;
    if (!s.gstrFontCondensed.isEmpty()) fontCondensed = s.gstrFontCondensed;
    if (s.gintLaserFontSize > 0) laserFontSize = s.gintLaserFontSize;
    leftMargin = s.gstrLeftMargin;
    if (s.gintLineWidth > 0) lineWidth = s.gintLineWidth;
    regionCode = s.gstrRegionCode;
    workBranch = s.gstrWorkBranchCode;
    companyName = s.gstrCompanyName;
    companyGstId = s.gstrCompanyGstId;
    operatorName = s.gstrOperatorName;
    cashConditionsPrint = s.gblnCashConditionsPrint;
}

OfficeTexts officeTexts()
{
    // The texts fill the struct by position: street, locality, mail and web, care phone, care
    // line. Reordering either side puts a text in the wrong place without a compile error.
    return {QStringLiteral("14 Harbour Road, Marine Lines"), QStringLiteral("Kochi - 682031, Kerala"),
            QStringLiteral("care@zevana.in  www.zevana.in"), QStringLiteral("Ph: 0484-2351100, 9847000001"),
            QStringLiteral("Customer Care(10 AM - 6 PM) Ph: 0484-2351100")};
}

// Adds the two counts of a pieces text made of one digit, one separator and a second count: "2/15"
// gives 2 + 15 = 17. The second character is skipped without being looked at, and a lone "5" gives
// 5.
QString piecesField(const QString &piecesText)
{
    const QString t = piecesText.trimmed();
    const double total = leadingNumber(t.left(1)) + leadingNumber(t.mid(2));
    return leftNumber(QString::number(static_cast<qint64>(std::llround(std::fabs(total)))), 3);
}

// Gives the printed word for a payment mode; an unknown mode comes back trimmed. The layouts cut
// the word to 7 columns, which "NOTPAID" fills exactly, so a longer new word would lose its end.
QString modeWord(const QString &mode)
{
    const QString m = mode.trimmed();
    if (m == QLatin1String("Paid")) return QStringLiteral("CASH");
    if (m == QLatin1String("Acct. Party")) return QStringLiteral("CREDIT");
    if (m == QLatin1String("I.O.C.")) return QStringLiteral("IOC");
    if (m == QLatin1String("To Pay")) return QStringLiteral("TO PAY");
    if (m == QLatin1String("Not Paid")) return QStringLiteral("NOTPAID");
    return m;
}

// Fills the pre-printed note from top to bottom. The gaps and column counts place text in the
// form's boxes, so adding or dropping a line shifts everything below it. The three variants share
// this sequence and differ only at the marked choices.
print::LineDocument creditNoteLayout(const NotePrintData &d)
{
    print::Lines p = lines(d);
    const bool counter = d.variant == NoteVariant::Counter;
    const bool reissued = d.variant == NoteVariant::Reissued;
    const bool range = d.variant == NoteVariant::Range;
    // The account-party lines (customer id, no sender lines) belong to the counter's note.
    const bool acct = isAcct(d) && counter;
    // On the range print each account booking reads "Parcel" whatever it weighs. On the counter's
    // note an account booking must be heavier than docWeight: with 0.5, a weight of 0.500 prints
    // as a number and 0.501 as "Parcel". The reissued note prints the weight.
    const bool parcel = range ? d.mode == QLatin1String("Acct. Party")
                              : acct && d.weight.trimmed().toDouble() > d.docWeight;
    const QString weight = parcel ? rightField(QStringLiteral("Parcel"), 7) : rightNumber(weightText(d.weight), 7);
    // A sender line is 30 wide and is printed after 1 space and before 7, so the consignee column
    // starts after 1 + 30 + 7 = 38 columns. The account lines below, which have no sender text,
    // use sp(38) to reach the same place.
    auto cnor = [&](int i) { return leftField(d.fromAddr[i].trimmed(), 30); };
    auto cnee = [&](int i) { return leftField(d.toAddr[i].trimmed(), 28); };
    const QString date = leftField(shortDate(d.date), 8);

    p.gap(200);
    p.setFont(d.fontNormal);
    p.bold(false);
    // Both arrangements put the destination after 49 columns: 28 + 8 + 13 on the reissued note, 25
    // + 8 + 16 on the others. Only the date moves.
    p.put((reissued ? sp(28) + date + sp(13) : sp(25) + date + sp(16)) + leftField(d.destination.trimmed(), 17) + sp(6)
          + piecesField(d.pieces));
    p.gap(500);
    p.put(sp(1) + cnor(0) + sp(7) + cnee(0));
    p.gap(20);
    p.put(acct ? sp(38) + cnee(1) + sp(1) + weight : sp(1) + cnor(1) + sp(7) + cnee(1) + sp(1) + weight);
    p.gap(20);
    if (acct) {
        p.setFont(d.fontWide);
        p.bold(true);
        // The customer id replaces the third sender line. With the default fonts of 5 and 10
        // characters per inch a wide character covers two normal columns, which is why the space
        // after it is 25 and not 38 less the 7 characters printed.
        p.put(sp(1) + leftNumber(QString::number(d.customerId), 6), false);
        p.setFont(d.fontNormal);
        p.bold(false);
        p.put(sp(25) + cnee(2));
    } else {
        p.put(sp(1) + cnor(2) + sp(7) + cnee(2));
    }
    p.gap(20);
    p.put(acct ? sp(38) + cnee(3) : sp(1) + cnor(3) + sp(7) + cnee(3));
    p.gap(20);
    // The reissued note prints the fifth sender line here; the others give that place to the bold
    // consignment number, so their fifth sender line does not appear.
    if (reissued) {
        p.put(sp(1) + cnor(4) + sp(7) + cnee(4));
    } else {
        p.bold(true);
        p.put(sp(1) + consignmentField(d), false);
        p.bold(false);
        p.put(sp(7) + cnee(4));
    }
    p.gap(30);
    p.bold(true);
    // Four stars mark a counter account party whose podParty is 1; otherwise the field stays blank
    // at the same width, so the mode word does not move.
    p.put(acct ? sp(20) + rightField(d.podParty == 1 ? QStringLiteral("****") : QString(), 4) + sp(42)
                     + leftField(modeWord(d.mode), 7)
               : sp(68) + leftField(modeWord(d.mode), 7));
    p.bold(false);
    p.gap(40);
    p.setFont(d.fontWide);
    p.put(sp(5) + (range ? leftField(d.workBranch, 3) : leftField(reissued ? d.bookingBranch : d.workBranch, 4)), false);
    p.setFont(d.fontNormal);
    // The range print takes the first five characters of the time unparsed, while the other
    // variants go through hhmm() and print blanks for a time that cannot be read.
    p.put(range ? sp(2) + leftField(d.bookingTime.left(5), 6) + sp(3) + date
                : sp(3) + leftField(hhmm(d.bookingTime, false), 6) + sp(3) + date);
    p.gap(300);
    // The shift to column 64 depends on isAcct() alone, so it also applies to reissued and range
    // notes, unlike the acct flag used above. Passing counter as the second argument hides a cash
    // amount on the counter's note only.
    p.put(sp(isAcct(d) ? 64 : 66) + amountField(d, counter));
    p.gap(450);
    // An empty document type counts as "Doc" on the range print. The word is then written
    // directly, because documentField() would turn the empty type into "Non Doc".
    const bool doc = d.documentType.trimmed() == QLatin1String("Doc") || (range && d.documentType.trimmed().isEmpty());
    p.put(sp(doc ? 69 : 67) + (range && doc ? leftField(QStringLiteral("Doc"), 7) : documentField(d)));
    return p.take();
}

print::LineDocument cashReceiptLayout(const NotePrintData &d)
{
    return cashReceiptLayoutWith(d, ReceiptOptions{});
}

// Builds the receipt as one narrow column. ReceiptOptions switches the laser size, one gap and the
// trimming of the region code; all other content depends on the data alone.
print::LineDocument cashReceiptLayoutWith(const NotePrintData &d, const ReceiptOptions &o)
{
    print::Lines p = lines(d, o.laserSize);
    const OfficeTexts office = officeTexts();
    const bool acct = isAcct(d);
    // "Parcel" depends here on the account mode and docWeight, not on the note variant. A
    // docWeight of 0 makes any positive weight of an account booking a parcel.
    const QString weight = acct && d.weight.trimmed().toDouble() > d.docWeight ? rightField(QStringLiteral("Parcel"), 7)
                                                                                : rightNumber(weightText(d.weight), 7);
    // The width of 18 fits the longest case: 8 for the date, 1 space and 9 for "Wednesday". The
    // English locale is fixed so that the PC's language settings cannot bring in a longer name.
    const QString date = leftField(shortDate(d.date) + QLatin1Char(' ')
                                       + QLocale(QLocale::English).dayName(d.date.dayOfWeek(), QLocale::LongFormat),
                                   18);
    auto cnor = [&](int i) { return leftField(d.fromAddr[i].trimmed(), 30); };
    auto cnee = [&](int i) { return leftField(d.toAddr[i].trimmed(), 28); };

    p.put(QString());                                   // 1
    p.setFont(d.fontCondensed);
    p.bold(true);
    p.centred(d.companyName.toUpper(), d.lineWidth);    // 2
    p.bold(false);
    p.gap(40);
    p.centred(office.street, d.lineWidth);              // 3
    p.gap(40);
    p.centred(office.locality, d.lineWidth);            // 4
    p.gap(40);
    p.centred(QStringLiteral("GST No.: ") + d.companyGstId, d.lineWidth);  // 5
    p.put(QStringLiteral("Date:") + date + sp(1) + leftField(hhmm(d.bookingTime, true), 8));
    p.put(QStringLiteral("Destination :") + leftField(d.destination.trimmed(), 17));
    p.gap(40);
    p.bold(true);
    p.put(QStringLiteral("Shipper's"));
    p.bold(false);
    // The first three address lines are printed even when blank; the fourth and fifth take paper
    // only when filled. The consignee block below follows the same rule.
    for (int i = 0; i < 3; ++i) p.put(cnor(i));
    if (!d.fromAddr[3].trimmed().isEmpty()) p.put(cnor(3));
    if (!d.fromAddr[4].trimmed().isEmpty()) p.put(cnor(4));
    p.bold(true);
    p.put(QStringLiteral("Consignee's"));
    p.bold(false);
    for (int i = 0; i < 3; ++i) p.put(cnee(i));
    if (!d.toAddr[3].trimmed().isEmpty()) p.put(cnee(3));
    if (!d.toAddr[4].trimmed().isEmpty()) p.put(cnee(4));
    // With the option off, the gap depends on whether a fifth consignee line was printed.
    if (o.gapAfterEmptyConsignee5 || !d.toAddr[4].trimmed().isEmpty()) p.gap(40);
    if (!d.pinCode.trimmed().isEmpty()) {
        p.put(QStringLiteral("Pincode:") + d.pinCode.trimmed());
    }
    // The weight is in kilograms: " kg" (it once said " gms").
    p.put(QStringLiteral("No. Of Pcs.: ") + piecesField(d.pieces) + sp(1) + QStringLiteral("Wgt: ") + weight
          + QStringLiteral(" kg"));
    p.gap(40);
    p.put(QStringLiteral("Amount : ") + amountField(d, false));
    p.gap(40);
    p.put(sp(3) + QStringLiteral("(Including GST)"));
    p.gap(40);
    p.put(QStringLiteral("Mode :") + leftField(modeWord(d.mode), 7) + sp(4), false);
    p.bold(true);
    p.put(QStringLiteral("Branch:") + leftField(d.workBranch, 4));
    p.bold(false);
    p.put(QStringLiteral("Desc. Of Contents : ") + documentField(d));
    p.gap(40);
    p.setFont(d.fontNormal);
    p.bold(true);
    p.put(QStringLiteral("Consign. No.: "), false);
    p.setFont(d.fontWide);
    // Label and number are separate pieces because the number uses the wide font. The region code
    // stands directly before the number, so untrimmed blanks in it show up as a space between
    // them.
    p.put((o.trimRegionCode ? d.regionCode.trimmed() : d.regionCode) + leftNumber(d.consignNo.trimmed(), 12));
    p.bold(false);
    p.setFont(d.fontCondensed);
    p.put(QStringLiteral("Booked By: ") + d.operatorName.left(20));
    p.put(QString(40, QLatin1Char('-')));
    p.put(QStringLiteral("Provide full and correct "), false);
    p.bold(true);
    p.put(QStringLiteral("pincode "), false);
    p.bold(false);
    p.put(QStringLiteral("for "));
    p.put(sp(4) + QStringLiteral("speedy delivery."));
    p.put(QStringLiteral("DO NOT BOOK CASH,JEWELLERY,ORIGINAL DOCs,"));
    p.put(QStringLiteral("CREDIT / DEBIT / ATM CARDS,PASSPORTS,"));
    p.put(QStringLiteral("ELECTRONIC,GLASS ITEMS & VALUABLE ITEMS"));
    p.put(sp(4) + QStringLiteral("Customer Care(10 AM to 6 PM)"));
    p.put(sp(1) + office.carePhone);
    // The liability and complaints lines appear only when the session turns them on, so the
    // receipt's length varies.
    if (d.cashConditionsPrint) {
        p.put(QString());
        p.put(sp(2) + QStringLiteral("Courier's Liability limited to Rs.100"));
        p.put(sp(5) + QStringLiteral("(One Hundred only)"));
        p.put(QStringLiteral("Complaints must be lodged within 10 days"));
        p.put(sp(7) + QStringLiteral(" from the date of booking"));
    }
    p.put(QString());
    p.put(QString());
    p.put(sp(5) + QStringLiteral("--------------X---------------"));
    return p.take();
}

// Lays out the cash note in two columns, the addresses left and the booking details right, on a
// fixed width of 60 instead of the session's line width.
print::LineDocument cashNoteLayout(const NotePrintData &d)
{
    print::Lines p = lines(d);
    const OfficeTexts office = officeTexts();
    // An account booking reads "Parcel" here without a comparison to docWeight, unlike on the cash
    // receipt.
    const QString weight = isAcct(d) ? rightField(QStringLiteral("Parcel"), 7) : rightNumber(weightText(d.weight), 7);
    auto cnor = [&](int i) { return leftField(d.fromAddr[i].trimmed(), 30); };
    auto cnee = [&](int i) { return leftField(d.toAddr[i].trimmed(), 28); };
    const int w = 60;

    p.gap(200);
    p.setFont(d.fontNormal);
    p.bold(true);
    p.centred(d.companyName.toUpper(), w);
    p.bold(false);
    p.gap(40);
    p.centred(office.street, w);
    p.gap(40);
    p.centred(office.locality, w);
    p.gap(40);
    p.centred(office.mailWeb, w);
    p.gap(40);
    p.put(QStringLiteral("Consignment No.:"), false);
    p.setFont(d.fontWide);
    p.put(d.regionCode.trimmed() + leftNumber(d.consignNo.trimmed(), 12), false);
    p.setFont(d.fontNormal);
    p.put(sp(5) + QStringLiteral("Date:") + leftField(shortDate(d.date), 8) + sp(1) + leftField(hhmm(d.bookingTime, true), 8));
    // The right column starts after 32 columns throughout: 17 characters + 15 spaces here, 30 + 2
    // beside the shipper, 19 + 13 in the consignee heading and 28 + 4 beside the consignee. Change
    // these widths together.
    p.put(QStringLiteral("Shipper's Details") + sp(15) + QStringLiteral("Destination"));
    p.gap(40);
    p.put(cnor(0) + sp(2) + leftField(d.destination.trimmed(), 17));
    p.gap(40);
    p.put(cnor(1) + sp(2) + QStringLiteral("No. Of Pieces:") + sp(1) + piecesField(d.pieces));
    p.gap(40);
    p.put(cnor(2) + sp(2) + QStringLiteral("Weight:") + sp(1) + weight);
    p.gap(40);
    p.put(cnor(3) + sp(2) + QStringLiteral("Amount:") + sp(1) + amountField(d, false));
    p.gap(40);
    p.bold(true);
    // The consignment number takes the place of a fifth shipper line, which this note does not
    // print.
    p.put(consignmentField(d), false);
    p.bold(false);
    p.put(sp(2) + leftField(modeWord(d.mode), 7));
    p.gap(40);
    p.put(QStringLiteral("Consignee's Details") + sp(13) + QStringLiteral("(Including GST)"));
    p.gap(40);
    p.put(cnee(0) + sp(4) + QStringLiteral("Desc. Of Contents & Value"));
    p.gap(40);
    p.put(cnee(1) + sp(4) + documentField(d));
    p.gap(40);
    p.put(cnee(2) + sp(4), false);
    p.bold(true);
    p.put(QStringLiteral("Branch:") + leftField(d.workBranch, 4));
    p.bold(false);
    p.gap(40);
    p.put(cnee(3));
    p.gap(40);
    p.put(cnee(4));
    p.gap(40);
    p.put(QString(60, QLatin1Char('-')));
    p.put(sp(7) + QStringLiteral("DO NOT BOOK CASH, CREDIT / DEBIT / ATM CARDS,"));
    p.put(sp(7) + QStringLiteral("PASSPORTS, ELECTRONIC ITEMS & VALUABLE ITEMS."));
    p.put(office.careLine);
    return p.take();
}

bool printNote(const print::LineDocument &doc, const QString &printerName, const QString &paperForm,
               const QString &documentName)
{
    // The wanted device name goes through print::printerFor() before the job is described, and the
    // booking prints share one failure message.
    return print::printLines(doc, {.printerName = print::printerFor(printerName), .paperForm = paperForm,
                                   .documentName = documentName, .failureText = kNotePrinterErrorText,
                                   .failureTitle = kNotePrinterErrorTitle});
}

}  // namespace booking
