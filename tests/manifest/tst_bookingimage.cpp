#include "manifest/core/bookingimage.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace manifest::queue;

namespace {

// 2 columns by 3 rows, each pixel its own grey: 10 * (row * 2 + column + 1).
QImage twoByThree()
{
    QImage img(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) {
            const int g = 10 * (y * 2 + x + 1);
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// The grey values row by row.
QList<QList<int>> pixels(const QImage &img)
{
    QList<QList<int>> rows;
    for (int y = 0; y < img.height(); ++y) {
        QList<int> row;
        for (int x = 0; x < img.width(); ++x) row << qGray(img.pixel(x, y));
        rows << row;
    }
    return rows;
}

quint32 crc32(const QByteArray &data)
{
    quint32 c = 0xffffffffu;
    for (char ch : data) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

// The start of a PNG that says it is width x height pixels (no pixel data follows).
QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray ihdr("IHDR");
    char wh[8];
    qToBigEndian(width, wh);
    qToBigEndian(height, wh + 4);
    ihdr.append(wh, 8).append("\x08\x02\x00\x00\x00", 5);
    char len[4], crc[4];
    qToBigEndian(quint32(13), len);
    qToBigEndian(crc32(ihdr), crc);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(len, 4) + ihdr + QByteArray(crc, 4);
    // The header is followed by the start of the pixel data, as a real file's would be.
    const QByteArray idat = QByteArray("IDAT") + QByteArray("\x78\x9c\x01\x02\x00", 5);
    qToBigEndian(quint32(idat.size() - 4), len);
    qToBigEndian(crc32(idat), crc);
    return png + QByteArray(len, 4) + idat + QByteArray(crc, 4);
}

}  // namespace

class TstBookingImage : public QObject {
    Q_OBJECT
private slots:
    // Each turn starts from the loaded image; zoom steps multiply; a turn undoes the zoom.
    void turnAndZoom()
    {
        BookingImage v;
        v.setImage(twoByThree());
        QCOMPARE(pixels(v.view()), (QList<QList<int>>{{10, 20}, {30, 40}, {50, 60}}));
        v.chooseAngle(90);  // a quarter turn clockwise: the top left ends at the top right
        QCOMPARE(pixels(v.view()), (QList<QList<int>>{{50, 30, 10}, {60, 40, 20}}));
        v.chooseAngle(90);
        QCOMPARE(v.viewSize(), QSize(3, 2));
        QCOMPARE(pixels(v.view()), (QList<QList<int>>{{50, 30, 10}, {60, 40, 20}}));
        v.chooseAngle(180);
        QCOMPARE(pixels(v.view()), (QList<QList<int>>{{60, 50}, {40, 30}, {20, 10}}));
        v.chooseAngle(270);
        QCOMPARE(pixels(v.view()), (QList<QList<int>>{{20, 40, 60}, {10, 30, 50}}));

        QImage big(400, 300, QImage::Format_RGB32);
        big.fill(Qt::white);
        v.setImage(big);
        v.chooseAngle(90);
        v.zoom(1.1);
        v.zoom(1.1);
        QCOMPARE(v.viewSize(), QSize(363, 484));  // 1.21 times 300 x 400
        v.chooseAngle(90);
        QCOMPARE(v.viewSize(), QSize(300, 400));
        v.zoom(1.1);
        v.zoom(0.9);
        QCOMPARE(v.viewSize(), QSize(297, 396));  // 0.99, not back to the first size
        QCOMPARE(v.view().size(), QSize(297, 396));
        v.chooseAngle(0);
        QCOMPARE(v.viewSize(), QSize(400, 300));
    }

    // Files that cannot be shown give an empty view and a status line, never a crash.
    void badFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("status");
        QByteArray png;
        {
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            QImage(40, 30, QImage::Format_RGB32).save(&b, "PNG");
        }
        QTest::newRow("good") << "good.png" << png << "";
        QTest::newRow("missing") << "" << QByteArray() << "The image file is missing";
        QTest::newRow("empty") << "empty.png" << QByteArray() << "The image cannot be read";
        QTest::newRow("truncated") << "cut.png" << png.left(png.size() / 2) << "The image cannot be read";
        QTest::newRow("not an image") << "note.png" << QByteArray("booking form\n") << "The image cannot be read";
        QTest::newRow("30000 x 30000") << "huge.png" << pngHeader(30000, 30000) << "The image is too large";
    }
    void badFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, status);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("2026/12"));
        const QString file = name.isEmpty() ? QStringLiteral("gone.png") : name;
        if (!name.isEmpty()) {
            QFile f(dir.filePath(QStringLiteral("2026/12/") + name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QList<ImageFolder> folders{{QStringLiteral("D:\\AppImages"), dir.path()}};
        BookingImage v;
        v.setImage(twoByThree());
        const QString s = v.load(QStringLiteral("d:\\appimages\\2026\\12\\") + file, folders);
        QVERIFY2(status.isEmpty() ? s.isEmpty() : s.startsWith(status), qPrintable(s));
        QCOMPARE(v.isEmpty(), !status.isEmpty());
        if (status.isEmpty()) QCOMPARE(v.viewSize(), QSize(40, 30));
    }

    // Only files under a mapped folder are read.
    void folders()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("images"));
        QFile outside(dir.filePath(QStringLiteral("secret.png")));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("x");
        outside.close();
        QFile settings(dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Text));
        settings.write(QStringLiteral("[INVOICE]\nD:\\AppImages=/elsewhere\n[app_images]\nD:\\AppImages=%1\n[MENU]\nSHOW_ITEMS=x\n")
                           .arg(dir.filePath(QStringLiteral("images"))).toUtf8());
        settings.close();
        const QList<ImageFolder> folders = imageFolders(settings.fileName());
        QCOMPARE(folders.size(), 1);
        QCOMPARE(localImagePath(QStringLiteral("D:\\AppImages\\a.png"), folders), dir.filePath(QStringLiteral("images/a.png")));
        QVERIFY(localImagePath(QStringLiteral("D:\\AppImages\\..\\secret.png"), folders).isEmpty());
        QVERIFY(localImagePath(QStringLiteral("D:\\AppImagesX\\a.png"), folders).isEmpty());
        QVERIFY(localImagePath(QStringLiteral("E:\\Other\\a.png"), folders).isEmpty());
        BookingImage v;
        QVERIFY(v.load(QStringLiteral("C:\\secret.png"), folders).startsWith(QStringLiteral("The image is not in a folder")));
        QCOMPARE(v.load(QString(), folders), QStringLiteral("No image for this booking."));
    }
};

TAMSELL_TEST(TstBookingImage)
#include "tst_bookingimage.moc"
