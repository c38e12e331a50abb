/*
 * Turns the manifest rows of one date into a fixed-width text file. readUploadRows fetches the
 * rows, writeUploadFile hands each one to uploadLine and writes what comes back, and
 * uploadDoneText words the UploadResult for the user. uploadFolder reads the session for its base
 * path. A row that uploadLine rejects is listed in the result and the run goes on, whereas a
 * failed write gives up the whole file.
 */
#include "manifest/core/uploadfile.h"

#include "data/database.h"
#include "session/session.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace manifest {

namespace {

// Cuts or pads on the right to exactly `width`, so the fields behind it keep their columns: at
// width 3, "AB" becomes "AB " and "ABCD" becomes "ABC".
QString field(const QString &value, int width)
{
    return value.left(width).leftJustified(width, QLatin1Char(' '));
}

}  // namespace

std::optional<QString> uploadLine(const UploadRow &row, const QString &regionCode)
{
    const QString consignment = QString::number(row.consignmentNo);
    if (consignment.size() > 11) return std::nullopt;
    // Compared exactly: any other remark, "FWD " with a trailing blank included, leaves its ten
    // columns blank.
    const QString remarks = row.remarks == QLatin1String("FWD") || row.remarks == QLatin1String("RTN") ? row.remarks : QString();
    const QDateTime created = db::toDateTime(row.createDate);
    QString line = QStringLiteral("M") + row.manifestDate.toString(QStringLiteral("MM/dd/yyyy"));
    line += field(regionCode, 3) + QLatin1Char(' ') + field(row.destination, 3) + QLatin1Char(' ');
    // A creation time that does not parse gives eight blanks, so the columns behind it do not
    // move.
    line += field(created.isValid() ? created.toString(QStringLiteral("HH:mm:ss")) : QString(), 8) + QString(4, QLatin1Char(' '));
    line += field(remarks, 10) + QStringLiteral(" M") + field(regionCode, 3);
    // Zeros fill up on the left: 42 is written as "000042".
    line += QStringLiteral("%1").arg(row.manifestNo, 6, 10, QLatin1Char('0'));
    line += QStringLiteral(" OUTBOUND ") + field(row.originCode.trimmed(), 3) + field(consignment, 11);
    return line;
}

QString uploadFileName(const QDate &date)
{
    return date.toString(QStringLiteral("dd-MMMyy")) + QStringLiteral(".txt");
}

QString uploadFolder()
{
    QString base = session().installation.invoice.uploadPath;
    if (base.trimmed().isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(base.trimmed()).filePath(QStringLiteral("Uploadfile"));
}

QList<UploadRow> readUploadRows(QSqlDatabase cn, const QDate &date)
{
    QList<UploadRow> rows;
    // `<>` is not true for NULL, so a row without a ManifestMode is left out too. The loop below
    // reads the columns by their place in this SELECT.
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT ManifestDate, Destination, CreateDate, Remarks, ManifestNo, OriginCode,"
                                          " ConsignmentNo FROM Manifest WHERE ManifestDate = ? AND ManifestMode <> 'Manual'"
                                          " ORDER BY ManifestNo, ManifestId"),
                           {date});
    while (q.next()) {
        UploadRow r;
        r.manifestDate = db::toDate(q.value(0));
        r.destination = q.value(1).toString();
        r.createDate = q.value(2).toString();
        r.remarks = q.value(3).toString();
        r.manifestNo = q.value(4).toLongLong();
        r.originCode = q.value(5).toString();
        r.consignmentNo = q.value(6).toLongLong();
        rows << r;
    }
    return rows;
}

UploadResult writeUploadFile(const QList<UploadRow> &rows, const QDate &date, const QString &regionCode,
                             const QString &folder)
{
    UploadResult result;
    result.path = QDir(folder).filePath(uploadFileName(date));
    // Returns before the folder or file is touched; the path is set already, so the caller can
    // still name the file.
    if (rows.isEmpty()) {
        result.noRecords = true;
        return result;
    }
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("%1 cannot be written: the folder cannot be created.").arg(result.path);
        return result;
    }
    QSaveFile file(result.path);
    if (!file.open(QIODevice::WriteOnly)) {
        // Both values go into one arg() call, so a "%2" within the path is not taken for a
        // placeholder.
        result.error = QStringLiteral("%1 cannot be written: %2").arg(result.path, file.errorString());
        return result;
    }
    for (const UploadRow &row : rows) {
        const std::optional<QString> line = uploadLine(row, regionCode);
        if (!line) {
            result.leftOut << row.consignmentNo;
            continue;
        }
        // Latin-1 takes one byte a character, so the columns also hold in bytes. After a failed
        // write the lines counted so far stand in no file, hence `written` goes back to 0.
        if (file.write((*line + QStringLiteral("\r\n")).toLatin1()) < 0) {
            file.cancelWriting();
            result.error = QStringLiteral("%1 cannot be written: %2").arg(result.path, file.errorString());
            result.written = 0;
            return result;
        }
        ++result.written;
    }
    if (!file.commit()) {
        result.error = QStringLiteral("%1 cannot be written: %2").arg(result.path, file.errorString());
        result.written = 0;
    }
    return result;
}

QString uploadDoneText(const UploadResult &result)
{
    QString text = QStringLiteral("Successfully Converted...%1 Consignments.").arg(result.written);
    if (!result.leftOut.isEmpty()) {
        QStringList numbers;
        for (qint64 n : result.leftOut) numbers << QString::number(n);
        text += QStringLiteral("\n\nNot converted (consignment number of more than 11 digits): ") + numbers.join(QStringLiteral(", "));
    }
    return text;
}

}  // namespace manifest
