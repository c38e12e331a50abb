#pragma once

#include <QFile>
#include <QString>
#include <QtTest>

namespace testsupport {

// Compares a layout's text with tests/<folder>/golden/<name>.txt; TAMSELL_WRITE_GOLDEN=1
// rewrites the file instead (review the diff). A missing file fails.
inline void compareGolden(const QString &folder, const QString &name, const QString &text)
{
    const QString path = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/") + folder
        + QStringLiteral("/golden/") + name + QStringLiteral(".txt");
    QFile f(path);
    if (qEnvironmentVariable("TAMSELL_WRITE_GOLDEN") == QLatin1String("1")) {
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return;
    }
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(text, QString::fromUtf8(f.readAll()));
}

}  // namespace testsupport
