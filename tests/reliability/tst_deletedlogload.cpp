/*
 * Runs several worker processes that add and remove manifest entries while the parent process
 * lists the deletion log over and over. A worker writes its log row in the callback it hands to
 * DeleteManifestEntry. The parent passes each listing to both the grid model and the print
 * document and compares their counts with the rows read. When the workers have ended, the log must
 * have grown by one row for each removal and their manifest entries must be gone.
 */
#include "common/core/deletedlog.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "reports/logs/core/deletedlogreport.h"
#include "reports/engine/reportgridmodel.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <cstdio>

using namespace reports;

// The deleted-entries log listed while counters add and remove manifest entries: every
// listing counts exactly the rows it shows and prints, and no log number is taken twice.
namespace {

const int kCounters = 4;
// Each counter has a block of 1000 consignment numbers, so this must not exceed 1000 or the blocks
// would overlap.
const int kEntries = 40;

// One counter: adds a consignment to today's packet to COK and removes it again, the
// removal logged, kEntries times.
int addAndRemove(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        const int counter = args.value(2).toInt();
        // Each worker is a process with its own session, so this name sets its entries apart; it
        // is also the machine in the key of the removal.
        session().gstrHostName = QStringLiteral("PC-%1").arg(counter);
        session().gstrLoginUser = QStringLiteral("LOAD");
        const QDate day = testsupport::today();
        for (int k = 0; k < kEntries; ++k) {
            db::proc::ManifestEntry e;
            e.manifestDate = day;
            e.destination = QStringLiteral("COK");
            e.manifestMode = QStringLiteral("Computer");
            e.manifestType = QStringLiteral("Normal");
            e.originCode = QStringLiteral("RWK");
            e.machineId = session().gstrHostName;
            // Counter 2 at k = 5 uses 91002005, so no two workers touch the same consignment.
            e.consignmentNo = 91000000 + counter * 1000 + k;
            e.weight = 0.5;
            // The exit codes tell the steps apart: 4 for the add, 5 for the removal.
            if (db::proc::sp_Manifest(cn.main, e).consignFlag) return 4;
            db::proc::ManifestRowKey key;
            key.manifestDate = day;
            key.consignmentNo = e.consignmentNo;
            key.originCode = e.originCode;
            key.machineId = e.machineId;
            const auto removed = db::proc::DeleteManifestEntry(cn.main, key, [&](const db::proc::DeletedManifestRow &row) {
                common::logDeletedEntry(cn.main, day, row.originCode, e.consignmentNo, QString(), QStringLiteral("Scanner Manifest"),
                                        QDateTime::currentDateTime());
            });
            if (!removed.deleted) return 5;
        }
        return 0;
    });
}
TAMSELL_WORKER("deleted-log-counter", addAndRemove)

// The printed count ("No.of Docs :  n") of a deleted-entries print.
int printedCount(const print::LineDocument &doc)
{
    // A line's text may be split over several runs, so they are joined before the search. The
    // label is 12 characters long, hence at + 12: "No.of Docs :  7" gives 7. Without the label the
    // result is -1, which no row count can equal.
    for (const auto &page : doc.pages())
        for (const auto &line : page.lines) {
            QString t;
            for (const auto &r : line.runs) t += r.text;
            if (const qsizetype at = t.indexOf(QLatin1String("No.of Docs :")); at >= 0) return t.mid(at + 12).trimmed().toInt();
        }
    return -1;
}

}  // namespace

class TstDeletedLogLoad : public QObject {
    Q_OBJECT
private slots:
    void listedWhileRemoving_data() { testsupport::addEngineColumn(); }
    void listedWhileRemoving()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        const DeletedFilter filter{testsupport::today(), testsupport::today(), {}};
        // Read before any worker starts, as the base for the final count.
        const int before = int(readDeleted(cn.main, filter).rows.size());
        std::vector<std::unique_ptr<QProcess>> counters;
        for (int i = 0; i < kCounters; ++i)
            counters.push_back(testsupport::startWorker(QStringLiteral("deleted-log-counter"),
                                                        {server.dbServer().toString(), QString::number(i)}));
        const auto running = [&] {
            for (const auto &p : counters)
                if (p->state() != QProcess::NotRunning) return true;
            return false;
        };
        int listings = 0, last = before;
        ReportGridModel model;
        QElapsedTimer clock;
        clock.start();
        do {
            // The grid, the total and the print are all checked against this one reading, so a
            // removal logged meanwhile cannot make them differ.
            const ReportData d = readDeleted(cn.main, filter);
            const int rows = int(d.rows.size());
            model.setReport(deletedDefinition(), d);
            QCOMPARE(model.dataRows(), rows);
            QCOMPARE(int(d.totals.value(2)), rows);
            QCOMPARE(printedCount(deletedDocument({ReportStyle::forPrinter(QStringLiteral("DOT")), {}, {}, {}, filter, {}, d})), rows);
            // The set drops repeated log numbers, so a size below the row count means a duplicate.
            QSet<qint64> numbers;
            for (const QVariantList &r : d.rows) numbers.insert(r.value(1).toLongLong());
            QCOMPARE(int(numbers.size()), rows);
            // Workers only add to the log, so a listing shorter than the one before has lost rows.
            QVERIFY(rows >= last);
            last = rows;
            ++listings;
            // Waiting this way runs the event loop, which QProcess needs to notice that a worker
            // has ended; the loop condition depends on it.
            QTest::qWait(20);
        } while (running() && clock.elapsed() < 300000);
        for (const auto &p : counters) {
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        // A second listing happens only if a worker was still running after the first, so this
        // proves the listings and removals overlapped.
        QVERIFY(listings > 1);
        // With 4 counters of 40 entries, 160 rows more than before.
        QCOMPARE(int(readDeleted(cn.main, filter).rows.size()), before + kCounters * kEntries);
        QCOMPARE(cn.count("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo BETWEEN 91000000 AND 91009999"), 0);
    }
};

TAMSELL_TEST(TstDeletedLogLoad)
#include "tst_deletedlogload.moc"
