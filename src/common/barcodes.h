#pragma once

#include "common/core/code39.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>

class QLabel;
class QPainter;

// Consignment-number barcodes, drawn as bars by the program itself.
namespace common {

// Draws the symbol text as bars filling `area` (black bars, nothing between).
void drawCode128(QPainter &painter, const QRectF &area, const QString &symbols);

// DrawCode39: the picture shows the bars of the text (capitals), widened to fit;
// an empty text clears the picture. Returns the point where text printed next
// stands centred under the bars.
QPoint DrawCode39(const QString &text, QLabel *picture);

}  // namespace common
