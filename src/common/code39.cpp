/*
 * Turns text into Code 39 bars. code39Pattern gives a character's wide and narrow elements, and
 * drawCode39Bars strings them together between the start and stop asterisks, either painting or
 * just measuring. Callers run it twice with the same text and unit: first for the width, then to
 * paint.
 */
#include "common/code39.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace common {

namespace {

// A character's position here is the index of its pattern in kCode39, so both must keep the same
// order and length.
const char kCode39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
const char *const kCode39[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100",
};

}  // namespace

QList<bool> code39Pattern(QChar c)
{
    const int code = c.unicode();
    // Zero has to be rejected first, because strchr would find the string's terminator and the
    // index would run past the table. An empty list means the character has no pattern.
    if (code == 0 || code > 90) return {};
    const char *hit = std::strchr(kCode39Chars, char(code));
    if (!hit) return {};
    QList<bool> p;
    for (const char *e = kCode39[hit - kCode39Chars]; *e; ++e) p << (*e == '1');
    return p;
}

int code39Unit(int pictureHeight)
{
    // A height of 60 gives 1.5 and so 2, a height of 100 gives 2.5 and also 2; low pictures still
    // get 1.
    const int u = int(std::nearbyint(pictureHeight / 40.0));  // default rounding: halves to even
    return qMax(1, u);
}

// Returns the x position after the last fill, which is the total width. Even elements are bars and
// odd ones spaces; the white unit before element 0 separates characters. A "0" takes 13 units: ten
// basic ones and three for its wide elements. Characters without a pattern add no width.
int drawCode39Bars(QPainter *painter, const QString &text, int u)
{
    const QString sequence = QLatin1Char('*') + text.toUpper() + QLatin1Char('*');
    constexpr int kBarBottom = 25;
    int x = 0;
    auto fill = [&](int w, const QColor &colour) {
        if (painter) painter->fillRect(QRect(x, 0, w, kBarBottom), colour);
        x += w;
    };
    for (QChar c : sequence) {
        const QList<bool> pattern = code39Pattern(c);
        for (int e = 0; e < pattern.size(); e += 2) {
            if (e > 0 && pattern[e - 1]) fill(u, Qt::white);  // the wide space's extra unit
            fill(u, Qt::white);
            fill(pattern[e] ? 2 * u : u, Qt::black);
        }
    }
    fill(u, Qt::white);
    return x;
}

bool isCode39Font(const QString &family)
{
    return family.contains(QLatin1String("Code 39"), Qt::CaseInsensitive)
           || family.contains(QLatin1String("3 of 9"), Qt::CaseInsensitive);
}

QImage code39Image(const QString &text)
{
    QString inner = text.trimmed();
    // The drawing adds its own asterisks, so a text already written as *AB* must lose them here.
    if (inner.startsWith(QLatin1Char('*'))) inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('*'))) inner.chop(1);
    QImage img(drawCode39Bars(nullptr, inner, 1), 25, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    drawCode39Bars(&p, inner, 1);
    return img;
}

}  // namespace common
