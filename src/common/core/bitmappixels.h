#pragma once

#include <QImage>
#include <QString>
#include <QVector>
#include <array>
#include <stdexcept>

// Pixel access to a picture as an array (x across, y down, row 0 at the top),
// so the job screens can turn scanned booking images. Each element holds blue,
// green and red in bytes 0, 1 and 2: 0..255 at 8, 24 and 32 bits per pixel,
// the raw 5/6-bit fields at 15 (5-5-5) and 16 (5-6-5) bits per pixel.
//
// The pictures are QImages. An 8-bit picture is an indexed image with its own
// colour table; there is no display palette to match it to, so matching the
// palette only checks that the picture has one.
namespace common {

struct PixelArray {
    int width = 0;
    int height = 0;
    QVector<std::array<quint8, 3>> pixels;  // y * width + x

    std::array<quint8, 3> &at(int x, int y) { return pixels[y * width + x]; }
    const std::array<quint8, 3> &at(int x, int y) const { return pixels[y * width + x]; }
    void resize(int w, int h)
    {
        width = w;
        height = h;
        pixels = QVector<std::array<quint8, 3>>(qsizetype(w) * h, std::array<quint8, 3>{0, 0, 0});
    }
};

// Raised with the numbers and sources the callers know.
class BitmapError : public std::runtime_error {
public:
    BitmapError(quint32 number, const QString &source, const QString &description)
        : std::runtime_error(description.toStdString()), number(number), source(source), description(description) {}
    quint32 number;
    QString source;
    QString description;
};

inline constexpr quint32 kErrInvalidBitsPerPixel = 0x800403E9;
inline constexpr quint32 kErrPaletteMatch = 0x800403EA;

// The depth as the callers name it: 8, 15, 16, 24, 32 (or the image's own depth).
int bitsPerPixelOf(const QImage &image);
// Bytes per row of the byte image, rounded up to an even number.
int bitmapRowBytes(int width, int bitsPerPixel);

// Fills the array from the picture and reports its depth. Depths other than
// 8, 15, 16, 24 and 32 raise "Invalid number of bits per pixel: n".
void GetBitmapPixels(const QImage &picture, PixelArray &pixels, int &bitsPerPixel);
// Writes the array into the picture (its size from the array), at the depth
// given: 15/16-bit fields above their maximum are limited to it, the fourth
// byte of 32-bit pixels becomes 0, an 8-bit picture takes its palette's nearest
// entry.
void SetBitmapPixels(QImage &picture, const PixelArray &pixels, int bitsPerPixel);
// "Error matching bitmap palette" for an 8-bit picture without a palette.
void MatchColorPalette(const QImage &picture);

}  // namespace common
