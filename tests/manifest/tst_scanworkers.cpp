#include "data/database.h"
#include "manifest/scannercore.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "scanfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace manifest;

// Counters scanning into one pre-printed manifest number at once: the serial numbers run
// 1..n under the number without gaps or repeats, and every consignment is stored once.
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
};

TAMSELL_TEST(TstScanWorkers)
#include "tst_scanworkers.moc"
