#include "data/database.h"
#include "reports/books/core/bookingnoreport.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

using namespace reports;

// The book update of the booking-number runs from counters of their own: each run is
// entered once however many counters update one grid, and a killed update leaves each
// run whole or absent.
namespace {

const qint64 kFirst = 88000000;
const int kUpdateRuns = 60;

// Run i of the grid: a book of 5 numbers, a gap of 5 before the next.
BookEntry bookRun(int i, const QString &machine)
{
    return BookEntry{testsupport::today(), "MO", "RAVI", "Paid", kFirst + i * 10, kFirst + i * 10 + 4, 5, 50000, machine, "CLERK"};
}

// Enters the runs of the grid from the first, as many as the third argument says (0: on
// without end); prints the count written and refused ("W n R m").
int bookUpdate(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        const int runs = args.value(2).toInt();
        int written = 0, refused = 0;
        for (int i = 0; runs == 0 || i < runs; ++i) {
            if (enterBook(cn.main, bookRun(i, QStringLiteral("PC-") + args.value(0))).isEmpty()) ++written;
            else ++refused;
            if (written + refused == 1) testsupport::sayReady();
        }
        std::printf("W %d R %d\n", written, refused);
        return 0;
    });
}
TAMSELL_WORKER("book-update", bookUpdate)

// The statement's count over the first `runs` runs of the grid.
int registered(QSqlDatabase main, const QString &sql, int runs = kUpdateRuns)
{
    return db::scalar(main, sql, {kFirst, kFirst + qint64(runs) * 10}).toInt();
}

}  // namespace

class TstBookUpdate : public QObject {
    Q_OBJECT
private slots:
    // Four counters update the same grid at once: every run is in the register once.
    void fourCountersOneGrid_data() { testsupport::addEngineColumn(); }
    void fourCountersOneGrid()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QCOMPARE(testsupport::runWorkers(QStringLiteral("book-update"), {server.dbServer().toString(), QString::number(kUpdateRuns)}, 4),
                 QList<int>(4, 0));
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ?"), kUpdateRuns);
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM (SELECT ConsStartNo FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ? "
                                     "GROUP BY ConsStartNo, ConsEndNo HAVING COUNT(*) > 1) d"),
                 0);
    }

    // An update of a grid without end killed at random moments and run again, then run
    // to the end of the runs the kills reached: each run whole (its five documents and
    // amount) and entered once.
    void killedUpdate_data() { testsupport::addEngineColumn(); }
    void killedUpdate()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QRandomGenerator random(3911);
        const testsupport::KillTally kills = testsupport::killAtRandom(
            QStringLiteral("book-update"), {server.dbServer().toString(), QStringLiteral("0")}, random, {.kills = 5, .maxDelayUs = 20000});
        QCOMPARE(kills.killed, 5);
        const int reached = db::scalar(cn.main, QStringLiteral("SELECT MAX(ConsStartNo) FROM ConNoBookMaster WHERE ConsStartNo >= ?"),
                                       {kFirst})
                                .toLongLong()
            - kFirst;
        const int runs = reached / 10 + 1;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("book-update"), {server.dbServer().toString(), QString::number(runs)}, 1),
                 QList<int>{0});
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ?", runs), runs);
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ? AND "
                                     "(ConsEndNo <> ConsStartNo + 4 OR TotalDocs <> 5 OR PaidAmount <> 500)", runs),
                 0);
    }
};

TAMSELL_TEST(TstBookUpdate)
#include "tst_bookupdate.moc"
