#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The deleted-entry log of the monthly database (tab_Deleted).
namespace common {

// Records the removal of a consignment from a manifest or weight register on
// gcnMain: TransNo is the largest one present plus one (0 for the first row),
// taken and written in one write transaction so that two counters never take
// the same number; any failure rolls back and is thrown (db::DbError).
// MachineId and CreateUser are the session's host name and login; CreateDate
// is the PC's clock as "MM/dd/yyyy hh:mm:ss AM".
void LogDeletedEntry(const QDate &entryDate, const QString &origin, qint64 consignmentNo, const QString &remarks,
                     const QString &entryType);
// The same on a given connection and clock (tests, other months).
void logDeletedEntry(QSqlDatabase cn, const QDate &entryDate, const QString &origin, qint64 consignmentNo,
                     const QString &remarks, const QString &entryType, const QDateTime &now);

// "12/16/2026 03:05:09 PM".
QString deletedLogDateText(const QDateTime &at);

}  // namespace common
