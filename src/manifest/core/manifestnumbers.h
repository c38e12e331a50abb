#pragma once

#include "print/core/linedocument.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <utility>

// The manifest numbers of a date by destination (frmManifestNosPrint): the list's lines,
// four numbers a line, and its print, 55 lines a page under the report heading.
namespace manifest {

// The distinct (destination, manifest number) pairs of a date, every machine, mode and
// type, in destination and number order (an open packet as 0). Throws db::DbError.
QList<std::pair<QString, qint64>> readManifestNumbers(QSqlDatabase cn, const QDate &manifestDate);

// The list's lines of six cells (serial, destination, four numbers): an empty line before
// each destination, its serial and code on its first line, four numbers a line.
QList<QStringList> manifestNumberLines(const QList<std::pair<QString, qint64>> &rows);

struct NumbersPrintSetup {
    QString companyName;
    QString companyCity;
    QString fontWide = QStringLiteral("Sans Serif 5Cpi");
    QString fontNormal = QStringLiteral("Draft 10Cpi");
    QString leftMargin;      // two blanks on a laser report printer
    int laserFontSize = 0;   // above 0: the laser printer's font size
    QString printOut;        // the server's date and time text of the print-out line
};

// The print: the heading (company, city, "Outgoing Manifest Report as on " the date and the
// page number, the column headings), 55 list lines a page, a closing rule and the print-out line.
print::LineDocument manifestNumbersDocument(const QList<QStringList> &lines, const QDate &manifestDate,
                                            const NumbersPrintSetup &setup);

}  // namespace manifest
