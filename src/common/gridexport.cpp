/*
 * Turns grid contents into files: .xlsx workbooks through libxlsxwriter and a comma-separated text
 * for list grids. The workbook functions reduce a model to rows of text, clean the file name, make
 * the target folder and end in writeWorkbook(), whose result, a path or an empty string, goes back
 * unchanged. Titled workbooks go into a folder for the day, plain ones straight into the export
 * root. lynxCsv() only builds bytes, while ExportGrid() adds the checks, the saving and the
 * messages around it. Both kinds are committed through QSaveFile, so an existing file is replaced
 * only by a finished one.
 */
#include "common/gridexport.h"

#include "common/message.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>
#include <xlsxwriter.h>

namespace common {

namespace {

void reportFailure(const QString &text)
{
    ui::showMessage(text, {}, ui::Icon::Critical);
}

// mkpath() creates missing parents too and succeeds when the folder already exists, so repeated
// exports can share one.
bool makeFolder(const QString &folder)
{
    if (QDir().mkpath(folder)) return true;
    reportFailure(QStringLiteral("Unable to create the folder %1").arg(QDir::toNativeSeparators(folder)));
    return false;
}

// Writes the workbook; `headings` = the three heading texts or empty for none.
QString writeWorkbook(const QString &path, const QList<QStringList> &grid, const QStringList &headings)
{
    // The workbook is built in a private temporary folder and only then saved under its
    // name (QSaveFile), so an export that fails or is killed never leaves part of a file.
    QTemporaryDir work;
    const QString draft = work.filePath(QStringLiteral("export.xlsx"));
    // The library takes the path as bytes, so it is put into the file system's own encoding.
    const QByteArray file = QFile::encodeName(draft);
    // If the temporary folder could not be made, no workbook is started, and the branch below
    // reports both failures alike.
    lxw_workbook *wb = work.isValid() ? workbook_new(file.constData()) : nullptr;
    if (!wb) {
        reportFailure(QStringLiteral("Unable to write %1").arg(QDir::toNativeSeparators(path)));
        return {};
    }
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Sheet1");
    int columns = 0;
    // Rows may differ in length; the longest one decides how far the title rows are merged.
    for (const QStringList &row : grid) columns = qMax(columns, int(row.size()));
    lxw_row_t first = 0;
    if (!headings.isEmpty()) {
        lxw_format *centre = workbook_add_format(wb);
        format_set_align(centre, LXW_ALIGN_CENTER);
        // An empty grid counts as one column here, so the subtraction cannot go below zero.
        const lxw_col_t last = lxw_col_t(qMax(1, columns) - 1);
        for (int r = 0; r < headings.size(); ++r) {
            const QByteArray text = headings.value(r).toUtf8();
            // The library refuses to merge a single cell, so over a one-column grid the title is
            // written as an ordinary centred cell.
            if (last > 0) worksheet_merge_range(ws, lxw_row_t(r), 0, lxw_row_t(r), last, text.constData(), centre);
            else worksheet_write_string(ws, lxw_row_t(r), 0, text.constData(), centre);
        }
        // Rows count from zero: four titles fill rows 0 to 3 and the grid starts at index 4, the
        // sheet's fifth row. An empty title still takes up its row.
        first = lxw_row_t(headings.size());
    }
    for (int r = 0; r < grid.size(); ++r) {
        const QStringList &row = grid[r];
        for (int c = 0; c < row.size(); ++c) {
            const QString &cell = row[c];
            // An empty text leaves the cell unwritten, while the cells after it keep their
            // columns.
            if (cell.isEmpty()) continue;
            // Text that sheetNumber() accepts is stored as a number, so the sheet can calculate
            // with it; everything else stays a string exactly as the grid showed it.
            if (const auto n = sheetNumber(cell))
                worksheet_write_number(ws, first + lxw_row_t(r), lxw_col_t(c), *n, nullptr);
            else
                worksheet_write_string(ws, first + lxw_row_t(r), lxw_col_t(c), cell.toUtf8().constData(), nullptr);
        }
    }
    // This call writes the draft to disk and frees the workbook with its sheets and formats. It
    // must come before the draft is read, and wb and ws must not be used after it.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        reportFailure(QStringLiteral("Unable to write %1: %2")
                          .arg(QDir::toNativeSeparators(path), QString::fromUtf8(lxw_strerror(err))));
        return {};
    }
    QFile built(draft);
    QSaveFile out(path);
    // The chain stops at the first failure, so commit() runs only after both files opened and the
    // write succeeded. Without a commit QSaveFile discards its data and a file already at the path
    // stays as it was.
    if (!built.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(built.readAll()) < 0 || !out.commit()) {
        reportFailure(QStringLiteral("Unable to write %1: %2").arg(QDir::toNativeSeparators(path), out.errorString()));
        return {};
    }
    return path;
}

// Cells are written without quotes, so a comma inside one would start a new column. "Pune, West"
// becomes "Pune  West", with two spaces.
QString csvCell(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char(' '));
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. Trailing zeros go as
// well, so 1250.50 prints as 1250.5.
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

}  // namespace

// Reads the model, not the view, so columns hidden on screen are included. A null model gives an
// empty list.
QList<QStringList> gridText(const QAbstractItemModel *grid, bool withHeadings)
{
    QList<QStringList> out;
    if (!grid) return out;
    const int columns = grid->columnCount();
    if (withHeadings) {
        QStringList heads;
        bool any = false;
        for (int c = 0; c < columns; ++c) {
            heads << grid->headerData(c, Qt::Horizontal).toString();
            any = any || !heads.last().isEmpty();
        }
        // A heading row goes in only if at least one heading has text; otherwise the data begins
        // at the first row.
        if (any) out << heads;
    }
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c) row << grid->index(r, c).data().toString();
        out << row;
    }
    return out;
}

QString exportRoot()
{
    QString root = session().gstrExportFolder;
    // A setting of blanks only counts as not set.
    if (root.trimmed().isEmpty()) root = QDir::homePath() + QStringLiteral("/ConvertedExcelFile");
    // cleanPath() also takes off a trailing slash; callers add their own before the next part.
    return QDir::cleanPath(root);
}

QString safeExportName(const QString &name)
{
    QString n = name;
    // Separators go before the dots, because removing them can bring two dots together: "./.x"
    // turns into "..x" and then "x". A name made of nothing else comes out empty, which the
    // exporting functions refuse.
    n.remove(QLatin1Char('/')).remove(QLatin1Char('\\')).remove(QChar(0));
    while (n.contains(QLatin1String(".."))) n.remove(QLatin1String(".."));
    return n.trimmed();
}

QString exportDayFolder(const QDate &day)
{
    // The C locale keeps the month name English whatever the system's language, so a day has the
    // same folder name on every machine.
    return exportRoot() + QLatin1Char('/') + QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
}

std::optional<double> sheetNumber(const QString &textIn)
{
    // Accepts "0", "-12.50" and ".5". "007", "+5", "1,200", "1e3" and "5." stay text, so codes
    // keep their leading zeros and nothing is reformatted.
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$|^-?\\.[0-9]+$"));
    const QString text = textIn.trimmed();
    if (!number.match(text).hasMatch()) return std::nullopt;
    // More digits than the sheet keeps exactly stay text (long numbers, codes).
    int digits = 0;
    for (QChar c : text) digits += c.isDigit() ? 1 : 0;
    // A double holds 15 decimal digits exactly, and those on both sides of the point count.
    // "1234567890.12345" has 15 and becomes a number; with one digit more it stays text.
    if (digits > 15) return std::nullopt;
    return text.toDouble();
}

QString ExportGridToExcel(const QString &fileName, const QList<QStringList> &grid, const QString &title,
                          const QString &subtitle)
{
    return ExportGridToExcelTitled(fileName, grid, {exportFirmLine(), title, subtitle, QString()});
}

QString exportFirmLine() { return QStringLiteral("Zavonex - ") + session().gstrCompanyCity; }

QString ExportGridToExcelTitled(const QString &fileName, const QList<QStringList> &grid, const QStringList &titles)
{
    const QString name = safeExportName(fileName);
    // Tested after the cleaning, since a name such as "../" is not empty until then.
    if (name.isEmpty()) {
        reportFailure(QStringLiteral("The export file has no name."));
        return {};
    }
    // The day is read once, so the folder that is made and the one written to are the same even
    // around midnight. A second export of the same name on that day replaces the first.
    const QString folder = exportDayFolder(appclock::today());
    if (!makeFolder(folder)) return {};
    return writeWorkbook(folder + QLatin1Char('/') + name + QStringLiteral(".xlsx"), grid, titles);
}

QString ExportGridToExcel(const QString &fileName, const QAbstractItemModel *grid, const QString &title,
                          const QString &subtitle)
{
    return ExportGridToExcel(fileName, gridText(grid), title, subtitle);
}

// The last two texts are accepted but not used; nothing is written above the grid.
QString ExportGridToExcelPlain(const QString &fileName, const QList<QStringList> &grid, const QString &,
                               const QString &)
{
    const QString name = safeExportName(fileName);
    if (name.isEmpty()) {
        reportFailure(QStringLiteral("The export file has no name."));
        return {};
    }
    const QString root = exportRoot();
    if (!makeFolder(root)) return {};
    return writeWorkbook(root + QLatin1Char('/') + name + QStringLiteral(".xlsx"), grid, {});
}

QString ExportGridToExcelPlain(const QString &fileName, const QAbstractItemModel *grid, const QString &,
                               const QString &)
{
    // gridText() puts the model's column headings first, so even this sheet begins with them when
    // the model has any.
    return ExportGridToExcelPlain(fileName, gridText(grid));
}

QByteArray lynxCsv(const LynxGridData &grid, bool visibleColsOnly, bool visibleRowsOnly, bool booleanAsText)
{
    const QByteArray crlf("\r\n");
    QByteArray out;
    // Text is converted to the system's 8-bit encoding. Line ends are added separately, because
    // the totals line gets none.
    auto line = [&](const QString &text) { out += text.toLocal8Bit(); };
    if (!grid.caption.isEmpty()) {
        line(grid.caption);
        out += crlf;
    }
    // The headings, the rows and the totals all use this one test, so a skipped column is missing
    // from each and the rest stay aligned.
    auto written = [&](int c) { return !visibleColsOnly || grid.columns[c].visible; };
    QString heads;
    for (int c = 0; c < grid.columns.size(); ++c)
        if (written(c)) heads += csvCell(grid.columns[c].heading) + QLatin1Char(',');
    line(heads);
    out += crlf;
    for (int r = 0; r < grid.rows.size(); ++r) {
        // A hidden row leaves an empty line, so later rows keep their line positions. A row with
        // no entry in rowVisible counts as visible.
        if (visibleRowsOnly && !grid.rowVisible.value(r, true)) {
            out += crlf;
            continue;
        }
        QString text;
        for (int c = 0; c < grid.columns.size(); ++c) {
            if (!written(c)) continue;
            // A row shorter than the column list gives empty text here, and its commas are still
            // written.
            const QString cell = grid.rows[r].value(c);
            // Truth values become -1 or 0 only when just the visible columns are exported and text
            // was not asked for; otherwise the cell goes out as it stands. "True", "1" and "-1"
            // give -1; "0", "no" and an empty cell give 0.
            if (visibleColsOnly && grid.columns[c].kind == LynxColumn::Kind::Boolean && !booleanAsText) {
                const QString t = cell.trimmed().toLower();
                bool ok = false;
                const double n = t.toDouble(&ok);
                const bool truth = t == QLatin1String("true") || (ok && n != 0);
                text += (truth ? QStringLiteral("-1") : QStringLiteral("0")) + QLatin1Char(',');
            } else {
                text += csvCell(cell) + QLatin1Char(',');
            }
        }
        line(text);
        out += crlf;
    }
    if (grid.showTotals) {
        QString text;
        for (int c = 0; c < grid.columns.size(); ++c) {
            if (!written(c)) continue;
            const LynxColumn &col = grid.columns[c];
            // A label "Total" with the value 1250.5 is written as "Total 1250.5,". Columns of
            // other kinds put out their label alone, or just the comma.
            if (col.kind == LynxColumn::Kind::Number) {
                double v = col.total;
                if (col.totalIsAverage) {
                    const int divisor = int(grid.rows.size()) - 1;
                    v = divisor != 0 ? v / divisor : 0;
                }
                if (!col.totalLabel.isEmpty()) text += col.totalLabel + QLatin1Char(' ');
                text += numberText(v);
            } else {
                text += col.totalLabel;
            }
            text += QLatin1Char(',');
        }
        line(text);
    }
    return out;
}

bool ExportGrid(const LynxGridData &grid, const QString &strGridName, bool vbVisibleColsOnly, bool vbVisibleRowsOnly,
                bool vbBooleanAsText)
{
    // Comes before any work on folders, so an empty grid leaves nothing on the disk.
    if (grid.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("No grid rows to export."), {}, ui::Icon::Information);
        return false;
    }
    const QString title = QStringLiteral("LynxGrid.Export");
    const QString name = safeExportName(strGridName);
    const QString root = exportRoot();
    // An empty name and a folder that cannot be made share one message; with an empty name no
    // folder is created.
    if (name.isEmpty() || !QDir().mkpath(root)) {
        ui::showMessage(QStringLiteral("Error# 76\nPath not found"), title, ui::Icon::Critical);
        return false;
    }
    const QString path = root + QLatin1Char('/') + name + QStringLiteral(".csv");
    // Written to a temporary file and renamed over the old one, so a failed
    // export never leaves half a file.
    QSaveFile file(path);
    // The bytes are built only once the file has opened. After a failed write commit() is skipped,
    // and an earlier export of that name remains.
    if (!file.open(QIODevice::WriteOnly) || file.write(lynxCsv(grid, vbVisibleColsOnly, vbVisibleRowsOnly, vbBooleanAsText)) < 0
        || !file.commit()) {
        ui::showMessage(QStringLiteral("Error# 75\nPath/File access error: ") + file.errorString(), title,
                        ui::Icon::Critical);
        return false;
    }
    // The file is already saved by now. The answer only decides about opening it, and the function
    // returns true even if that fails.
    if (ui::showMessage(QStringLiteral("File ") + name + QStringLiteral(".csv")
                            + QStringLiteral(" was saved to your Application Excel path.") + QLatin1Char('\n')
                            + QStringLiteral("Do you want to open it?"),
                        {}, ui::Icon::Question, ui::Buttons::YesNo)
        == ui::Answer::Yes) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            ui::showMessage(QStringLiteral("Unable to open target file."), {}, ui::Icon::Information);
    }
    return true;
}

}  // namespace common
