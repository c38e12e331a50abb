#include "data/database.h"
#include "data/transaction.h"
#include "data/writequeue.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <semaphore>
#include <thread>

using namespace std::chrono_literals;

namespace {

bool waitForTickets(const QString &folder, qint64 n)
{
    for (int i = 0; i < 3000 && testsupport::writeTurnsDrawn(folder) < n; ++i) QThread::msleep(5);
    return testsupport::writeTurnsDrawn(folder) >= n;
}

// Whether another thread of this process gets the folder's turn within 200 ms.
bool otherThreadGetsTurn(const QString &folder)
{
    bool held = false;
    std::thread other([&] { held = db::WriteTurn::take(folder, 200ms).held(); });
    other.join();
    return held;
}

// A counter in a process of its own: "hold" takes the folder's turn and says "ready";
// "wait" waits for it. Either then stays until it is killed.
int turnWorker(const QStringList &args)
{
    const QString mode = args.value(1);
    db::WriteTurn turn = db::WriteTurn::take(args.value(2), 120s);
    if (mode == QLatin1String("hold")) {
        if (!turn.held()) return 3;
        std::printf("ready\n");
        std::fflush(stdout);
    }
    for (;;) QThread::sleep(1);
}
TAMSELL_WORKER("turn", turnWorker)

}  // namespace

class TstWriteQueue : public QObject {
    Q_OBJECT
private slots:
    // Savers go in the order they asked, each woken once the one before it is done.
    void turnsInOrder()
    {
        QTemporaryDir dir;
        db::WriteTurn first = db::WriteTurn::take(dir.path(), 10s);
        QVERIFY(first.held());
        QMutex m;
        QList<int> order;
        std::vector<std::thread> waiters;
        const int n = 6;
        for (int i = 0; i < n; ++i) {
            waiters.emplace_back([&, i] {
                db::WriteTurn t = db::WriteTurn::take(dir.path(), 60s);
                QMutexLocker lock(&m);
                order << (t.held() ? i : -1);
            });
            QVERIFY(waitForTickets(dir.path(), i + 2));  // this one queued before the next asks
        }
        QThread::msleep(50);
        QVERIFY(order.isEmpty());  // all wait for the first
        first.release();
        for (std::thread &t : waiters) t.join();
        QCOMPARE(order, QList<int>({0, 1, 2, 3, 4, 5}));
    }

    // A counter killed while it holds its turn or waits for it holds up no one.
    void killedCounterFreesTurn_data()
    {
        QTest::addColumn<bool>("holder");
        QTest::newRow("killed holding the turn") << true;
        QTest::newRow("killed waiting in line") << false;
    }
    void killedCounterFreesTurn()
    {
        QFETCH(bool, holder);
        QTemporaryDir dir;
        db::WriteTurn mine;
        if (!holder) {
            mine = db::WriteTurn::take(dir.path(), 10s);
            QVERIFY(mine.held());
        }
        const auto worker = testsupport::startWorker(QStringLiteral("turn"), {holder ? QStringLiteral("hold") : QStringLiteral("wait"), dir.path()});
        if (holder) {
            QVERIFY(worker->waitForReadyRead(30000));
            QCOMPARE(worker->readLine().trimmed(), QByteArray("ready"));
        } else {
            QVERIFY(waitForTickets(dir.path(), 2));
        }
        bool held = false;
        std::thread next([&] { held = db::WriteTurn::take(dir.path(), 30s).held(); });
        QVERIFY(waitForTickets(dir.path(), holder ? 2 : 3));
        ::kill(static_cast<pid_t>(worker->processId()), SIGKILL);
        QVERIFY(worker->waitForFinished(30000));
        mine.release();
        next.join();
        QVERIFY(held);  // the turn came, the wait did not run out
    }

    // A turn never held up beyond the wait: the saver goes on to SQLite's own wait.
    void waitHasAnEnd()
    {
        QTemporaryDir dir;
        db::WriteTurn first = db::WriteTurn::take(dir.path(), 10s);
        QVERIFY(first.held());
        bool held = true;
        std::thread late([&] { held = db::WriteTurn::take(dir.path(), 200ms).held(); });
        late.join();
        QVERIFY(!held);
        first.release();
        std::thread again([&] { held = db::WriteTurn::take(dir.path(), 10s).held(); });
        again.join();
        QVERIFY(held);  // the one that gave up left no ticket in the way
    }

    // A thread keeps its lock file open between turns; one that was removed and made
    // again, or replaced, is not the file the other counters queue in: the thread's next
    // turn waits in theirs.
    void remadeLockFileStillQueues_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("removed, made again by the next counter") << false;
        QTest::newRow("replaced by another file") << true;
    }
    void remadeLockFileStillQueues()
    {
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString lockFile = dir.filePath(QStringLiteral("tamsell-writes.lock"));
        db::WriteTurn::take(dir.path(), 10s).release();  // this thread's file, kept
        QVERIFY(QFile::remove(lockFile));
        if (replaced) {
            QFile other(dir.filePath(QStringLiteral("other")));
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.close();
            QVERIFY(::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(lockFile).constData()) == 0);
        }
        std::binary_semaphore holding(0), done(0);
        bool otherHeld = false;
        std::thread other([&] {
            db::WriteTurn t = db::WriteTurn::take(dir.path(), 10s);
            otherHeld = t.held();
            holding.release();
            done.acquire();
        });
        holding.acquire();
        const bool heldBeside = db::WriteTurn::take(dir.path(), 200ms).held();
        done.release();
        other.join();
        QVERIFY(otherHeld);
        QVERIFY(!heldBeside);  // it waited for the other counter's turn
        QVERIFY(db::WriteTurn::take(dir.path(), 10s).held());
    }

    // A SQLite write transaction holds the folder's turn from its begin to its end,
    // however it ends; a snapshot takes none.
    void transactionHoldsTurn_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("commit") << "commit";
        QTest::newRow("rollback") << "rollback";
        QTest::newRow("thrown out") << "throw";
        QTest::newRow("snapshot") << "snapshot";
    }
    void transactionHoldsTurn()
    {
        QFETCH(QString, end);
        testsupport::TestServer server(QStringLiteral("sqlite"));
        server.createEmpty();
        QSqlDatabase cn = db::open(QStringLiteral("turnTx"), server.dbServer(), db::kConfigDb);
        const QString folder = server.dbServer().folder;
        const auto otherGetsTurn = [&] { return otherThreadGetsTurn(folder); };
        try {
            db::Transaction tx(cn, end == QLatin1String("snapshot") ? db::Transaction::Kind::Snapshot
                                                                    : db::Transaction::Kind::MonthDecides);
            {
                db::Transaction inner(cn);  // a savepoint: no turn of its own
                inner.commit();
            }
            QCOMPARE(otherGetsTurn(), end == QLatin1String("snapshot"));
            if (end == QLatin1String("commit")) tx.commit();
            if (end == QLatin1String("rollback")) tx.rollback();
            if (end == QLatin1String("throw")) throw std::runtime_error("save failed");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(otherGetsTurn());
        cn = QSqlDatabase();
        db::close(QStringLiteral("turnTx"));
    }

    // A save's write transactions one after another go in one turn of the folder: taken
    // at the first one's begin (the save's checks before it run outside the turn), kept
    // between the commits, given back by release() or however the save ends.
    void saveKeepsOneTurn_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("released after the last commit") << "release";
        QTest::newRow("last transaction rolled back") << "rollback";
        QTest::newRow("thrown out between the two") << "throw";
    }
    void saveKeepsOneTurn()
    {
        QFETCH(QString, end);
        testsupport::TestServer server(QStringLiteral("sqlite"));
        server.createEmpty();
        QSqlDatabase cn = db::open(QStringLiteral("turnSave"), server.dbServer(), db::kConfigDb);
        const QString folder = server.dbServer().folder;
        const auto otherGetsTurn = [&] { return otherThreadGetsTurn(folder); };
        try {
            db::OneWriteTurn turn;
            {
                db::Transaction checks(cn, db::Transaction::Kind::Reads);
                QVERIFY(otherGetsTurn());
            }
            QVERIFY(!turn.held());
            {
                db::Transaction booking(cn, db::Transaction::Kind::MonthDecides);
                booking.commit();
            }
            QVERIFY(turn.held());
            QVERIFY(!otherGetsTurn());  // no other writer between the two
            if (end == QLatin1String("throw")) throw std::runtime_error("save failed");
            {
                db::Transaction steps(cn);
                if (end == QLatin1String("rollback")) steps.rollback();
                else steps.commit();
            }
            QVERIFY(!otherGetsTurn());
            if (end == QLatin1String("release")) {
                turn.release();
                QVERIFY(otherGetsTurn());
            }
        } catch (const std::runtime_error &) {
        }
        QVERIFY(otherGetsTurn());
        cn = QSqlDatabase();
        db::close(QStringLiteral("turnSave"));
    }
};

TAMSELL_TEST(TstWriteQueue)
#include "tst_writequeue.moc"
