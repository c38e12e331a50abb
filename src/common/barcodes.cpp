/*
 * Draws Code 128 bars into a painter's rectangle and Code 39 bars into a label, whose width it
 * adjusts to the bars.
 */
#include "common/barcodes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <cstring>

namespace common {

void drawCode128(QPainter &painter, const QRectF &area, const QString &symbols)
{
    const QList<int> widths = code128Modules(symbols);
    int total = 0;
    for (int w : widths) total += w;
    if (total == 0) return;
    const double module = area.width() / total;
    double x = area.left();
    painter.save();
    painter.setPen(Qt::NoPen);
    // The widths alternate between bar and space, starting with a bar, so even entries are filled.
    // With 110 modules in an area 220 wide, a width of 3 becomes 6.
    for (int i = 0; i < widths.size(); ++i) {
        const double w = widths[i] * module;
        if (i % 2 == 0) painter.fillRect(QRectF(x, area.top(), w, area.height()), Qt::black);
        x += w;
    }
    painter.restore();
}

QPoint DrawCode39(const QString &text, QLabel *picture)
{
    if (text.isEmpty()) {
        picture->clear();
        return {};
    }
    picture->clear();
    const int height = qMax(1, picture->contentsRect().height());
    const int u = code39Unit(height);
    // A first pass without a painter measures the bars, so the pixmap can be made to size.
    const int right = drawCode39Bars(nullptr, text, u);
    const int width = right + u;
    QPixmap pix(width, height);
    pix.fill(Qt::white);
    {
        QPainter p(&pix);
        drawCode39Bars(&p, text, u);
    }
    const int frame = picture->width() - picture->contentsRect().width();
    picture->resize(width + frame, picture->height());
    picture->setPixmap(pix);
    const QFontMetrics fm(picture->font());
    return QPoint((width - fm.horizontalAdvance(text.toUpper())) / 2, 25 + fm.height() / 4);
}

}  // namespace common
