#include "data/database.h"
#include "data/transaction.h"
#include "reports/collections/core/collectionstatus.h"
#include "reports/collections/core/dailycollection.h"
#include "reports/statements/core/dailyoverall.h"
#include "reports/statements/core/dailypaid.h"
#include "reports/statements/core/outstanding.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "support_fixture.h"

#include <QProcess>
#include <QtTest>

using namespace reports;

namespace {
// A counter booking packed Paid and account-party consignments, each with a pending
// document, one transaction per pair: every state a report can see has as many pending
// documents as bookings, and as many packed bookings as Paid ones.
int bookingWorker(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 9;
    const int w = args.value(2).toInt();
    QSqlDatabase cn = db::open(QStringLiteral("w%1").arg(w), *dbServer, kMonth);
    for (int i = 0; i < 100; ++i) {
        db::Transaction tx(cn);
        const qint64 n = 1000000LL * (w + 1) + i;
        for (const auto &[no, mode] : {std::pair{2 * n, "Paid"}, std::pair{2 * n + 1, "Acct. Party"}}) {
            db::exec(cn, "INSERT INTO Invoice (ConsignmentNo, BookingDate, TransactionMode, BranchCode, Booked_Branch, "
                         "PartyCode, BOOKING_TYPE, Amount, PACKING_TYPE, PACKING_CHARGE, CancelStatus) "
                         "VALUES (?, ?, ?, 'MO', 'MO', 'P1', 'Normal', 10.05, 'NORMAL', 1.5, 0)",
                     {no, QDateTime(kDay, QTime(12, 0)), QString::fromLatin1(mode)});
            db::exec(cn, "INSERT INTO Misscellaneous (PendingDate, BranchCode, ConsignmentNo) VALUES (?, 'MO', ?)",
                     {QDateTime(kDay, QTime(12, 0)), no});
        }
        tx.commit();
    }
    return 0;
}
TAMSELL_WORKER("reportbooker", bookingWorker)

// A counter booking the day's computer-numbered Paid consignments, every other number,
// one a transaction: each booking is a number run of its own.
int counterWorker(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 9;
    const int w = args.value(2).toInt();
    QSqlDatabase cn = db::open(QStringLiteral("c%1").arg(w), *dbServer, kMonth);
    for (int i = 0; i < 150; ++i)
        db::exec(cn, "INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BookingMode, MainStatus, BranchCode, "
                     "Booked_Branch, Booked_By, BOOKING_TYPE, Amount, CancelStatus) "
                     "VALUES (?, ?, '12:00:00', 'Paid', 'Computer', 1, 'MO', 'MO', 'ANU', 'Normal', 10, 0)",
                 {2 * (1000000LL * (w + 1) + i), QDateTime(kDay, QTime(0, 0))});
    return 0;
}
TAMSELL_WORKER("collectionbooker", counterWorker)

// The bookings the number runs of a day cover.
qint64 numbersOf(const QList<NumberRun> &runs)
{
    qint64 n = 0;
    for (const NumberRun &r : runs) n += r.end - r.start + 1;
    return n;
}
}  // namespace

class TstReportSnapshot : public QObject {
    Q_OBJECT
private slots:
    // Four processes book while the daily overall, the daily paid statement and the
    // outstanding are read again and again: each read sees one state, so its sections
    // agree with each other and its totals with its lines.
    void consistent_data() { testsupport::addEngineColumn(); }
    void consistent()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("snapshot"));
        std::vector<std::unique_ptr<QProcess>> workers;
        for (int w = 0; w < 4; ++w)
            workers.push_back(testsupport::startWorker(QStringLiteral("reportbooker"),
                                                       {server.dbServer().toString(), QString::number(w)}));
        const auto running = [&] {
            for (const auto &p : workers)
                if (p->state() != QProcess::NotRunning) return true;
            return false;
        };
        int reads = 0;
        do {
            const DailyOverall o = readDailyOverall(db, {kDay, "MO", {}, "BRANCH", {}});
            qint64 booked = 0;
            for (const ModeLine &l : o.bookings) booked += l.docs;
            QCOMPARE(o.misc, booked);
            const DailyPaidStatement p = readDailyPaid(db, {kDay, true, "MO", "MO", "BRANCH", {}});
            if (!p.isEmpty()) QCOMPARE(p.packing->docs, p.docTotal);
            const Outstanding out = readOutstanding(db, "MO");
            for (const OutstandingLine &l : out.lines) QCOMPARE(l.paise, l.docs * 1005);
            ++reads;
            QCoreApplication::processEvents();
        } while (running());
        for (const auto &p : workers) {
            p->waitForFinished(60000);
            QCOMPARE(p->exitCode(), 0);
        }
        QVERIFY(reads > 0);
        QCOMPARE(readDailyOverall(db, {kDay, "MO", {}, "BRANCH", {}}).misc, 4 * 100 * 2);
    }

    // The collection reports' reads of a day (figures, number runs, the last booking time),
    // made side by side on PostgreSQL, see one state while counters book: the runs cover
    // as many bookings as the figures count.
    void collectionConsistent_data() { testsupport::addEngineColumn(); }
    void collectionConsistent()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("snapshot"));
        std::vector<std::unique_ptr<QProcess>> workers;
        for (int w = 0; w < 3; ++w)
            workers.push_back(testsupport::startWorker(QStringLiteral("collectionbooker"),
                                                       {server.dbServer().toString(), QString::number(w)}));
        const auto running = [&] {
            for (const auto &p : workers)
                if (p->state() != QProcess::NotRunning) return true;
            return false;
        };
        const auto docsOf = [](const auto &list) {
            qint64 n = 0;
            for (const auto &x : list) n += x.docs;
            return n;
        };
        int reads = 0;
        do {
            const DailyCollection c = readDailyCollection(db, DailyCollectionFilter{kDay});
            QCOMPARE(numbersOf(c.runs), docsOf(c.figures));
            const CollectionStatus s = readCollectionStatus(db, {kDay, {}});
            QCOMPARE(numbersOf(s.runs), docsOf(s.modes));
            QCOMPARE(docsOf(s.users), docsOf(s.modes));
            ++reads;
            QCoreApplication::processEvents();
        } while (running());
        for (const auto &p : workers) {
            p->waitForFinished(60000);
            QCOMPARE(p->exitCode(), 0);
        }
        QVERIFY(reads > 0);
        QCOMPARE(docsOf(readDailyCollection(db, DailyCollectionFilter{kDay}).figures), 3 * 150);
    }
};

TAMSELL_TEST(TstReportSnapshot)
#include "tst_reportsnapshot.moc"
