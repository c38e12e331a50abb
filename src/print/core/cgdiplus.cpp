/*
 * Builds a map from lower-case "*.ext" patterns to Qt's writer formats once, in the constructor;
 * PictureBoxToFile then looks a file name's extension up there and hands the picture to
 * QImageWriter. Failures after that lookup reach the handler as a status number with its text from
 * GdiErrorString.
 */
#include "print/core/cgdiplus.h"

#include <QImageWriter>

cGdiPlus::cGdiPlus()
{
    for (const QByteArray &fmt : QImageWriter::supportedImageFormats()) {
        const QString f = QString::fromLatin1(fmt).toLower();
        if (f == u"gif") continue;
        m_patterns.insert(QStringLiteral("*.") + f, fmt);
    }
    // Aliases are added only when their writer exists, so a pattern found in the map names a
    // format Qt listed.
    if (m_patterns.contains(QStringLiteral("*.jpeg"))) {
        for (const char *alias : {"*.jpg", "*.jpe", "*.jfif"}) m_patterns.insert(QString::fromLatin1(alias), "jpeg");
    }
    if (m_patterns.contains(QStringLiteral("*.tiff"))) m_patterns.insert(QStringLiteral("*.tif"), "tiff");
}

bool cGdiPlus::PictureBoxToFile(const QImage &pic, const QString &sFilename, int lQuality)
{
    // A name without a dot counts as its own extension: "a.b.JPG" finds "*.jpg", and plain "png"
    // finds "*.png".
    const qsizetype dot = sFilename.lastIndexOf(u'.');
    const QString ext = dot < 0 ? sFilename : sFilename.mid(dot + 1);
    const QByteArray format = m_patterns.value(QStringLiteral("*.") + ext.toLower());
    if (format.isEmpty()) return false;
    if (pic.isNull()) {
        if (GdiPlusError) GdiPlusError(2, GdiErrorString(2));
        return false;
    }
    QImageWriter w(sFilename, format);
    if (ext.startsWith(u'J', Qt::CaseInsensitive)) w.setQuality(qBound(0, lQuality, 100));
    if (!w.write(pic)) {
        // A device error becomes 10, "File Not Found"; other writer errors become 1.
        const int status = w.error() == QImageWriter::DeviceError ? 10 : 1;
        if (GdiPlusError) GdiPlusError(status, GdiErrorString(status));
        return false;
    }
    return true;
}

QString cGdiPlus::GdiErrorString(int lError)
{
    static const char *const texts[] = {
        "Generic Error",         "Invalid Parameter",    "Out Of Memory",       "Object Busy",
        "Insufficient Buffer",   "Not Implemented",      "Win32 Error",         "Wrong State",
        "Aborted",               "File Not Found",       "Value Overflow",      "Access Denied",
        "Unknown Image Format",  "FontFamily Not Found", "FontStyle Not Found", "Not TrueType Font",
        "Unsupported Gdiplus Version", "Gdiplus Not Initialized", "Property Not Found", "Property Not Supported"};
    // Statuses start at 1, the table at 0; 0 and 21 get the fallback text.
    if (lError >= 1 && lError <= 20) return QString::fromLatin1(texts[lError - 1]);
    return QStringLiteral("Unknown GDI+ Error");
}
