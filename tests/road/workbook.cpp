#include "road/workbook.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

namespace testsupport {

namespace {
// One part of the workbook's zip (the unzip tool, as the export tests read them).
QByteArray part(const QString &zip, const QString &entry, bool *ok)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    *ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

// "C12" -> column 2 (from 0), row 11 (from 0).
std::pair<int, int> cellAt(const QString &ref)
{
    int column = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) column = column * 26 + (ref[i++].toUpper().unicode() - 'A' + 1);
    return {column - 1, ref.mid(i).toInt() - 1};
}
}  // namespace

QString newestWorkbook(const QString &root, const QString &name)
{
    QString newest;
    QDateTime at;
    const bool csv = name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    QDirIterator it(root, {csv ? name : name + QStringLiteral(".xlsx")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (newest.isEmpty() || f.lastModified() > at) {
            newest = f.filePath();
            at = f.lastModified();
        }
    }
    return newest;
}

QList<QStringList> workbookRows(const QString &path, QString *error)
{
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        // A comma-separated file: one row a line (ended by a carriage return and a line
        // feed), its cells between the commas, in the PC's code page.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error) *error = QStringLiteral("<cannot read %1>").arg(path);
            return {};
        }
        QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        QList<QStringList> rows;
        for (const QString &line : lines) rows << line.split(QLatin1Char(','));
        return rows;
    }
    bool ok = false;
    const QByteArray sheet = part(path, QStringLiteral("xl/worksheets/sheet1.xml"), &ok);
    if (!ok) {
        if (error) *error = QStringLiteral("<no sheet in %1>").arg(path);
        return {};
    }
    QStringList strings;
    for (QXmlStreamReader x(part(path, QStringLiteral("xl/sharedStrings.xml"), &ok)); ok && !x.atEnd();) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("si")) strings << QString();
        if (x.isStartElement() && x.name() == QLatin1String("t") && !strings.isEmpty()) strings.last() += x.readElementText();
    }
    QList<QStringList> rows;
    QXmlStreamReader x(sheet);
    QString ref, type, value;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
            value.clear();
        } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
            value += x.readElementText();
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            const auto [column, row] = cellAt(ref);
            if (column < 0 || row < 0) continue;
            while (rows.size() <= row) rows << QStringList();
            QStringList &cells = rows[row];
            while (cells.size() <= column) cells << QString();
            cells[column] = type == QLatin1String("s") ? strings.value(value.toInt()) : value;
        }
    }
    return rows;
}

}  // namespace testsupport
