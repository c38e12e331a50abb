#include "print/core/printfont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

namespace print {

namespace {

// Text is measured on one reference device of 1200 dots per inch, whatever the
// target, so a layout flows the same everywhere.
constexpr double kMeasureDpi = 1200;

QPaintDevice *measureDevice()
{
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        const int dpm = qRound(kMeasureDpi / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &img;
}

QString faceFor(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == u"courier new" || n == u"lucida console" || n == u"courier") return QStringLiteral("Liberation Mono");
    if (n == u"times new roman" || n == u"times") return QStringLiteral("Liberation Serif");
    if (n == u"arial" || n == u"helvetica" || n == u"ms sans serif") return QStringLiteral("Liberation Sans");
    if (n == u"symbol") return QStringLiteral("DejaVu Sans");
    return name;
}

}  // namespace

QString PrintFont::describe() const
{
    if (cellsPerInch(name) > 0) return name + (bold ? QStringLiteral(" b") : QString());
    QString s = name + QLatin1Char(' ') + QString::number(size);
    if (bold) s += QStringLiteral(" b");
    if (italic) s += QStringLiteral(" i");
    if (underline) s += QStringLiteral(" u");
    if (strikeout) s += QStringLiteral(" s");
    return s;
}

double cellsPerInch(const QString &fontName)
{
    static const QRegularExpression re(QStringLiteral(R"((\d+(?:\.\d+)?)\s*cpi\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(fontName);
    if (!m.hasMatch()) return 0;
    const double cpi = m.captured(1).toDouble();
    return cpi > 0 ? cpi : 0;
}

ResolvedFont resolveFont(const PrintFont &f)
{
    ResolvedFont r;
    r.cpi = cellsPerInch(f.name);
    QFont font;
    if (r.cpi > 0) {
        // Liberation Mono advances 0.6 em. Up to 10 cpi the glyphs keep pica
        // height (12 pt) and are stretched (5 cpi: double width); above, they are
        // sized to the cell (12 cpi: 10 pt, like elite).
        font.setFamily(QStringLiteral("Liberation Mono"));
        const double natural = 72.0 / (r.cpi * 0.6);
        const double size = qMin(12.0, natural);
        font.setPointSizeF(size);
        r.hScale = natural / size;
    } else {
        font.setFamily(faceFor(f.name));
        font.setPointSizeF(f.size > 0 ? f.size : 10);
        font.setItalic(f.italic);
    }
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeout);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    r.font = font;
    return r;
}

QString displayText(const PrintFont &f, const QString &text)
{
    if (f.name.compare(u"Symbol", Qt::CaseInsensitive) != 0) return text;
    QString s = text;
    s.replace(QChar(183), QChar(0x2022));
    s.replace(QLatin1Char('\\'), QChar(0x2234));
    return s;
}

double textWidth(const PrintFont &f, const QString &text)
{
    if (text.isEmpty()) return 0;
    // A page measures the same captions and the same pieces of a wrapped line again and
    // again, and a run prints the same page many times: widths measured lately are kept.
    thread_local QHash<QString, double> measured;
    QString key;
    key.reserve(f.name.size() + text.size() + 16);
    key += f.name;
    key += QChar(0x1f);
    key += QString::number(f.size);
    key += QChar(u'a' + (int(f.bold) | int(f.italic) << 1 | int(f.underline) << 2 | int(f.strikeout) << 3));
    key += text;
    if (const auto it = measured.constFind(key); it != measured.constEnd()) return *it;
    const ResolvedFont r = resolveFont(f);
    double w = 0;
    if (r.cpi > 0) {
        w = text.size() / r.cpi;
    } else {
        QFontMetricsF fm(r.font, measureDevice());
        w = fm.horizontalAdvance(displayText(f, text)) / kMeasureDpi;
    }
    if (measured.size() >= 8192) measured.clear();
    measured.insert(key, w);
    return w;
}

double textHeight(const PrintFont &f)
{
    const ResolvedFont r = resolveFont(f);
    if (r.cpi > 0) return 1.0 / 6.0;
    QFontMetricsF fm(r.font, measureDevice());
    return fm.lineSpacing() / kMeasureDpi;
}

double textAscent(const PrintFont &f)
{
    const ResolvedFont r = resolveFont(f);
    QFontMetricsF fm(r.font, measureDevice());
    if (r.cpi > 0) {
        // Centre the glyph box in the 1/6 inch line.
        const double h = fm.height() / kMeasureDpi;
        return (1.0 / 6.0 - h) / 2 + fm.ascent() / kMeasureDpi;
    }
    return fm.ascent() / kMeasureDpi;
}

}  // namespace print
