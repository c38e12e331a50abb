/*
 * Lets libqrencode build the module matrix, then paints the dark modules as filled squares,
 * shifted inward by the quiet zone.
 */
#include "print/core/qrimage.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>

namespace print {

QImage qrImage(const QString &text, int moduleSize)
{
    const QByteArray data = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the bytes.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(data.size()), reinterpret_cast<const unsigned char *>(data.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) return {};
    const int quiet = 4;
    // A code 21 modules wide becomes 29 with the margins: 232 pixels a side at 8 pixels a module.
    const int modules = code->width + 2 * quiet;
    QImage image(modules * moduleSize, modules * moduleSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                p.fillRect((x + quiet) * moduleSize, (y + quiet) * moduleSize, moduleSize, moduleSize, Qt::black);
    return image;
}

}  // namespace print
