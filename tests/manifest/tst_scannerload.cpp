/*
 * Lets several counters scan into the same Manifest table at once and then checks the rows they
 * leave behind. The test empties the table, adds a destination, starts the workers by their
 * registered name and expects exit code 0 from each. A worker goes through the application's own
 * calls for scanning, numbering, cancelling and deleting, so their locking is what gets exercised.
 * The closing queries search for groups of rows that break a rule, which makes an empty result the
 * good one.
 */
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "manifest/scan/manifestreview.h"
#include "manifest/core/scannercore.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "scanfixture.h"

#include <QtTest>

using namespace manifest;

namespace {

const int kCounters = 8;
const int kScans = 30;

// Worker: one counter scans into TST (3 a packet) or IXZ (10 a packet): ten
// consignments every counter scans, twenty of its own; every fifth scan deletes
// an earlier one of its own, every completed packet is numbered and every
// second one of them cancelled.
int scanWorker(const QStringList &args)
{
    const int index = args.value(0).toInt();
    return testsupport::onConnections(args, [index](const testsupport::Connections &cn) {
        QSqlDatabase main = cn.main;
        session().gstrHostName = QStringLiteral("PC-%1").arg(index);
        const ScanContext c = scanContext(main, cn.config, session().gstrHostName);
        const bool small = index % 2 == 0;
        const ManifestHeader h{db::serverNow(main).date(), small ? QStringLiteral("TST") : QStringLiteral("IXZ"),
                               QStringLiteral("LOAD"), small ? 3 : 10};
        int closed = 0;
        for (int k = 0; k < kScans; ++k) {
            // Passes 0 to 9 give 1000 to 1009 on every counter, which makes them compete for the
            // same consignments; the later ones are private, 2310 to 2329 for index 3.
            const qint64 no = k < 10 ? 1000 + k : 2000 + index * 100 + k;
            const ScanOutcome o = scanConsignment(c, h, {QStringLiteral("RWK%1").arg(no), {}, QStringLiteral("0.5"), {}},
                                                  scannerManifestVariant());
            // A number that another counter already holds has to come back as something other than
            // Failed, otherwise the worker ends with 4 and the comparison of exit codes fails.
            if (o.result == ScanResult::Failed) {
                qWarning("%s", qPrintable(o.message));
                return 4;
            }
            if (o.result == ScanResult::Stored && o.completed) {
                // Numbering goes first because CancelManifest needs the number it returns.
                const qint64 n = numberPacket(c, h, o.packetNo, false);
                if (++closed % 2 == 0) db::proc::CancelManifest(main, n, h.manifestDate, h.destination, o.packetNo);
            }
            if (k % 5 == 4) {
                // The machine is part of the key. With index 3 and k = 14 it addresses 2312,
                // scanned two passes earlier.
                db::proc::ManifestRowKey key;
                key.manifestDate = h.manifestDate;
                key.consignmentNo = 2000 + index * 100 + k - 2;
                key.originCode = QStringLiteral("RWK");
                key.machineId = c.hostName;
                deleteLogged(c, key, QStringLiteral("Scanner Manifest"));
            }
        }
        return 0;
    });
}
// eightCounters starts the worker by this name, so both spellings must agree.
TAMSELL_WORKER("manifestscanload", scanWorker)

}  // namespace

class TstScannerLoad : public QObject {
    Q_OBJECT
private slots:
    // Eight counters at once: packets belong to one PC, serials run 1..n in
    // every packet, and every consignment is stored once.
    void eightCounters_data() { testsupport::addEngineColumn(); }
    void eightCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            // The block ends this handle's life before the connection is closed; Qt expects no
            // QSqlDatabase object to remain on a connection that is removed.
            QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(),
                                         db::monthDatabaseName(QDate::currentDate()));
            db::exec(main, QStringLiteral("DELETE FROM Manifest"));
            db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TST', 'TEST', 3)"));
        }
        db::close(QStringLiteral("gcnMain"));
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("manifestscanload"),
                                                         {server.dbServer().toString()}, kCounters);
        QCOMPARE(codes, QList<int>(kCounters, 0));
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
        // The query returns a row only for a number stored twice, so an invalid scalar means there
        // is none.
        QVERIFY(!db::scalar(main, QStringLiteral("SELECT ConsignmentNo FROM Manifest GROUP BY ConsignmentNo, OriginCode"
                                                 " HAVING COUNT(*) > 1"))
                     .isValid());
        QVERIFY(!db::scalar(main, QStringLiteral("SELECT PacketNo FROM Manifest GROUP BY Destination, PacketNo"
                                                 " HAVING COUNT(DISTINCT MachineID) > 1"))
                     .isValid());
        // All three conditions are needed: 1, 2, 4 fails on the maximum, 1, 1, 3 on the distinct
        // count and 0, 2, 3 on the minimum.
        QVERIFY(!db::scalar(main, QStringLiteral("SELECT PacketNo FROM Manifest GROUP BY Destination, PacketNo"
                                                 " HAVING MAX(SlNo) <> COUNT(*) OR COUNT(DISTINCT SlNo) <> COUNT(*)"
                                                 " OR MIN(SlNo) <> 1"))
                     .isValid());
    }
};

TAMSELL_TEST(TstScannerLoad)
#include "tst_scannerload.moc"
