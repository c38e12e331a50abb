/*
 * Runs the log of deleted entries against a real database, once for each engine that
 * addEngineColumn supplies. The tests look at how rows are numbered and filled, what a failed
 * write leaves behind, and whether several processes can write at the same time. Each test starts
 * from an empty month database and opens a connection to it. logDeletedEntry is handed its
 * connection and time, while LogDeletedEntry gets neither, so gcnMain has to be open before it is
 * called. The concurrent test starts logWorker in separate processes and counts their rows
 * afterwards.
 */
#include "common/core/deletedlog.h"
#include "data/database.h"
#include "data/transaction.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QSet>
#include <QtTest>

namespace {
const QString kLogMonth = QStringLiteral("RWKDEC26");

// Logs 40 removals on its own connection.
int logWorker(const QStringList &args)
{
    // The server arrives as the text that dbServer().toString() made in the parent. Exit code 3
    // means that text could not be parsed and 5 means a database error, so a failed comparison of
    // the codes shows which it was.
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    // The worker's own number goes into the machine name; the parent counts distinct names to see
    // that every worker wrote.
    session().gstrHostName = QStringLiteral("PC") + args.value(0);
    session().gstrLoginUser = QStringLiteral("CLERK");
    try {
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), *dbServer, kLogMonth);
        // Each worker logs the same consignment numbers, 1000 to 1039, so only TransNo is expected
        // to be unique over the whole table.
        for (int i = 0; i < 40; ++i)
            common::LogDeletedEntry(QDate(2026, 12, 16), QStringLiteral("RWK"), 1000 + i, {},
                                    QStringLiteral("HOTC Weight Entry"));
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 5;
    }
    return 0;
}
TAMSELL_WORKER("deletedlog", logWorker)
}  // namespace

class TstDeletedLog : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    void numbering_data() { testsupport::addEngineColumn(); }
    void numbering()
    {
        TEST_SERVER(server);
        server.createEmpty({kLogMonth});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), kLogMonth);
        session().gstrHostName = QStringLiteral("COUNTER-7");
        session().gstrLoginUser = QStringLiteral("ADMIN");
        // An afternoon hour with a one-digit minute and second shows both the 12-hour form and the
        // zero padding: 15:05:09 must be stored as 03:05:09 PM.
        const QDateTime at(QDate(2026, 12, 16), QTime(15, 5, 9));
        common::logDeletedEntry(cn, QDate(2026, 12, 16), "RWK", 4123456789LL, "ManifestNo 77",
                                "Scanner Manifest - Bulk", at);
        // An earlier date and another origin still get TransNo 1: the numbering runs through the
        // table and does not restart by date or origin. The text holds both kinds of quote, which
        // must come back unchanged.
        common::logDeletedEntry(cn, QDate(2026, 12, 15), "KOC", 12, "", "Rock's \"Weight\" Entry", at);
        QSqlQuery q = db::exec(cn, "SELECT TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, "
                                   "CreateUser, CreateDate FROM tab_Deleted ORDER BY TransNo");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), 0);  // the first row of an empty table
        QCOMPARE(db::toDate(q.value(1)), QDate(2026, 12, 16));
        QCOMPARE(q.value(2).toString(), QStringLiteral("RWK"));
        QCOMPARE(q.value(3).toLongLong(), 4123456789LL);
        QCOMPARE(q.value(4).toString(), QStringLiteral("Scanner Manifest - Bulk"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("ManifestNo 77"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("COUNTER-7"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("ADMIN"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("12/16/2026 03:05:09 PM"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), 1);
        QCOMPARE(q.value(4).toString(), QStringLiteral("Rock's \"Weight\" Entry"));
        QVERIFY(!q.next());
    }

    void failureLeavesNothingOpen_data() { testsupport::addEngineColumn(); }
    void failureLeavesNothingOpen()
    {
        TEST_SERVER(server);
        server.createEmpty({kLogMonth});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), kLogMonth);
        // An origin longer than its column fails on PostgreSQL; on both engines a
        // missing table fails. Either way no transaction stays open.
        db::exec(cn, "ALTER TABLE tab_Deleted RENAME TO tab_Deleted_old");
        bool failed = false;
        try {
            common::LogDeletedEntry(QDate(2026, 12, 16), "RWK", 1, {}, "X");
        } catch (const db::DbError &) {
            failed = true;
        }
        QVERIFY(failed);
        // The error must reach the caller with the transaction already ended, or later work on
        // this connection would run inside it.
        QCOMPARE(db::Transaction::depth(cn), 0);
        db::exec(cn, "ALTER TABLE tab_Deleted_old RENAME TO tab_Deleted");
        // The same call works once the table is back, so the connection is still usable after the
        // failure. The count of 1 is this row alone.
        common::LogDeletedEntry(QDate(2026, 12, 16), "RWK", 1, {}, "X");
        QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM tab_Deleted").toInt(), 1);
    }

    void twoCountersAtOnce_data() { testsupport::addEngineColumn(); }
    void twoCountersAtOnce()
    {
        TEST_SERVER(server);
        server.createEmpty({kLogMonth});
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("deletedlog"), {server.dbServer().toString()}, 4);
        // One exit code for each of the four workers, all 0.
        QCOMPARE(codes, QList<int>(4, 0));
        QSqlDatabase cn = db::open(QStringLiteral("check"), server.dbServer(), kLogMonth);
        QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM tab_Deleted").toInt(), 160);
        QCOMPARE(db::scalar(cn, "SELECT COUNT(DISTINCT TransNo) FROM tab_Deleted").toInt(), 160);
        // 4 workers with 40 rows make 160. With 160 distinct numbers starting at 0, a maximum of
        // 159 means that no number was skipped or given twice.
        QCOMPARE(db::scalar(cn, "SELECT MAX(TransNo) FROM tab_Deleted").toInt(), 159);
        QCOMPARE(db::scalar(cn, "SELECT COUNT(DISTINCT MachineId) FROM tab_Deleted").toInt(), 4);
    }
};

TAMSELL_TEST(TstDeletedLog)
#include "tst_deletedlog.moc"
