#include "common/barcodes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <cstring>

namespace common {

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
