/*
 * Lays out the printed form of an already read DailyOverall as a document of fixed-width text
 * lines. Small helpers turn one mode or one book into a line whose fields sit under the matching
 * heading constants. The booking and packing sections are written as part of the first page's
 * heading, the books are the rows that drive the page breaks, and the run-sheet sections follow
 * after the paging has finished. It runs no query, so the report must have been read with forPrint
 * set for the packing section to be filled.
 */
#include "reports/statements/core/dailyoverall.h"

#include "print/core/pagedwriter.h"
#include "reports/engine/reportrunner.h"
#include "reports/statements/core/bookingreport.h"

namespace reports {

namespace {
const QString kBlank = QStringLiteral(" ");

// The headings line up with modeLine: the mode starts at offset 6 (5 + 1) and the count at offset
// 23 (5 + 1 + 16 + 1). Changing a width there means respacing this text.
QString modeHeadings(const QString &amountCaption)
{
    return QStringLiteral("S No. Tranasction Mode No. Of Docs ") + amountCaption;
}

// acctPartyZero is set for the booking section only; the packing section shows the real charge for
// every mode.
QString modeLine(int row, const ModeLine &m, bool acctPartyZero)
{
    const QString amount = acctPartyZero && m.mode == kAcctParty ? QStringLiteral("0.00") : moneyText(m.paise);
    return numberField(QString::number(row), 5) + kBlank + textField(m.mode, 16) + kBlank
           + numberField(QString::number(m.docs), 10) + kBlank + numberField(amount, 12);
}

// The widths and the single blanks between them put the type at offset 6, the start number at 17,
// the end number at 32, the document count at 47 and the staff name at 71, which is where
// kBookHeadings has its captions.
QString bookLine(int row, const BookLine &b)
{
    return numberField(QString::number(row), 5) + kBlank + textField(b.type, 10) + kBlank
           + numberField(QString::number(b.start), 14) + kBlank + numberField(QString::number(b.end), 14) + kBlank
           + numberField(QString::number(b.docs), 10) + kBlank + numberField(moneyText(b.paise), 12) + kBlank
           + textField(b.staff, 30);
}

const QString kBookHeadings =
    QStringLiteral("S No. Book Type  Cons. Start No Cons. End No   No. Of Docs      Amount Staff Name");
// "S No. " (6), "Particulars" (11) and 20 blanks put the last caption at offset 37, the same place
// as the count in a run-sheet line: 5 + 1 + 30 + 1.
const QString kRunsheetHeadings = QStringLiteral("S No. Particulars") + QString(20, QLatin1Char(' ')) + QStringLiteral("No.Of Docs");
}  // namespace

// The lambdas below share doc, the style and the margin by reference, so they are usable only
// within this call.
print::LineDocument dailyOverallDocument(const DailyOverallPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    print::LineDocument doc(s.normal);
    const auto heading = [&](int page) {
        doc.line(QString());
        doc.line(s.normal, m + QString(60, QLatin1Char(' ')) + QStringLiteral("Page No: ") + QString::number(page));
        doc.line(s.wide, s.centred(p.company.toUpper()), 40).line(s.centred(p.city.toUpper()), 40);
        doc.line(s.normal, m + QStringLiteral("Daily Overall Report as on ") + QStringLiteral(" - ")
                               + p.day.toString(QStringLiteral("dd-MMM-yyyy")));
        if (!p.branch.isEmpty()) doc.line(m + QStringLiteral("Branch : ") + kBlank + p.branch);
    };
    // Writes a section's title and its headings between two rules; the closing rule is left to
    // whatever follows the section's lines.
    const auto titled = [&](const QString &title, int dashes, const QString &headings) {
        doc.line(m + title).line(s.dashes(dashes)).line(m + headings).line(s.dashes(dashes));
    };
    const QString bookTitle = QStringLiteral("Consignment Booking Details");
    // The first page opens with the booking and packing figures; the book lines page by
    // height, every page under the heading and the books' titles.
    print::PagedLayout layout;
    // The callbacks ignore the document they are handed and write to the captured doc, which is
    // the same one passed to writePaged.
    layout.heading = [&](print::LineDocument &, int page) {
        heading(page);
        if (page == 1) {
            doc.line(QString());
            // The counter runs on through both sections: with four booking modes the first packing
            // line is number 5.
            int row = 1;
            titled(QStringLiteral("Computer Booking Details"), 80, modeHeadings(QStringLiteral("Booking Amount")));
            for (const ModeLine &l : p.report.bookings) doc.line(m + modeLine(row++, l, true), 40);
            doc.line(s.dashes()).line(QString());
            titled(QStringLiteral("Packing Booking Details"), 80, modeHeadings(QStringLiteral("Packing Charges")));
            for (const ModeLine &l : p.report.packing) doc.line(m + modeLine(row++, l, false), 40);
            doc.line(s.dashes()).line(QString());
        }
        titled(bookTitle, 90, kBookHeadings);
    };
    // The index counts from 0 over all books, so the printed serial number continues across pages.
    layout.row = [&](print::LineDocument &, int i) { doc.line(m + bookLine(i + 1, p.report.books[i]), 40); };
    // Only the books count as rows. The limit of 15300 twips is 10.625 inches at 1440 twips to the
    // inch.
    print::writePaged(doc, {print::Flow::AtPositionAlways, 0, kDailyOverallPageTwips}, int(p.report.books.size()), layout);
    // From here on the lines go straight into doc, outside the row-by-row paging.
    if (!p.report.books.isEmpty()) {
        doc.line(m + m + QStringLiteral("Total No. Of CASH Docs.: ") + kBlank + QString::number(p.report.cashDocs));
        doc.line(m + m + QStringLiteral("Total No. Of CREDIT Docs.: ") + kBlank + QString::number(p.report.creditDocs));
    }
    // Each section first draws the rule that closes the one before it, so the last section needs
    // the separate rule after these calls. An absent count leaves the headings without a line.
    const auto runsheet = [&](const QString &title, const QString &particulars, std::optional<qint64> n) {
        doc.line(s.dashes()).line(QString());
        titled(title, 80, kRunsheetHeadings);
        if (n)
            doc.line(m + numberField(QStringLiteral("1"), 5) + kBlank + textField(particulars, 30) + kBlank
                         + numberField(QString::number(*n), 10),
                     40);
    };
    runsheet(QStringLiteral("Runsheet - Local Manifest Entry"), QStringLiteral("Local Manifest Docs"), p.report.localManifest);
    runsheet(QStringLiteral("Runsheet - Misscellaneous Entry"), QStringLiteral("Misscellaneous Docs"), p.report.misc);
    runsheet(QStringLiteral("Runsheet Entry"), QStringLiteral("Runsheet Docs. Details"), p.report.runsheet);
    runsheet(QStringLiteral("Runsheet Non Delivery Entry"), QStringLiteral("Non Delivery Docs."), p.report.nonDelivery);
    runsheet(QStringLiteral("Runsheet Delivery Details"), QStringLiteral("Runsheet Delivery Docs."), p.report.delivery);
    doc.line(s.dashes());
    doc.line(m + QStringLiteral("* -") + QStringLiteral(" Consignment Nos. generated contain check digit."));
    doc.line(m + QStringLiteral("Print Out Date/Time : ") + kBlank + p.printedAt);
    return doc;
}

}  // namespace reports
