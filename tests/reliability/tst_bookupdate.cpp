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

// The runs of one grid: kUpdateRuns books of 5 numbers each, a gap between them.
QList<BookEntry> bookGrid(const QString &machine)
{
    QList<BookEntry> out;
    for (int i = 0; i < kUpdateRuns; ++i)
        out << BookEntry{testsupport::today(), "MO", "RAVI", "Paid", kFirst + i * 10, kFirst + i * 10 + 4, 5, 50000, machine, "CLERK"};
    return out;
}

// Enters every run of the grid; prints the count written and refused ("W n R m").
int bookUpdate(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        int written = 0, refused = 0;
        for (const BookEntry &e : bookGrid(QStringLiteral("PC-") + args.value(0))) {
            if (enterBook(cn.main, e).isEmpty()) ++written;
            else ++refused;
            if (written + refused == 1) {
                std::fputs("ready\n", stdout);
                std::fflush(stdout);
            }
        }
        std::printf("W %d R %d\n", written, refused);
        return 0;
    });
}
TAMSELL_WORKER("book-update", bookUpdate)

int registered(QSqlDatabase main, const QString &sql)
{
    return db::scalar(main, sql, {kFirst, kFirst + kUpdateRuns * 10}).toInt();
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
        QCOMPARE(testsupport::runWorkers(QStringLiteral("book-update"), {server.dbServer().toString()}, 4), QList<int>(4, 0));
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ?"), kUpdateRuns);
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM (SELECT ConsStartNo FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ? "
                                     "GROUP BY ConsStartNo, ConsEndNo HAVING COUNT(*) > 1) d"),
                 0);
    }

    // An update killed at random moments and run again until it finishes: each run whole
    // (its five documents and amount) and entered once.
    void killedUpdate_data() { testsupport::addEngineColumn(); }
    void killedUpdate()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QRandomGenerator random(3911);
        bool finished = false;
        const int kills = testsupport::killAtRandom(QStringLiteral("book-update"), {server.dbServer().toString()}, 5, random, 20000,
                                                    [&] {
                                                        finished = true;
                                                        return false;
                                                    });
        QVERIFY2(kills > 0, "no update was killed, or a run failed");
        if (!finished)
            QCOMPARE(testsupport::runWorkers(QStringLiteral("book-update"), {server.dbServer().toString()}, 1), QList<int>{0});
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ?"), kUpdateRuns);
        QCOMPARE(registered(cn.main, "SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo BETWEEN ? AND ? AND "
                                     "(ConsEndNo <> ConsStartNo + 4 OR TotalDocs <> 5 OR PaidAmount <> 500)"),
                 0);
    }
};

TAMSELL_TEST(TstBookUpdate)
#include "tst_bookupdate.moc"
