#include "data/answerwait.h"
#include "data/bulkread.h"
#include "data/database.h"
#include "data/statementcache.h"
#include "data/transaction.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

using namespace std::chrono_literals;

// A PostgreSQL statement waits for its answer up to its deadline (db::AnswerWait, by kind of
// statement): past it the statement is cancelled on the server and its connection given
// up, the statement told as a lost connection with the deadline named, and the connection
// opened again by the next look at it; a report's read waits as long as it takes.
namespace {
// How long the server takes to answer a statement of the tests: beyond the short
// deadline the tests set, well within the long one of the reports.
const QString kSlow = QStringLiteral("SELECT 7 FROM pg_sleep(1.5)");
}  // namespace

class TstAnswerWait : public QObject {
    Q_OBJECT
private slots:
    // With a deadline of 1 s: a counter's statement and a bulk read of a connection not
    // reading in bulk are cut; a statement of a snapshot (a report's) and a bulk read of a
    // connection reading in bulk are answered.
    void deadlineByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("answered");
        QTest::newRow("a counter's statement") << "statement" << false;
        QTest::newRow("a kept statement") << "kept" << false;
        QTest::newRow("statements sent together") << "together" << false;
        QTest::newRow("a bulk read") << "bulk" << false;
        QTest::newRow("a bulk read of a connection reading in bulk") << "readInBulk" << true;
        QTest::newRow("a statement of a snapshot") << "snapshot" << true;
    }
    void deadlineByKind()
    {
        QFETCH(QString, kind);
        QFETCH(bool, answered);
        TEST_SERVER_ON(server, QStringLiteral("postgres"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        QSqlDatabase watch = db::open(QStringLiteral("watch"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const int backend = db::scalar(cn, QStringLiteral("SELECT pg_backend_pid()")).toInt();
        const db::AnswerWait shortWait(1000ms);
        QElapsedTimer took;
        took.start();
        QVariant value;
        try {
            if (kind == u"statement") value = db::scalar(cn, kSlow);
            if (kind == u"kept") value = db::proc::cachedScalar(cn, kSlow + QStringLiteral(" WHERE ? = 1"), {1});
            if (kind == u"together") value = db::sendTogether(cn, {{kSlow, {}}}).value(0).value(0).value(0);
            if (kind == u"bulk" || kind == u"readInBulk") {
                if (kind == u"readInBulk") db::readInBulk(cn);
                db::BulkRead q(cn, kSlow, {});
                if (q.next()) value = q.value(0);
            }
            if (kind == u"snapshot") {
                db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
                value = db::scalar(cn, kSlow);
                snapshot.commit();
            }
            QVERIFY2(answered, "answered past its deadline");
            QCOMPARE(value.toInt(), 7);
            return;
        } catch (const db::DbError &e) {
            QVERIFY2(!answered, qPrintable(e.message()));
            QCOMPARE(e.kind(), db::ErrorKind::ServerUnreachable);
            QVERIFY2(e.message().endsWith(QLatin1String("did not answer within 1 s.")), qPrintable(e.message()));
        }
        QVERIFY2(took.elapsed() < 1400, qPrintable(QStringLiteral("cut after %1 ms").arg(took.elapsed())));
        // The statement was cancelled and the session ended on the server.
        for (int i = 0; i < 40 && db::scalar(watch, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {backend}).toInt() > 0;
             ++i)
            QThread::msleep(50);
        QCOMPARE(db::scalar(watch, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {backend}).toInt(), 0);
        // The next look at the connection opens it again: its statements are answered.
        QVERIFY(db::reopenIfLost(cn.connectionName()));
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT 1")).toInt(), 1);
    }
};

TAMSELL_TEST(TstAnswerWait)
#include "tst_answerwait.moc"
