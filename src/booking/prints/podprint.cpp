/*
 * Turns a stored booking row into a proof-of-delivery page in two steps: podPage() formats the
 * columns into texts of set widths, and drawPodPage() places those texts in inches. The vertical
 * position is state of the page printer, moved on by each row and each step down, so the order of
 * the drawing calls is the layout. The variant passed to both steps must be the same, as each of
 * them branches on it. The bar code is drawn as filled boxes, not as text in a font.
 */
#include "booking/prints/podprint.h"

#include "booking/prints/notedata.h"
#include "common/barcodes.h"
#include "data/database.h"
#include "print/clsmultipgpreview.h"
#include "print/core/linefields.h"

#include <cmath>

namespace booking {

using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {

// Value of the number at the start of the text: "12.5kg" gives 12.5 and "1.2.3" gives 1.2, as a
// second point ends it. Signs and blanks are not taken, and a text without a leading number gives
// 0.
double leading(const QString &s)
{
    int i = 0;
    bool dot = false;
    while (i < s.size() && (s.at(i).isDigit() || (s.at(i) == QLatin1Char('.') && !dot))) {
        if (s.at(i) == QLatin1Char('.')) dot = true;
        ++i;
    }
    return s.left(i).toDouble();
}

// Cuts a fraction off the seconds: "09:05:07.0000000" becomes "09:05:07". Text that is no such
// time comes back trimmed but otherwise unchanged.
QString timeText(const QString &stored)
{
    const QString t = stored.trimmed();
    const QTime time = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : t;
}

// Sets all three font properties together, so a call without the bold argument also switches bold
// off.
void font(clsMultiPgPreview &p, const QString &name, int size, bool bold = false)
{
    p.setFontName(name);
    p.setFontSize(size);
    p.setFontBold(bold);
}

// A row printed whole on its line, at its left edge. The rows' columns reach 8.05 in while
// form ZVNN is 7.6 in wide: wrapped at the page's edge, the weight, the document type and
// the booking type would drop under the sender lines and the page spill onto a second form.
void row(clsMultiPgPreview &pg, const QString &text, float left, bool sameLine = false)
{
    constexpr float kNoWrap = 100.0f;  // a right edge no row reaches
    pg.pMultiline(text, left, kNoWrap, {}, sameLine, false);
}

}  // namespace

// Tests the mode before asking for its word, so that an unlisted mode gives a blank label whatever
// modeWord() would return for it.
QString podPaymentLabel(const QString &mode)
{
    const QString m = mode.trimmed();
    if (m == QLatin1String("Paid") || m == QLatin1String("Acct. Party") || m == QLatin1String("I.O.C.")
        || m == QLatin1String("To Pay") || m == QLatin1String("Not Paid"))
        return modeWord(m);
    return {};
}

// Reads a text such as "2+3" as 2 and 3 and returns 5; the second character is skipped unread. "4"
// gives 4, and an empty text gives 0, unlike Null.
int podPieces(const QVariant &pieces)
{
    if (pieces.isNull()) return 1;
    const QString t = pieces.toString().trimmed();
    return static_cast<int>(std::nearbyint(leading(t.left(1)) + leading(t.mid(2))));
}

// To be asked before podPage(), which does not repeat the test and would print a blank sender
// line. Only Null is a fault; an empty text passes.
QString podRowFault(const QSqlRecord &row, PodVariant variant)
{
    if (variant == PodVariant::ManualCounter && columnText(row, "TransactionMode") == QLatin1String("Acct. Party")
        && row.value(QStringLiteral("FromAddress3")).isNull())
        return QStringLiteral("The account booking has no sender line 3.");
    return {};
}

// Does all the formatting and no drawing. Stored texts are cut or padded here, so drawPodPage()
// can join them with fixed runs of blanks and keep the columns in line.
PodPage podPage(const QSqlRecord &row, PodVariant variant, const PodPrintValues &v)
{
    PodPage p;
    p.consignmentNo = row.value(QStringLiteral("ConsignmentNo")).toLongLong();
    p.regionCode = v.regionCode.trimmed();
    p.date = leftField(db::toDate(row.value(QStringLiteral("BookingDate"))).toString(QStringLiteral("dd/MM/yy")), 10);
    p.time = leftField(timeText(columnText(row, "BookingTime")), 10);
    p.destination = leftField(columnText(row, "Destination"), 20);
    p.number = leftNumber(QString::number(p.consignmentNo), 9);  // 14 digits print whole
    for (int i = 0; i < 3; ++i) {
        p.from[i] = leftField(columnText(row, QStringLiteral("FromAddress%1").arg(i + 1).toLatin1().constData()), 30);
        p.to[i] = leftField(columnText(row, QStringLiteral("ToAddress%1").arg(i + 1).toLatin1().constData()), 30);
    }
    const QString to5 = columnText(row, "ToAddress5");
    const QString pin = columnText(row, "Pincode");
    // For ToAddress5 "CHENNAI" and pincode "600001" the three groups give "CHENNAI-600001",
    // "CHENNAI600001" and "CHENNAI". Every variant is listed and there is no default, so compilers
    // can warn when a new one is added.
    switch (variant) {
    case PodVariant::Booking:
    case PodVariant::Reprint: p.to5 = leftField(to5 + QLatin1Char('-') + pin, 30); break;
    case PodVariant::AccountRun: p.to5 = leftField(to5 + pin, 30); break;
    case PodVariant::Dummy:
    case PodVariant::Season:
    case PodVariant::App:
    case PodVariant::ManualCounter:
    case PodVariant::Premium: p.to5 = leftField(to5, 30); break;
    }
    p.pieces = leftNumber(QString::number(podPieces(row.value(QStringLiteral("Pieces")))), 4);

    const bool doc = columnText(row, "DocumentType") == QLatin1String("Doc");
    const bool volumetric = row.value(QStringLiteral("VOL_METRIC_STATUS")).toInt() == 1;
    const double weight = row.value(QStringLiteral("Weight")).toDouble();
    double printed = weight;
    if (variant == PodVariant::Booking && volumetric && !row.value(QStringLiteral("TOT_WEIGHT")).isNull())
        printed = row.value(QStringLiteral("TOT_WEIGHT")).toDouble();
    // The volumetric total applies only to bookings that are not on account. An account booking
    // goes back to the stored weight: with a limit of 0.5, a weight of 0.75 prints "Parcel" and
    // 0.5 prints "0.500".
    QString weightText = QString::number(printed, 'f', 3);
    if (columnText(row, "TransactionMode") == QLatin1String("Acct. Party"))
        weightText = weight > v.docWeight ? QStringLiteral("Parcel") : QString::number(weight, 'f', 3);
    p.weight = rightNumber(weightText, 8);
    const QString docText = doc ? QStringLiteral("Doc") : QStringLiteral("Non-Doc");
    // 11 columns hold the longest text, "Non-Doc VMW", and 7 hold "Non-Doc".
    p.documentType = variant == PodVariant::Booking
        ? leftField(docText + QLatin1Char(' ') + (volumetric ? QStringLiteral("VMW") : QStringLiteral("NW")), 11)
        : leftField(docText, 7);
    p.podMark = rightField(v.podParty ? QStringLiteral("*P*") : QString(), 5);
    p.bookingType = leftField(row.value(QStringLiteral("BOOKING_TYPE")).toString(), 12);
    p.payment = leftField(podPaymentLabel(columnText(row, "TransactionMode")), 7);
    p.branch = leftField(v.workBranch.trimmed(), 4);
    p.marker = v.reprint ? QStringLiteral("RP") : QStringLiteral("P");
    p.printTime = v.printTime.toString(QStringLiteral("dd-MM HH:mm:ss"));
    p.machine = row.value(QStringLiteral("MachineID")).toString();
    return p;
}

double drawCode39(clsMultiPgPreview &page, const QString &text, double left, double top, double maxWidth,
                  double height)
{
    // Code 39 needs "*" as its start and stop character and has no lower-case letters. The two
    // stars also keep the divisor below above 0 for an empty text.
    const QString symbols = QLatin1Char('*') + text.toUpper() + QLatin1Char('*');
    // Narrow element 1 unit, wide 2.5 units, one narrow gap between characters.
    const double perChar = 6 * 1.0 + 3 * 2.5 + 1.0;
    // A character takes 6+7.5+1 = 14.5 units. At a width of 3.0 in, up to 17 characters with the
    // stars keep the full 0.012 in unit (246.5 units, 2.96 in); 18 need 261 units and shrink it to
    // about 0.0115.
    const double unit = std::min(0.012, maxWidth / (perChar * symbols.size()));
    double x = left;
    for (const QChar c : symbols) {
        const QList<bool> pattern = common::code39Pattern(c);
        for (int i = 0; i < pattern.size(); ++i) {
            const double w = (pattern.at(i) ? 2.5 : 1.0) * unit;
            // Elements alternate between bar and space, starting with a bar, so only the even ones
            // are drawn. The odd ones just move x on.
            if (i % 2 == 0) page.pBox(float(x), float(top), float(w), float(height), 0, 0, 0);
            x += w;
        }
        x += unit;
    }
    return height;
}

void setUpPodPaper(clsMultiPgPreview &page)
{
    page.setPaperForm(QStringLiteral("ZVNN"));
    page.setOrientation(1);
    page.setLayoutExtent({kPodPageWidth, 0});
}

// Places the page from top to bottom on a document already started. Font and position set by one
// call stay in force for the next, so moving a row also changes where the rows after it land.
void drawPodPage(clsMultiPgPreview &pg, const PodPage &p, PodVariant variant)
{
    const QString courier = QStringLiteral("Courier New");
    font(pg, courier, 9);
    pg.setCurrentY(0.4f);
    pg.pMultiline(p.date + QLatin1Char(' ') + p.time, 2.1f, 5.5f, {}, false, true);
    // The three texts of the top line each start from the same height, so it is set again after
    // each one has moved it.
    pg.setCurrentY(0.4f);
    pg.pMultiline(p.destination, 5.05f, 7.0f, {}, false, true);
    pg.setCurrentY(0.4f);
    pg.pMultiline(p.number, 7.0f, 8.0f, {}, false, true);
    const auto down = [&](double inches) { pg.setCurrentY(float(pg.CurrentY() + inches)); };
    down(0.35);
    row(pg, sp(4) + p.from[0] + sp(20) + p.to[0] + sp(5) + QStringLiteral("No. Pcs"), 0.4f);
    down(0.02);
    // Stays on the line so that the piece count, in a smaller font, can print beside it at 7.3 in.
    row(pg, p.from[1] + sp(22) + p.to[1], 0.4f, true);
    font(pg, courier, 8);
    row(pg, p.pieces, 7.3f);
    font(pg, courier, 9);
    down(0.02);
    row(pg, p.from[2] + sp(22) + p.to[2] + sp(9) + p.documentType, 0.4f);
    down(0.02);
    row(pg, sp(91) + QStringLiteral("Weight"), 0.4f);
    down(0.02);
    // The dummy run and the manual and premium counters keep the weight in its columns when consignee
    // line 5 is empty.
    if ((variant == PodVariant::Dummy || variant == PodVariant::ManualCounter || variant == PodVariant::Premium)
        && p.to5.trimmed().isEmpty())
        row(pg, sp(52) + sp(37) + p.weight, 0.4f);
    else
        row(pg, sp(52) + p.to5 + sp(7) + p.weight, 0.4f);
    down(0.008);
    row(pg, p.podMark, 1.6f);
    down(0.025);
    row(pg, sp(86) + p.bookingType, 0.7f);
    down(0.03);
    row(pg, sp(2) + p.payment, 7.0f);
    down(0.6);
    row(pg, QLatin1Char(' ') + p.regionCode + p.number, 6.8f);
    down(0.15);
    // The bar code in place of a 33-point Code 39 font line.
    font(pg, courier, 33);
    // The 33-point font is set only to measure its line height. The bars take 80 percent of it and
    // the step down the whole, which leaves white space above the number.
    const double barLine = pg.GetTextHeight();
    // Uses the bare number rather than p.number, whose padding to 9 columns would be encoded as
    // blanks.
    drawCode39(pg, p.regionCode + QString::number(p.consignmentNo), 0.5, pg.CurrentY(), 3.0, barLine * 0.8);
    down(barLine);
    down(0.02);
    font(pg, QStringLiteral("Verdana"), 9);
    row(pg, p.regionCode + QString::number(p.consignmentNo), 0.5f, true);
    down(0.01);
    font(pg, courier, 8);
    // Another row that keeps its line open: number, print mark and branch sit side by side in
    // three fonts, and only the branch ends the line.
    row(pg, p.marker + QLatin1Char(' ') + p.printTime + QLatin1Char(' ') + p.machine, 1.7f, true);
    font(pg, QStringLiteral("Arial"), 11, true);
    row(pg, p.branch, 7.1f);
    // Bold belongs to the page printer and would carry over to whatever is drawn with it next.
    pg.setFontBold(false);
}

}  // namespace booking
