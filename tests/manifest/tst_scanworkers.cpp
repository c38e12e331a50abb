#include "data/database.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/core/scannercore.h"
#include "print/printjob.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "scanfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <signal.h>

using namespace manifest;

// Counters scanning at once. Into one pre-printed manifest number: the serial numbers run
// 1..n under the number without gaps or repeats, and every consignment is stored once. HOTC
// counters into one destination, each closing its packet at random: every packet under one
// number of its own, and each stored row with its weight row, also when a counter is killed.
namespace {

const qint64 kLabelNo = 4242;
const int kEach = 10;

ManifestHeader labelHeader(QSqlDatabase main)
{
    return {db::serverNow(main).date(), QStringLiteral("TST"), QStringLiteral("ANIL"), 1000, kLabelNo};
}

// One counter scanning its ten consignments, and one consignment every counter scans:
// "S n" per stored row, "D n" per refusal of a row stored already (seen before the
// save, or by the save itself under its lock).
int labelCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    QFile out(args.value(2) + QStringLiteral("/w%1.txt").arg(index));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const ScanContext ctx = scanContext(cn.main, cn.config, QStringLiteral("PC-%1").arg(index));
        const ManifestHeader h = labelHeader(cn.main);
        QStringList numbers{QStringLiteral("RWK999999")};
        for (int k = 0; k < kEach; ++k) numbers << QStringLiteral("RWK%1").arg(700000 + index * 100 + k);
        for (const QString &n : numbers) {
            const ScanOutcome o = scanConsignment(ctx, h, {n, {}, QStringLiteral("0.250"), std::nullopt}, manifestBarCodeNoVariant());
            if (o.result == ScanResult::Stored) out.write("S " + n.toUtf8() + '\n');
            else if (o.result == ScanResult::AlreadyScanned || o.result == ScanResult::Duplicate) out.write("D " + n.toUtf8() + '\n');
            else {
                std::fprintf(stderr, "%s: result %d, %s\n", qPrintable(n), int(o.result), qPrintable(o.message));
                return 6;
            }
        }
        return 0;
    });
}
TAMSELL_WORKER("scan-label", labelCounter)

const int kHotcEach = 15;
const int kHotcShared = 3;  // consignments every HOTC counter scans

// The HOTC consignment k of a counter (the first ones every counter scans) and its typed
// weight; the shared ones and every third own one have a hand-over weight of 1.5.
qint64 hotcConsignment(int index, int k)
{
    return k < kHotcShared ? 810000 + k : 820000 + index * 1000 + k;
}
QString hotcTyped(int k)
{
    return k % 2 == 0 ? QStringLiteral("1.0") : QStringLiteral("2.0");
}

// One HOTC counter on the typed-weight screen, as the operator works it: each consignment's
// weight, destination TST and number; a completed packet is numbered and printed (its
// question answered Yes), and after other rows F4 now and then numbers the open packet and
// prints it or closes it unprinted. Its log: "S no weight type" for each stored row (written
// once the save returned), "P no" for each packet number taken. With `endless` it scans
// until it is killed, saying "ready" after its first stored row.
int hotcCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    QFile out(args.value(2) + QStringLiteral("/h%1.txt").arg(index));
    if (!out.open(QIODevice::Append | QIODevice::Unbuffered)) return 3;
    QRandomGenerator random(args.value(3).toUInt() + index);
    const bool endless = args.value(4) == QLatin1String("endless");
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        ScanContext ctx = scanContext(cn.main, cn.config, QStringLiteral("HOTC-%1").arg(index));
        ctx.manifestMode = QStringLiteral("HOTC");
        const ManifestHeader h{db::serverNow(cn.main).date(), QStringLiteral("TST"), QStringLiteral("ANIL"), 3};
        print::JobCapture jobs;
        const auto close = [&](int packetNo, bool print) {
            const qint64 n = numberPacket(ctx, h, packetNo, false);
            out.write("P " + QByteArray::number(n) + '\n');
            if (!print) return db::proc::CloseManifest(cn.main, n) > 0;
            return printManifest(cn.main, printManifestLayout(), h.manifestDate, h.destination, packetNo, n)
                == PrintOutcome::Printed;
        };
        bool ready = false;
        const int total = endless ? 100000 : kHotcEach;
        for (int k = 0; k < total; ++k) {
            // A killed counter is started again under the next index range of its numbers.
            const qint64 no = endless ? 830000 + args.value(5).toInt() * 100000 + k : hotcConsignment(index, k);
            const ScanOutcome o = scanConsignment(ctx, h, {QStringLiteral("RWK%1").arg(no), {}, hotcTyped(k), std::nullopt},
                                                  hotcScanVariant());
            if (o.result == ScanResult::AlreadyScanned || o.result == ScanResult::Duplicate) continue;
            if (o.result != ScanResult::Stored) {
                std::fprintf(stderr, "RWK%lld: result %d, %s\n", static_cast<long long>(no), int(o.result),
                             qPrintable(o.message));
                return 6;
            }
            out.write(QStringLiteral("S %1 %2 %3\n").arg(no).arg(o.weight, 0, 'f', 3).arg(o.weightType).toUtf8());
            if (endless && !ready) {
                ready = true;
                std::fputs("ready\n", stdout);
                std::fflush(stdout);
            }
            if (o.completed) {
                if (!close(o.packetNo, true)) return 8;
            } else if (random.bounded(4) == 0) {  // F4 on the open packet
                if (packetRowCount(ctx, h, o.packetNo) > 0 && !close(o.packetNo, random.bounded(2) == 0)) return 8;
            }
        }
        return 0;
    });
}
TAMSELL_WORKER("scan-hotc", hotcCounter)

// The day's HOTC rows of TST and their weight rows: each row has one weight row and each
// weight row its row; the rows' weights and weight types are the ones the counters were
// told (`stored`: number -> "weight type"); every numbered packet has one number of its own,
// printed or closed.
void checkHotcRows(QSqlDatabase main, const QMap<qint64, QString> &stored, bool everyStoredTold)
{
    QVERIFY(!db::scalar(main, QStringLiteral("SELECT ConsignmentNo FROM Manifest GROUP BY ConsignmentNo, OriginCode"
                                             " HAVING COUNT(*) > 1"))
                 .isValid());
    QVERIFY(!db::scalar(main, QStringLiteral("SELECT m.ConsignmentNo FROM Manifest m WHERE NOT EXISTS (SELECT 1 FROM"
                                             " TBL_MANIFEST_WEIGHT_DET w WHERE w.ConsignmentNo = m.ConsignmentNo"
                                             " AND w.OriginCode = m.OriginCode AND w.ManifestDate = m.ManifestDate)"))
                 .isValid());
    QVERIFY(!db::scalar(main, QStringLiteral("SELECT w.ConsignmentNo FROM TBL_MANIFEST_WEIGHT_DET w WHERE NOT EXISTS"
                                             " (SELECT 1 FROM Manifest m WHERE w.ConsignmentNo = m.ConsignmentNo"
                                             " AND w.OriginCode = m.OriginCode AND w.ManifestDate = m.ManifestDate)"))
                 .isValid());
    QVERIFY(!db::scalar(main, QStringLiteral("SELECT ConsignmentNo FROM TBL_MANIFEST_WEIGHT_DET"
                                             " GROUP BY ConsignmentNo, OriginCode HAVING COUNT(*) > 1"))
                 .isValid());
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT m.ConsignmentNo, m.Weight, w.WeightType FROM Manifest m"
                                                " JOIN TBL_MANIFEST_WEIGHT_DET w ON w.ConsignmentNo = m.ConsignmentNo"
                                                " AND w.OriginCode = m.OriginCode WHERE m.ManifestMode = 'HOTC'"));
    int rows = 0;
    while (q.next()) {
        ++rows;
        const qint64 no = q.value(0).toLongLong();
        const QString row = QStringLiteral("%1 %2").arg(q.value(1).toDouble(), 0, 'f', 3).arg(q.value(2).toString());
        // A save killed after its commit and before its log line stored a row nobody was told of.
        if (!stored.contains(no) && !everyStoredTold) continue;
        QCOMPARE(QStringLiteral("%1 %2").arg(no).arg(row), QStringLiteral("%1 %2").arg(no).arg(stored.value(no)));
    }
    QVERIFY(rows >= stored.size());
    if (everyStoredTold) QCOMPARE(rows, int(stored.size()));
    for (const char *sql : {"SELECT PacketNo FROM Manifest WHERE ManifestMode = 'HOTC' GROUP BY MachineID, PacketNo"
                            " HAVING COUNT(DISTINCT ManifestNo) <> 1",
                            "SELECT ManifestNo FROM Manifest WHERE ManifestMode = 'HOTC' AND ManifestNo > 0"
                            " GROUP BY ManifestNo HAVING COUNT(DISTINCT MachineID) <> 1 OR COUNT(DISTINCT PacketNo) <> 1",
                            "SELECT PacketNo FROM Manifest WHERE ManifestMode = 'HOTC' GROUP BY MachineID, PacketNo"
                            " HAVING MIN(SlNo) <> 1 OR MAX(SlNo) <> COUNT(*)"})
        QVERIFY2(!db::scalar(main, QString::fromLatin1(sql)).isValid(), sql);
}

QMap<qint64, QString> readHotcLogs(const QString &dir, QList<qint64> *numbers = nullptr)
{
    QMap<qint64, QString> stored;
    for (const QFileInfo &f : QDir(dir).entryInfoList({QStringLiteral("h*.txt")})) {
        QFile file(f.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QStringList p = QString::fromUtf8(line).split(u' ');
            if (p.value(0) == QLatin1String("S") && p.size() == 4) stored.insert(p.at(1).toLongLong(), p.at(2) + u' ' + p.at(3));
            if (p.value(0) == QLatin1String("P") && numbers) *numbers << p.value(1).toLongLong();
        }
    }
    return stored;
}

void hotcSetUp(const testsupport::TestServer &server)
{
    const auto [main, config] = testsupport::openBoth(server.dbServer(), QStringLiteral("setup"));
    db::exec(main, QStringLiteral("DELETE FROM Manifest"));
    db::exec(main, QStringLiteral("DELETE FROM TBL_MANIFEST_WEIGHT_DET"));
    db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TST', 'TEST CITY', 3)"));
    for (int index = 0; index < 8; ++index)
        for (int k = 0; k < kHotcEach; k += k < kHotcShared ? 1 : 3)
            if (index == 0 || k >= kHotcShared)
                db::exec(main, QStringLiteral("INSERT INTO HotcWeight (Origin, ConsignmentNo, Weight) VALUES ('RWK', ?, 1.5)"),
                         {hotcConsignment(index, k)});
}

}  // namespace

class TstScanWorkers : public QObject {
    Q_OBJECT
private slots:
    void oneLabelManyCounters_data() { testsupport::addEngineColumn(); }
    void oneLabelManyCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const auto [main, config] = testsupport::openBoth(server.dbServer());
        db::exec(main, QStringLiteral("DELETE FROM Manifest"));
        db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TST', 'TEST CITY', 3)"));
        const int workers = engine == QLatin1String("postgres") ? 8 : 2;
        QTemporaryDir dir;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("scan-label"), {server.dbServer().toString(), dir.path()}, workers),
                 QList<int>(workers, 0));
        int storedShared = 0;
        for (int w = 0; w < workers; ++w) {
            QFile f(dir.filePath(QStringLiteral("w%1.txt").arg(w)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            if (f.readAll().contains("S RWK999999")) ++storedShared;
        }
        QCOMPARE(storedShared, 1);  // the consignment every counter scanned: one stored it
        const int rows = workers * kEach + 1;
        QList<int> serials;
        QSqlQuery q = db::exec(main, QStringLiteral("SELECT SlNo FROM Manifest WHERE ManifestNo = ? ORDER BY SlNo"), {kLabelNo});
        while (q.next()) serials << q.value(0).toInt();
        QList<int> expected;
        for (int k = 1; k <= rows; ++k) expected << k;
        QCOMPARE(serials, expected);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(DISTINCT ConsignmentNo) FROM Manifest WHERE ManifestNo = ?"), {kLabelNo})
                     .toInt(),
                 rows);
    }

    // Eight HOTC counters scan into one destination and close their packets at random:
    // packets numbered once, every number taken used by one packet, each consignment once,
    // every row with its weight row as the counter was told.
    void hotcCountersAtOnce_data() { testsupport::addEngineColumn(); }
    void hotcCountersAtOnce()
    {
        TEST_SERVER(server);
        server.loadDemo();
        hotcSetUp(server);
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("F4 seed %u", seed);
        const int workers = engine == QLatin1String("postgres") ? 8 : 2;
        QTemporaryDir dir;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("scan-hotc"),
                                         {server.dbServer().toString(), dir.path(), QString::number(seed)}, workers),
                 QList<int>(workers, 0));
        QList<qint64> numbers;
        const QMap<qint64, QString> stored = readHotcLogs(dir.path(), &numbers);
        QCOMPARE(int(stored.size()), workers * (kHotcEach - kHotcShared) + kHotcShared);
        const auto [main, config] = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        checkHotcRows(main, stored, true);
        QCOMPARE(QSet<qint64>(numbers.begin(), numbers.end()).size(), numbers.size());  // no number twice
        for (const qint64 n : numbers)
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ? AND PrintStatus = 0"),
                                {n})
                         .toInt(),
                     0);
        // The shared ones, hand-over 1.5: it wins over 1.0 typed, 2.0 typed stands.
        QCOMPARE(stored.value(810000), QStringLiteral("1.500 Automatic"));
        QCOMPARE(stored.value(810001), QStringLiteral("2.000 Manual"));
        QCOMPARE(stored.value(810002), QStringLiteral("1.500 Automatic"));
    }

    // A HOTC counter killed at random moments of its saves and closes: no row without its
    // weight row nor a weight row without its row; the packets it numbered keep one number.
    void hotcCounterKilled_data() { testsupport::addEngineColumn(); }
    void hotcCounterKilled()
    {
        TEST_SERVER(server);
        server.loadDemo();
        hotcSetUp(server);
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("kill seed %u", seed);
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        int killed = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--worker"), QStringLiteral("scan-hotc"), QStringLiteral("0"), server.dbServer().toString(),
                     dir.path(), QString::number(seed), QStringLiteral("endless"), QString::number(round)});
            QVERIFY(p.waitForReadyRead(30000));
            QCOMPARE(p.readLine().trimmed(), QByteArray("ready"));
            QThread::usleep(random.bounded(60000));
            QCOMPARE(p.state(), QProcess::Running);
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            QVERIFY(p.waitForFinished(30000));
            QVERIFY(testsupport::endedByKill(p));
            ++killed;
        }
        const QMap<qint64, QString> stored = readHotcLogs(dir.path());
        const auto [main, config] = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        checkHotcRows(main, stored, false);
        qInfo("%d kills, %d rows told stored", killed, int(stored.size()));
    }
};

TAMSELL_TEST(TstScanWorkers)
#include "tst_scanworkers.moc"
