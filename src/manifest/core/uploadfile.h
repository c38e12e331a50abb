#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The manifest upload text file: one fixed-width line of 76 characters and CR LF
// per manifested consignment of a date (rows of mode "Manual" left out), in the
// folder "Uploadfile" under the upload folder, named "dd-MMMyy.txt".
namespace manifest {

struct UploadRow {
    QDate manifestDate;
    QString destination;
    QString createDate;  // the server's "yyyy-MM-dd HH:mm:ss" text
    QString remarks;
    qint64 manifestNo = 0;
    QString originCode;
    qint64 consignmentNo = 0;
};

// The line of a row (76 characters, no line end). Nothing for a consignment
// number of more than 11 digits: a cut number would name another consignment.
// A manifest number of more than six digits is written whole.
std::optional<QString> uploadLine(const UploadRow &row, const QString &regionCode);
// "15-Dec25.txt" for 15 December 2025.
QString uploadFileName(const QDate &date);
// "<upload folder>/Uploadfile": the folder of the branch settings key
// [INVOICE] UPLOAD_PATH, else the user's data folder.
QString uploadFolder();

// The rows of a date, "Manual" left out, in manifest-number order.
QList<UploadRow> readUploadRows(QSqlDatabase cn, const QDate &date);

struct UploadResult {
    bool noRecords = false;   // nothing to write; an older file stays as it was
    int written = 0;          // lines written
    QList<qint64> leftOut;    // consignment numbers of more than 11 digits
    QString path;
    QString error;            // not empty: nothing was written (the file and the cause)
};
// Writes the lines to `folder`/<file name> through a temporary file that
// replaces the old file only when every line is written.
UploadResult writeUploadFile(const QList<UploadRow> &rows, const QDate &date, const QString &regionCode,
                             const QString &folder);
// The message after a conversion: "Successfully Converted...n Consignments." and
// the consignments left out.
QString uploadDoneText(const UploadResult &result);

}  // namespace manifest
