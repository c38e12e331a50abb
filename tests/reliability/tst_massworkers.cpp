#include "booking/save/masssave.h"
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

#include <algorithm>
#include <cstdio>

using namespace booking;

// Mass booking counters side by side and cut short: each booking and its packet row are
// stored together, in the same transaction, or not at all.
namespace {

const QString kType = QStringLiteral("Normal");
const qint64 kFirst = 60300000;

BookingEntry massEntry(qint64 number)
{
    BookingEntry e = testsupport::paidEntry(QString::number(number));
    e.cityCode = QStringLiteral("KTM");
    e.destination = QStringLiteral("KOTTAYAM");
    e.region = QStringLiteral("KERALA");
    e.amountText = QStringLiteral("65.00");
    return e;
}

MassSaved massSave(const SaveContext &ctx, qint64 number)
{
    return saveMassBooking(massEntry(number), ctx, QStringLiteral("RWK"), kType, QStringLiteral("MOCC1"));
}

// Counter i of host MASS-i books the numbers first + i, first + i + step, ... (count of
// them); a save not stored fails the counter.
int massCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    const qint64 first = args.value(2).toLongLong();
    const int step = args.value(3).toInt(), count = args.value(4).toInt();
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config, QStringLiteral("MASS-%1").arg(index));
        for (int i = 0; i < count; ++i) {
            const MassSaved r = massSave(ctx, first + index + qint64(i) * step);
            if (r.save.kind != SaveResult::Kind::Stored || r.packet.packetNo <= 0) {
                std::fprintf(stderr, "mass save: %s\n", qPrintable(r.save.msg.message));
                return 5;
            }
        }
        return 0;
    });
}
TAMSELL_WORKER("mass", massCounter)

// Both counters book the one number given: exit 0 stored, 1 "Duplication Error", else 5.
int sameNumberCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config, QStringLiteral("TWIN-") + args.value(0));
        const MassSaved r = massSave(ctx, args.value(2).toLongLong());
        if (r.save.kind == SaveResult::Kind::Stored) return 0;
        if (r.save.kind == SaveResult::Kind::Duplicate && r.save.msg.title == QLatin1String("Duplication Error")) return 1;
        std::fprintf(stderr, "mass save: %s\n", qPrintable(r.save.msg.message));
        return 5;
    });
}
TAMSELL_WORKER("mass-same", sameNumberCounter)

// One counter booking on from the number the screen proposes it (past its highest one),
// writing to its log (the second argument) the number it is about to save ("T", tab,
// number) and each one stored ("S"), as testsupport::readKillLog reads them; "ready" after
// its first.
int killedMassCounter(const QStringList &args)
{
    QFile log(args.value(2));
    if (!log.open(QIODevice::Append | QIODevice::Unbuffered)) return 3;
    return testsupport::onConnections(args, [&log](const testsupport::Connections &cn) {
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config, QStringLiteral("MASS-K"));
        for (bool first = true;; first = false) {
            const qint64 n = std::max(kFirst, massProposedNumber(cn.main, ctx.hostName, false));
            log.write("T\t" + QByteArray::number(n) + '\n');
            {
                const testsupport::SaveUnderway underway;
                if (massSave(ctx, n).save.kind != SaveResult::Kind::Stored) return 8;
            }
            log.write("S\t" + QByteArray::number(n) + '\n');
            if (first) testsupport::sayReady();
        }
    });
}
TAMSELL_WORKER("mass-killed", killedMassCounter)

int count(QSqlDatabase main, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(main, sql, values).toInt();
}

// Every booking of the numbers has one packet row and every packet row its booking;
// each packet's serials run 1..n on one machine.
void verifyPackets(QSqlDatabase main, qint64 from, qint64 to)
{
    const QVariantList range{from, to};
    QCOMPARE(count(main, QStringLiteral("SELECT COUNT(*) FROM Invoice i WHERE i.ConsignmentNo BETWEEN ? AND ? AND"
                                        " (SELECT COUNT(*) FROM Manifest m WHERE m.ConsignmentNo = i.ConsignmentNo) <> 1"),
                   range),
             0);
    QCOMPARE(count(main, QStringLiteral("SELECT COUNT(*) FROM Manifest m WHERE m.ConsignmentNo BETWEEN ? AND ? AND"
                                        " NOT EXISTS (SELECT 1 FROM Invoice i WHERE i.ConsignmentNo = m.ConsignmentNo)"),
                   range),
             0);
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT PacketNo, COUNT(*), MIN(SlNo), MAX(SlNo), COUNT(DISTINCT SlNo),"
                                                " COUNT(DISTINCT MachineID) FROM Manifest WHERE ConsignmentNo BETWEEN ? AND ?"
                                                " GROUP BY PacketNo"),
                           range);
    while (q.next()) {
        const int rows = q.value(1).toInt();
        const QString packet = QStringLiteral("packet %1").arg(q.value(0).toInt());
        QVERIFY2(q.value(2).toInt() == 1 && q.value(3).toInt() == rows && q.value(4).toInt() == rows, qPrintable(packet));
        QVERIFY2(q.value(5).toInt() == 1, qPrintable(packet));
    }
}

}  // namespace

class TstMassWorkers : public QObject {
    Q_OBJECT
private slots:
    // Eight counters (own host names) book 40 each to one destination: one packet row a
    // booking, serials gap-free, every full packet (35) numbered once from the range, the
    // numbers unique; the rest open.
    void eightCountersOneDestination_data() { testsupport::addEngineColumn(); }
    void eightCountersOneDestination()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        const int workers = 8, each = 40;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("mass"),
                                         {server.dbServer().toString(), QString::number(kFirst), QString::number(workers),
                                          QString::number(each)},
                                         workers),
                 QList<int>(workers, 0));
        const qint64 last = kFirst + workers * each - 1;
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"), {kFirst, last}),
                 workers * each);
        verifyPackets(cn.main, kFirst, last);
        QSqlQuery q = db::exec(cn.main, QStringLiteral("SELECT PacketNo, COUNT(*), MIN(ManifestNo), MAX(ManifestNo) FROM Manifest"
                                                       " WHERE Destination = 'KTM' AND ManifestMode = 'Auto'"
                                                       " AND ConsignmentNo BETWEEN ? AND ? GROUP BY PacketNo"),
                               {kFirst, last});
        QSet<qint64> numbers;
        int full = 0;
        while (q.next()) {
            const int rows = q.value(1).toInt();
            const qint64 no = q.value(2).toLongLong();
            QCOMPARE(q.value(3).toLongLong(), no);  // one number a packet
            QCOMPARE(no > 0, rows == 35);
            if (no == 0) continue;
            ++full;
            QVERIFY2(!numbers.contains(no), qPrintable(QString::number(no)));
            numbers << no;
        }
        QCOMPARE(full, workers);  // 35 of each counter's 40 fill its packet
        const auto range = db::firstRow(cn.config, QStringLiteral("SELECT START_NO, END_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'"));
        QVERIFY(range);
        for (const qint64 no : numbers)
            QVERIFY2(no >= range->value(0).toLongLong() && no <= range->value(1).toLongLong(), qPrintable(QString::number(no)));
    }

    // Two counters on one mass number, five times: one booking and one packet row; the
    // other is told "Duplication Error" and stores nothing.
    void twoCountersOneNumber_data() { testsupport::addEngineColumn(); }
    void twoCountersOneNumber()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        for (qint64 n = kFirst; n < kFirst + 5; ++n) {
            QList<int> codes =
                testsupport::runWorkers(QStringLiteral("mass-same"), {server.dbServer().toString(), QString::number(n)}, 2);
            std::sort(codes.begin(), codes.end());
            QCOMPARE(codes, (QList<int>{0, 1}));
            QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {n}), 1);
            QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = ?"), {n}), 1);
        }
        verifyPackets(cn.main, kFirst, kFirst + 4);
    }

    // A mass counter killed at random moments of its saves and started again (half of the
    // kills inside a save): each booking with its packet row or neither, serials gap-free,
    // every save told stored there. TAMSELL_KILL_SEED replays.
    void killedCounter_data() { testsupport::addEngineColumn(); }
    void killedCounter()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        const quint32 seed = qEnvironmentVariableIsSet("TAMSELL_KILL_SEED") ? qEnvironmentVariableIntValue("TAMSELL_KILL_SEED")
                                                                            : QRandomGenerator::global()->generate();
        qInfo("kill seed %u (TAMSELL_KILL_SEED=%u replays it)", seed, seed);
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("mass.log"));
        const testsupport::KillTally kills =
            testsupport::killAtRandom(QStringLiteral("mass-killed"), {server.dbServer().toString(), logPath}, random,
                                      {.kills = 12, .maxDelayUs = 20000, .underway = [&] { return testsupport::saveUnderway(logPath); }});
        QCOMPARE(kills.killed, 12);
        QVERIFY2(kills.cutShort >= 6, "a kill held inside a save did not cut it short");
        const testsupport::KillLog log = testsupport::readKillLog(logPath);
        const qint64 last = *std::max_element(log.typed.begin(), log.typed.end());
        verifyPackets(cn.main, kFirst, last);
        const int stored = cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"), {kFirst, last});
        QVERIFY(stored > 0);
        for (const qint64 n : log.stored)
            QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {n}), 1);
        qInfo("%d kills, %d saves cut short, %d bookings stored", kills.killed, kills.cutShort, stored);
    }
};

TAMSELL_TEST(TstMassWorkers)
#include "tst_massworkers.moc"
