/*
 * Finds the local file of a booking's image path, loads it, and gives it turned and zoomed for
 * display. imageFolders() reads pairs of prefix and folder from the settings, and localImagePath()
 * uses them in file order to map a path. BookingImage keeps the loaded image apart from its turned
 * copy, and view() scales that copy on request, so repeated turns and zooms do not add up losses.
 */
#include "manifest/core/bookingimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextStream>
#include <QTransform>

namespace manifest::queue {

namespace {

// Makes paths comparable: "C:\img\" becomes "C:/img", while a lone "/" is kept.
QString slashed(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')) && path.size() > 1) path.chop(1);
    return path;
}

}  // namespace

QList<ImageFolder> imageFolders(const QString &settingsFile)
{
    QList<ImageFolder> out;
    QFile f(settingsFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&f);
    bool inSection = false;
    QString line;
    while (in.readLineInto(&line)) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            inSection = t.compare(QLatin1String("[APP_IMAGES]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        // Lines outside the section, without "=" or with nothing before it are skipped. The first
        // "=" splits, so a folder name may contain another.
        if (!inSection || eq <= 0) continue;
        const QString prefix = t.left(eq).trimmed(), folder = t.mid(eq + 1).trimmed();
        if (!prefix.isEmpty() && !folder.isEmpty()) out.append({prefix, folder});
    }
    return out;
}

QString localImagePath(const QString &imagePath, const QList<ImageFolder> &folders)
{
    const QString path = slashed(imagePath.trimmed());
    if (path.isEmpty()) return {};
    for (const ImageFolder &f : folders) {
        const QString prefix = slashed(f.prefix);
        if (!path.startsWith(prefix, Qt::CaseInsensitive)) continue;
        const QString rest = path.mid(prefix.size());
        // The prefix must end at a folder boundary: with prefix "C:/img", "C:/img/a.jpg" leaves
        // "/a.jpg", but "C:/img2/a.jpg" leaves "2/a.jpg" and is passed over.
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('/'))) continue;
        const QString root = QDir(f.folder).canonicalPath();
        if (root.isEmpty()) continue;
        const QString local = QFileInfo(root + rest).absoluteFilePath();
        const QString canonical = QFileInfo(local).canonicalFilePath();
        // A file that is there must lie under the folder once links and ".." are resolved.
        const QString checked = canonical.isEmpty() ? QDir::cleanPath(local) : canonical;
        // The added slash keeps out a neighbour such as "/data/img2" when the root is "/data/img",
        // and also the root itself.
        if (checked.startsWith(root + QLatin1Char('/'))) return checked;
    }
    return {};
}

QString BookingImage::load(const QString &imagePath, const QList<ImageFolder> &folders)
{
    // Clearing first means that every failure below leaves no image; an empty text returned means
    // success.
    clear();
    if (imagePath.trimmed().isEmpty()) return QStringLiteral("No image for this booking.");
    const QString file = localImagePath(imagePath, folders);
    if (file.isEmpty()) return QStringLiteral("The image is not in a folder of [APP_IMAGES]: %1").arg(imagePath.trimmed());
    if (!QFileInfo(file).isFile()) return QStringLiteral("The image file is missing: %1").arg(imagePath.trimmed());
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The size is checked before the pixels are decoded. The product is taken in 64 bits, as 50000
    // x 50000 is 2500000000 and overflows an int.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxImagePixels)
        return QStringLiteral("The image is too large (%1 x %2): %3").arg(size.width()).arg(size.height()).arg(imagePath.trimmed());
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return QStringLiteral("The image cannot be read (%1): %2").arg(reader.errorString(), imagePath.trimmed());
    setImage(image);
    return {};
}

void BookingImage::setImage(const QImage &image)
{
    m_source = image;
    chooseAngle(0);
}

void BookingImage::clear()
{
    m_source = QImage();
    m_turned = QImage();
    m_angle = 0;
    m_zoom = 1.0;
}

void BookingImage::chooseAngle(int degrees)
{
    // The % operator keeps the sign, so 360 is added: -90 becomes 270, and 450 becomes 90. The
    // angle replaces the former one and is not added to it.
    m_angle = ((degrees % 360) + 360) % 360;
    m_zoom = 1.0;
    m_turned = m_angle == 0 || m_source.isNull() ? m_source : m_source.transformed(QTransform().rotate(m_angle));
}

void BookingImage::zoom(double factor)
{
    if (!isEmpty()) m_zoom *= factor;
}

QSize BookingImage::viewSize() const
{
    if (m_turned.isNull()) return {};
    // At least one pixel a side: 1000 x 3 at zoom 0.1 would round to 100 x 0, and scaling to that
    // gives no image.
    return QSize(qMax(1, qRound(m_turned.width() * m_zoom)), qMax(1, qRound(m_turned.height() * m_zoom)));
}

QImage BookingImage::view() const
{
    if (m_turned.isNull()) return {};
    const QSize s = viewSize();
    return s == m_turned.size() ? m_turned : m_turned.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace manifest::queue
