#include "data/database.h"
#include "masters/core/pickupsheetscore.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace masters::pickup;

// Pickup sheets saved by several counters at once and by a counter killed mid-save: the
// sheet numbers come from one range shared by every branch, each sheet is its number and
// its row together.
namespace {

const qint64 kStart = 5001;
const int kRounds = 10;  // each counter saves its three areas this many times

const QList<Area> kAreas{{QStringLiteral("A1"), QStringLiteral("MARINE DRIVE")},
                         {QStringLiteral("A2"), QStringLiteral("KALOOR O'BRIEN 100%_LANE")},
                         {QStringLiteral("A3"), QStringLiteral("VYTTILA HUB")}};

QString counterTable(QSqlDatabase cn)
{
    return db::qualified(cn, db::kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));
}

// What a sheet save can have left wrong: a sheet row without its day, area or writer, a
// printed one, or a counter behind the stored numbers (it would give one out again).
QString stateFault(QSqlDatabase cn)
{
    const int broken = db::scalar(cn, "SELECT COUNT(*) FROM PARTY_PICKUP_MASTER WHERE PickupDate IS NULL OR Branch IS NULL "
                                      "OR PickupAreaId IS NULL OR PickupAreaName IS NULL OR MachineName IS NULL OR CreateUser IS NULL "
                                      "OR CreateDate IS NULL OR Print_Status <> 0")
                           .toInt();
    if (broken) return QStringLiteral("%1 sheet rows not whole").arg(broken);
    const qint64 last = db::scalar(cn, "SELECT MAX(PickupId) FROM PARTY_PICKUP_MASTER").toLongLong();
    const qint64 counter = db::scalar(cn, "SELECT LAST_NO FROM " + counterTable(cn) + " WHERE COUNTER_NAME = 'HO|Pickup'").toLongLong();
    if (counter < last) return QStringLiteral("counter %1 behind sheet %2").arg(counter).arg(last);
    return {};
}

// One counter saving its three areas ten times: the numbers it got, a line each.
int savingCounter(const QStringList &args)
{
    const QString index = args.value(0);
    QFile out(args.value(2) + QStringLiteral("/w") + index + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const Writer who{QStringLiteral("CLERK"), QStringLiteral("COUNTER-") + index};
        for (int k = 0; k < kRounds; ++k) {
            const SavedSheets s = savePickupSheets(cn.main, QDate::currentDate(), QStringLiteral("B") + index, kAreas, who);
            if (s.noNumber || s.numbers.size() != kAreas.size()) return 4;
            for (const qint64 n : s.numbers) out.write(QByteArray::number(n) + '\n');
        }
        return 0;
    });
}
TAMSELL_WORKER("pickup-save", savingCounter)

// A counter saving forty sheets at once, again and again, killed at random by the test.
// Before each save it checks what the saves or runs before it left (11 when wrong).
int killedCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        QList<Area> areas;
        for (int i = 0; i < 40; ++i) areas << Area{QStringLiteral("K%1").arg(i), QStringLiteral("AREA %1").arg(i)};
        for (bool first = true;; first = false) {
            const QString fault = stateFault(cn.main);
            if (!fault.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(fault));
                return 11;
            }
            if (first) testsupport::sayReady();
            const SavedSheets s = savePickupSheets(cn.main, QDate::currentDate(), QStringLiteral("KIL"), areas,
                                                   {QStringLiteral("CLERK"), QStringLiteral("COUNTER-K")});
            if (s.noNumber) return 4;
        }
    });
}
TAMSELL_WORKER("pickup-killed", killedCounter)

// The demo's month without sheets, the sheet range fresh from kStart.
testsupport::Connections freshRange(testsupport::TestServer &server)
{
    server.loadDemo();
    const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
    db::exec(cn.main, QStringLiteral("DELETE FROM PARTY_PICKUP_MASTER"));
    db::exec(cn.main, "UPDATE " + counterTable(cn.main) + " SET LAST_NO = 0, START_NO = ?, END_NO = 99999 WHERE COUNTER_NAME = 'HO|Pickup'",
             {kStart});
    return cn;
}

}  // namespace

class TstPickupWorkers : public QObject {
    Q_OBJECT
private slots:
    // Counters (8 on PostgreSQL, 2 on SQLite) saving sheets at once: every sheet stored
    // under its own number, the numbers the counters were given, without a gap.
    void manyCounters_data() { testsupport::addEngineColumn(); }
    void manyCounters()
    {
        TEST_SERVER(server);
        const testsupport::Connections cn = freshRange(server);
        QTemporaryDir dir;
        const int workers = engine == QLatin1String("postgres") ? 8 : 2;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("pickup-save"), {server.dbServer().toString(), dir.path()}, workers),
                 QList<int>(workers, 0));
        QList<qint64> given;
        for (int w = 0; w < workers; ++w) {
            QFile f(dir.filePath(QStringLiteral("w%1.txt").arg(w)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            while (!f.atEnd()) given << f.readLine().trimmed().toLongLong();
        }
        const int sheets = workers * kRounds * int(kAreas.size());
        QCOMPARE(given.size(), sheets);
        std::sort(given.begin(), given.end());
        QList<qint64> stored;
        QSqlQuery q = db::exec(cn.main, QStringLiteral("SELECT PickupId FROM PARTY_PICKUP_MASTER ORDER BY PickupId"));
        while (q.next()) stored << q.value(0).toLongLong();
        QCOMPARE(stored, given);
        QCOMPARE(stored.first(), kStart);
        QCOMPARE(stored.last(), kStart + sheets - 1);  // distinct and without a gap
        QCOMPARE(stateFault(cn.main), QString());
        QCOMPARE(db::scalar(cn.main, "SELECT COUNT(*) FROM PARTY_PICKUP_MASTER WHERE PickupAreaId = 'A2' AND PickupAreaName = ?",
                            {kAreas[1].name}).toInt(),
                 workers * kRounds);
    }

    // A counter killed at random moments of a forty-sheet save: the sheets saved before
    // the kill stay whole and numbered, the counter is never behind them (a kill between a
    // sheet's number and its row skips that number), and a save after the kills goes on
    // from the counter.
    void killedSave_data() { testsupport::addEngineColumn(); }
    void killedSave()
    {
        TEST_SERVER(server);
        const testsupport::Connections cn = freshRange(server);
        QRandomGenerator random(20261219);
        const testsupport::KillTally kills =
            testsupport::killAtRandom(QStringLiteral("pickup-killed"), {server.dbServer().toString()}, random, {.kills = 6, .maxDelayUs = 20000});
        QCOMPARE(kills.killed, 6);  // none found a half-saved sheet
        QCOMPARE(stateFault(cn.main), QString());
        const qint64 counter = db::scalar(cn.main, "SELECT LAST_NO FROM " + counterTable(cn.main) + " WHERE COUNTER_NAME = 'HO|Pickup'")
                                   .toLongLong();
        const SavedSheets after = savePickupSheets(cn.main, QDate::currentDate(), QStringLiteral("KIL"), {kAreas[0]},
                                                   {QStringLiteral("CLERK"), QStringLiteral("COUNTER-7")});
        QCOMPARE(after.numbers, QList<qint64>{std::max(counter + 1, kStart)});
    }
};

TAMSELL_TEST(TstPickupWorkers)
#include "tst_pickupworkers.moc"
