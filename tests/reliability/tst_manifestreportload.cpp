#include "data/database.h"
#include "manifest/core/scannercore.h"
#include "reports/manifests/core/cutsheet.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include <cstdio>

using namespace manifest;
using namespace reports;

// The outgoing manifest reports of the day read while counters scan into it: whatever
// moment a report reads, its totals are the sums of its lines, and the HOTC cut sheet's
// consignment list names no destination or packet its packet counts lack.
namespace {

const int kScans = 45;
const QString kHub = QStringLiteral("LHB");
const QStringList kCities{QStringLiteral("LA1"), QStringLiteral("LA2"), QStringLiteral("LA3")};

// Worker: one counter scanning into the hub's three cities in turn (three documents a
// packet), "Computer" on even counters and "HOTC" on odd ones, every other consignment
// with the remarks "HOTC FWD"; each completed packet is numbered.
int scanningCounter(const QStringList &args)
{
    const int index = args.value(2).toInt();
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        session().gstrHostName = QStringLiteral("PC-%1").arg(index);
        ScanContext c;
        c.main = cn.main;
        c.config = cn.config;
        c.regionCode = QStringLiteral("RWK");
        c.hostName = session().gstrHostName;
        c.loginUser = QStringLiteral("CLERK");
        c.branchCode = c.workBranchCode = QStringLiteral("MO");
        c.manifestMode = index % 2 ? QStringLiteral("HOTC") : QStringLiteral("Computer");
        c.manifestType = QStringLiteral("Normal");
        const QDate day = db::serverNow(cn.main).date();
        for (int k = 0; k < kScans; ++k) {
            const ManifestHeader h{day, kCities[k % kCities.size()], QStringLiteral("LOAD"), 3};
            const ScanOutcome o = scanConsignment(c, h,
                                                  {QStringLiteral("RWK%1").arg(3000000 + index * 1000 + k),
                                                   k % 2 ? QStringLiteral("HOTC FWD") : QString(), QStringLiteral("0.5"), {}},
                                                  scannerManifestVariant());
            if (o.result != ScanResult::Stored) {
                std::fprintf(stderr, "scan %d: result %d, %s\n", k, int(o.result), qPrintable(o.message));
                return 4;
            }
            if (o.completed) numberPacket(c, h, o.packetNo, false);
        }
        return 0;
    });
}
TAMSELL_WORKER("manifest-report-scan", scanningCounter)

// The packet or consignment lines above a grid's total row and that row: the sum of
// `column` over the rows numbered in column 0 since `from`, and the total's cell.
struct Section {
    qint64 sum = 0, total = -1;
    int lines = 0, end = -1;  // the total row's index
};
Section section(const QList<QVariantList> &rows, int from, const QString &totalCaption, int column, int totalColumn)
{
    Section s;
    for (int r = from; r < rows.size(); ++r) {
        if (rows[r].value(1).toString() == totalCaption) {
            s.total = rows[r].value(totalColumn).toLongLong();
            s.end = r;
            return s;
        }
        bool numbered = false;
        rows[r].value(0).toString().toLongLong(&numbered);
        if (!numbered) continue;
        ++s.lines;
        s.sum += column < 0 ? 1 : rows[r].value(column).toString().toLongLong();
    }
    return s;
}

// What is wrong with one reading of the three reports; empty when nothing. `documents`
// gets the summary's document total.
QString readingFault(QSqlDatabase cn, const QDate &day, qint64 &documents)
{
    const QList<QVariantList> summary = summaryGrid(readManifestSummary(cn, day, SummaryScope::Overall, {})).rows;
    const Section packets = section(summary, 0, QStringLiteral("Total No. Of Packets :"), 2, 2);
    const Section docs = section(summary, 0, QStringLiteral("Total No. Of Documents :"), 3, 3);
    if (packets.sum != packets.total || docs.sum != docs.total)
        return QStringLiteral("summary: packets %1 of %2, documents %3 of %4").arg(packets.sum).arg(packets.total).arg(docs.sum).arg(docs.total);
    documents = docs.total;

    for (const bool withList : {false, true}) {
        CutSheetHotc read;
        if (withList) read = readCutSheetHotc(cn, day, kHub);
        else read.counts = readPacketCounts(cn, day, kHub);
        const QList<QVariantList> grid = cutSheetGrid(read.counts, read.hotc).rows;
        const QString name = withList ? QStringLiteral("HOTC cut sheet") : QStringLiteral("cut sheet");
        const Section doc = section(grid, 0, QStringLiteral("Total No. Of Packets :"), 2, 2);
        const Section hotc = section(grid, 0, QStringLiteral("Total No. Of Packets :"), 3, 3);
        if (doc.sum != doc.total || hotc.sum != hotc.total)
            return QStringLiteral("%1: document packets %2 of %3, HOTC packets %4 of %5").arg(name).arg(doc.sum).arg(doc.total).arg(hotc.sum).arg(hotc.total);
        if (!withList || read.hotc.isEmpty()) continue;  // no consignment: no list section
        const Section list = section(grid, doc.end + 1, QStringLiteral("Total No. Of Documents :"), -1, 2);
        if (list.lines != read.hotc.size() || list.total != list.lines)
            return QStringLiteral("HOTC list: %1 lines of %2").arg(list.lines).arg(list.total);
        // Each listed consignment lies in a numbered packet its destination's counts hold.
        for (const PacketLine &l : read.counts.lines) {
            QSet<qint64> numbers;
            for (const HotcConsignment &h : read.hotc)
                if (h.destination == l.destination) numbers.insert(h.manifestNo);
            if (numbers.size() > l.documents.value_or(0) + l.hotc.value_or(0))
                return QStringLiteral("HOTC list: %1 packets of %2 listed, %3 counted")
                    .arg(numbers.size()).arg(l.destination).arg(l.documents.value_or(0) + l.hotc.value_or(0));
        }
        for (const HotcConsignment &h : read.hotc)
            if (std::none_of(read.counts.lines.begin(), read.counts.lines.end(), [&](const PacketLine &l) { return l.destination == h.destination; }))
                return QStringLiteral("HOTC list: %1 of %2, a destination not counted").arg(h.number).arg(h.destination);
    }
    return {};
}

}  // namespace

class TstManifestReportLoad : public QObject {
    Q_OBJECT
private slots:
    // Counters (4 on PostgreSQL, 2 on SQLite) scan while the summary, the cut sheet and the
    // HOTC cut sheet are read again and again: every reading adds up, and the last one,
    // after the scans, counts every consignment scanned.
    void scanningWhileReading_data() { testsupport::addEngineColumn(); }
    void scanningWhileReading()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        db::exec(cn.main, QStringLiteral("DELETE FROM Manifest"));
        for (const QString &city : kCities)
            db::exec(cn.main, "INSERT INTO CityMaster (CityCode, CityName, HubCode, MF_Docs) VALUES (?, 'LOAD CITY', ?, 3)", {city, kHub});
        const QDate day = db::serverNow(cn.main).date();
        const int workers = engine == QLatin1String("postgres") ? 4 : 2;
        std::vector<std::unique_ptr<QProcess>> counters;
        for (int i = 0; i < workers; ++i)  // the counter's own index after the server
            counters.push_back(testsupport::startWorker(QStringLiteral("manifest-report-scan"), {server.dbServer().toString(), QString::number(i)}));
        const auto stopAll = qScopeGuard([&] {  // a failed check leaves no counter running
            for (auto &p : counters)
                if (p->state() != QProcess::NotRunning) {
                    p->kill();
                    p->waitForFinished();
                }
        });
        const auto running = [&] {
            bool any = false;
            for (auto &p : counters)
                if (p->state() != QProcess::NotRunning && !p->waitForFinished(1)) any = true;
            return any;
        };
        int readings = 0, midway = 0;
        const qint64 all = qint64(workers) * kScans;
        QElapsedTimer clock;
        clock.start();
        while (running() && clock.elapsed() < 240000) {
            qint64 documents = 0;
            const QString fault = readingFault(cn.main, day, documents);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            ++readings;
            if (documents > 0 && documents < all) ++midway;
        }
        for (auto &p : counters) {
            QVERIFY(p->state() == QProcess::NotRunning || p->waitForFinished(30000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        }
        qint64 documents = 0;
        QCOMPARE(readingFault(cn.main, day, documents), QString());
        QCOMPARE(documents, all);
        QVERIFY2(midway > 0, qPrintable(QStringLiteral("%1 readings, none while the counters scanned").arg(readings)));
    }
};

TAMSELL_TEST(TstManifestReportLoad)
#include "tst_manifestreportload.moc"
