#pragma once

#include <QImage>
#include <QString>

// The QR code of a text as a picture: black modules on white with the standard quiet
// zone of four modules, each module `moduleSize` pixels square. Encodes the text's UTF-8
// bytes at error-correction level M. A null image when the text does not fit a QR code.
namespace print {

QImage qrImage(const QString &text, int moduleSize = 8);

}  // namespace print
