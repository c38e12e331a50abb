#include "data/database.h"
#include "data/diskwait.h"
#include "data/transaction.h"
#include "support/powercut.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

#include <optional>

namespace {

const QString kMonth = QStringLiteral("RWKJAN26");

void logPincode(QSqlDatabase cn, qint64 consignNo)
{
    db::exec(cn, QStringLiteral("INSERT INTO TBL_NO_SERVICE_PINCODE (ConsignmentNo, PINCODE) VALUES (?, 685613)"), {consignNo});
}

}  // namespace

// A commit made without its own wait beside another file's: waited for before the
// SyncBeside is done with, whether its wait was started or not, and the connection's next
// commit waits for the disk on its own again. The power goes right after: both rows are there.
class TstSyncBeside : public QObject {
    Q_OBJECT
private slots:
    void waitedFor_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("started");
        QTest::newRow("started beside") << QStringLiteral("sqlite") << true;
        QTest::newRow("never started") << QStringLiteral("sqlite") << false;
    }
    void waitedFor()
    {
        QFETCH(bool, started);
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        const QString log = kMonth + QStringLiteral(".sqlite-wal");
        {
            testsupport::PowerCut power;  // before the connection: it writes through it
            {
                QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
                logPincode(main, 1);  // the log's first commit also waits for its header
                int synced = power.syncs(log);
                {
                    db::SyncBeside beside(main);
                    QVERIFY(beside.active());
                    logPincode(main, 2);
                    QCOMPARE(power.syncs(log), synced);  // its commit did not wait
                    if (started) {
                        beside.start();
                        QCOMPARE(beside.finish(), std::optional<QString>());
                    }
                }
                QCOMPARE(power.syncs(log) - synced, 1);
                synced = power.syncs(log);
                logPincode(main, 3);
                QCOMPARE(power.syncs(log) - synced, 1);  // its own wait again
                power.cut();
            }
            db::close(QStringLiteral("gcnMain"));
            power.restart();
        }
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_NO_SERVICE_PINCODE WHERE ConsignmentNo IN (2, 3)")).toInt(),
                 2);
    }

    // A checkpoint inside a window whose commits go without their wait (the save's one
    // wait on the month file; the configuration's part of a month-decided commit): the log
    // is on the disk before the checkpoint copies its pages into the file, once for both
    // (the commit's wait and the checkpoint's). The power goes right after the checkpoint:
    // the file is whole, the row told stored before is there, and the last commit is there
    // whole or not at all (a file holding its pages over a log that lost them would give
    // one table the new row and put the other's older page back over the new one).
    void checkpointInTheWindow_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("configuration");
        QTest::newRow("the save's one wait, month") << QStringLiteral("sqlite") << false;
        QTest::newRow("month-decided commit, configuration") << QStringLiteral("sqlite") << true;
    }
    void checkpointInTheWindow()
    {
        QFETCH(bool, configuration);
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        const QString file = configuration ? db::kConfigDb : kMonth;
        const QString data = file + QStringLiteral(".sqlite"), log = data + QStringLiteral("-wal");
        const auto insert = [&](QSqlDatabase cn, const char *table, int n) {
            db::exec(cn, QStringLiteral("INSERT INTO %1.%2 (n, s) VALUES (?, 'row')").arg(file, QLatin1String(table)), {n});
        };
        const auto rows = [&](QSqlDatabase cn, const char *table, int n) {
            return db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE n = ?").arg(file, QLatin1String(table)), {n}).toInt();
        };
        {
            testsupport::PowerCut power;  // before the connection: it writes through it
            {
                QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
                // One table whose page the stored row's commit logs, one whose page only the file holds.
                for (const char *table : {"ckpt_logged", "ckpt_filed"}) {
                    db::exec(main, QStringLiteral("CREATE TABLE %1.%2 (n INTEGER PRIMARY KEY, s TEXT)").arg(file, QLatin1String(table)));
                    insert(main, table, 0);
                }
                db::exec(main, QStringLiteral("PRAGMA %1.wal_checkpoint(TRUNCATE)").arg(file));
                insert(main, "ckpt_logged", 1);  // told stored: its commit waits for the disk
                db::exec(main, QStringLiteral("PRAGMA wal_autocheckpoint=1"));  // the next commit's checkpoint copies the log
                const int logSynced = power.syncs(log), dataSynced = power.syncs(data);
                {
                    std::optional<db::OneDiskWait> wait;
                    if (!configuration) QVERIFY(wait.emplace(main).active());
                    db::Transaction tx(main, configuration ? db::Transaction::Kind::MonthDecides : db::Transaction::Kind::Write);
                    insert(main, "ckpt_logged", 2);
                    insert(main, "ckpt_filed", 2);
                    tx.commit();
                    QCOMPARE(power.syncs(data) - dataSynced, 1);  // the checkpoint ran, its pages synced in the file
                    QCOMPARE(power.syncs(log) - logSynced, 1);    // the log waited for once, before them
                    power.cut();
                }
            }
            db::close(QStringLiteral("gcnMain"));
            power.restart();
        }
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
        QCOMPARE(db::scalar(main, QStringLiteral("PRAGMA %1.integrity_check").arg(file)).toString(), QStringLiteral("ok"));
        QCOMPARE(rows(main, "ckpt_logged", 1), 1);
        QCOMPARE(rows(main, "ckpt_logged", 2), rows(main, "ckpt_filed", 2));
    }

    // The log started again from its beginning inside the window (its pages all in the
    // file): the library waits for its new header at every setting but OFF, and so it still
    // does, its commit's own wait left out.
    void headerWaitedForInTheWindow()
    {
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        server.createEmpty({kMonth});
        const QString log = kMonth + QStringLiteral(".sqlite-wal");
        testsupport::PowerCut power;  // before the connection: it writes through it
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
        logPincode(main, 1);
        db::exec(main, QStringLiteral("PRAGMA %1.wal_checkpoint(TRUNCATE)").arg(kMonth));
        const int synced = power.syncs(log);
        {
            db::OneDiskWait wait(main);
            QVERIFY(wait.active());
            logPincode(main, 2);
            QCOMPARE(power.syncs(log) - synced, 1);  // the header's
            logPincode(main, 3);
            QCOMPARE(power.syncs(log) - synced, 1);
        }
        QCOMPARE(power.syncs(log) - synced, 2);  // and the one at the end
        main = QSqlDatabase();
        db::close(QStringLiteral("gcnMain"));
    }
};

TAMSELL_TEST(TstSyncBeside)
#include "tst_syncbeside.moc"
