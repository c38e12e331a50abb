/*
 * Lays out and prints the stickers of one consignment, one for each piece. printHotcStickers reads
 * the consignment's row, then has hotcSticker build a document for each piece number and sends it
 * to the sticker printer as a separate job. Printer, region code and left margin come from the
 * session, while hotcSticker itself works only from its arguments.
 */
#include "manifest/hotcsticker.h"

#include "common/code39.h"
#include "common/message.h"
#include "data/dberror.h"
#include "masters/editorcore.h"
#include "print/printjob.h"
#include "session/session.h"

namespace manifest::registers {

namespace {

const QString kVerdana = QStringLiteral("Verdana");
// The sticker roll's label (4 x 2 in): the page of a sticker where the printer has no paper
// of its own (a PDF file), so that a sticker never comes out on an A4 page.
const QSizeF kStickerPaper(4.0, 2.0);

// A number as the printer's text output writes it: a blank, the digits, a blank.
QString printNumber(int n) { return QStringLiteral(" ") + QString::number(n) + QStringLiteral(" "); }

}  // namespace

print::LineDocument hotcSticker(const StickerRow &row, const QString &regionCode, qint64 number, int piece,
                                const QString &leftMargin)
{
    // The same string goes into the barcode and the Tracking Id. line, so a scan and the printed
    // text agree: region code "AB" and number 1234 give "AB1234" in both.
    const QString consignment = regionCode + QString::number(number);
    print::LineDocument d(print::PrintFont(kVerdana, 10));
    d.line(leftMargin);
    d.font(print::PrintFont(kVerdana, 16, true));
    d.line(leftMargin + QStringLiteral(" Destination:") + masters::fixedLeft(row.cityCode, 15));
    // Weight is written with three decimals, so 1.5 becomes "1.500". The blanks from printNumber
    // make piece 2 of 3 read "Pcs: 2 / 3 ".
    d.line(leftMargin + QStringLiteral(" Wgt:") + masters::fixedLeft(QString::number(row.weight, 'f', 3), 8)
           + QStringLiteral(" Pcs:") + printNumber(piece) + QStringLiteral("/") + printNumber(row.pieces));
    // The blanks and the barcode share one line in two fonts, which is why they are added with
    // text() and the line is ended by newLine().
    d.text(print::PrintFont(kVerdana, 13), QStringLiteral("      "));
    d.text(print::PrintFont(QStringLiteral("Code 128"), 41), common::code128(consignment));
    d.newLine();
    d.font(print::PrintFont(kVerdana, 14));
    d.line(leftMargin + QStringLiteral(" Tracking Id.") + consignment, 40);
    d.line(leftMargin + QStringLiteral("    ") + masters::fixedLeft(QStringLiteral("ZVN/") + row.hubCode, 15));
    return d;
}

// Returns the number of stickers printed. Zero can mean a database error, which is shown, or no
// row or no pieces, which is not, or a failure on the first sticker.
int printHotcStickers(QSqlDatabase cn, qint64 number, const QString &origin)
{
    const Session &s = session();
    std::optional<StickerRow> row;
    try {
        row = stickerRow(cn, number, origin);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), s.gstrCompanyName);
        return 0;
    }
    if (!row || row->pieces <= 0) return 0;
    const QString printer = print::printerFor(s.gstrHotcStickerPrinter);
    int printed = 0;
    for (int piece = 1; piece <= row->pieces; ++piece) {
        const bool ok = print::printLines(hotcSticker(*row, s.gstrRegionCode, number, piece, s.gstrLeftMargin),
                                          {.printerName = printer,
                                           .ownPaper = kStickerPaper,
                                           .documentName = QStringLiteral("HOTC Sticker"),
                                           .failureText = QStringLiteral("Printer not Connected. Please Contact Your Administrator"),
                                           .failureTitle = QStringLiteral("Print Error")});
        // Stops at the first failure, so the error is not raised again for the remaining pieces:
        // with 5 pieces and a failure on the third, 2 is returned.
        if (!ok) break;
        ++printed;
    }
    return printed;
}

}  // namespace manifest::registers
