/*
 * Lays out one pickup sheet as fixed-pitch text with ruled columns and sends it to a printer as
 * its own job. PrintPickupSheets reads the sheet, opens the document, lets layOutSheet draw it and
 * marks it printed once the job has ended well. The heading is drawn again on each page, and the
 * column rules are drawn last on a page because their length depends on the rows above.
 */
#include "masters/pickupsheetprint.h"

#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "session/session.h"

namespace masters::pickup {

namespace {
const QString kDashes = QString(105, QLatin1Char('-'));
constexpr float kLeft = 0.1f;

void heading(clsMultiPgPreview &p, const SheetPrint &s)
{
    // Adds a little air on top of the line height that pPrint has already moved down.
    const auto down = [&p] { p.setCurrentY(p.CurrentY() + 0.02f); };
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.setFontBold(true);
    p.setCurrentY(0.05f);
    p.pCenter(QStringLiteral("Daily Pickup Report - ") + s.branch + QString(3, u' ') + QStringLiteral("Date:") + s.day + QString(3, u' ')
              + QStringLiteral("Pickup Id:") + QString::number(s.number));
    down();
    p.setFontSize(9);
    p.setFontBold(false);
    p.pPrint(QStringLiteral("Staff Name:") + QString(36, u' ') + QStringLiteral("Incharge Mobile No:"), kLeft);
    down();
    p.pPrint(QStringLiteral("Route :") + s.areaName + QString(18, u' ') + QStringLiteral("Vehicle No:"), kLeft);
    down();
    p.pPrint(QStringLiteral("Out Time :") + QString(48, u' ') + QStringLiteral("In Time:"), kLeft);
    down();
    p.pPrint(kDashes, kLeft);
    p.pPrint(QStringLiteral("S No Party Name") + QString(30, u' ') + QStringLiteral("Party Code Tot Covs  IN Time  Client Signature")
                 + QString(5, u' ') + QStringLiteral("Remarks"),
             kLeft);
    p.pPrint(kDashes, kLeft);
}

// Starts 0.38 inch above the first row, so the rules also run through the column titles. Drawing
// them leaves the cursor where it was, after the last row.
void rules(clsMultiPgPreview &p, float top, float bottom)
{
    for (const float x : {0.45f, 3.5f, 4.25f, 4.9f, 5.55f}) p.pVerticalLine(x, top - 0.38f, bottom - 0.03f, 1);
}
}  // namespace

void layOutSheet(clsMultiPgPreview &p, const SheetPrint &sheet)
{
    heading(p, sheet);
    const float top = p.CurrentY();
    float bottom = top;
    int onPage = 0;
    for (int i = 0; i < sheet.parties.size(); ++i) {
        p.pPrint(QString::number(i + 1).rightJustified(4, u' ') + u' ' + sheet.parties[i].second + u' ' + sheet.parties[i].first, kLeft);
        p.setCurrentY(p.CurrentY() + 0.12f);
        p.pPrint(kDashes, kLeft);
        bottom = p.CurrentY();
        // A new page opens only when another party follows: 22 parties fill one page, and the 23rd
        // starts the second. The rules must come before pNewPage, or they would land on the next
        // page.
        if (++onPage == kSheetPartiesPerPage && i + 1 < sheet.parties.size()) {
            rules(p, top, bottom);
            p.pNewPage();
            heading(p, sheet);
            onPage = 0;
        }
    }
    rules(p, top, bottom);
    p.pPrint(QStringLiteral("Print Out Date/Time : ") + u' ' + sheet.printedAt, kLeft);
}

bool PrintPickupSheets(QSqlDatabase cn, const QDate &day, const QString &branch, qint64 number, std::unique_ptr<print::PrintTarget> target,
                       bool setUpConfirmed)
{
    if (!setUpConfirmed) return false;
    const std::optional<SheetPrint> sheet = readSheetPrint(cn, day, branch, number);
    if (!sheet) return false;
    clsMultiPgPreview p;
    p.setSendToPrinter(true);
    p.setOrientation(1);
    p.setPrinterName(print::printerFor(session().gstrBookingPrinter));
    // Must precede pStartDoc, which takes the target over.
    if (target) p.setTarget(std::move(target));
    p.pStartDoc();
    layOutSheet(p, *sheet);
    // A refused job returns here, so the sheet stays unmarked.
    if (!p.pEndDoc()) return false;
    markSheetPrinted(cn, number);
    return true;
}

}  // namespace masters::pickup
