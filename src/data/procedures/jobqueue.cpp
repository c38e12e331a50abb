#include "data/procedures/jobqueue.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/procedures/statementcache.h"
#include "data/transaction.h"

namespace db::proc {

namespace {

// The allotments' statements are kept prepared: one round trip each on PostgreSQL, so
// the queue lock is held for as few of them as can be.
void queueLock(QSqlDatabase cn, const QString &queue)
{
    if (!isSqlite(cn)) cachedScalar(cn, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {queue});
}

bool hasOpenJob(QSqlDatabase cn, const QString &table, const QString &machineColumn, const QString &statusColumn,
                const QString &holdColumn, const QString &machine, const DayBounds &day, const QString &extra = {})
{
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = 0 AND %4 = 0 AND TRAN_DATE >= ? AND TRAN_DATE < ?%5")
                            .arg(table, machineColumn, statusColumn, holdColumn, extra);
    return cachedScalar(cn, sql, {machine, day.from, day.to}).isValid();
}

}  // namespace

DayBounds serverDay(QSqlDatabase cn)
{
    const QDate today = serverNow(cn).date();
    return {today.startOfDay(), today.addDays(1).startOfDay()};
}

void SP_JOB_ALLOCATE(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date)
{
    // Only this machine ever gives itself a job, so an open job it already holds is seen
    // without the lock: New after Hold No, or after Esc, never waits on other counters.
    const DayBounds day = serverDay(cn);
    if (hasOpenJob(cn, QStringLiteral("TBL_JOB_ALLOCATE"), QStringLiteral("LOGIN_SYSTEM"), QStringLiteral("JOB_STATUS"),
                   QStringLiteral("HOLD_STATUS"), machine, day))
        return;
    Transaction tx(cn);
    queueLock(cn, QStringLiteral("JobQueue/App"));
    // One statement under the lock: the oldest free booking becomes the machine's job,
    // unless the machine got one meanwhile (the test again, now under the lock).
    cachedExecCount(cn, QStringLiteral(
                 "INSERT INTO TBL_JOB_ALLOCATE (REF_NO, BK_TRANID, TRAN_DATE, LOGIN_SYSTEM, LOGIN_USER, JOB_STATUS, HOLD_STATUS,"
                 " MF_STATUS, MF_HOLD_STATUS)"
                 " SELECT b.REF_NO, b.TRAN_ID, %1, ?, ?, 0, 0, 0, 0 FROM RWKMOB_APPS.tbl_apps_booking_details b"
                 " WHERE b.BOOKING_DATE = ? AND (b.DOWNLOAD_STATUS = 0 OR b.DOWNLOAD_STATUS IS NULL) AND b.IMG_DOWN_STATUS = 1"
                 " AND NOT EXISTS (SELECT 1 FROM TBL_JOB_ALLOCATE j WHERE j.BK_TRANID = b.TRAN_ID)"
                 " AND NOT EXISTS (SELECT 1 FROM TBL_JOB_ALLOCATE o WHERE o.LOGIN_SYSTEM = ? AND o.JOB_STATUS = 0"
                 " AND o.HOLD_STATUS = 0 AND o.TRAN_DATE >= ? AND o.TRAN_DATE < ?)"
                 " ORDER BY b.TRAN_ID LIMIT 1")
                 .arg(dialect(cn).now()),
         {machine, user, date, machine, day.from, day.to});
    tx.commit();
}

void SP_MF_JOB_ALLOCATE(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date)
{
    Transaction tx(cn);
    queueLock(cn, QStringLiteral("JobQueue/AppManifest"));
    const DayBounds day = serverDay(cn);
    if (!hasOpenJob(cn, QStringLiteral("TBL_JOB_ALLOCATE"), QStringLiteral("MF_SYSTEM"), QStringLiteral("MF_STATUS"),
                    QStringLiteral("MF_HOLD_STATUS"), machine, day, QStringLiteral(" AND JOB_STATUS = 1"))) {
        const QVariant job = scalar(cn, QStringLiteral(
            "SELECT j.TRAN_ID FROM TBL_JOB_ALLOCATE j"
            " WHERE j.JOB_STATUS = 1 AND j.MF_STATUS = 0 AND j.MF_HOLD_STATUS = 0 AND j.MF_SYSTEM IS NULL"
            " AND EXISTS (SELECT 1 FROM Apps_Invoice a WHERE a.REF_NO = j.REF_NO AND a.BookingDate = ?"
            " AND a.CancelStatus = 0 AND a.MF_Status = 0)"
            " ORDER BY j.TRAN_ID LIMIT 1"), {date});
        if (job.isValid())
            exec(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET MF_SYSTEM = ?, MF_USER = ?, TRAN_DATE = %1"
                                    " WHERE TRAN_ID = ? AND MF_SYSTEM IS NULL").arg(dialect(cn).now()),
                 {machine, user, job});
    }
    tx.commit();
}

void SP_BOOKING_JOB_ALLOCATE(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date)
{
    Transaction tx(cn);
    queueLock(cn, QStringLiteral("JobQueue/Branch"));
    const DayBounds day = serverDay(cn);
    if (!hasOpenJob(cn, QStringLiteral("TBL_BRANCH_JOB_ALLOCATE"), QStringLiteral("LOGIN_SYSTEM"),
                    QStringLiteral("JOB_STATUS"), QStringLiteral("HOLD_STATUS"), machine, day)) {
        const auto free = firstRow(cn, QStringLiteral(
            "SELECT b.TRAN_ID, b.CONSIGN_NO, j.TRAN_ID FROM RWKMOB_APPS.tbl_apps_branch_booking b"
            " LEFT JOIN TBL_BRANCH_JOB_ALLOCATE j ON j.BK_TRANID = b.TRAN_ID"
            " WHERE b.Tran_Date = ? AND (b.DOWNLOAD_STATUS = 0 OR b.DOWNLOAD_STATUS IS NULL) AND b.IMG_DOWN_STATUS = 1"
            " AND (j.TRAN_ID IS NULL OR (j.LOGIN_SYSTEM IS NULL AND j.JOB_STATUS = 0))"
            " ORDER BY b.TRAN_ID LIMIT 1"), {date});
        if (free && free->value(2).isNull())
            exec(cn, QStringLiteral("INSERT INTO TBL_BRANCH_JOB_ALLOCATE (BK_TRANID, CONSIGN_NO, TRAN_DATE, LOGIN_SYSTEM,"
                                    " LOGIN_USER, JOB_STATUS, HOLD_STATUS, MF_STATUS) VALUES (?, ?, %1, ?, ?, 0, 0, 0)")
                         .arg(dialect(cn).now()),
                 {free->value(0), free->value(1), machine, user});
        else if (free)
            exec(cn, QStringLiteral("UPDATE TBL_BRANCH_JOB_ALLOCATE SET LOGIN_SYSTEM = ?, LOGIN_USER = ?, HOLD_STATUS = 0,"
                                    " TRAN_DATE = %1 WHERE TRAN_ID = ? AND LOGIN_SYSTEM IS NULL").arg(dialect(cn).now()),
                 {machine, user, free->value(2)});
    }
    tx.commit();
}

}  // namespace db::proc
