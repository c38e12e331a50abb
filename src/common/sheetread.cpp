/*
 * Reads the first worksheet of an .xls workbook through FreeXL into rows of text, cut down to the
 * block of filled cells. readSheet opens the file, turns away workbooks with a password or without
 * a worksheet, makes text of each cell with cellText and then drops the empty edges. A failure
 * puts a message in the sheet's error and returns at once; the Workbook object closes the handle
 * on the way out.
 */
#include "common/sheetread.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <freexl.h>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

// The workbook's handle, closed on every way out.
struct Workbook {
    const void *handle = nullptr;
    ~Workbook()
    {
        if (handle) freexl_close(handle);
    }
};

QString cellText(const FreeXL_CellValue &v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return sheetNumberText(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(v.value.text_value);
    case FREEXL_CELL_DATE: {
        const QDate d = QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd"));
        // The date arrives as ISO text: 2017-10-31 becomes 31-10-2017, and text that does not
        // parse as a date is passed on as it stands.
        return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString::fromLatin1(v.value.text_value);
    }
    case FREEXL_CELL_DATETIME: {
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return t.isValid() ? t.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")) : QString::fromLatin1(v.value.text_value);
    }
    case FREEXL_CELL_TIME:
        return QString::fromLatin1(v.value.text_value);
    default:
        return {};
    }
}

QString openError(int rc)
{
    if (rc == FREEXL_FILE_NOT_FOUND) return QStringLiteral("The file was not found.");
    return QStringLiteral("The file is not a readable .xls workbook.");
}

}  // namespace

QString sheetNumberText(double value)
{
    if (!std::isfinite(value)) return {};
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(value, 'f', 0);
    // Counts the digits before the point, so that these and the decimals make 15 together: 1234.5
    // has 4, is printed with 11 decimals and ends as "1234.5" once the trailing zeros are gone.
    const int before = value == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1);
    QString t = QString::number(value, 'f', std::max(0, 15 - before));
    // Only zeros after a point may go: 1e16 is printed without decimals, and cutting its zeros
    // would change the number.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // A tiny negative value such as -1e-16 rounds to zero at 14 decimals and must not keep its
    // sign.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

Sheet readSheet(const QString &path)
{
    Sheet sheet;
    if (path.trimmed().isEmpty() || !QFile::exists(path)) {
        sheet.error = QStringLiteral("The file was not found.");
        return sheet;
    }
    Workbook book;
    const QByteArray name = QFile::encodeName(path);
    const int rc = freexl_open(name.constData(), &book.handle);
    if (rc != FREEXL_OK) {
        sheet.error = openError(rc);
        return sheet;
    }
    unsigned int password = 0;
    if (freexl_get_info(book.handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED) {
        sheet.error = QStringLiteral("The workbook is protected by a password.");
        return sheet;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(book.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(book.handle, 0) != FREEXL_OK) {
        sheet.error = QStringLiteral("The workbook holds no worksheet.");
        return sheet;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(book.handle, &rows, &columns) != FREEXL_OK) {
        sheet.error = QStringLiteral("The worksheet could not be read.");
        return sheet;
    }
    QList<QStringList> cells;
    cells.reserve(static_cast<qsizetype>(rows));
    // firstCol starts one past the last column and the others at -1, so the first filled cell sets
    // all four.
    int firstRow = -1, lastRow = -1, firstCol = columns, lastCol = -1;
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList line;
        line.reserve(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            QString text;
            if (freexl_get_cell_value(book.handle, r, c, &v) == FREEXL_OK) text = cellText(v);
            if (!text.isEmpty()) {
                if (firstRow < 0) firstRow = static_cast<int>(r);
                lastRow = static_cast<int>(r);
                firstCol = std::min<int>(firstCol, c);
                lastCol = std::max<int>(lastCol, c);
            }
            line << text;
        }
        cells << line;
    }
    if (firstRow < 0) return sheet;  // an empty sheet
    sheet.columns = lastCol - firstCol + 1;
    // Cells filled from B3 to D7 give firstCol 1 and lastCol 3, so three columns, and rows 2 to 6
    // counted from zero. Blank rows and cells inside the block stay, which keeps the columns lined
    // up.
    for (int r = firstRow; r <= lastRow; ++r) sheet.rows << cells.at(r).mid(firstCol, sheet.columns);
    return sheet;
}

}  // namespace common
