#pragma once

#include <QFile>
#include <QString>
#include <QtTest>

// Compares with tests/manifest/golden/<name>.txt (TAMSELL_WRITE_GOLDEN=1 rewrites it).
inline void compareManifestGolden(const QString &name, const QString &text)
{
    const QString path = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/manifest/golden/") + name
                         + QStringLiteral(".txt");
    QFile f(path);
    if (qEnvironmentVariable("TAMSELL_WRITE_GOLDEN") == QLatin1String("1")) {
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return;
    }
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(text, QString::fromUtf8(f.readAll()));
}
