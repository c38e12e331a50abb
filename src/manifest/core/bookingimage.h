#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The scanned image of a queued booking, widget-free: where its file may be read,
// and the view the screens show (turned from the loaded image, then zoomed).
namespace manifest::queue {

// A folder the images may be read from: the path prefix the booking rows name (the
// image server's own, such as "D:\AppImages") and the local folder it stands for.
// The branch settings list them in the section [APP_IMAGES], one "prefix=folder" a line.
struct ImageFolder {
    QString prefix;
    QString folder;
};
QList<ImageFolder> imageFolders(const QString &settingsFile);

// The local file of a booking's image path under a mapped folder; empty when no
// mapped folder holds it (a path that climbs out of its folder included).
QString localImagePath(const QString &imagePath, const QList<ImageFolder> &folders);

// The largest image read, in pixels (width times height).
inline constexpr qint64 kMaxImagePixels = 40'000'000;

// The viewer: each turn starts from the loaded image, zoom steps multiply from the
// turned image, and a turn undoes the zoom.
class BookingImage {
public:
    // Loads the booking's image; "" when loaded, else the status line to show (the
    // view is then empty).
    QString load(const QString &imagePath, const QList<ImageFolder> &folders);
    void setImage(const QImage &image);
    void clear();

    // 0, 90 (a quarter turn clockwise), 180 or 270 degrees.
    void chooseAngle(int degrees);
    // One zoom step: the view's size times the factor.
    void zoom(double factor);

    bool isEmpty() const { return m_source.isNull(); }
    int angle() const { return m_angle; }
    double zoomFactor() const { return m_zoom; }
    const QImage &turned() const { return m_turned; }
    QSize viewSize() const;
    // The turned image stretched over the view's size.
    QImage view() const;

private:
    QImage m_source;
    QImage m_turned;
    int m_angle = 0;
    double m_zoom = 1.0;
};

}  // namespace manifest::queue
