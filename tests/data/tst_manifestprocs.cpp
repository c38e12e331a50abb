#include "data/database.h"
#include "data/procedures/manifest.h"
#include "data/transaction.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QFile>
#include <algorithm>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace db::proc;

namespace {

const QString kMo = QStringLiteral("MO");

ManifestEntry entry(qint64 consignmentNo, const QString &destination = QStringLiteral("TST"),
                    const QString &machine = QStringLiteral("PC-1"), const QString &type = QStringLiteral("Normal"),
                    const QString &mode = QStringLiteral("Computer"))
{
    ManifestEntry e;
    e.manifestDate = QDate::currentDate();
    e.destination = destination;
    e.manifestMode = mode;
    e.manifestType = type;
    e.consignmentNo = consignmentNo;
    e.originCode = QStringLiteral("RWK");
    e.weight = 0.5;
    e.manifestBy = QStringLiteral("ANIL");
    e.branchCode = kMo;
    e.entryTime = QStringLiteral("10:00:00");
    e.createUser = QStringLiteral("ADMIN");
    e.createDate = QStringLiteral("2026-12-16 10:00:00");
    e.machineId = machine;
    return e;
}

qint64 lastNo(QSqlDatabase config)
{
    return db::scalar(config, QStringLiteral("SELECT LAST_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'")).toLongLong();
}

int rowsNumbered(QSqlDatabase main, qint64 n)
{
    return db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ?"), {n}).toInt();
}

struct Conns {
    QSqlDatabase main;
    QSqlDatabase config;
};

Conns openDemo(testsupport::TestServer &server, const QString &suffix = {})
{
    return {db::open(QStringLiteral("gcnMain") + suffix, server.dbServer(), db::monthDatabaseName(QDate::currentDate())),
            db::open(QStringLiteral("gcnConfig") + suffix, server.dbServer(), db::kConfigDb)};
}

// The demo month without its manifest rows: the tests count the rows they make.
void loadDemoWithoutManifests(testsupport::TestServer &server)
{
    server.loadDemo();
    QSqlDatabase main = db::open(QStringLiteral("demoClear"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
    db::exec(main, QStringLiteral("DELETE FROM Manifest"));
    db::close(QStringLiteral("demoClear"));
}

// The engines, and PostgreSQL again with the rows' statements sent together (as the scan
// and the automatic packets send them there).
void addRoadColumns()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("together");
    QTest::newRow("sqlite") << QStringLiteral("sqlite") << false;
    QTest::newRow("postgres") << QStringLiteral("postgres") << false;
    QTest::newRow("postgres, sent together") << QStringLiteral("postgres") << true;
}

// A row by addManifestRow, or by its statements sent together (after them the planner's
// way is back as it was).
ManifestAdded addRow(QSqlDatabase main, const ManifestEntry &e, PacketRule rule, bool together)
{
    if (!together) return addManifestRow(main, e, rule);
    const QString mode = db::scalar(main, QStringLiteral("SELECT current_setting('plan_cache_mode')")).toString();
    db::Transaction tx(main);  // inside the caller's transaction, as the automatic packets send them
    const ManifestAdded out = manifestRowAdded(db::sendTogether(main, addManifestRowStatements(e, rule)).value(1));
    if (db::scalar(main, QStringLiteral("SELECT current_setting('plan_cache_mode')")).toString() != mode)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("the planner's way was not put back"));
    tx.commit();
    return out;
}

// Worker: this PC fills one packet of five rows (two consignments shared by all
// PCs) and numbers it; writes "packet number" to DIR/w<i>.txt.
int packetWorker(const QStringList &args)
{
    const QString index = args.value(0);
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        QSqlDatabase main = cn.main, config = cn.config;
        const QString pc = QStringLiteral("PC-") + index;
        int packet = 0;
        for (qint64 k = 0; k < 5; ++k) {
            const qint64 no = k < 2 ? 7000000 + k : 8000000 + index.toLongLong() * 10 + k;
            const ManifestAdded added = sp_Manifest(main, entry(no, QStringLiteral("TST"), pc));
            if (!added.consignFlag) packet = added.packetNo;
        }
        const qint64 n = NextManifestNo(main, config, kMo, QDate::currentDate(), QStringLiteral("TST"),
                                        QStringLiteral("Computer"), QStringLiteral("Normal"), packet);
        QFile out(args.value(2) + QStringLiteral("/w") + index + QStringLiteral(".txt"));
        if (!out.open(QIODevice::WriteOnly)) return 4;
        out.write(QByteArray::number(packet) + ' ' + QByteArray::number(n));
        return 0;
    });
}
TAMSELL_WORKER("manifestpacket", packetWorker)

// Worker: numbers packet 1 inside an open transaction, says so and waits to be killed.
int hangingNumberWorker(const QStringList &args)
{
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        QSqlDatabase main = cn.main, config = cn.config;
        db::Transaction tx(main);
        NextManifestNo(main, config, kMo, QDate::currentDate(), QStringLiteral("TST"), QStringLiteral("Computer"),
                       QStringLiteral("Normal"), 1);
        fputs("numbered\n", stdout);
        fflush(stdout);
        QThread::sleep(600);
        return 0;
    });
}
TAMSELL_WORKER("manifesthang", hangingNumberWorker)

// Worker: this PC keys three consignments under the typed number 777 (all PCs at once);
// writes how many were stored to DIR/w<i>.txt.
int typedNumberWorker(const QStringList &args)
{
    const QString index = args.value(0);
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        QSqlDatabase main = cn.main;
        int stored = 0;
        for (qint64 k = 0; k < 3; ++k) {
            ManifestEntry e = entry(9000000 + index.toLongLong() * 10 + k, QStringLiteral("TST"),
                                    QStringLiteral("PC-") + index, QStringLiteral("Normal"), QStringLiteral("Manual"));
            e.manifestNo = 777;
            if (!sp_ManualManifest(main, e).consignFlag) ++stored;
        }
        QFile out(args.value(2) + QStringLiteral("/w") + index + QStringLiteral(".txt"));
        if (!out.open(QIODevice::WriteOnly)) return 4;
        out.write(QByteArray::number(stored));
        return 0;
    });
}
TAMSELL_WORKER("manifesttyped", typedNumberWorker)

}  // namespace

class TstManifestProcs : public QObject {
    Q_OBJECT
private slots:
    // Packet choice: MF_Docs closes a packet, each PC keeps its own, the second
    // send of a consignment is refused, a numbered packet takes no further row.
    void packets_data() { addRoadColumns(); }
    void packets()
    {
        TEST_SERVER(server);
        QFETCH(bool, together);
        loadDemoWithoutManifests(server);
        auto [main, config] = openDemo(server);
        db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TST', 'TEST CITY', 3)"));
        const auto sp_Manifest = [&](QSqlDatabase cn, const ManifestEntry &e) {
            return addRow(cn, e, PacketRule::CloseAtDocs, together);
        };
        const auto sp_Manifest_ManualClose = [&](QSqlDatabase cn, const ManifestEntry &e) {
            return addRow(cn, e, PacketRule::ManualClose, together);
        };
        auto add = [&, &main = main](qint64 no, const QString &pc = QStringLiteral("PC-1"), const QString &type = QStringLiteral("Normal")) {
            const ManifestAdded a = sp_Manifest(main, entry(no, QStringLiteral("TST"), pc, type));
            return QPair<int, int>(a.packetNo, a.sNo);
        };
        QCOMPARE(add(1), qMakePair(1, 1));
        QCOMPARE(add(2), qMakePair(1, 2));
        QCOMPARE(add(3, QStringLiteral("PC-2")), qMakePair(2, 1));   // another PC: a packet of its own
        QCOMPARE(add(4), qMakePair(1, 3));
        QCOMPARE(add(5), qMakePair(3, 1));                          // packet 1 holds MF_Docs rows
        QCOMPARE(add(6, QStringLiteral("PC-1"), QStringLiteral("Bulk")), qMakePair(4, 1));  // other type
        // The same consignment again: refused, nothing added; in another mode it is new.
        const ManifestAdded again = sp_Manifest(main, entry(2));
        QVERIFY(again.consignFlag);
        QCOMPARE(again.packetNo, 0);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest")).toInt(), 6);
        QVERIFY(!sp_Manifest(main, entry(2, QStringLiteral("TST"), QStringLiteral("PC-1"), QStringLiteral("Normal"),
                                         QStringLiteral("HOTC"))).consignFlag);
        // The manual-close packet takes rows past MF_Docs.
        for (qint64 no = 10; no < 14; ++no)
            QCOMPARE(sp_Manifest_ManualClose(main, entry(no, QStringLiteral("TST"), QStringLiteral("PC-3"))).packetNo, 5);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT MAX(SlNo) FROM Manifest WHERE PacketNo = 5")).toInt(), 4);
        // Once numbered, packet 3 receives nothing more; the PC's next row opens packet 6.
        NextManifestNo(main, config, kMo, QDate::currentDate(), QStringLiteral("TST"), QStringLiteral("Computer"),
                       QStringLiteral("Normal"), 3);
        QCOMPARE(add(20), qMakePair(6, 1));
        // Stored values: trimmed texts, open state, the date alone.
        ManifestEntry blank = entry(21, QStringLiteral(" TST "));
        blank.originCode = QStringLiteral("  ");
        sp_Manifest(main, blank);
        const auto row = db::firstRow(main, QStringLiteral("SELECT Destination, OriginCode, ManifestNo, PrintStatus, ManifestDate"
                                                           " FROM Manifest WHERE ConsignmentNo = 21"));
        QVERIFY(row);
        QCOMPARE(row->value(0).toString(), QStringLiteral("TST"));
        QVERIFY(row->value(1).isNull());
        QCOMPARE(row->value(2).toLongLong(), qint64(0));
        QCOMPARE(row->value(3).toInt(), 0);
        QCOMPARE(db::toDate(row->value(4)), QDate::currentDate());
        QVERIFY(sp_Manifest(main, blank).consignFlag);  // a Null origin is recognised too
    }

    // Numbering: range, repeat call, type as sent, refusals, exhausted range.
    void numbering_data() { testsupport::addEngineColumn(); }
    void numbering()
    {
        TEST_SERVER(server);
        loadDemoWithoutManifests(server);
        auto [main, config] = openDemo(server);
        const QDate today = QDate::currentDate();
        const QString tst = QStringLiteral("TST"), computer = QStringLiteral("Computer");
        for (qint64 no = 1; no <= 3; ++no)
            sp_Manifest(main, entry(no, tst, QStringLiteral("PC-1"), QStringLiteral("Bulk")));
        QCOMPARE(sp_GetManifestLimit(config, QStringLiteral(" mo ")).start, qint64(100001));
        QCOMPARE(sp_GetManifestLimit(config, kMo).end, qint64(199999));
        QVERIFY_THROWS_EXCEPTION(db::DbError, sp_GetManifestLimit(config, QStringLiteral("XX")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, NextManifestNo(main, config, QStringLiteral("XX"), today, tst, computer,
                                                             QStringLiteral("Bulk"), 1));
        // The type is sent as given: "Normal" names no rows of this Bulk packet.
        QVERIFY_THROWS_EXCEPTION(db::DbError, NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Normal"), 1));
        QCOMPARE(lastNo(config), qint64(100000));
        const qint64 n = NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 1);
        QCOMPARE(n, qint64(100001));
        QCOMPARE(rowsNumbered(main, n), 3);
        // A repeat call returns the packet's number and takes none.
        QCOMPARE(NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 1), n);
        QCOMPARE(lastNo(config), qint64(100001));
        // Packet 0 and a packet without rows are refused; nothing is taken.
        QVERIFY_THROWS_EXCEPTION(db::DbError, NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 0));
        QVERIFY_THROWS_EXCEPTION(db::DbError, NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 9));
        QCOMPARE(lastNo(config), qint64(100001));
        // The range moved back below a number the month carries: the next is above it.
        sp_Manifest(main, entry(4, tst, QStringLiteral("PC-1"), QStringLiteral("Bulk")));  // packet 2
        db::exec(config, QStringLiteral("UPDATE TBL_MANIFEST_NO_RANGE SET LAST_NO = 100000 WHERE BranchCode = 'MO'"));
        QCOMPARE(NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 2), qint64(100002));
        QCOMPARE(lastNo(config), qint64(100002));
        // Exhausted: refused, the range and the rows unchanged.
        sp_Manifest(main, entry(5, tst, QStringLiteral("PC-1"), QStringLiteral("Bulk")));  // packet 3
        db::exec(config, QStringLiteral("UPDATE TBL_MANIFEST_NO_RANGE SET END_NO = 100002 WHERE BranchCode = 'MO'"));
        try {
            NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 3);
            QFAIL("an exhausted range gave a number");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("exhausted")), qPrintable(e.message()));
        }
        QCOMPARE(lastNo(config), qint64(100002));
        QCOMPARE(rowsNumbered(main, 0), 1);
        // A numbered packet keeps its number after the range changed.
        db::exec(config, QStringLiteral("UPDATE TBL_MANIFEST_NO_RANGE SET START_NO = 500001, END_NO = 599999, LAST_NO = 500000"
                                        " WHERE BranchCode = 'MO'"));
        QCOMPARE(NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 1), n);
        QCOMPARE(NextManifestNo(main, config, kMo, today, tst, computer, QStringLiteral("Bulk"), 3), qint64(500001));
    }

    // Two branches given one range (a copied configuration): the numbering reads the
    // range's first row, and every row of the range moves as that row does.
    void sharedRange_data()
    {
        QTest::addColumn<qint64>("moLast");
        QTest::addColumn<qint64>("otherLast");
        QTest::addColumn<qint64>("monthNo");  // a number the month carries already (0: none)
        QTest::addColumn<qint64>("issued");
        QTest::addColumn<qint64>("otherAfter");
        QTest::newRow("the first row's next") << qint64(100010) << qint64(100050) << qint64(0) << qint64(100011) << qint64(100051);
        QTest::newRow("the month ahead") << qint64(100000) << qint64(100050) << qint64(100020) << qint64(100021) << qint64(100021);
        QTest::newRow("the first row ahead") << qint64(100030) << qint64(100005) << qint64(100020) << qint64(100031) << qint64(100006);
    }
    void sharedRange()
    {
        QFETCH(qint64, moLast);
        QFETCH(qint64, otherLast);
        QFETCH(qint64, monthNo);
        QFETCH(qint64, issued);
        QFETCH(qint64, otherAfter);
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        loadDemoWithoutManifests(server);
        auto [main, config] = openDemo(server);
        const QDate today = QDate::currentDate();
        for (qint64 no = 1; no <= 3; ++no) sp_Manifest(main, entry(no, QStringLiteral("TST")));
        if (monthNo > 0) {
            ManifestEntry labelled = entry(9, QStringLiteral("OTH"));
            labelled.manifestNo = monthNo;
            sp_Manifest(main, labelled);
        }
        db::exec(config, QStringLiteral("UPDATE TBL_MANIFEST_NO_RANGE SET LAST_NO = ? WHERE BranchCode = 'MO'"), {moLast});
        db::exec(config, QStringLiteral("INSERT INTO TBL_MANIFEST_NO_RANGE (BranchCode, START_NO, END_NO, LAST_NO)"
                                        " SELECT 'XB', START_NO, END_NO, ? FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'"),
                 {otherLast});
        QCOMPARE(NextManifestNo(main, config, kMo, today, QStringLiteral("TST"), QStringLiteral("Computer"),
                                QStringLiteral("Normal"), 1),
                 issued);
        QCOMPARE(rowsNumbered(main, issued), 3);
        QCOMPARE(lastNo(config), issued);
        QCOMPARE(db::scalar(config, QStringLiteral("SELECT LAST_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'XB'")).toLongLong(),
                 otherAfter);
    }

    // Eight PCs fill and number packets at once: one number per packet,
    // consecutive from the range start; shared consignments stored once.
    void numbersAcrossProcesses_data() { testsupport::addEngineColumn(); }
    void numbersAcrossProcesses()
    {
        TEST_SERVER(server);
        loadDemoWithoutManifests(server);
        QTemporaryDir out;
        const QList<int> codes =
            testsupport::runWorkers(QStringLiteral("manifestpacket"), {server.dbServer().toString(), out.path()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        QSet<int> packets;
        QSet<qint64> numbers;
        for (int i = 0; i < 8; ++i) {
            QFile f(out.path() + QStringLiteral("/w%1.txt").arg(i));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> parts = f.readAll().split(' ');
            packets.insert(parts.value(0).toInt());
            numbers.insert(parts.value(1).toLongLong());
        }
        QCOMPARE(packets.size(), 8);
        QCOMPARE(numbers, QSet<qint64>({100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008}));
        auto [main, config] = openDemo(server);
        QCOMPARE(lastNo(config), qint64(100008));
        // Each shared consignment once; every packet 1..n without gaps under one number.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo IN (7000000, 7000001)")).toInt(), 2);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest")).toInt(), 8 * 3 + 2);
        QSqlQuery q = db::exec(main, QStringLiteral("SELECT PacketNo, COUNT(*), MAX(SlNo), MIN(ManifestNo), MAX(ManifestNo),"
                                                    " COUNT(DISTINCT MachineID) FROM Manifest GROUP BY PacketNo"));
        int groups = 0;
        while (q.next()) {
            ++groups;
            QCOMPARE(q.value(1).toInt(), q.value(2).toInt());
            QCOMPARE(q.value(3).toLongLong(), q.value(4).toLongLong());
            QVERIFY(q.value(3).toLongLong() > 0);
            QCOMPARE(q.value(5).toInt(), 1);
        }
        QCOMPARE(groups, 8);
    }

    // A typed number: 64-bit, its own packet per machine with serials 1..n; on its date it
    // belongs to the destination and mode of its first row, and another machine keys it into
    // a packet of its own; a number of another date does not count; 0 is refused.
    void typedNumber_data() { addRoadColumns(); }
    void typedNumber()
    {
        TEST_SERVER(server);
        QFETCH(bool, together);
        loadDemoWithoutManifests(server);
        auto [main, config] = openDemo(server);
        const auto typed = [&, &main = main](qint64 no, qint64 manifestNo, const QString &pc = QStringLiteral("PC-1"),
                               const QString &destination = QStringLiteral("TST")) {
            ManifestEntry e = entry(no, destination, pc, QStringLiteral("Normal"), QStringLiteral("Manual"));
            e.manifestNo = manifestNo;
            return addRow(main, e, PacketRule::TypedNumber, together);
        };
        QVERIFY_THROWS_EXCEPTION(db::DbError, typed(1, 0));
        QVERIFY(!sp_Manifest(main, entry(2, QStringLiteral("TST"), QStringLiteral("PC-1"), QStringLiteral("Normal"),
                                         QStringLiteral("Manual"))).consignFlag);  // packet 1, unnumbered
        const qint64 big = 123456789012;
        ManifestAdded a = typed(3, big);
        QCOMPARE(qMakePair(a.packetNo, a.sNo), qMakePair(2, 1));
        a = typed(4, big);
        QCOMPARE(qMakePair(a.packetNo, a.sNo), qMakePair(2, 2));
        QCOMPARE(rowsNumbered(main, big), 2);
        a = typed(5, big, QStringLiteral("PC-1"), QStringLiteral("COK"));
        QVERIFY(a.consignFlag);
        QCOMPARE(a.refusal, ManifestRefusal::OwnedElsewhere);
        a = typed(5, big, QStringLiteral("PC-2"));
        QCOMPARE(qMakePair(a.packetNo, a.sNo), qMakePair(3, 1));
        a = typed(7, big);  // this machine's packet goes on
        QCOMPARE(qMakePair(a.packetNo, a.sNo), qMakePair(2, 3));
        QCOMPARE(typed(4, 55).refusal, ManifestRefusal::Duplicate);
        // Keyed yesterday by another PC: today the number is free.
        db::exec(main, QStringLiteral("UPDATE Manifest SET ManifestDate = ?, MachineID = 'PC-9' WHERE ManifestNo = ?"),
                 {QDate::currentDate().addDays(-1), big});
        a = typed(6, big);
        QCOMPARE(qMakePair(a.packetNo, a.sNo), qMakePair(2, 1));
    }

    // Eight PCs key one new typed number at once: each keys its three into a packet of its
    // own, whose serials run 1..3.
    void typedNumberAcrossProcesses_data() { testsupport::addEngineColumn(); }
    void typedNumberAcrossProcesses()
    {
        TEST_SERVER(server);
        loadDemoWithoutManifests(server);
        QTemporaryDir out;
        const QList<int> codes =
            testsupport::runWorkers(QStringLiteral("manifesttyped"), {server.dbServer().toString(), out.path()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        QList<int> stored;
        for (int i = 0; i < 8; ++i) {
            QFile f(out.path() + QStringLiteral("/w%1.txt").arg(i));
            QVERIFY(f.open(QIODevice::ReadOnly));
            stored << f.readAll().toInt();
        }
        std::sort(stored.begin(), stored.end());
        QCOMPARE(stored, QList<int>(8, 3));
        auto [main, config] = openDemo(server);
        QSqlQuery q = db::exec(main, QStringLiteral("SELECT MachineID, COUNT(*), MIN(SlNo), MAX(SlNo), COUNT(DISTINCT SlNo),"
                                                     " COUNT(DISTINCT PacketNo), MIN(PacketNo) FROM Manifest"
                                                     " WHERE ManifestNo = 777 GROUP BY MachineID"));
        QSet<int> packets;
        int machines = 0;
        while (q.next()) {
            ++machines;
            for (const int col : {1, 3, 4}) QCOMPARE(q.value(col).toInt(), 3);
            QCOMPARE(q.value(2).toInt(), 1);
            QCOMPARE(q.value(5).toInt(), 1);
            packets.insert(q.value(6).toInt());
        }
        QCOMPARE(machines, 8);
        QCOMPARE(packets.size(), 8);
    }

    // A process killed before its commit: no number taken, no row stamped.
    void killedBeforeCommit_data() { testsupport::addEngineColumn(); }
    void killedBeforeCommit()
    {
        TEST_SERVER(server);
        loadDemoWithoutManifests(server);
        {
            auto [main, config] = openDemo(server, QStringLiteral("setup"));
            sp_Manifest(main, entry(1));
            sp_Manifest(main, entry(2));
        }
        QProcess worker;
        worker.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--worker"), QStringLiteral("manifesthang"), QStringLiteral("0"), server.dbServer().toString()});
        QVERIFY(worker.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(worker.canReadLine() || worker.state() == QProcess::NotRunning, 60000);
        QCOMPARE(worker.readLine().trimmed(), QByteArray("numbered"));
        worker.kill();
        QVERIFY(worker.waitForFinished());
        auto [main, config] = openDemo(server);
        QCOMPARE(lastNo(config), qint64(100000));
        QCOMPARE(rowsNumbered(main, 0), 2);
        // The next counter gets the first number.
        QCOMPARE(NextManifestNo(main, config, kMo, QDate::currentDate(), QStringLiteral("TST"), QStringLiteral("Computer"),
                                QStringLiteral("Normal"), 1),
                 qint64(100001));
    }
};

TAMSELL_TEST(TstManifestProcs)
#include "tst_manifestprocs.moc"
