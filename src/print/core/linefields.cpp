/*
 * Pads, cuts and centres text by character count; centring goes through centreSpaces and sp, so a
 * text wider than its field gets no blanks and stays whole.
 */
#include "print/core/linefields.h"

#include <algorithm>
#include <cmath>

namespace print {

QString sp(int n)
{
    return QString(std::max(0, n), QLatin1Char(' '));
}

QString fitField(const QString &text, int width, Align align, int wholeTail)
{
    QString s = text;
    if (s.size() > width) {
        // "RWK 50101000" with a tail of 8 gives "RW50101000" in width 10; in width 6 all eight
        // digits remain, as the justify calls below only pad.
        const qsizetype tail = std::clamp<qsizetype>(wholeTail, 0, s.size());
        const qsizetype headRoom = std::max<qsizetype>(0, width - tail);
        s = s.left(std::min(headRoom, s.size() - tail)) + s.right(tail);
    }
    return align == Align::Left ? s.leftJustified(width, QLatin1Char(' ')) : s.rightJustified(width, QLatin1Char(' '));
}

int centreSpaces(int width, int textLength)
{
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
    return static_cast<int>(std::nearbyint((width - textLength) / 2.0));  // halves to even
}

QString centred(const QString &text, int width)
{
    return sp(centreSpaces(width, static_cast<int>(text.size()))) + text;
}

QString centredAtColumn(const QString &text, int width)
{
    return sp(std::max(1, centreSpaces(width, static_cast<int>(text.size()))) - 1) + text;
}

}  // namespace print
