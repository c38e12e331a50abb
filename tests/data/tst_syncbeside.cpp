#include "data/database.h"
#include "data/diskwait.h"
#include "support/powercut.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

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
};

TAMSELL_TEST(TstSyncBeside)
#include "tst_syncbeside.moc"
