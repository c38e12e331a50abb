#include "data/database.h"
#include "reports/mismatches/core/sortingcode.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QProcess>
#include <QtTest>

using namespace reports;

// The pincode report's sorting runs from two counters at once: each run lists the rows of
// its own call only, however the two interleave.
namespace {

const int kBookings = 25;
const int kRuns = 30;

// The first number of a region's bookings.
qint64 firstOf(const QString &region) { return region == QLatin1String("LOADN") ? 93100000 : 93200000; }

// One counter: the "Non Manifest Docs" list of its region, kRuns times; 6 when a run
// shows a row of the other region or misses one of its own, 7 when it stays after its read.
int sortingRuns(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        const QString region = args.value(2);
        const QDate day = testsupport::today();
        const PincodeScope scope{{day, day, {}, region, {}}, day, day};
        for (int k = 0; k < kRuns; ++k) {
            const ReportData d = readPincodeList(cn.main, PincodeList::NonManifest, scope);
            if (d.rowCount() != kBookings) return 6;
            for (int r = 0; r < d.rowCount(); ++r) {
                const qint64 n = d.value(r, 2).toLongLong();
                if (n < firstOf(region) || n >= firstOf(region) + kBookings) return 6;
            }
            // Read, the run is gone from the connection's table.
            if (db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM tbl_Sorting_MFCode_Mismatch")).toInt() != 0) return 7;
        }
        return 0;
    });
}
TAMSELL_WORKER("sorting-runs", sortingRuns)

}  // namespace

class TstSortingRuns : public QObject {
    Q_OBJECT
private slots:
    void twoCounters_data() { testsupport::addEngineColumn(); }
    void twoCounters()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        db::exec(cn.main, "INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, SORT_CODE, DISP_CODE) VALUES (993001, '999001', 'TVM', 'TVM')");
        for (const QString region : {QStringLiteral("LOADN"), QStringLiteral("LOADS")})
            for (int i = 0; i < kBookings; ++i)
                db::exec(cn.main,
                         "INSERT INTO Invoice (ConsignmentNo, BookingDate, TransactionMode, BranchCode, BookingMode, CityCode, "
                         "Destination, Weight, Amount, CancelStatus, Region, Pincode) "
                         "VALUES (?, ?, 'Paid', 'MO', 'Computer', 'TVM', 'TRIVANDRUM', 0.3, 50, 0, ?, 993001)",
                         {firstOf(region) + i, QDateTime(testsupport::today(), QTime(10, 0)), region});
        QList<int> codes;
        // A counter of each region, at once.
        std::vector<std::unique_ptr<QProcess>> counters;
        for (const char *region : {"LOADN", "LOADS"})
            counters.push_back(testsupport::startWorker(QStringLiteral("sorting-runs"),
                                                        {server.dbServer().toString(), QString::fromLatin1(region)}));
        for (const auto &p : counters) {
            if (p->state() != QProcess::NotRunning) QVERIFY(p->waitForFinished(300000));
            codes << (p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1);
        }
        QCOMPARE(codes, (QList<int>{0, 0}));
    }
};

TAMSELL_TEST(TstSortingRuns)
#include "tst_sortingruns.moc"
