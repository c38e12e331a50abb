#include "data/database.h"
#include "data/procedures/manifest.h"
#include "manifest/core/manifestlabel.h"
#include "manifest/core/scannercore.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "scanfixture.h"

#include <QtTest>

using namespace manifest;

namespace {

const QString kComputer = QStringLiteral("Computer");

// The stored rows of an open number 123 of today, to TST (3 a packet), two rows.
ManifestNumberRows openRows()
{
    ManifestNumberRows r;
    r.count = 2;
    r.manifestDate = QDate(2026, 5, 4);
    r.destination = QStringLiteral("TST");
    r.manifestBy = QStringLiteral("ANIL");
    r.manifestMode = kComputer;
    r.packetNo = 1;
    r.lastSlNo = 2;
    r.destinationDocs = 3;
    return r;
}

db::proc::ManifestEntry labelEntry(qint64 consignNo, const QString &pc, qint64 manifestNo = 123)
{
    db::proc::ManifestEntry e = ixzEntry();
    e.destination = QStringLiteral("TST");
    e.consignmentNo = consignNo;
    e.machineId = pc;
    e.manifestNo = manifestNo;
    return e;
}

const int kScansPerWorker = 12;

// One counter's scans into the pre-printed number `manifestNo` (continued after the
// confirmation) through the scan core: four numbers every counter scans from `shared` on,
// its own from `own` on, each behind `prefix`; a scan `refused` judges wrong stops the
// counter (4).
int scanLabels(const QStringList &args, qint64 manifestNo, const QString &prefix, qint64 shared, qint64 own,
               const ManifestScreenVariant &variant, bool (*refused)(const ScanOutcome &))
{
    const int index = args.value(0).toInt();
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const ScanContext c = scanContext(cn.main, cn.main, QStringLiteral("PC-%1").arg(index));
        ManifestHeader h{db::serverNow(cn.main).date(), QStringLiteral("IXZ"), QStringLiteral("LOAD"), 0};
        h.manifestNo = manifestNo;
        for (int k = 0; k < kScansPerWorker; ++k) {
            const qint64 no = k < 4 ? shared + k : own + index * 100 + k;
            const ScanOutcome o = scanConsignment(c, h, {prefix + QString::number(no), {}, QStringLiteral("0.5"), {}}, variant);
            if (refused(o)) {
                qWarning("%d: %s", int(o.result), qPrintable(o.message));
                return 4;
            }
        }
        return 0;
    });
}

// Worker: one counter of the label screen into 777.
int labelWorker(const QStringList &args)
{
    return scanLabels(args, 777, QStringLiteral("RWK"), 5000, 6000, scannerManifestVariant(), [](const ScanOutcome &o) {
        return o.result == ScanResult::Failed || o.result == ScanResult::NumberTaken;
    });
}
TAMSELL_WORKER("manifestlabelload", labelWorker)

// Worker: one counter of the premium documents screen into 888: premium labels.
int premiumWorker(const QStringList &args)
{
    return scanLabels(args, 888, QStringLiteral("ORV"), 7000, 8000, orvManifestVariant(), [](const ScanOutcome &o) {
        return o.result != ScanResult::Stored && o.result != ScanResult::AlreadyScanned && o.result != ScanResult::Duplicate;
    });
}
TAMSELL_WORKER("premiumlabelload", premiumWorker)

}  // namespace

class TstManifestLabel : public QObject {
    Q_OBJECT
private slots:
    // The label's number and what its stored rows make of it.
    void judge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rows");  // none, open, closed, otherDate, otherMode, full, unknownCity
        QTest::addColumn<int>("verdict");
        QTest::addColumn<qint64>("number");
        const auto row = [](const char *name, const char *text, const char *rows, LabelVerdict v, qint64 n) {
            QTest::newRow(name) << QString::fromLatin1(text) << QString::fromLatin1(rows) << int(v) << n;
        };
        row("prefixed label", "RWKM000123", "none", LabelVerdict::New, 123);
        row("digits alone", "000123", "none", LabelVerdict::New, 123);
        row("twelve digits", "123456789012", "none", LabelVerdict::New, 123456789012);
        row("zeros", "0000", "none", LabelVerdict::Invalid, 0);
        row("thirteen digits", "1234567890123", "none", LabelVerdict::Invalid, 0);
        row("slash", "12/3", "none", LabelVerdict::Invalid, 0);
        row("exponent", "12E4", "none", LabelVerdict::Invalid, 0);
        row("letter after digit", "M12A", "none", LabelVerdict::Invalid, 0);
        row("no digits", "RWKM", "none", LabelVerdict::Invalid, 0);
        row("open, same day", "RWKM123", "open", LabelVerdict::Continue, 123);
        row("closed", "123", "closed", LabelVerdict::Closed, 123);
        row("closed of another day", "123", "closedOtherDate", LabelVerdict::Closed, 123);
        row("other date", "123", "otherDate", LabelVerdict::OtherDate, 123);
        row("other mode", "123", "otherMode", LabelVerdict::OwnedElsewhere, 123);
        row("full", "123", "full", LabelVerdict::Full, 123);
        row("over full", "123", "overFull", LabelVerdict::Full, 123);
        row("destination not in CityMaster", "123", "unknownCity", LabelVerdict::Continue, 123);
    }
    void judge()
    {
        QFETCH(QString, text);
        QFETCH(QString, rows);
        QFETCH(int, verdict);
        QFETCH(qint64, number);
        const QDate day(2026, 5, 4);
        ManifestNumberRows r = rows == QLatin1String("none") ? ManifestNumberRows{} : openRows();
        if (rows.startsWith(QLatin1String("closed"))) r.closed = true;
        if (rows.endsWith(QLatin1String("OtherDate")) || rows == QLatin1String("otherDate")) r.manifestDate = day.addDays(-1);
        if (rows == QLatin1String("otherMode")) r.manifestMode = QStringLiteral("HOTC");
        if (rows == QLatin1String("full")) r.lastSlNo = 3;
        if (rows == QLatin1String("overFull")) r.lastSlNo = 5;
        if (rows == QLatin1String("unknownCity")) r.destinationDocs.reset();
        const LabelJudgement j = judgeManifestLabel(text, r, day, kComputer);
        QCOMPARE(int(j.verdict), verdict);
        QCOMPARE(j.manifestNo, number);
        if (j.verdict == LabelVerdict::Closed) QCOMPARE(j.message, QStringLiteral("This Manifest No. Already Closed"));
        if (j.verdict == LabelVerdict::OtherDate)
            QCOMPARE(j.message, QStringLiteral("Manifest No. Already Exist in 03-05-26"));
        if (j.verdict == LabelVerdict::Continue) QCOMPARE(j.message, QStringLiteral("Manifest No. Already Exist in 04-05-26"));
    }

    // Rows under a label's number: the number from the first row, one packet whichever
    // PC stores, serials 1..n; refusals for a consignment already in and for a number
    // that is closed or another manifest's; the reading for the judge.
    void labelRows_data() { testsupport::addEngineColumn(); }
    void labelRows()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const auto [main, config] = testsupport::openBoth(server.dbServer());
        db::exec(main, QStringLiteral("DELETE FROM Manifest"));
        db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TST', 'TEST CITY', 3)"));
        using db::proc::ManifestRefusal;
        // An issued packet of PC-1 stays apart: the label's rows start a packet of their own.
        db::proc::ManifestEntry issued = labelEntry(900, QStringLiteral("PC-1"), 0);
        QCOMPARE(db::proc::sp_Manifest(main, issued).packetNo, 1);
        auto added = db::proc::sp_Manifest_BarCodeMFNo(main, labelEntry(901, QStringLiteral("PC-1")));
        QCOMPARE(added.packetNo, 2);
        QCOMPARE(added.sNo, 1);
        added = db::proc::sp_Manifest_BarCodeMFNo(main, labelEntry(902, QStringLiteral("PC-2")));
        QCOMPARE(added.packetNo, 2);
        QCOMPARE(added.sNo, 2);
        added = db::proc::sp_Manifest(main, labelEntry(903, QStringLiteral("PC-1"), 0));  // the issued packet again
        QCOMPARE(added.packetNo, 1);
        QCOMPARE(added.sNo, 2);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = 123")).toInt(), 2);

        added = db::proc::sp_Manifest_BarCodeMFNo(main, labelEntry(901, QStringLiteral("PC-3")));
        QVERIFY(added.consignFlag);
        QCOMPARE(added.refusal, ManifestRefusal::Duplicate);
        db::proc::ManifestEntry elsewhere = labelEntry(904, QStringLiteral("PC-1"));
        elsewhere.destination = QStringLiteral("IXZ");
        QCOMPARE(db::proc::sp_Manifest_BarCodeMFNo(main, elsewhere).refusal, ManifestRefusal::OwnedElsewhere);
        elsewhere = labelEntry(904, QStringLiteral("PC-1"));
        elsewhere.manifestMode = QStringLiteral("HOTC");
        QCOMPARE(db::proc::sp_Manifest_BarCodeMFNo(main, elsewhere).refusal, ManifestRefusal::OwnedElsewhere);

        const ManifestNumberRows rows = readManifestNumber(main, 123);
        QCOMPARE(rows.count, 2);
        QCOMPARE(rows.lastSlNo, 2);
        QCOMPARE(rows.destination, QStringLiteral("TST"));
        QCOMPARE(rows.destinationDocs, std::optional<int>(3));
        QCOMPARE(rows.manifestDate, QDate::currentDate());
        QCOMPARE(judgeManifestLabel(QStringLiteral("RWKM123"), rows, QDate::currentDate(), kComputer).verdict,
                 LabelVerdict::Continue);
        QCOMPARE(readManifestNumber(main, 124).count, 0);

        // Through the scan: the same number's row, a closed number's refusal.
        const ScanContext c = scanContext(main, config, QStringLiteral("PC-1"));
        ManifestHeader h{QDate::currentDate(), QStringLiteral("TST"), QStringLiteral("ANIL"), 3};
        h.manifestNo = 123;
        ScanOutcome o = scanConsignment(c, h, {QStringLiteral("RWK902"), {}, {}, {}}, scannerManifestVariant());
        QCOMPARE(o.result, ScanResult::AlreadyScanned);
        QCOMPARE(o.message, QStringLiteral("Consign No. Already Scanned in Same M.F No."));
        o = scanConsignment(c, h, {QStringLiteral("RWK905"), {}, {}, {}}, scannerManifestVariant());
        QCOMPARE(o.result, ScanResult::Stored);
        QVERIFY(o.completed);
        QCOMPARE(o.docCount, 3);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT ManifestNo FROM Manifest WHERE ConsignmentNo = 905")).toLongLong(), 123);
        // An F2 edit whose row went meanwhile changes nothing and says so.
        o = scanConsignment(c, h, {QStringLiteral("RWK907"), {}, {}, EditTarget{999, 1, o.packetNo}},
                            scannerManifestVariant());
        QCOMPARE(o.result, ScanResult::EditMissed);
        QCOMPARE(o.place, MessagePlace::MessageBox);
        QVERIFY(!db::scalar(main, QStringLiteral("SELECT 1 FROM Manifest WHERE ConsignmentNo = 907")).isValid());
        db::proc::CloseManifest(main, 123);
        o = scanConsignment(c, h, {QStringLiteral("RWK906"), {}, {}, {}}, scannerManifestVariant());
        QCOMPARE(o.result, ScanResult::NumberTaken);
        QVERIFY(!db::scalar(main, QStringLiteral("SELECT 1 FROM Manifest WHERE ConsignmentNo = 906")).isValid());
        QCOMPARE(judgeManifestLabel(QStringLiteral("123"), readManifestNumber(main, 123), QDate::currentDate(), kComputer)
                     .verdict,
                 LabelVerdict::Closed);
    }

    // Counters scanning into one pre-printed number at once: serials 1..n without gaps or
    // repeats, every consignment once, one packet. The premium documents counters scan
    // four premium labels each into theirs.
    void manyCounters_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("worker");
        QTest::addColumn<QString>("rows");  // the number's rows
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s: labels", engine) << QString::fromLatin1(engine) << "manifestlabelload" << "ManifestNo = 777";
            QTest::addRow("%s: premium labels", engine)
                << QString::fromLatin1(engine) << "premiumlabelload" << "ManifestNo = 888 AND OriginCode = 'ORV'";
        }
    }
    void manyCounters()
    {
        QFETCH(QString, worker);
        QFETCH(QString, rows);
        TEST_SERVER(server);
        server.loadDemo();
        const int counters = engine == QLatin1String("postgres") ? 8 : 2;
        {
            QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(),
                                         db::monthDatabaseName(QDate::currentDate()));
            db::exec(main, QStringLiteral("DELETE FROM Manifest"));
        }
        db::close(QStringLiteral("gcnMain"));
        const QList<int> codes = testsupport::runWorkers(worker, {server.dbServer().toString()}, counters);
        QCOMPARE(codes, QList<int>(counters, 0));
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
        const auto stats = db::firstRow(main, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT SlNo), MIN(SlNo), MAX(SlNo),"
                                                             " COUNT(DISTINCT PacketNo), COUNT(DISTINCT ConsignmentNo)"
                                                             " FROM Manifest WHERE ")
                                                  + rows);
        const int expected = 4 + counters * (kScansPerWorker - 4);
        QCOMPARE(stats->value(0).toInt(), expected);
        QCOMPARE(stats->value(1).toInt(), expected);
        QCOMPARE(stats->value(2).toInt(), 1);
        QCOMPARE(stats->value(3).toInt(), expected);
        QCOMPARE(stats->value(4).toInt(), 1);
        QCOMPARE(stats->value(5).toInt(), expected);
    }
};

TAMSELL_TEST(TstManifestLabel)
#include "tst_manifestlabel.moc"
