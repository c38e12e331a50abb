// Several counters on one app booking queue at once, and counters killed mid-save.
#include "data/database.h"
#include "manifest/core/workqueue.h"
#include "queuefixture.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cstdio>

using namespace manifest::queue;
using namespace queuetest;

namespace {

Outcome saveJob(QSqlDatabase cn, const Who &who, const Job &job)
{
    AppEntry e = jobEntry(job, loadJobBooking(cn, Queue::AppBooking, job));
    e.bookingType = QStringLiteral("Credit");
    return writeAppBooking(cn, e, who);
}

// A counter working the queue at random: New and Save, New and Hold, a release from the
// list, or New alone (the job stays open on this machine).
int randomCounter(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    try {
        QSqlDatabase cn = openMain(*dbServer, QStringLiteral("w") + args.value(0));
        const Who who = machine(QStringLiteral("COUNTER-") + args.value(0));
        const QDate today = db::serverNow(cn).date();
        QRandomGenerator random(quint32(args.value(0).toInt() * 7919 + 17));
        for (int round = 0; round < args.value(2).toInt(); ++round) {
            const int op = random.bounded(100);
            if (op < 15) {
                const auto list = findList(Queue::AppBooking, QStringLiteral("Release"), today);
                const QVariant held = db::scalar(cn, list->query, list->values);
                if (held.isValid()) releaseJob(cn, Queue::AppBooking, held.toLongLong());
                continue;
            }
            const auto job = takeNextJob(cn, Queue::AppBooking, who, today);
            if (!job) continue;
            if (op < 35) {
                holdJob(cn, Queue::AppBooking, who, job->refNo);
            } else if (op < 85) {
                const Outcome o = saveJob(cn, who, *job);
                if (o.kind == Outcome::Kind::Failed) {
                    std::fprintf(stderr, "%s\n", qPrintable(o.notice.message));
                    return 5;
                }
            }
        }
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("queue-random", randomCounter)

// A counter that keys the queue until it is empty, then asks the test for more bookings
// (testsupport::askForMore); "ready" after its first save.
int keyingCounter(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    QSqlDatabase cn = openMain(*dbServer, QStringLiteral("k"));
    const Who who = machine(QStringLiteral("COUNTER-K"));
    const QDate today = db::serverNow(cn).date();
    for (bool first = true;;) {
        const auto job = takeNextJob(cn, Queue::AppBooking, who, today);
        if (!job) {
            if (testsupport::askForMore()) continue;
            return 0;
        }
        if (!saveJob(cn, who, *job).saved()) return 5;
        if (first) {
            testsupport::sayReady();
            first = false;
        }
    }
}
TAMSELL_WORKER("queue-keying", keyingCounter)

int queueCount(QSqlDatabase cn, const QString &sql) { return db::scalar(cn, sql).toInt(); }

}  // namespace

class TstWorkQueueLoad : public QObject {
    Q_OBJECT
private slots:
    // Counters at random on one queue: each booking keyed once, by the machine its job
    // was given to, and the rows, the marks and the done jobs agree.
    void randomCounters_data() { testsupport::addEngineColumn(); }
    void randomCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        db::exec(cn, QStringLiteral("DELETE FROM Apps_Invoice"));  // the demo's keyed bookings of the query logs
        for (int i = 1; i <= 60; ++i) appBooking(cn, QStringLiteral("APPR%1").arg(i, 3, 10, QLatin1Char('0')));
        const int workers = server.dbServer().engine == db::Engine::SQLite ? 2 : 8;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("queue-random"), {server.dbServer().toString(), QStringLiteral("40")}, workers),
                 QList<int>(workers, 0));
        const int rows = queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice"));
        QVERIFY(rows > 0);
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(DISTINCT REF_NO) FROM Apps_Invoice")), rows);
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_JOB_ALLOCATE WHERE JOB_STATUS = 1")), rows);
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM RWKMOB_APPS.tbl_apps_booking_details WHERE DOWNLOAD_STATUS = 1")), rows);
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice a JOIN TBL_JOB_ALLOCATE j ON j.REF_NO = a.REF_NO"
                                          " AND j.JOB_STATUS = 1 AND j.LOGIN_SYSTEM = a.MachineID")), rows);
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT BK_TRANID) FROM TBL_JOB_ALLOCATE")), 0);
        // Open jobs: at most one open, unheld job of the day per machine.
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM (SELECT LOGIN_SYSTEM FROM TBL_JOB_ALLOCATE WHERE JOB_STATUS = 0"
                                          " AND HOLD_STATUS = 0 GROUP BY LOGIN_SYSTEM HAVING COUNT(*) > 1) t")), 0);
    }

    // A counter killed at random moments while it keys: a row stands with its job done,
    // or neither; on PostgreSQL the app booking's mark goes with them.
    void killedMidSave_data() { testsupport::addEngineColumn(); }
    void killedMidSave()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        db::exec(cn, QStringLiteral("DELETE FROM Apps_Invoice"));
        int booked = 0;
        const auto bookForty = [&] {
            for (const int last = booked + 40; booked < last;) appBooking(cn, QStringLiteral("APPS%1").arg(++booked, 3, 10, QLatin1Char('0')));
            return true;
        };
        bookForty();
        QRandomGenerator random(20261218);
        const testsupport::KillTally kills = testsupport::killAtRandom(QStringLiteral("queue-keying"), {server.dbServer().toString()},
                                                                       random, {.kills = 8, .maxDelayUs = 40000, .more = bookForty});
        QCOMPARE(kills.killed, 8);
        const int rows = queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice"));
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_JOB_ALLOCATE WHERE JOB_STATUS = 1")), rows);
        QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice a JOIN TBL_JOB_ALLOCATE j ON j.REF_NO = a.REF_NO"
                                          " WHERE j.JOB_STATUS = 1")), rows);
        // On SQLite the app database is a file of its own, committed beside the month's.
        if (server.dbServer().engine != db::Engine::SQLite)
            QCOMPARE(queueCount(cn, QStringLiteral("SELECT COUNT(*) FROM RWKMOB_APPS.tbl_apps_booking_details WHERE DOWNLOAD_STATUS = 1")), rows);
    }
};

TAMSELL_TEST(TstWorkQueueLoad)
#include "tst_workqueueload.moc"
