#include "common/core/deletedlog.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/programclock.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QLocale>

namespace common {

QString deletedLogDateText(const QDateTime &at)
{
    return QLocale::c().toString(at, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

void logDeletedEntry(QSqlDatabase cn, const QDate &entryDate, const QString &origin, qint64 consignmentNo,
                     const QString &remarks, const QString &entryType, const QDateTime &now)
{
    const Session &s = session();
    db::Transaction tx(cn);  // the write lock before the number is read; readers go on
    if (const QString lock = db::dialect(cn).lockTable(QStringLiteral("tab_Deleted")); !lock.isEmpty()) db::exec(cn, lock);
    const QVariant last = db::scalar(cn, QStringLiteral("SELECT MAX(TransNo) FROM tab_Deleted"));
    const qint64 transNo = last.isNull() || !last.isValid() ? 0 : last.toLongLong() + 1;
    db::exec(cn,
             QStringLiteral("INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, "
                            "MachineId, CreateUser, CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {transNo, QDateTime(entryDate, QTime(0, 0)), origin, consignmentNo, entryType, remarks, s.gstrHostName,
              s.gstrLoginUser, deletedLogDateText(now)});
    tx.commit();
}

void LogDeletedEntry(const QDate &entryDate, const QString &origin, qint64 consignmentNo, const QString &remarks,
                     const QString &entryType)
{
    logDeletedEntry(gcnMain(), entryDate, origin, consignmentNo, remarks, entryType, appclock::now());
}

}  // namespace common
