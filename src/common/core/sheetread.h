#pragma once

#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Reading a spreadsheet file (.xls, the 97-2003 workbook) as the sheet shows it, without a
// spreadsheet program: the first worksheet's used range, cell by cell as display texts.
namespace common {

struct Sheet {
    // Rows of the used range (leading empty rows and columns dropped), each with `columns`
    // cells: whole numbers plain, other numbers up to 15 significant digits without an
    // exponent, dates "dd-MM-yyyy" (with " HH:mm:ss" when they hold a time), text as is.
    // A formula cell reads as the result the file keeps for it (a number as above, a text,
    // TRUE or FALSE).
    QList<QStringList> rows;
    int columns = 0;
    // The formula cells whose value the file does not keep (an error, an empty result, or
    // a workbook saved without calculating), as (column, row) of `rows`: they read empty.
    QSet<QPoint> unreadFormulas;
    // Why nothing could be read (empty when the sheet was read; an empty sheet reads as no
    // rows and no error).
    QString error;
};

Sheet readSheet(const QString &path);

// The display text of a number cell.
QString sheetNumberText(double value);

}  // namespace common
