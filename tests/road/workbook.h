#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The exported workbooks as a spreadsheet shows them, for the export steps of the road
// ("exported", "exportrow"): the newest workbook of a name below the export root, and
// the cell texts of its first sheet.
namespace testsupport {

// The newest "<name>.xlsx" below `root` (its day folders included), or the newest file
// of a name that ends in ".csv"; empty when none.
QString newestWorkbook(const QString &root, const QString &name);

// The rows of the workbook's first sheet, from row 1: each row's cells from column A,
// strings as written, numbers as stored ("12.5"); a row or cell the sheet lacks is empty.
// A ".csv" file's rows are its lines, its cells the texts between the commas.
// Empty with `error` set when the workbook cannot be read.
QList<QStringList> workbookRows(const QString &path, QString *error = nullptr);

}  // namespace testsupport
