/*
 * Turns print items, which are measured in inches, into pixels or into text. paintItem draws an
 * item on a painter of known resolution, multiplying by dpi on the way, and renderPage runs it
 * over a recorded page to get an image. RecordingTarget stores items as they come, page by page,
 * and describeItem writes them out with fixed decimals, so two recordings can be compared as text.
 */
#include "print/core/printtarget.h"

#include <QPainter>
#include <QPainterPath>

namespace print {

namespace {

QString num(double v) { return QString::number(v, 'f', 3); }
QString colorText(const QColor &c) { return c.isValid() ? c.name() : QStringLiteral("none"); }

Qt::BrushStyle brushStyle(FillStyle s)
{
    switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::Horizontal: return Qt::HorPattern;
    case FillStyle::Vertical: return Qt::VerPattern;
    case FillStyle::UpDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// A pen is at least one pixel wide: 1/300 inch is 4 pixels at 1200 dpi but would be 0.32 at 96, so
// it becomes 1 there. Flat caps end a line exactly at its endpoints.
QPen penFor(const QColor &c, double widthInches, double dpi)
{
    QPen pen(c);
    pen.setWidthF(qMax(1.0, widthInches * dpi));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Pattern brushes are drawn in device pixels: on a 1200 dpi device the hatch
// would be invisible, so it is scaled to about 100 lines per inch.
QBrush brushFor(const QColor &c, FillStyle s, double dpi)
{
    QBrush b(c, brushStyle(s));
    if (s != FillStyle::Solid && s != FillStyle::Transparent && dpi > 150) {
        QTransform t;
        t.scale(dpi / 100, dpi / 100);
        b.setTransform(t);
    }
    return b;
}

// Moves the origin to the line's top-left corner and turns there, so everything after works from
// (0, 0). Width and height come from the shared measuring functions rather than from this
// painter's metrics, which keeps the background box and the underline as long as the layout
// assumed.
void paintText(QPainter &p, double dpi, const TextItem &t)
{
    if (t.text.isEmpty()) return;
    const ResolvedFont rf = resolveFont(t.font);
    QFont font = rf.font;
    p.save();
    p.setFont(font);  // point size: the device's resolution gives its pixel size
    p.translate(t.pos.x() * dpi, t.pos.y() * dpi);
    // Positive angles turn clockwise in Qt, the item's turn counter-clockwise, hence the sign.
    if (t.degrees != 0) p.rotate(-t.degrees);
    const double width = textWidth(t.font, t.text) * dpi;
    const double height = textHeight(t.font) * dpi;
    if (t.background.isValid()) p.fillRect(QRectF(0, 0, width, height), t.background);
    p.setPen(t.color);
    const double base = textAscent(t.font) * dpi;
    const QString shown = displayText(t.font, t.text);
    if (rf.cpi > 0) {
        // One glyph per cell: columns are exact whatever the face's metrics.
        const double cell = dpi / rf.cpi;
        // At 300 dpi and 10 cpi a cell is 30 pixels, so the character at index 4 starts at 120.
        // The stretch is applied after the move and undone by restore, so it widens the glyph
        // without shifting the column.
        for (int i = 0; i < shown.size(); ++i) {
            if (shown.at(i).isSpace()) continue;
            p.save();
            p.translate(i * cell, base);
            p.scale(rf.hScale, 1);
            p.drawText(QPointF(0, 0), QString(shown.at(i)));
            p.restore();
        }
        if (t.font.underline || t.font.strikeout) {
            QFontMetricsF fm(font, p.device());
            // penFor multiplies by dpi again, so the metric's pixel width is first turned back
            // into inches.
            p.setPen(penFor(t.color, fm.lineWidth() / dpi, dpi));
            if (t.font.underline)
                p.drawLine(QPointF(0, base + fm.underlinePos()), QPointF(width, base + fm.underlinePos()));
            if (t.font.strikeout)
                p.drawLine(QPointF(0, base - fm.strikeOutPos()), QPointF(width, base - fm.strikeOutPos()));
        }
    } else {
        p.drawText(QPointF(0, base), shown);
    }
    p.restore();
}

}  // namespace

QString describeItem(const PrintItem &item)
{
    if (const auto *t = std::get_if<TextItem>(&item)) {
        QString s = QStringLiteral("T %1,%2 %3 %4").arg(num(t->pos.x()), num(t->pos.y()), t->font.describe(),
                                                        colorText(t->color));
        if (t->degrees) s += QStringLiteral(" @%1").arg(t->degrees);
        if (t->background.isValid()) s += QStringLiteral(" bg") + t->background.name();
        return s + QStringLiteral(" |") + t->text;
    }
    if (const auto *l = std::get_if<LineItem>(&item))
        return QStringLiteral("L %1,%2-%3,%4 %5").arg(num(l->from.x()), num(l->from.y()), num(l->to.x()),
                                                      num(l->to.y()), colorText(l->color));
    if (const auto *r = std::get_if<RectItem>(&item))
        return QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8")
            .arg(QChar(r->ellipse ? u'E' : u'R'))
            .arg(num(r->rect.x()), num(r->rect.y()), num(r->rect.width()), num(r->rect.height()),
                 colorText(r->line), colorText(r->fill))
            .arg(int(r->style));
    const auto &i = std::get<ImageItem>(item);
    return QStringLiteral("I %1,%2 %3x%4 %5x%6")
        .arg(num(i.rect.x()), num(i.rect.y()), num(i.rect.width()), num(i.rect.height()))
        .arg(i.image.width())
        .arg(i.image.height());
}

void paintItem(QPainter &p, double dpi, const PrintItem &item)
{
    if (const auto *t = std::get_if<TextItem>(&item)) {
        paintText(p, dpi, *t);
    } else if (const auto *l = std::get_if<LineItem>(&item)) {
        p.setPen(penFor(l->color, l->width, dpi));
        p.drawLine(QPointF(l->from * dpi), QPointF(l->to * dpi));
    } else if (const auto *r = std::get_if<RectItem>(&item)) {
        const QRectF rect(r->rect.topLeft() * dpi, r->rect.size() * dpi);
        p.setPen(penFor(r->line, r->width, dpi));
        // An invalid fill colour leaves the inside open whatever the style; a valid one still
        // paints nothing under the default Transparent style.
        p.setBrush(r->fill.isValid() ? brushFor(r->fill, r->style, dpi) : QBrush(Qt::NoBrush));
        if (r->ellipse) p.drawEllipse(rect);
        else p.drawRect(rect);
        p.setBrush(Qt::NoBrush);
    } else if (const auto *i = std::get_if<ImageItem>(&item)) {
        p.drawImage(QRectF(i->rect.topLeft() * dpi, i->rect.size() * dpi), i->image);
    }
}

QImage renderPage(const RecordedPage &page, QSizeF pageInches, double dpi)
{
    // At 100 dpi a page of 8.27 x 11.69 inches is 827 x 1169 pixels. A zero size still gives one
    // pixel, since a painter cannot open on a null image.
    const QSize px(qMax(1, qRound(pageInches.width() * dpi)), qMax(1, qRound(pageInches.height() * dpi)));
    QImage img(px, QImage::Format_RGB32);
    // The resolution has to be set before the painter opens: fonts are sized in points, and the
    // image's dots per metre decide their pixel size. 100 dpi is 3937.
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PrintItem &item : page.items) paintItem(p, dpi, item);
    return img;
}

RecordingTarget::RecordingTarget(QSizeF pageSize, QString documentName)
    : PrintTarget(pageSize, std::move(documentName))
{
    // The first page exists from the start, so draw can use last() without a check, and
    // m_pageIndex stays the index of the last page because newPage moves both.
    m_pages.append(RecordedPage{});
}

void RecordingTarget::draw(const PrintItem &item)
{
    m_pages.last().items.append(item);
}

void RecordingTarget::newPage()
{
    m_pages.append(RecordedPage{});
    ++m_pageIndex;
}

bool RecordingTarget::finish()
{
    m_finished = true;
    return true;
}

void RecordingTarget::cancel()
{
    m_cancelled = true;
}

QStringList RecordingTarget::texts(int page) const
{
    QStringList out;
    for (int i = 0; i < m_pages.size(); ++i) {
        // A negative number takes in all pages; one past the end matches none and gives an empty
        // list.
        if (page >= 0 && i != page) continue;
        for (const PrintItem &item : m_pages.at(i).items)
            if (const auto *t = std::get_if<TextItem>(&item))
                out << QStringLiteral("%1,%2 %3|%4").arg(num(t->pos.x()), num(t->pos.y()), t->font.describe(), t->text);
    }
    return out;
}

QString RecordingTarget::toText() const
{
    QString out;
    for (int i = 0; i < m_pages.size(); ++i) {
        out += QStringLiteral("--- page %1\n").arg(i + 1);
        for (const PrintItem &item : m_pages.at(i).items) out += describeItem(item) + QLatin1Char('\n');
    }
    return out;
}

}  // namespace print
