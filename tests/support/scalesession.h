#pragma once

#include "session/session.h"
#include "support/fakescale.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace testsupport {

// The session's scale set-up pointed at a fake scale: port 1 of a settings file in `dir`
// names the scale's device, at 9600,n,8,1.
inline void useFakeScale(const FakeScale &scale, const QTemporaryDir &dir)
{
    Session &s = session();
    s.gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
    QFile ini(s.gstrConfigIni);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[COMPORTS]\n1=" + scale.device().toUtf8() + "\n");
    ini.close();
    s.installation = readInstallationSettings(s.gstrConfigIni);
    s.gstrScaleSettings = QStringLiteral("9600,n,8,1");
    s.gintScalePort = 1;
}

// Data rows of a weight screen on a fake scale, on both engines: a scale's line (shown as
// the screen's rule cuts it), a silent scale, two characters, garbage (both 0.000).
inline void addScaleReplyRows(const QString &scaleLineShown)
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");
    for (const char *engine : {"sqlite", "postgres"}) {
        const QString e = QString::fromLatin1(engine);
        QTest::addRow("%s/scale line", engine) << e << QByteArray("ST\r 12.3456kg") << scaleLineShown;
        QTest::addRow("%s/silent", engine) << e << QByteArray() << QStringLiteral("0.000");
        QTest::addRow("%s/two characters", engine) << e << QByteArray("12") << QStringLiteral("0.000");
        QTest::addRow("%s/garbage", engine) << e << QByteArray("\x01\xfe?#@!ZZ\x7f") << QStringLiteral("0.000");
    }
}

}  // namespace testsupport
