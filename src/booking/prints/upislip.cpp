/*
 * Fills and prints the narrow slip that carries a UPI payment link as a QR code. fillPaymentLink
 * makes a link from a template, takeSlipSession adds the firm's texts and the server's time to a
 * slip, and printUpiQrSlip opens the page, has drawUpiSlip draw it and closes it. Drawing only
 * reads the slip, so its link and booking values must be filled in beforehand.
 */
#include "booking/prints/upislip.h"

#include "booking/prints/notedata.h"
#include "data/database.h"
#include "print/clsmultipgpreview.h"
#include "print/core/linefields.h"
#include "print/printjob.h"
#include "print/core/qrimage.h"
#include "session/session.h"

#include <QLocale>
#include <QRegularExpression>

namespace booking {

QString fillPaymentLink(const QString &linkTemplate, const QString &regionCode, const QString &consignNo, double total)
{
    QString link = linkTemplate;
    link.replace(QStringLiteral("#CONNO#"), regionCode + consignNo.trimmed());
    // Two decimals are written first, then trailing zeros go, with the point if nothing is left
    // behind it: 250.00 becomes 250 and 99.50 becomes 99.5. The point is always there to stop the
    // match, so the zeros of a whole 100 stay.
    link.replace(QStringLiteral("#AMOUNT#"), QString::number(total, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))));
    return link;
}

void takeSlipSession(UpiSlip &s, QSqlDatabase main)
{
    const Session &ses = session();
    const OfficeTexts office = officeTexts();
    s.companyName = ses.gstrCompanyName;
    s.regionCode = ses.gstrRegionCode;
    s.officeLine1 = office.street;
    s.officeLine2 = office.locality;
    s.time = db::serverNow(main).toString(QStringLiteral("HH:mm:ss"));
}

void drawUpiSlip(clsMultiPgPreview &page, const UpiSlip &s)
{
    // The 18-wide date field, then trimmed: one blank before the time whatever the day's name.
    const QString date = print::leftField(
        s.bookingDate.toString(QStringLiteral("dd/MM/yy ")) + QLocale(QLocale::English).dayName(s.bookingDate.dayOfWeek()), 18)
                             .trimmed();
    // The docket number is a number: it prints whole, the region code before it.
    const QString docket = print::composedField(s.regionCode, s.consignNo.trimmed(), 12);
    // The gap is added before the text and font size and weight are set on each call, so no line
    // inherits them from the one before. Centred lines ignore the 0.1 in left margin.
    auto line = [&page](double gap, int size, bool bold, const QString &text, bool centred = false) {
        page.setCurrentY(page.CurrentY() + static_cast<float>(gap));
        page.setFontSize(size);
        page.setFontBold(bold);
        if (centred)
            page.pCenter(text);
        else
            page.pPrint(text, 0.1f);
    };
    page.setFontName(QStringLiteral("Lucida Console"));
    page.setCurrentY(0.1f);
    line(0, 10, true, s.companyName.toUpper(), true);
    line(0.01, 9, false, s.officeLine1, true);
    line(0.01, 9, false, s.officeLine2, true);
    line(0.01, 10, false, QStringLiteral("Date:") + date + QLatin1Char(' ') + print::leftField(s.time, 8));
    line(0.01, 9, false, QStringLiteral("From: ") + print::leftField(s.from1.trimmed(), 30));
    line(0.01, 9, false, print::leftField(s.from5.trimmed(), 30));
    line(0.01, 10, true, QStringLiteral("Docket No.:") + QLatin1Char(' ') + docket);
    line(0, 10, false, QStringLiteral("To: ") + print::leftField(s.to1.trimmed(), 28));
    line(0, 10, false, QStringLiteral("Amount: ") + QString::number(s.total, 'f', 2));
    // The picture has a fixed place, 1.6 in from the top, and does not follow the text. Another
    // line or a larger font above can run into it.
    page.pPrintPicture(print::qrImage(s.link.trimmed()), 0.2f, 1.6f, 2.0f, 2.0f, false, true);
}

bool printUpiQrSlip(const UpiSlip &s, const QString &cashPrinter)
{
    const QString printer = print::printerFor(cashPrinter);
    // Other payment kinds return false before a page is opened, so false does not always mean a
    // printer failure.
    if (s.payment.trimmed() != QLatin1String("UPI")) return false;
    clsMultiPgPreview page;
    page.setPrinterName(printer);
    page.setOrientation(1);
    // No paper form is asked for: the slip comes out on the paper the cash printer holds,
    // the cash bills' narrow form, which its stand-in page (a PDF file) takes too.
    page.setOwnPaper(print::formPageSize(QStringLiteral("ZVNTP"), 1));
    page.setReportTitle(QStringLiteral("UPI Slip ") + s.regionCode + s.consignNo.trimmed());
    page.setFailureMessage(kNotePrinterErrorText, kNotePrinterErrorTitle);
    page.pStartDoc();
    // Can only be asked after pStartDoc; a cancelled start draws nothing.
    if (page.isCancelled()) return false;
    drawUpiSlip(page, s);
    return page.pEndDoc();
}

}  // namespace booking
