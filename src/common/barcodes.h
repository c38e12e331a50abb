#pragma once

#include "common/code39.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>

class QLabel;
class QPainter;

// Consignment-number barcodes, drawn as bars by the program itself.
namespace common {

// The Code 128 symbol text of `text`: Start, data in code sets B and C, check
// and Stop, one character per symbol (value v as character v + 32 up to 94 and
// v + 105 from 95). Empty for an empty text or one holding a character outside
// codes 32..126 (code 203 passes as a code-set-B character).
QString code128(const QString &text);
// Symbol value of one character of such a text.
int code128Value(QChar c);
// Bar and space widths in modules (bar first) of such a text; empty when a
// character is not a symbol.
QList<int> code128Modules(const QString &symbols);
// Draws the symbol text as bars filling `area` (black bars, nothing between).
void drawCode128(QPainter &painter, const QRectF &area, const QString &symbols);

// DrawCode39: the picture shows the bars of the text (capitals), widened to fit;
// an empty text clears the picture. Returns the point where text printed next
// stands centred under the bars.
QPoint DrawCode39(const QString &text, QLabel *picture);

}  // namespace common
