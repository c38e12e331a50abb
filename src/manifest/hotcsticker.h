#pragma once

#include "manifest/weightregister.h"
#include "print/linedocument.h"

#include <QSqlDatabase>
#include <QString>

// The HOTC register's stickers: one per piece, each its own print job, on the sticker
// printer of the branch settings (the current printer when it is not installed).
namespace manifest::registers {

// The sticker of piece `piece` of the row: destination, weight, "Pcs: i / n", the Code 128
// bars of region and number, the number as text, and the hub.
print::LineDocument hotcSticker(const StickerRow &row, const QString &regionCode, qint64 number, int piece,
                                const QString &leftMargin);

// Reads the row of the number and origin and prints its stickers. Nothing found, or no
// pieces: nothing printed, no message. The first printer failure stops the stickers
// ("Printer not Connected. Please Contact Your Administrator", "Print Error", once).
// Returns the stickers printed.
int printHotcStickers(QSqlDatabase cn, qint64 number, const QString &origin);

}  // namespace manifest::registers
