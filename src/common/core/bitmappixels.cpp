#include "common/core/bitmappixels.h"

#include <climits>

namespace common {

namespace {

[[noreturn]] void invalidDepth(int bits)
{
    throw BitmapError(kErrInvalidBitsPerPixel, QStringLiteral("DDBHelper.GetBitmapPixels"),
                      QStringLiteral("Invalid number of bits per pixel: ") + QString::number(bits));
}

QImage::Format formatOf(int bits)
{
    switch (bits) {
    case 8: return QImage::Format_Indexed8;
    case 15: return QImage::Format_RGB555;
    case 16: return QImage::Format_RGB16;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_RGB32;
    default: invalidDepth(bits);
    }
}

}  // namespace

int bitsPerPixelOf(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8: return 8;
    case QImage::Format_RGB555: return 15;
    case QImage::Format_RGB16: return 16;
    case QImage::Format_BGR888:
    case QImage::Format_RGB888: return 24;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return 32;
    default: return image.depth();
    }
}

int bitmapRowBytes(int width, int bits)
{
    int bytes = 0;
    switch (bits) {
    case 8: bytes = width; break;
    case 15:
    case 16: bytes = 2 * width; break;
    case 24: bytes = 3 * width; break;
    case 32: bytes = 4 * width; break;
    default: invalidDepth(bits);
    }
    return (bytes + 1) / 2 * 2;
}

void MatchColorPalette(const QImage &picture)
{
    if (picture.format() == QImage::Format_Indexed8 && picture.colorTable().isEmpty())
        throw BitmapError(kErrPaletteMatch, QStringLiteral("DDBHelper.MatchColorPalette"),
                          QStringLiteral("Error matching bitmap palette"));
}

void GetBitmapPixels(const QImage &picture, PixelArray &pixels, int &bitsPerPixel)
{
    const int bits = bitsPerPixelOf(picture);
    if (bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32) invalidDepth(bits);
    bitsPerPixel = bits;
    const int w = picture.width();
    const int h = picture.height();
    pixels.resize(w, h);
    QVector<QRgb> palette;
    if (bits == 8) {
        MatchColorPalette(picture);
        palette = picture.colorTable();
    }
    for (int y = 0; y < h; ++y) {
        const uchar *row = picture.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            auto &e = pixels.at(x, y);
            switch (bits) {
            case 8: {
                const QRgb c = palette.value(row[x]);
                e = {quint8(qBlue(c)), quint8(qGreen(c)), quint8(qRed(c))};
                break;
            }
            case 15: {
                const quint16 v = quint16(row[2 * x] | (row[2 * x + 1] << 8));
                e = {quint8(v % 32), quint8((v / 32) % 32), quint8((v / 1024) % 32)};
                break;
            }
            case 16: {
                const quint16 v = quint16(row[2 * x] | (row[2 * x + 1] << 8));
                e = {quint8(v % 32), quint8((v / 32) % 64), quint8(v / 2048)};
                break;
            }
            case 24:
                // BGR888 rows are blue, green, red in memory: copied as they are.
                if (picture.format() == QImage::Format_BGR888) e = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
                else e = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
                break;
            case 32: {
                const QRgb c = reinterpret_cast<const QRgb *>(row)[x];
                e = {quint8(qBlue(c)), quint8(qGreen(c)), quint8(qRed(c))};
                break;
            }
            }
        }
    }
}

void SetBitmapPixels(QImage &picture, const PixelArray &pixels, int bits)
{
    const QImage::Format format = formatOf(bits);
    const int w = pixels.width;
    const int h = pixels.height;
    QVector<QRgb> palette;
    if (bits == 8) palette = picture.colorTable();
    QImage out(w, h, format);
    if (bits == 8) out.setColorTable(palette);
    for (int y = 0; y < h; ++y) {
        uchar *row = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const auto &e = pixels.at(x, y);
            switch (bits) {
            case 8: {
                // Nearest entry of the picture's palette.
                int best = 0;
                int bestDistance = INT_MAX;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(palette[i]) - e[2], dg = qGreen(palette[i]) - e[1], db = qBlue(palette[i]) - e[0];
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                row[x] = uchar(best);
                break;
            }
            case 15:
            case 16: {
                const int blue = qMin<int>(e[0], 31);
                const int green = qMin<int>(e[1], bits == 15 ? 31 : 63);
                const int red = qMin<int>(e[2], 31);
                const quint16 v = quint16(blue + 32 * green + (bits == 15 ? 1024 : 2048) * red);
                row[2 * x] = uchar(v & 0xFF);
                row[2 * x + 1] = uchar(v >> 8);
                break;
            }
            case 24:
                row[3 * x] = e[0];
                row[3 * x + 1] = e[1];
                row[3 * x + 2] = e[2];
                break;
            case 32:
                reinterpret_cast<QRgb *>(row)[x] = qRgb(e[2], e[1], e[0]) & 0x00FFFFFF;
                break;
            }
        }
    }
    picture = out;
}

}  // namespace common
