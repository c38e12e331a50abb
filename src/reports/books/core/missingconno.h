#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>

// The numbers of a day's books missing from the outgoing manifests (frmMissConNo): for
// each book a branch entered in the register on the entry day, the numbers not in a
// manifest of the manifest day (the region's own rows) up to the book's highest
// manifested number. The numbers above it are still to come and are not listed.
namespace reports {

struct MissingScope {
    QDate entryDay;
    QString branch;
    QDate manifestDay;  // the day looked up (the manifest date the screen checked)
    QString region;     // gstrRegionCode: the manifests' origin code
};

// Whether any manifest row has the day.
bool manifestDayExists(QSqlDatabase db, const QDate &day);

struct MissingBook {
    qint64 start = 0, end = 0;
    bool manifested = false;  // a number of the book stands in a manifest of the day
    QDate day;                // the manifest day and branch of its lowest manifested number
    QString branch;
    QList<std::pair<qint64, qint64>> gaps;  // the missing stretches, in number order
};

// Every book of the entry day and branch, by its first number (none: nothing entered).
// Two statements in one snapshot: the books with their lowest manifested row, and the
// runs of manifested numbers in each book (numberruns.h).
QList<MissingBook> readMissingBooks(QSqlDatabase db, const MissingScope &scope);

// Six columns: S.No, BDate, BCode, Start ConNo, End ConNo, Missing ConNo.
ReportDefinition missingDefinition();
// The grid rows below the heading as the screen lays them out: each book with missing
// numbers on the row of its first one, one row for each further number, then one spare
// row per run of missing numbers and one more (a last book without missing numbers
// leaves its line on the first spare row).
QList<QVariantList> missingGridRows(const QList<MissingBook> &books, const QString &region);
// The missing numbers of grid rows as printed entries (column 5; blank rows are none).
QStringList missingEntries(const QList<QVariantList> &rows);

struct MissingPrint {
    ReportStyle style;
    QString company, city;
    QDate entryDay;
    QString printedAt;
    QStringList entries;  // "RWK 111", ...
};
// Three entries a line; the first page holds 50 lines, every further page 51.
inline const print::PageFlow kMissingFlow{print::Flow::CheckBefore, 51, 0, 50};
print::LineDocument missingDocument(const MissingPrint &p);

}  // namespace reports
