#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The acceptance tables and start states as written in tests/acceptance (README.md there).
namespace acceptance {

struct Case {
    QString name;
    QString start;  // empty: the table's
    QString item;   // empty: the table's
    QString differs;  // why the screen differs from the case, where it knowingly does
    QString captured;  // why the case runs only with the messages captured (never real boxes)
    QStringList steps;
    int line = 0;   // where the case begins in its file
};

struct Table {
    QString file;    // the form name (the file's stem)
    QString screen;  // the form name the table opens
    QString item;    // the menu item that opens it (empty: the first that does)
    QString start;
    QList<Case> cases;
    QStringList errors;  // lines that are not of the format
};

Table readTable(const QString &path);

// Start states by name, from every file of a folder; a name given twice with other steps
// is an error (in `errors`).
QHash<QString, QStringList> readStarts(const QString &folder, QStringList *errors);

}  // namespace acceptance
