#pragma once

#include "manifest/core/weightregister.h"
#include "print/core/linedocument.h"

#include <QSqlDatabase>
#include <QString>

// The HOTC register's stickers: one per piece, each its own print job, on the sticker
// printer of the branch settings (the current printer when it is not installed).
namespace manifest::registers {

// The sticker of piece `piece` of the row: destination, weight, "Pcs: i / n", the Code 128
// bars of region and number, the number as text, and the hub.
print::LineDocument hotcSticker(const StickerRow &row, const QString &regionCode, qint64 number, int piece,
                                const QString &leftMargin);

// The register's second sticker layout, with a Code 39 bar code ("*", region and number,
// "*" in "Free 3 of 9"): the piece count, the bars, the number and the company city; no
// destination, weight or tracking line. No path of the register prints it.
print::LineDocument hotcSticker39(const StickerRow &row, const QString &regionCode, qint64 number,
                                  const QString &leftMargin, const QString &companyCity);
// Its run: the same row and printer as printHotcStickers, one job a sticker, NoOfPcs
// stickers (one when NoOfPcs is Null). Returns the stickers printed.
int printHotcStickers39(QSqlDatabase cn, qint64 number, const QString &origin);

// Reads the row of the number and origin and prints its stickers. Nothing found, or no
// pieces: nothing printed, no message. The first printer failure stops the stickers
// ("Printer not Connected. Please Contact Your Administrator", "Print Error", once).
// Returns the stickers printed.
int printHotcStickers(QSqlDatabase cn, qint64 number, const QString &origin);

}  // namespace manifest::registers
