#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The allotments of the three work queues: each gives this machine its next job
// when it has none open. One transaction each, under the queue's lock (an advisory
// lock on PostgreSQL; BEGIN IMMEDIATE on SQLite), inside the caller's when it has
// one. The machine is the bound host name of the connection (gstrHostName), the
// job's day the server's time. A booking has at most one job row (unique
// BK_TRANID), so no booking is ever given to two machines.
namespace db::proc {

// The server's calendar day, as the bounds [start, next day start) a TRAN_DATE of
// that day lies in.
struct DayBounds {
    QDateTime from, to;
};
DayBounds serverDay(QSqlDatabase cn);

// A job row as an allotment gives it.
struct AllottedJob {
    qint64 tranId = 0;
    QString refNo;
    qint64 bkTranId = 0;
};

// App bookings to key: when the machine has no open, unheld job of the server's day,
// the oldest app booking of `date` whose image is downloaded, not yet keyed and
// without a job becomes its job (TBL_JOB_ALLOCATE).
void SP_JOB_ALLOCATE(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date);
// The same allotment for a caller that has just found the machine without an open,
// unheld job of `day` (New looks for one first): the job it gave, or nothing when no
// booking was free or the machine got a job meanwhile.
std::optional<AllottedJob> allotAppJob(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date,
                                       const DayBounds &day);

// Keyed app bookings to give a manifest destination: when the machine has no open,
// unheld manifest job of the server's day, the oldest keyed job of a booking of
// `date` that no machine holds in this queue is allotted to it (MF_SYSTEM, MF_USER,
// TRAN_DATE the server's time).
void SP_MF_JOB_ALLOCATE(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date);

// Branch bookings to give a manifest destination: when the machine has no open,
// unheld job of the server's day, the oldest branch booking of `date` whose image is
// downloaded, not yet done and without a live job (none, or one released to no
// machine) becomes its job (TBL_BRANCH_JOB_ALLOCATE).
void SP_BOOKING_JOB_ALLOCATE(QSqlDatabase cn, const QString &user, const QString &machine, const QDate &date);


}  // namespace db::proc
