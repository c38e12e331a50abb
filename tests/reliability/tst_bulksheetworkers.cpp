#include "booking/save/bulksheets.h"
#include "common/core/sheetread.h"
#include "data/database.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace booking;

// The bulk-booking sheets under several counters and killed saves: a sheet is booked all
// or nothing, and a customer's reference is booked once whoever saves it.
namespace {

QString fixture(const char *name)
{
    return qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/fixtures/sheets/") + QLatin1String(name);
}

QList<QStringList> sheet(const char *name)
{
    return common::readSheet(fixture(name)).rows;
}

// A fixture the test reads through TAMSELL_SOURCE_DIR is there, or the test says it is
// missing (rather than a worker's save failing on an empty sheet).
#define REQUIRE_FIXTURE(name)                                                                                      \
    if (!QFile::exists(fixture(name)))                                                                             \
        QFAIL(qPrintable(QStringLiteral("fixture missing: %1 (is TAMSELL_SOURCE_DIR the checkout?)").arg(fixture(name))));

SheetSaveContext contextFor(QSqlDatabase main, const QString &machine)
{
    return {main, db::serverNow(main).date(), QStringLiteral("MO"), QStringLiteral("CLERK"), machine};
}

int count(QSqlDatabase cn, const QString &sql)
{
    QSqlQuery q = db::exec(cn, sql);
    return q.next() ? q.value(0).toInt() : -1;
}

const char *const kCreditRows = "SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60100001 AND 60100100";

// One counter processing and saving a corporate customer's sheet: "S n" when it booked,
// "F text" when its save was refused; a database failure is the test's failure.
int newSheetCounter(const QStringList &args)
{
    const QString index = args.value(0);
    QFile out(args.value(2) + QStringLiteral("/w") + index + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const SheetCheck c = checkNewSheet(cn.main, sheet("new.xls"));
        if (!c.error.isEmpty()) return 4;
        const SheetSaveOutcome o = saveNewSheet(contextFor(cn.main, QStringLiteral("SHEET-") + index), QStringLiteral("MO001"),
                                                QStringLiteral("MALABAR SPICES EXPORTS"), c.rows);
        out.write(o.saved ? "S " + QByteArray::number(o.written) + '\n' : "F " + o.error.simplified().toUtf8() + '\n');
        return 0;
    });
}
TAMSELL_WORKER("sheet-new", newSheetCounter)

// A counter saving the 100-row credit sheet again and again, killed at random by the test.
// Before each save it checks what the save or killed run before it left: none or all of
// the sheet (11 otherwise), and clears it (one statement: all or none of it).
int creditSheetCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [](const testsupport::Connections &cn) {
        for (bool first = true;; first = false) {
            const int left = count(cn.main, QLatin1String(kCreditRows));
            if (left != 0 && left != 100) {
                std::fprintf(stderr, "a killed save left %d of 100 rows\n", left);
                return 11;
            }
            db::exec(cn.main, QStringLiteral("DELETE FROM Invoice WHERE ConsignmentNo BETWEEN 60100001 AND 60100100"));
            const SheetCheck c = checkCreditSheet(cn.main, sheet("credit_100.xls"));
            if (c.anyRefused || c.rows.size() != 100) return 4;
            if (first) testsupport::sayReady();
            if (!saveCreditSheet(contextFor(cn.main, QStringLiteral("SHEET-K")), c.rows).saved) return 5;
        }
    });
}
TAMSELL_WORKER("sheet-credit", creditSheetCounter)

}  // namespace

class TstBulkSheetWorkers : public QObject {
    Q_OBJECT
private slots:
    // Counters (4 on PostgreSQL, 2 on SQLite) save the same customer's sheet at once:
    // whatever the timing, each reference is booked once, by one consignment each, and the
    // refused row's address is kept once.
    void oneSheetManyCounters_data() { testsupport::addEngineColumn(); }
    void oneSheetManyCounters()
    {
        REQUIRE_FIXTURE("new.xls");
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QTemporaryDir dir;
        const int workers = engine == QLatin1String("postgres") ? 4 : 2;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("sheet-new"), {server.dbServer().toString(), dir.path()}, workers),
                 QList<int>(workers, 0));
        int saved = 0;
        for (int w = 0; w < workers; ++w) {
            QFile f(dir.filePath(QStringLiteral("w%1.txt").arg(w)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            if (f.readAll().startsWith("S ")) ++saved;
        }
        QVERIFY(saved >= 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 1")), 3);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(DISTINCT CUSTREF) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 1")), 3);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(DISTINCT CONSIGNNO) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 1")), 3);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE PartyCode = 'MO001' AND ConsignmentNo IN "
                                               "(SELECT CAST(CONSIGNNO AS BIGINT) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 1)")),
                 3);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 0")), 1);
    }

    // A counter killed at random moments of its save of 100 rows: no run leaves part of
    // the sheet (the next run checks), and the last state is none or all of it.
    void killedSheetSave_data() { testsupport::addEngineColumn(); }
    void killedSheetSave()
    {
        REQUIRE_FIXTURE("credit_100.xls");
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QRandomGenerator random(20261218);
        const testsupport::KillTally kills =
            testsupport::killAtRandom(QStringLiteral("sheet-credit"), {server.dbServer().toString()}, random, {.kills = 6, .maxDelayUs = 20000});
        QCOMPARE(kills.killed, 6);  // none left part of the sheet
        const int left = count(cn.main, QLatin1String(kCreditRows));
        QVERIFY2(left == 0 || left == 100, qPrintable(QString::number(left)));
    }
};

TAMSELL_TEST(TstBulkSheetWorkers)
#include "tst_bulksheetworkers.moc"
