#include "data/procedures/jobqueue.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/statementcache.h"
#include "data/transaction.h"

namespace db::proc {

namespace {

// The allotments' statements are kept prepared: one round trip each on PostgreSQL, so
// the queue lock is held for as few of them as can be. A kept statement would run, after
// a few runs, on a plan made once for the table sizes of that moment; a queue's job table
// grows from empty through the day (a month's first day from nothing), and a plan made
// for a few rows reads every job once the day holds thousands. The locked statements
// are therefore planned afresh each time (till the transaction ends), on the sizes of now.
void queueLock(QSqlDatabase cn, const QString &queue)
{
    if (!isSqlite(cn))
        cachedScalar(cn, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?)), set_config('plan_cache_mode', 'force_custom_plan', true)"),
                     {queue});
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
    if (!hasOpenJob(cn, QStringLiteral("TBL_JOB_ALLOCATE"), QStringLiteral("LOGIN_SYSTEM"), QStringLiteral("JOB_STATUS"),
                    QStringLiteral("HOLD_STATUS"), machine, day))
        allotAppJob(cn, user, machine, date, day);
}

namespace {

// The app queue's lock (a name, never typed).
const QLatin1StringView kAppQueueLock("JobQueue/App");

// The app allotment's insert: the machine's job from the oldest free booking of the day, when
// the machine has no open one. `v` are the values' expressions in the order machine, user,
// booking day, the day after, machine, the server's day start and end.
// Its plan stays a few index look-ups however old the table statistics are (the day's
// bookings arrive faster than the server re-analyses them):
// - the booking day as a range and the order (day, TRAN_ID), which the table's key
//   cannot give, so the walk runs in the index of unkeyed bookings (mobapps 360) and
//   never past the day's keyed ones;
// - the booking's job looked up as a value by the unique BK_TRANID index, once per
//   booking walked, which the planner cannot turn into a join over every job;
// - the machine's open jobs in their own small index (month 361).
// RETURNING gives New the job without reading it again.
QString allotAppJobSql(QSqlDatabase cn, const QStringList &v)
{
    return QStringLiteral(
               "INSERT INTO TBL_JOB_ALLOCATE (REF_NO, BK_TRANID, TRAN_DATE, LOGIN_SYSTEM, LOGIN_USER, JOB_STATUS, HOLD_STATUS,"
               " MF_STATUS, MF_HOLD_STATUS)"
               " SELECT b.REF_NO, b.TRAN_ID, %1, %2, %3, 0, 0, 0, 0 FROM RWKMOB_APPS.tbl_apps_booking_details b"
               " WHERE b.BOOKING_DATE >= %4 AND b.BOOKING_DATE < %5"
               " AND (b.DOWNLOAD_STATUS = 0 OR b.DOWNLOAD_STATUS IS NULL) AND b.IMG_DOWN_STATUS = 1"
               " AND (SELECT j.TRAN_ID FROM TBL_JOB_ALLOCATE j WHERE j.BK_TRANID = b.TRAN_ID) IS NULL"
               " AND NOT EXISTS (SELECT 1 FROM TBL_JOB_ALLOCATE o WHERE o.LOGIN_SYSTEM = %6 AND o.JOB_STATUS = 0"
               " AND o.HOLD_STATUS = 0 AND o.TRAN_DATE >= %7 AND o.TRAN_DATE < %8)"
               " ORDER BY b.BOOKING_DATE, b.TRAN_ID LIMIT 1"
               " RETURNING TRAN_ID, REF_NO, BK_TRANID")
        .arg(dialect(cn).now(), v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5), v.at(6));
}

std::optional<AllottedJob> allottedJob(const QSqlRecord &r)
{
    return AllottedJob{r.value(0).toLongLong(), r.value(1).toString().trimmed(), r.value(2).toLongLong()};
}

// PostgreSQL, outside a caller's transaction. Every counter's New queues on this lock, so
// the time it is held is what New waits: held across round trips (the lock's answer, the
// insert, the commit, each a wake-up of this program and of the server on a busy machine)
// it was most of New. Here the lock and the insert reach the server as one message, which
// runs them as one transaction of its own (the lock held till its commit) with no answer to
// this program between them, each statement on a fresh view, so the insert sees the jobs
// the lock's previous holders committed; the statements are planned afresh on every run,
// on the table sizes of now. Such a message takes no bound values: they are bound into
// settings of the session just before, and nothing typed is ever part of its text.
std::optional<AllottedJob> allotAppJobAtOnce(QSqlDatabase cn, const QString &user, const QString &machine,
                                             const QDate &date, const DayBounds &day)
{
    cachedScalar(cn, QStringLiteral("SELECT set_config('tamsell.job_machine', ?, false), set_config('tamsell.job_user', ?, false),"
                                    " set_config('tamsell.job_date', ?, false), set_config('tamsell.job_from', ?, false),"
                                    " set_config('tamsell.job_to', ?, false)"),
                 {machine, user, date.toString(Qt::ISODate), toSqlValue(cn, day.from), toSqlValue(cn, day.to)});
    const QString machineValue = QStringLiteral("CAST(current_setting('tamsell.job_machine') AS citext)");
    const QString dateValue = QStringLiteral("CAST(current_setting('tamsell.job_date') AS date)");
    const QString sql = QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('%1')); ").arg(kAppQueueLock)
        + allotAppJobSql(cn, {machineValue, QStringLiteral("current_setting('tamsell.job_user')"), dateValue,
                              dateValue + QStringLiteral(" + 1"), machineValue,
                              QStringLiteral("CAST(current_setting('tamsell.job_from') AS timestamp)"),
                              QStringLiteral("CAST(current_setting('tamsell.job_to') AS timestamp)")});
    // Every statement's answer is read (the message's end, after its commit) before it
    // returns; the insert's answer, rows or error, is the second.
    QSqlQuery q = newQuery(cn);
    if (!q.exec(sql) || !q.nextResult()) throw DbError::fromSqlError(q.lastError(), sql);
    std::optional<AllottedJob> job;
    if (q.next()) job = allottedJob(q.record());
    q.finish();
    return job;
}

}  // namespace

std::optional<AllottedJob> allotAppJob(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date,
                                       const DayBounds &day)
{
    if (!isSqlite(cn) && Transaction::depth(cn) == 0) return allotAppJobAtOnce(cn, user, machine, date, day);
    // The lock is held for this one statement: it tests the machine again (two programs
    // may run under one machine name), picks the oldest free booking and inserts its job.
    Transaction tx(cn);
    queueLock(cn, kAppQueueLock);
    const QString mark = QStringLiteral("?");
    const auto row = cachedFirstRow(cn, allotAppJobSql(cn, {mark, mark, mark, mark, mark, mark, mark}),
                                    {machine, user, date, date.addDays(1), machine, day.from, day.to});
    tx.commit();
    if (!row) return std::nullopt;
    return allottedJob(*row);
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
