/*
 * Reads text files in which an unindented line opens a block and the indented lines below it
 * belong to that block. Both readers take raw lines from fileLines, since trimming would lose the
 * indentation, and split the trimmed text with verbOf. readTable turns one file into a Table,
 * while readStarts merges a folder's .txt files into one map. An unindented line with an unknown
 * verb stops neither reader: it goes into the error list and reading continues, so a caller has to
 * look at that list.
 */
#include "table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace acceptance {

namespace {

QStringList fileLines(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads like one without lines; readTable then reports only the
    // missing screen line.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// "verb rest" of a trimmed line.
std::pair<QString, QString> verbOf(const QString &line)
{
    // Only the first blank splits: "case a booked number" gives "case" and "a booked number". A
    // tab does not separate.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank < 0) return {line, QString()};
    return {line.left(blank), line.mid(blank + 1).trimmed()};
}

}  // namespace

Table readTable(const QString &path)
{
    Table t;
    t.file = QFileInfo(path).completeBaseName();
    const QStringList lines = fileLines(path);
    Case *current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString raw = lines.at(i);
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const bool indented = raw.at(0).isSpace();
        const auto [verb, rest] = verbOf(line);
        if (!indented) {
            // Any unindented line ends the open case, even a malformed one.
            current = nullptr;
            if (verb == QLatin1String("screen")) {
                const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                t.screen = words.value(0);
                t.item = words.value(1);
            } else if (verb == QLatin1String("start")) {
                t.start = rest;
            } else if (verb == QLatin1String("case")) {
                t.cases.append(Case{rest, {}, {}, {}, {}, {}, i + 1});
                // Appending may move the list's elements, so the pointer is taken anew after each
                // append.
                current = &t.cases.last();
            } else {
                t.errors << QStringLiteral("%1:%2: %3").arg(t.file).arg(i + 1).arg(line);
            }
            continue;
        }
        if (!current) {
            t.errors << QStringLiteral("%1:%2: a step outside a case").arg(t.file).arg(i + 1);
            continue;
        }
        // These four verbs describe the case only before its first step; after it, the same words
        // are kept as steps.
        if (current->steps.isEmpty() && verb == QLatin1String("start")) current->start = rest;
        else if (current->steps.isEmpty() && verb == QLatin1String("item")) current->item = rest;
        else if (current->steps.isEmpty() && verb == QLatin1String("differs")) current->differs = rest;
        else if (current->steps.isEmpty() && verb == QLatin1String("captured")) current->captured = rest;
        else current->steps << line;
    }
    if (t.screen.isEmpty()) t.errors << t.file + QStringLiteral(": no screen line");
    return t;
}

QHash<QString, QStringList> readStarts(const QString &folder, QStringList *errors)
{
    QHash<QString, QStringList> starts;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QHash<QString, QStringList> here;
        QString current;
        for (const QString &raw : fileLines(dir.filePath(name))) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            if (!raw.at(0).isSpace()) {
                const auto [verb, rest] = verbOf(line);
                if (verb != QLatin1String("start")) {
                    *errors << name + QStringLiteral(": ") + line;
                    continue;
                }
                current = rest;
                // Creates the entry at once, so a start state without steps still exists by name.
                here[current];
            } else if (!current.isEmpty()) {
                here[current] << line;
            }
        }
        for (auto it = here.begin(); it != here.end(); ++it) {
            // The same name with identical steps in two files is accepted.
            if (starts.contains(it.key()) && starts.value(it.key()) != it.value())
                *errors << QStringLiteral("%1: the start state %2 differs from another file's").arg(name, it.key());
            starts.insert(it.key(), it.value());
        }
    }
    return starts;
}

}  // namespace acceptance
