#include "booking/save/invoicerow.h"
#include "booking/save/save.h"
#include "booking/screens/frminvbookingauto.h"
#include "data/database.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace booking;

// The automatic-number counter under load and faults: the numbers come from the branch's
// "AUTO" range of the configuration, taken inside each save's transaction.
namespace {

const qint64 kStart = 50600000;  // the demo's AUTO range of MO

SaveResult saveAuto(const SaveContext &ctx, int index)
{
    BookingEntry e = testsupport::paidEntry(QString());
    e.bookingMode = QStringLiteral("To Pay");
    e.amountText = QStringLiteral("75.00");
    e.toAddr[0] = QStringLiteral("RECEIVER %1").arg(index);
    return saveBooking(e, ctx, autoSaveChecks(), invoiceBaseColumnTable(), autoInvoiceNumbers());
}

QList<qint64> storedNumbers(QSqlDatabase main)
{
    QList<qint64> out;
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo >= ? ORDER BY ConsignmentNo"),
                           {kStart});
    while (q.next()) out << q.value(0).toLongLong();
    return out;
}

// The demo's range cut to its first `size` numbers; returns its end.
qint64 rangeOf(QSqlDatabase config, int size)
{
    const qint64 end = kStart + size - 1;
    db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET InvoiceEndNo = ? WHERE BookingType = 'AUTO' AND BranchCode = 'MO'"),
             {end});
    return end;
}

qint64 lastIssued(QSqlDatabase config)
{
    return db::scalar(config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE BookingType = 'AUTO'"
                                             " AND BranchCode = 'MO'"))
        .toLongLong();
}

// A counter of its own host name saving until the range refuses, then once more: "S n"
// per booking stored, "F" and the refusal's kind, Save flag and message per refusal.
int rangeCounter(const QStringList &args)
{
    const QString index = args.value(0);
    QFile out(args.value(2) + QStringLiteral("/w") + index + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config, QStringLiteral("AUTO-") + index);
        int refusals = 0;
        for (int i = 0; i < 1000 && refusals < 2; ++i) {
            const SaveResult r = saveAuto(ctx, i);
            if (r.kind == SaveResult::Kind::Stored) {
                out.write("S " + QByteArray::number(r.row.ConsignmentNo) + '\n');
                continue;
            }
            ++refusals;
            out.write(QStringLiteral("F %1 %2 %3\n").arg(int(r.kind)).arg(r.msg.enableSave).arg(r.msg.message.simplified()).toUtf8());
        }
        return refusals == 2 ? 0 : 5;
    });
}
TAMSELL_WORKER("auto-range", rangeCounter)

// One counter saving automatic numbers until the range is used up, then asking the test
// to issue it on (testsupport::askForMore); "ready" after its first booking, so that kills
// fall on the saves that follow.
int killedAutoCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [](const testsupport::Connections &cn) {
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config, QStringLiteral("AUTO-K"));
        for (int i = 0, stored = 0;; ++i) {
            const SaveResult r = saveAuto(ctx, i);
            if (r.kind != SaveResult::Kind::Stored) {
                if (!r.msg.message.contains(QLatin1String("used up"))) return 8;
                if (testsupport::askForMore()) continue;
                return 0;
            }
            if (++stored == 1) testsupport::sayReady();
        }
    });
}
TAMSELL_WORKER("auto-killed", killedAutoCounter)

}  // namespace

class TstAutoNumbers : public QObject {
    Q_OBJECT
private slots:
    // Eight counters on one range of 60 numbers that ends mid-run: every number of the
    // range booked once, the end among them; each counter's later saves refused with the
    // range's message, the entry kept for Save, nothing stored past the end.
    void rangeEndsMidRun_data() { testsupport::addEngineColumn(); }
    void rangeEndsMidRun()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        const qint64 end = rangeOf(cn.config, 60);
        QTemporaryDir dir;
        const int workers = 8;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("auto-range"), {server.dbServer().toString(), dir.path()}, workers),
                 QList<int>(workers, 0));
        QList<qint64> reported;
        for (int w = 0; w < workers; ++w) {
            QFile f(dir.filePath(QStringLiteral("w%1.txt").arg(w)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            int refusals = 0;
            for (const QByteArray &line : f.readAll().split('\n')) {
                if (line.startsWith("S ")) reported << line.mid(2).toLongLong();
                if (!line.startsWith("F ")) continue;
                ++refusals;
                QVERIFY2(line.startsWith(QByteArray("F ") + QByteArray::number(int(SaveResult::Kind::Failed)) + " 1 "), line);
                QVERIFY2(line.contains("used up"), line);
            }
            QCOMPARE(refusals, 2);
        }
        std::sort(reported.begin(), reported.end());
        QList<qint64> range;
        for (qint64 n = kStart; n <= end; ++n) range << n;
        QCOMPARE(reported, range);
        QCOMPARE(storedNumbers(cn.main), range);
        QCOMPARE(lastIssued(cn.config), end);
    }

    // A counter killed at random moments of its saves and started again, its range of 80
    // issued on by 80 each time it is used up, and a last run that books the rest: no number
    // booked twice, and the range's counter at its end; on PostgreSQL (one transaction for
    // the number and the booking) none skipped either. On SQLite the configuration file
    // commits before the month file: a save cut short between them skips its number.
    // TAMSELL_KILL_SEED replays a run.
    void killedCounter_data() { testsupport::addEngineColumn(); }
    void killedCounter()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        qint64 end = rangeOf(cn.config, 80);
        const quint32 seed = qEnvironmentVariableIsSet("TAMSELL_KILL_SEED") ? qEnvironmentVariableIntValue("TAMSELL_KILL_SEED")
                                                                            : QRandomGenerator::global()->generate();
        qInfo("kill seed %u (TAMSELL_KILL_SEED=%u replays it)", seed, seed);
        QRandomGenerator random(seed);
        const testsupport::KillTally kills = testsupport::killAtRandom(
            QStringLiteral("auto-killed"), {server.dbServer().toString()}, random, {.kills = 12, .maxDelayUs = 20000, .more = [&] {
                end = rangeOf(cn.config, int(end - kStart + 1) + 80);
                return true;
            }});
        QCOMPARE(kills.killed, 12);
        // What the kills left: a last run books the rest of the range.
        QCOMPARE(testsupport::runWorkers(QStringLiteral("auto-killed"), {server.dbServer().toString()}, 1), QList<int>{0});
        const QList<qint64> stored = storedNumbers(cn.main);
        QCOMPARE(QSet<qint64>(stored.begin(), stored.end()).size(), stored.size());
        QVERIFY(!stored.isEmpty());
        QVERIFY(stored.first() >= kStart && stored.last() <= end);
        QCOMPARE(lastIssued(cn.config), end);
        if (engine == QLatin1String("postgres")) {
            QList<qint64> range;
            for (qint64 n = kStart; n <= end; ++n) range << n;
            QCOMPARE(stored, range);
        }
        qInfo("%d kills, %d of %lld numbers booked", kills.killed, int(stored.size()), static_cast<long long>(end - kStart + 1));
    }
};

TAMSELL_TEST(TstAutoNumbers)
#include "tst_autonumbers.moc"
