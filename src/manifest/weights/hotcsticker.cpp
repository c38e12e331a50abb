/*
 * Lays out stickers from a stored row and prints them as separate jobs. Each run reads the row
 * through readStickerRow(), then hands printStickerJobs() a count and a function that builds the
 * document for a given piece. The layouts touch neither database nor session; the runs pass them
 * the region code and left margin of the session. A run returns the number of stickers printed,
 * and 0 when there was no row to print.
 */
#include "manifest/weights/hotcsticker.h"

#include "common/core/code39.h"
#include "common/message.h"
#include "data/dberror.h"
#include "editor/core/editorcore.h"
#include "print/printjob.h"
#include "session/session.h"

#include <functional>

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
    const QString consignment = regionCode + QString::number(number);
    print::LineDocument d(print::PrintFont(kVerdana, 10));
    d.line(leftMargin);
    d.font(print::PrintFont(kVerdana, 16, true));
    d.line(leftMargin + QStringLiteral(" Destination:") + editor::fixedLeft(row.cityCode, 15));
    d.line(leftMargin + QStringLiteral(" Wgt:") + editor::fixedLeft(QString::number(row.weight, 'f', 3), 8)
           + QStringLiteral(" Pcs:") + printNumber(piece) + QStringLiteral("/") + printNumber(row.pieces));
    d.text(print::PrintFont(kVerdana, 13), QStringLiteral("      "));
    // Code 128 needs start, check and stop characters, so the text is encoded for the font first.
    // The blanks before it indent the bars on the same line.
    d.text(print::PrintFont(QStringLiteral("Code 128"), 41), common::code128(consignment));
    d.newLine();
    d.font(print::PrintFont(kVerdana, 14));
    d.line(leftMargin + QStringLiteral(" Tracking Id.") + consignment, 40);
    d.line(leftMargin + QStringLiteral("    ") + editor::fixedLeft(QStringLiteral("ZVN/") + row.hubCode, 15));
    return d;
}

// Code 39 uses "*" as its start and stop character and needs no check character, so the plain text
// between two asterisks is enough for the font.
print::LineDocument hotcSticker39(const StickerRow &row, const QString &regionCode, qint64 number,
                                  const QString &leftMargin, const QString &companyCity)
{
    const QString consignment = regionCode + QString::number(number);
    print::LineDocument d(print::PrintFont(kVerdana, 10));
    d.line(leftMargin);
    d.font(print::PrintFont(kVerdana, 25, true));
    // A Null piece count leaves the number blank instead of printing 0.
    d.line(leftMargin + QStringLiteral("     No.Of Pcs:") + (row.piecesNull ? QString() : QString::number(row.pieces)));
    d.text(print::PrintFont(kVerdana, 13), QStringLiteral("      "));
    d.text(print::PrintFont(QStringLiteral("Free 3 of 9"), 33), QLatin1Char('*') + consignment + QLatin1Char('*'));
    d.newLine();
    d.font(print::PrintFont(kVerdana, 18));
    d.line(leftMargin + QStringLiteral("    ") + consignment, 40);
    d.line(leftMargin + QStringLiteral("ZVN/") + companyCity);
    return d;
}

namespace {

// The stickers of a row, one job each, on the sticker printer; the first failure stops them.
int printStickerJobs(int count, const std::function<print::LineDocument(int piece)> &sticker)
{
    // Looked up once, so that the stickers of a run all go to the same printer.
    const QString printer = print::printerFor(session().gstrHotcStickerPrinter);
    int printed = 0;
    for (int piece = 1; piece <= count; ++piece) {
        const bool ok = print::printLines(sticker(piece),
                                          {.printerName = printer,
                                           .ownPaper = kStickerPaper,
                                           .documentName = QStringLiteral("HOTC Sticker"),
                                           .failureText = QStringLiteral("Printer not Connected. Please Contact Your Administrator"),
                                           .failureTitle = QStringLiteral("Print Error")});
        // If the third of five jobs fails, the result is 2 and the last two are not tried; this
        // also keeps the failure message to one.
        if (!ok) break;
        ++printed;
    }
    return printed;
}

// Gives no value both for a missing row and for a failed read; only the failed read shows a
// message.
std::optional<StickerRow> readStickerRow(QSqlDatabase cn, qint64 number, const QString &origin)
{
    try {
        return stickerRow(cn, number, origin);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return std::nullopt;
    }
}

}  // namespace

int printHotcStickers39(QSqlDatabase cn, qint64 number, const QString &origin)
{
    const Session &s = session();
    const std::optional<StickerRow> row = readStickerRow(cn, number, origin);
    if (!row) return 0;
    // The layout carries no piece number, so the piece is ignored and the stickers of a run are
    // alike. Capturing by reference works because the jobs finish before this call returns.
    return printStickerJobs(row->piecesNull ? 1 : row->pieces, [&](int) {
        return hotcSticker39(*row, s.gstrRegionCode, number, s.gstrLeftMargin, s.gstrCompanyCity);
    });
}

int printHotcStickers(QSqlDatabase cn, qint64 number, const QString &origin)
{
    const Session &s = session();
    const std::optional<StickerRow> row = readStickerRow(cn, number, origin);
    // Tested before printing, so a row without pieces does not even look up the printer.
    if (!row || row->pieces <= 0) return 0;
    return printStickerJobs(row->pieces,
                            [&](int piece) { return hotcSticker(*row, s.gstrRegionCode, number, piece, s.gstrLeftMargin); });
}

}  // namespace manifest::registers
