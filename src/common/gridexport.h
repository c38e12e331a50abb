#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QDate;

class QAbstractItemModel;

// Exports of what a grid shows: spreadsheet workbooks (.xlsx) and the
// comma-separated file of the list grids. Files go below the export root
// (gstrExportFolder; ~/ConvertedExcelFile when it is not set). A file name
// built from screen text loses its path separators and "..". Failures are
// reported with a message and the function returns an empty path.
namespace common {

// Every cell text of a grid, row by row; the column headings (the grid's fixed
// row) first when the model has any and `withHeadings` is true.
QList<QStringList> gridText(const QAbstractItemModel *grid, bool withHeadings = true);

QString exportRoot();
// The file name without folder parts: "/", "\" and ".." removed.
QString safeExportName(const QString &name);
// The day folder "dd-MMM-yyyy" (English month) below the export root.
QString exportDayFolder(const QDate &day);

// Workbook <root>/<dd-MMM-yyyy>/<fileName>.xlsx, sheet "Sheet1": rows 1 to 4
// merged across the grid's columns and centred ("Zavonex - " and the city,
// the title, the subtitle, an empty row), the grid from row 5; cells that read
// as numbers are written as numbers. Returns the file's path.
QString ExportGridToExcel(const QString &fileName, const QList<QStringList> &grid, const QString &title,
                          const QString &subtitle);
QString ExportGridToExcel(const QString &fileName, const QAbstractItemModel *grid, const QString &title,
                          const QString &subtitle);
// The same under title rows of the caller's own (each merged and centred), the grid
// right below them (the book entry report's three).
QString ExportGridToExcelTitled(const QString &fileName, const QList<QStringList> &grid, const QStringList &titles);
// The firm's line of an export's first title row: "Zavonex - " and the company's city.
QString exportFirmLine();
// Workbook <root>/<fileName>.xlsx with the grid from A1 and no heading rows.
QString ExportGridToExcelPlain(const QString &fileName, const QList<QStringList> &grid,
                               const QString & = {}, const QString & = {});
QString ExportGridToExcelPlain(const QString &fileName, const QAbstractItemModel *grid, const QString & = {},
                               const QString & = {});

// The number a pasted cell text becomes in the sheet, or nothing (text).
std::optional<double> sheetNumber(const QString &text);

// A list grid as its comma-separated export reads it.
struct LynxColumn {
    enum class Kind { Text, Number, Boolean };
    QString heading;
    bool visible = true;
    Kind kind = Kind::Text;
    double total = 0;
    bool totalIsAverage = false;
    QString totalLabel;
};
struct LynxGridData {
    QString caption;
    QList<LynxColumn> columns;        // in display order
    QList<QStringList> rows;          // in current order, cells in column order
    QList<bool> rowVisible;           // empty = all visible
    bool showTotals = false;
};

// The bytes of the comma-separated file (lines end with CR LF; the totals
// line, when shown, has no line end).
QByteArray lynxCsv(const LynxGridData &grid, bool visibleColsOnly, bool visibleRowsOnly, bool booleanAsText = false);

// ExportGrid: <root>/<strGridName>.csv, then asks whether to open it.
// "No grid rows to export." for a grid without rows (nothing written).
bool ExportGrid(const LynxGridData &grid, const QString &strGridName, bool vbVisibleColsOnly,
                bool vbVisibleRowsOnly, bool vbBooleanAsText = false);

}  // namespace common
