#include "common/core/code39.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace common {

namespace {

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
    if (code == 0 || code > 90) return {};
    const char *hit = std::strchr(kCode39Chars, char(code));
    if (!hit) return {};
    QList<bool> p;
    for (const char *e = kCode39[hit - kCode39Chars]; *e; ++e) p << (*e == '1');
    return p;
}

int code39Unit(int pictureHeight)
{
    const int u = int(std::nearbyint(pictureHeight / 40.0));  // default rounding: halves to even
    return qMax(1, u);
}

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
    if (inner.startsWith(QLatin1Char('*'))) inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('*'))) inner.chop(1);
    QImage img(drawCode39Bars(nullptr, inner, 1), 25, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    drawCode39Bars(&p, inner, 1);
    return img;
}

namespace {

// Code 128 (ISO/IEC 15417) bar/space widths of the symbol values 0..106.
const char *const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

// Code 39 (ISO/IEC 16388): nine elements, bar first, 1 = wide.

QChar symbolChar(int v)
{
    return QChar(char16_t(v <= 94 ? v + 32 : v + 105));
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace


int code128Value(QChar c)
{
    const int code = c.unicode();
    return code < 127 ? code - 32 : code - 105;
}

QString code128(const QString &text)
{
    if (text.isEmpty()) return {};
    for (QChar c : text) {
        const int code = c.unicode();
        if ((code < 32 || code > 126) && code != 203) return {};
    }
    const int len = int(text.size());
    // All of the `count` characters from p (1-based) exist and are digits.
    auto digitsFrom = [&](int p, int count) {
        if (p + count - 1 > len) return false;
        for (int i = 0; i < count; ++i)
            if (!isDigit(text.at(p - 1 + i))) return false;
        return true;
    };
    QString out;
    bool setB = true;
    int p = 1;
    while (p <= len) {
        if (setB) {
            const int needed = (p == 1 || p + 3 == len) ? 4 : 6;
            if (digitsFrom(p, needed)) {
                if (p == 1) out = symbolChar(105);
                else out += symbolChar(99);
                setB = false;
            } else if (p == 1) {
                out = symbolChar(104);
            }
        }
        if (!setB) {
            if (digitsFrom(p, 2)) {
                out += symbolChar(text.mid(p - 1, 2).toInt());
                p += 2;
            } else {
                out += symbolChar(100);
                setB = true;
            }
        }
        if (setB) {
            out += text.at(p - 1);
            ++p;
        }
    }
    int check = code128Value(out.at(0));
    for (int k = 1; k <= out.size(); ++k) check = (check + (k - 1) * code128Value(out.at(k - 1))) % 103;
    out += symbolChar(check);
    out += symbolChar(106);
    return out;
}

QList<int> code128Modules(const QString &symbols)
{
    QList<int> widths;
    for (QChar c : symbols) {
        const int v = code128Value(c);
        if (v < 0 || v > 106) return {};
        for (const char *w = kCode128[v]; *w; ++w) widths << (*w - '0');
    }
    return widths;
}


bool isCode128Font(const QString &family)
{
    return family.contains(QLatin1String("Code 128"), Qt::CaseInsensitive);
}

QImage code128Image(const QString &symbols)
{
    const QList<int> modules = code128Modules(symbols);
    if (modules.isEmpty()) return {};
    int width = 20;
    for (int m : modules) width += m;
    QImage img(width, 25, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    int x = 10;
    for (int i = 0; i < modules.size(); ++i) {
        if (i % 2 == 0) p.fillRect(x, 0, modules.at(i), 25, Qt::black);
        x += modules.at(i);
    }
    return img;
}

}  // namespace common
