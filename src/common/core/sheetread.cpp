#include "common/core/sheetread.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QPoint>
#include <QSet>

#include <freexl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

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

// ---- Formula cells ----------------------------------------------------------------------
// The reader library skips formula cells. A spreadsheet program keeps each formula's last
// result beside it, so the first worksheet's FORMULA records are read from the workbook
// stream here: the result a number, a text or true/false is the cell's value; an error, an
// empty result or none kept (a workbook written by a program that does not calculate)
// leaves the cell's value unknown.

quint16 u16(const QByteArray &b, qsizetype at)
{
    return at + 2 <= b.size() ? quint16(quint8(b[at]) | quint8(b[at + 1]) << 8) : 0;
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    return at + 4 <= b.size() ? quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16 : 0xFFFFFFFFu;
}

// The workbook stream of a compound file ("Workbook", or "Book" in older files); empty
// when the file is not laid out as one.
QByteArray workbookStream(const QByteArray &file)
{
    static const QByteArray magic = QByteArray::fromHex("d0cf11e0a1b11ae1");
    if (file.size() < 512 || !file.startsWith(magic)) return {};
    const int shift = u16(file, 0x1E), miniShift = u16(file, 0x20);
    if (shift < 7 || shift > 16 || miniShift < 1 || miniShift >= shift) return {};
    const qsizetype sector = qsizetype(1) << shift, miniSector = qsizetype(1) << miniShift;
    const quint32 endOfChain = 0xFFFFFFFEu;
    const auto sectorAt = [&](quint32 n) -> qsizetype { return (qsizetype(n) + 1) * sector; };
    // The allocation table, from the sectors the header and its extension list.
    QList<quint32> fatSectors;
    for (int i = 0; i < 109; ++i) fatSectors << u32(file, 0x4C + 4 * i);
    quint32 difat = u32(file, 0x44);
    for (int guard = 0; difat < endOfChain && guard < 10000; ++guard) {
        const qsizetype at = sectorAt(difat);
        if (at + sector > file.size()) break;
        for (qsizetype i = 0; i + 1 < sector / 4; ++i) fatSectors << u32(file, at + 4 * i);
        difat = u32(file, at + sector - 4);
    }
    QList<quint32> fat;
    const quint32 fatCount = u32(file, 0x2C);
    for (quint32 i = 0; i < fatCount && i < quint32(fatSectors.size()); ++i) {
        const qsizetype at = sectorAt(fatSectors[i]);
        if (fatSectors[i] >= endOfChain - 1 || at + sector > file.size()) return {};
        for (qsizetype j = 0; j < sector / 4; ++j) fat << u32(file, at + 4 * j);
    }
    // A chain of sectors read whole (a chain that loops or leaves the file reads nothing).
    const auto chain = [&](quint32 first, const QList<quint32> &table, const QByteArray &from, qsizetype size, bool mini) {
        QByteArray out;
        for (quint32 n = first, steps = 0; n < endOfChain - 1; n = table.value(n, endOfChain), ++steps) {
            const qsizetype at = mini ? qsizetype(n) * size : sectorAt(n);
            if (steps > quint32(table.size()) || at + size > from.size()) return QByteArray();
            out += from.mid(at, size);
        }
        return out;
    };
    const QByteArray directory = chain(u32(file, 0x30), fat, file, sector, false);
    QByteArray root;
    for (qsizetype at = 0; at + 128 <= directory.size(); at += 128) {
        const int nameBytes = u16(directory, at + 64);
        const QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(directory.constData() + at),
                                                std::clamp(nameBytes / 2 - 1, 0, 31));
        const quint8 type = quint8(directory[at + 66]);
        const quint32 start = u32(directory, at + 116);
        const qsizetype size = u32(directory, at + 120);
        if (type == 5) root = chain(start, fat, file, sector, false).left(size);
        if (type != 2 || (name != QLatin1String("Workbook") && name != QLatin1String("Book"))) continue;
        if (size >= qsizetype(u32(file, 0x38))) return chain(start, fat, file, sector, false).left(size);
        // A small stream lives in the root's mini stream.
        QList<quint32> miniFat;
        const QByteArray miniTable = chain(u32(file, 0x3C), fat, file, sector, false);
        for (qsizetype j = 0; j + 4 <= miniTable.size(); j += 4) miniFat << u32(miniTable, j);
        return chain(start, miniFat, root, miniSector, true).left(size);
    }
    return {};
}

// The text of a STRING record (BIFF8: count, flags, characters; older: count, bytes) and
// its continuations.
QString recordString(const QList<QByteArray> &parts, bool biff8)
{
    if (parts.isEmpty()) return {};
    const QByteArray &first = parts.first();
    const int count = u16(first, 0);
    if (!biff8) return QString::fromLatin1(first.mid(2, count));
    QString out;
    qsizetype at = 2;
    for (const QByteArray &p : parts) {
        if (at >= p.size()) {
            at = 0;
            continue;
        }
        const bool wide = quint8(p[at]) & 1;
        ++at;
        while (at < p.size() && out.size() < count) {
            if (wide) {
                out += QChar(u16(p, at));
                at += 2;
            } else {
                out += QChar(quint8(p[at]));
                ++at;
            }
        }
        at = 0;  // a continuation begins with its own flags byte
    }
    return out;
}

// The first worksheet's formula cells: their values, and the cells whose value is unknown.
struct Formulas {
    QHash<QPoint, QString> values;  // (column, row)
    QSet<QPoint> unknown;
};

Formulas formulaCells(const QString &path)
{
    Formulas out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray stream = workbookStream(f.readAll());
    struct Record {
        quint16 type = 0;
        QByteArray data;
    };
    const auto recordAt = [&](qsizetype &at) -> std::optional<Record> {
        if (at + 4 > stream.size()) return std::nullopt;
        Record r{u16(stream, at), stream.mid(at + 4, u16(stream, at + 2))};
        at += 4 + u16(stream, at + 2);
        return r;
    };
    // The globals: the version and the first sheet's place.
    qsizetype at = 0;
    const auto bof = recordAt(at);
    if (!bof || (bof->type & 0xFF) != 0x09) return out;
    const bool biff8 = u16(bof->data, 0) == 0x0600;
    qsizetype sheetAt = -1;
    while (const auto r = recordAt(at)) {
        if (r->type == 0x0085 && sheetAt < 0) sheetAt = u32(r->data, 0);
        if (r->type == 0x000A) break;
    }
    if (sheetAt < 0 || sheetAt >= stream.size()) return out;
    at = sheetAt;
    recordAt(at);  // the sheet's BOF
    std::optional<QPoint> pendingText;  // a formula whose text result follows in a STRING record
    while (const auto r = recordAt(at)) {
        if (r->type == 0x000A) break;
        if (r->type == 0x0207 && pendingText) {
            QList<QByteArray> parts{r->data};
            qsizetype next = at;
            while (next + 4 <= stream.size() && u16(stream, next) == 0x003C) parts << recordAt(next)->data;
            at = next;
            out.values.insert(*pendingText, recordString(parts, biff8));
            out.unknown.remove(*pendingText);
            pendingText.reset();
            continue;
        }
        if (r->type != 0x0006 || r->data.size() < 14) continue;
        const QPoint cell(u16(r->data, 2), u16(r->data, 0));
        pendingText.reset();
        const QByteArray result = r->data.mid(6, 8);
        if (u16(result, 6) != 0xFFFF) {
            double v = 0;
            std::memcpy(&v, result.constData(), sizeof v);
            if (std::isfinite(v)) out.values.insert(cell, sheetNumberText(v));
            else out.unknown.insert(cell);
            continue;
        }
        switch (quint8(result[0])) {
        case 0:  // a text: in the STRING record after it
            out.unknown.insert(cell);
            pendingText = cell;
            break;
        case 1: out.values.insert(cell, quint8(result[2]) ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); break;
        default: out.unknown.insert(cell); break;  // an error or an empty result
        }
    }
    return out;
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
    const int before = value == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1);
    QString t = QString::number(value, 'f', std::max(0, 15 - before));
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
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
    const Formulas formulas = formulaCells(path);
    QList<QStringList> cells;
    cells.reserve(static_cast<qsizetype>(rows));
    int firstRow = -1, lastRow = -1, firstCol = columns, lastCol = -1;
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList line;
        line.reserve(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            QString text;
            if (freexl_get_cell_value(book.handle, r, c, &v) == FREEXL_OK) text = cellText(v);
            const QPoint at(c, static_cast<int>(r));
            if (const auto f = formulas.values.constFind(at); f != formulas.values.constEnd()) text = *f;
            if (!text.isEmpty() || formulas.unknown.contains(at)) {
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
    for (int r = firstRow; r <= lastRow; ++r) sheet.rows << cells.at(r).mid(firstCol, sheet.columns);
    for (const QPoint &p : formulas.unknown)
        if (p.y() >= firstRow && p.y() <= lastRow && p.x() >= firstCol && p.x() <= lastCol)
            sheet.unreadFormulas.insert(QPoint(p.x() - firstCol, p.y() - firstRow));
    return sheet;
}

}  // namespace common
