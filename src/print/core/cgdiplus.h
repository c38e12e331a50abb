#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <functional>

// Writes a page picture to an image file in the format its extension names,
// among the image writers this system has (JPEG, PNG, BMP, TIFF where present).
// GIF cannot be written here: the preview offers PNG in its place.
class cGdiPlus {
public:
    cGdiPlus();

    // True when the file was written. lQuality (0-100) is used for extensions
    // that begin with "J" or "j". An extension no writer claims writes nothing
    // and reports nothing; a failed write calls the error handler.
    bool PictureBoxToFile(const QImage &pic, const QString &sFilename, int lQuality = 85);
    static QString GdiErrorString(int lError);

    // Called on a failed write with a status and its text (no one needs it but tests).
    std::function<void(int lGdiError, const QString &sErrorDesc)> GdiPlusError;

private:
    QMap<QString, QByteArray> m_patterns;  // "*.jpg" (lower case) -> writer format
};
