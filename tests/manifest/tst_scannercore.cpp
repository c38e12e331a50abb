/*
 * Tests the scanning rules below the windows: how a label is read, which remark and weight are
 * stored, when a packet is full, and how rows are listed, numbered, edited and deleted. The pure
 * rules run from data tables without a database. The others build a context on demo data, push
 * labels through the scan function and then read the Manifest table directly, so the returned
 * outcome and the stored row are checked separately. A second process, started from this same
 * program, is killed inside a delete to show that row and log entry stand or fall together.
 */
#include "common/core/deletedlog.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "manifest/core/scannercore.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "scanfixture.h"

#include <QProcess>
#include <QThread>

#include <QtTest>

using namespace manifest;

namespace {

// The demo month without manifest rows, a destination TST of three documents a
// packet, and a context of one counter.
ScanContext demoContext(testsupport::TestServer &server, const QString &type = QStringLiteral("Normal"))
{
    // The demo's bookings and HOTC weights stay in place and several tests depend on them; only
    // the Manifest rows are removed, so row counts start from zero.
    server.loadDemo();
    const auto [main, config] = testsupport::openBoth(server.dbServer());
    ScanContext c = scanContext(main, config, QStringLiteral("PC-1"), type);
    db::exec(c.main, QStringLiteral("DELETE FROM Manifest"));
    db::exec(c.main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TST', 'TEST CITY', 3)"));
    return c;
}

// The date comes from the database server because a scan compares the header with the server's day
// and answers DateMismatch when they differ. docs is the packet size that the scan works with.
ManifestHeader header(const ScanContext &c, const QString &destination = QStringLiteral("TST"), int docs = 3)
{
    return {db::serverNow(c.main).date(), destination, QStringLiteral("ANIL"), docs};
}

// Scans as a new entry, with no edit target. Tests of the edit path call scanConsignment
// themselves.
ScanOutcome scan(const ScanContext &c, const QString &text, const ManifestScreenVariant &v = scannerManifestVariant(),
                 std::optional<ManifestHeader> h = std::nullopt, const QString &remarks = {},
                 const QString &weight = QStringLiteral("0.250"))
{
    return scanConsignment(c, h ? *h : header(c), {text, remarks, weight, std::nullopt}, v);
}

// Searches by consignment number alone, whatever the origin, so a test must not store the same
// number under two origins.
QVariant cell(const ScanContext &c, const QString &column, qint64 consignNo)
{
    return db::scalar(c.main, QStringLiteral("SELECT %1 FROM Manifest WHERE ConsignmentNo = ?").arg(column), {consignNo});
}

// Ten rows in one open packet of TST on PC-1 (consignments 301..310).
void tenRows(const ScanContext &c)
{
    // With 50 documents allowed the packet stays open through all ten scans. Consignment 300 + k
    // gets serial k, so 304 is row 4, which the delete tests count on.
    const ManifestHeader h = header(c, QStringLiteral("TST"), 50);
    for (int k = 1; k <= 10; ++k) scan(c, QStringLiteral("RWK%1").arg(300 + k), scannerManifest35Variant(), h);
}

QList<int> serials(const ScanContext &c)
{
    // Returns the serials themselves rather than a count, so that a gap or a duplicate shows up in
    // the comparison. Rows for other destinations are left out.
    QList<int> out;
    QSqlQuery q = db::exec(c.main, QStringLiteral("SELECT SlNo FROM Manifest WHERE Destination = 'TST' ORDER BY SlNo"));
    while (q.next()) out << q.value(0).toInt();
    return out;
}

// A row is identified by day, number and origin together. The origin is fixed here, so this helper
// reaches RWK rows only.
db::proc::ManifestRowKey rowKey(qint64 consignNo)
{
    db::proc::ManifestRowKey k;
    k.manifestDate = QDate::currentDate();
    k.consignmentNo = consignNo;
    k.originCode = QStringLiteral("RWK");
    return k;
}

// Worker: deletes consignment 304 and is killed after the log row, before the commit.
int deleteHangWorker(const QStringList &args)
{
    // The first argument is a filler; the server's address is the second. The exit codes tell the
    // failures apart: 3 for an unreadable address, 5 for a database error.
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    try {
        QSqlDatabase main = db::open(QStringLiteral("w"), *dbServer, db::monthDatabaseName(QDate::currentDate()));
        // The callback runs inside the delete and writes on the same connection, so the log row
        // belongs to the transaction that removes the Manifest row.
        db::proc::DeleteManifestEntry(main, rowKey(304), [&](const db::proc::DeletedManifestRow &row) {
            common::logDeletedEntry(main, QDate::currentDate(), row.originCode, 304, {}, QStringLiteral("Scanner Manifest"),
                                    QDateTime::currentDateTime());
            // The parent waits for this line as the sign that the log row has been written. It
            // must be flushed, since output to a pipe is buffered and would otherwise stay here
            // during the sleep.
            fputs("logged\n", stdout);
            fflush(stdout);
            // Holds the transaction open far longer than the parent's 60 second wait, so that the
            // kill arrives before the commit.
            QThread::sleep(600);
        });
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 5;
    }
    return 0;
}
TAMSELL_WORKER("manifestdeletehang", deleteHangWorker)

}  // namespace

class TstScannerCore : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<qint64>("number");  // 0: refused
        QTest::newRow("region prefix, zeros") << "RWK000123456" << "RWK" << qint64(123456);
        QTest::newRow("digits alone") << "000123" << "RWK" << qint64(123);
        QTest::newRow("letter in number") << "RWK12A45" << "RWK" << qint64(0);
        QTest::newRow("14 digits") << "RWK12345678901234" << "RWK" << qint64(12345678901234);
        // The limit lies between this row and the one before: 14 digits are accepted, 15 are
        // refused.
        QTest::newRow("15 digits") << "RWK123456789012345" << "RWK" << qint64(0);
        QTest::newRow("value 0") << "RWK0000" << "RWK" << qint64(0);
        QTest::newRow("other region") << "MAA77" << "MAA" << qint64(77);
        QTest::newRow("slash") << "RWK12/3" << "RWK" << qint64(0);
        QTest::newRow("no digits") << "RWK" << "RWK" << qint64(0);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, origin);
        QFETCH(qint64, number);
        // The second argument is the region used for a label without a prefix: 000123 becomes RWK
        // and 123. The origin is reported for refused labels too, as the RWK12A45 row expects.
        const ConsignCode code = parseConsignCode(text, QStringLiteral("RWK"));
        QCOMPARE(code.originCode, origin);
        QCOMPARE(code.valid, number != 0);
        if (number) QCOMPARE(code.consignNo, number);
    }

    void keysAndRules()
    {
        // A key comes back as a capital, or as 0 when the box is to swallow it. The slash gets
        // through here although the label parser refuses RWK12/3, so the two rules are separate.
        QCOMPARE(scanBoxKey('a'), int('A'));
        QCOMPARE(scanBoxKey('-'), 0);
        QCOMPARE(scanBoxKey(' '), 0);
        QCOMPARE(scanBoxKey('/'), int('/'));
        // Reads only the number at the front and ignores what follows; text that does not start
        // with a number gives 0 rather than an error.
        QCOMPARE(leadingNumber(QStringLiteral("2.5kg")), 2.5);
        QCOMPARE(leadingNumber(QStringLiteral("kg")), 0.0);
        QCOMPARE(leadingNumber(QStringLiteral(".75")), 0.75);
    }

    void remarks_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("orvKeeps");
        QTest::addColumn<QString>("expected");
        // The typed remark survives, trimmed, only for the own region's documents. An origin equal
        // to the destination TST is a return, any other origin is forwarded, and for ORV the flag
        // decides between keeping the text and FWD.
        QTest::newRow("own region") << "RWK" << true << "URGENT";
        QTest::newRow("returns") << "TST" << true << "RTN";
        QTest::newRow("forward") << "MAA" << true << "FWD";
        QTest::newRow("ORV keeps typed") << "ORV" << true << "URGENT";
        QTest::newRow("ORV on bulk") << "ORV" << false << "FWD";
    }
    void remarks()
    {
        QFETCH(QString, origin);
        QFETCH(bool, orvKeeps);
        QFETCH(QString, expected);
        QCOMPARE(scanRemarks(origin, QStringLiteral("TST"), QStringLiteral(" URGENT "), QStringLiteral("RWK"), orvKeeps),
                 expected);
    }

    // The weight a scan stores and how it was taken (the HOTC weight row's type).
    void weight_data()
    {
        QTest::addColumn<double>("booked");  // < 0: not booked on the date
        QTest::addColumn<double>("hotc");
        QTest::addColumn<double>("box");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("type");
        const QString automatic = QStringLiteral("Automatic"), manual = QStringLiteral("Manual");
        // For a document booked on the date the larger of booked and HOTC weight is stored and the
        // box is ignored: 0.5 and 0.6 give 0.6 although the box says 9.0.
        QTest::newRow("HOTC above booked") << 0.5 << 0.6 << 9.0 << 0.6 << automatic;
        QTest::newRow("booked above HOTC") << 0.7 << 0.6 << 9.0 << 0.7 << automatic;
        QTest::newRow("booked 1.2, HOTC 1.5") << 1.2 << 1.5 << 0.25 << 1.5 << automatic;
        QTest::newRow("booked 1.2, HOTC 1.0") << 1.2 << 1.0 << 0.25 << 1.2 << automatic;
        QTest::newRow("booked, no HOTC") << 0.5 << 0.0 << 9.0 << 0.5 << automatic;
        // A booked weight of 0 still counts as booked, so the box's 2.0 is not used. This is why
        // the absence of a booking needs its own value and cannot be expressed as 0.
        QTest::newRow("booked 0") << 0.0 << 0.0 << 2.0 << 0.0 << automatic;
        // Without a booking on the date the box competes with the HOTC weight, and the type
        // records which of them won.
        QTest::newRow("other day, box") << -1.0 << 0.0 << 0.25 << 0.25 << manual;
        QTest::newRow("other day, HOTC") << -1.0 << 1.2 << 0.25 << 1.2 << automatic;
        QTest::newRow("other day, box above HOTC") << -1.0 << 1.2 << 2.0 << 2.0 << manual;
        // On a tie the box wins, so the type is Manual although the stored weight is the same
        // either way.
        QTest::newRow("other day, box equals HOTC") << -1.0 << 1.5 << 1.5 << 1.5 << manual;
        // A negative box never wins: the result is 0, and the type stays Automatic.
        QTest::newRow("negative box, no HOTC") << -1.0 << 0.0 << -1.0 << 0.0 << automatic;
    }
    void weight()
    {
        QFETCH(double, booked);
        QFETCH(double, hotc);
        QFETCH(double, box);
        QFETCH(double, expected);
        QFETCH(QString, type);
        // Turns the table's negative marker into an empty optional, the form in which the rules
        // receive "not booked".
        const std::optional<double> b = booked < 0 ? std::nullopt : std::optional<double>(booked);
        QCOMPARE(scanWeight(b, hotc, box), expected);
        QCOMPARE(scanWeightType(b, hotc, box), type);
    }

    // The scan through the demo's bookings: weights, refusals and their places.
    void scans_data() { testsupport::addEngineColumn(); }
    void scans()
    {
        TEST_SERVER(server);
        const ScanContext c = demoContext(server);
        // Ten documents are allowed, so the three stored below leave the packet open and each
        // outcome still carries its listing.
        const ManifestHeader h = header(c, QStringLiteral("IXZ"), 10);
        ScanOutcome o = scan(c, QStringLiteral("RWK0050510001"), scannerManifestVariant(), h, QStringLiteral("ok"));
        QCOMPARE(int(o.result), int(ScanResult::Stored));
        QCOMPARE(o.docCount, 1);
        // Kept because o is overwritten by the later scans and the packet is numbered further
        // down.
        const int packet = o.packetNo;
        QCOMPARE(cell(c, QStringLiteral("Weight"), 50510001).toDouble(), 0.6);  // HOTC above booked
        QCOMPARE(cell(c, QStringLiteral("Remarks"), 50510001).toString(), QStringLiteral("ok"));
        QCOMPARE(o.listing->rows.size(), 1);

        // Scanned without a prefix; the region's code must still be stored as the origin.
        o = scan(c, QStringLiteral("50510002"), scannerManifestVariant(), h);
        QCOMPARE(cell(c, QStringLiteral("Weight"), 50510002).toDouble(), 0.7);
        QCOMPARE(cell(c, QStringLiteral("OriginCode"), 50510002).toString(), QStringLiteral("RWK"));
        o = scan(c, QStringLiteral("RWK50510009"), scannerManifestVariant(), h, {}, QStringLiteral("0.250"));
        QCOMPARE(cell(c, QStringLiteral("Weight"), 50510009).toDouble(), 1.2);  // not booked: HOTC
        QCOMPARE(o.docCount, 3);
        QCOMPARE(o.listing->rows.size(), 3);

        // The packet has not been numbered yet, so the message names manifest number 0.
        o = scan(c, QStringLiteral("RWK50510001"), scannerManifestVariant(), h);
        QCOMPARE(int(o.result), int(ScanResult::AlreadyScanned));
        QCOMPARE(o.message, QStringLiteral("Consign No. Already Scanned in M.F No.0"));
        QCOMPARE(int(o.place), int(MessagePlace::MessageLine));

        // The result is the same on both screens; only the variant decides whether the text goes
        // to the message line or to a box.
        o = scan(c, QStringLiteral("RWK50510003"), scannerManifestVariant(), h);
        QCOMPARE(int(o.result), int(ScanResult::Cancelled));
        QCOMPARE(int(o.place), int(MessagePlace::MessageLine));
        QCOMPARE(int(scan(c, QStringLiteral("RWK50510003"), scannerManifestBulkVariant(), h).place),
                 int(MessagePlace::MessageBox));

        // Once the packet has its number, the same refusal must name it instead of 0.
        const qint64 n = numberPacket(c, h, packet, false);
        o = scan(c, QStringLiteral("RWK50510002"), scannerManifestVariant(), h);
        QCOMPARE(o.message, QStringLiteral("Consign No. Already Scanned in M.F No.") + QString::number(n));

        // Another mode's row counts on the bulk screen only.
        db::exec(c.main, QStringLiteral("UPDATE Manifest SET ManifestMode = 'HOTC' WHERE ConsignmentNo = 50510009"));
        QCOMPARE(scan(c, QStringLiteral("RWK50510009"), scannerManifestBulkVariant(), h).result,
                 ScanResult::AlreadyScanned);

        // The date is checked against the server, and the outcome hands back the server's date
        // along with the refusal.
        ManifestHeader yesterday = h;
        yesterday.manifestDate = h.manifestDate.addDays(-1);
        o = scan(c, QStringLiteral("RWK1"), scannerManifestVariant(), yesterday);
        QCOMPARE(int(o.result), int(ScanResult::DateMismatch));
        QCOMPARE(o.serverDate, h.manifestDate);
        ManifestHeader noBy = h;
        // Blanks alone count as not filled in.
        noBy.manifestBy = QStringLiteral("  ");
        QCOMPARE(int(scan(c, QStringLiteral("RWK1"), scannerManifestVariant(), noBy).result), int(ScanResult::HeaderMissing));
        // A malformed label and a blank one are told apart: the first is Invalid, the second
        // Empty.
        QCOMPARE(int(scan(c, QStringLiteral("RWK12A45"), scannerManifestVariant(), h).result), int(ScanResult::Invalid));
        QCOMPARE(int(scan(c, QStringLiteral("  "), scannerManifestVariant(), h).result), int(ScanResult::Empty));
    }

    // Completion at MF_Docs, the refill by variant, numbering and closing.
    void completion_data() { testsupport::addEngineColumn(); }
    void completion()
    {
        TEST_SERVER(server);
        const ScanContext c = demoContext(server);
        ScanOutcome o;
        // The header allows three documents, so 901 and 902 leave the packet open and 903
        // completes it.
        for (qint64 k = 1; k <= 3; ++k) o = scan(c, QStringLiteral("RWK%1").arg(900 + k));
        QVERIFY(o.completed);
        QCOMPARE(o.docCount, 3);
        QVERIFY(o.listing->rows.isEmpty());  // a full packet is not listed
        const qint64 n = numberPacket(c, header(c), o.packetNo, true);
        // The minimum is 1 only if every row of the manifest is marked, so a single row left open
        // would fail here.
        QCOMPARE(db::scalar(c.main, QStringLiteral("SELECT MIN(PrintStatus) FROM Manifest WHERE ManifestNo = ?"), {n}).toInt(), 1);

        // The more-than-35 screen keeps adding to the packet and lists it whole.
        for (qint64 k = 1; k <= 4; ++k) o = scan(c, QStringLiteral("RWK%1").arg(800 + k), scannerManifest35Variant());
        // The count is 4 and not 7: the packet closed above is not reopened, and the new one goes
        // past the header's three without being completed.
        QCOMPARE(o.docCount, 4);
        QVERIFY(!o.completed);
        QCOMPARE(o.listing->rows.size(), 4);

        // MF_Docs 0: never complete.
        db::exec(c.main, QStringLiteral("UPDATE CityMaster SET MF_Docs = 0 WHERE CityCode = 'TST'"));
        // The lower case code shows that the lookup ignores case. A limit of 0 is a real answer,
        // unlike the empty optional that an unknown city gives on the next line.
        QCOMPARE(*destinationDocs(c.main, QStringLiteral("tst")), 0);
        QVERIFY(!destinationDocs(c.main, QStringLiteral("NOPE")));
    }

    // Every screen's road: a number's field exactly when the number is scanned (before the
    // destination) or typed (after it); each Up leads to another field of the road or back
    // to the date; the next manifest and the next consignment start on the road.
    static QList<const ManifestScreenVariant *> screens()
    {
        // The position in this list is the test row's data, and roads() looks the variant up again
        // by it. A new screen variant is checked only once it has been added here. The pointers
        // outlive the call, so each function must return a reference to a lasting object.
        return {&scannerManifestVariant(),  &scannerManifest35Variant(),     &scannerManifestBulkVariant(),
                &manifestBarCodeNoVariant(), &manifestBarCodeBulkVariant(),  &scannerManifest35DocsVariant(),
                &hotcScanVariant(),          &hotcScaleVariant(),            &hotcScale2Variant(),
                &manualHotcVariant(),        &orvManifestVariant(),          &mcManifestVariant(),
                &manualManifestVariant()};
    }
    void roads_data()
    {
        QTest::addColumn<int>("screen");
        for (int i = 0; i < screens().size(); ++i) QTest::newRow(qPrintable(screens().at(i)->objectName)) << i;
    }
    void roads()
    {
        QFETCH(int, screen);
        const ManifestScreenVariant *variant = screens().at(screen);
        const HeaderRoad &road = variant->scan.road;
        const QList<EntryField> fields = road.fields();
        // The number has a field on every screen except those where the system issues it.
        QCOMPARE(road.has(EntryField::ManifestNo), variant->scan.number != NumberSource::Issued);
        if (variant->labelNumber()) QVERIFY(fields.indexOf(EntryField::ManifestNo) < fields.indexOf(EntryField::Destination));
        if (variant->typedNumber()) QVERIFY(fields.indexOf(EntryField::ManifestNo) > fields.indexOf(EntryField::Destination));
        QCOMPARE(fields.count(EntryField::Consign), 1);
        // The date is never a stop on the road itself, yet Up may lead to it, so it is allowed as
        // a target in the loop below.
        QVERIFY(!road.has(EntryField::Date));
        for (const EntryField f : fields) {
            // An empty result means that Up does nothing on this field. Otherwise the target must
            // be a different field, or the cursor would stay where it is.
            const std::optional<EntryField> up = road.up(f);
            if (up) QVERIFY(*up != f && (*up == EntryField::Date || road.has(*up)));
        }
        QVERIFY(road.has(road.nextManifest) && road.has(road.nextScan));
        // Holds in both directions: a screen that keeps its entries must let Up reach the date,
        // and no other screen may.
        QCOMPARE(road.upReachesDate(), variant->scan.newEntry == NewEntry::Kept);  // the date stays open for it
    }

    // The destination's checks before the city master is asked (the region is "RWK").
    void destinationChecks_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("regionRefused");
        QTest::addColumn<int>("anyCode");
        QTest::addColumn<int>("cityMaster");
        // The enum values are stored as int so that the table can hold them in plain columns.
        const int dropped = int(DestinationTyped::Dropped), refused = int(DestinationTyped::Refused),
                  lookedUp = int(DestinationTyped::LookedUp);
        QTest::newRow("empty") << QString() << refused << refused << dropped;
        // Anything that reads as a number is refused by the first two checks, but the city master
        // check still looks it up.
        QTest::newRow("numeric") << QStringLiteral("12.5") << refused << refused << lookedUp;
        // Beginning with the region's code is enough for a refusal, it need not equal it: RWKX is
        // refused by the first check only.
        QTest::newRow("the region's") << QStringLiteral("RWKX") << refused << lookedUp << lookedUp;
        QTest::newRow("another") << QStringLiteral("IXZ") << lookedUp << lookedUp << lookedUp;
    }
    void destinationChecks()
    {
        QFETCH(QString, code);
        QFETCH(int, regionRefused);
        QFETCH(int, anyCode);
        QFETCH(int, cityMaster);
        const QString region = QStringLiteral("RWK");
        QCOMPARE(int(destinationCode().judge(code, region)), regionRefused);
        QCOMPARE(int(anyDestinationCode().judge(code, region)), anyCode);
        QCOMPARE(int(cityMasterDestination().judge(code, region)), cityMaster);
        // The two texts differ only in the blank before the colon, so they cannot share one
        // constant.
        QCOMPARE(destinationCode().notFound, QStringLiteral("Destination : "));
        QCOMPARE(cityMasterDestination().notFound, QStringLiteral("Destination: "));
    }

    // The sources a variant states: a scale-weighed screen takes the box (the scale's
    // reading) without the hand-over weight; a label's number is the packet's number
    // from the first row, so its rows list under it and closing takes no number.
    void variantSources_data() { testsupport::addEngineColumn(); }
    void variantSources()
    {
        TEST_SERVER(server);
        const ScanContext c = demoContext(server);
        // Members not named in the initializer keep their defaults, so this variant differs from a
        // default one only in the weight source and in not reading the HOTC weight.
        const ManifestScreenVariant scale{.scan = {.weight = scaleWeight(ScaleReading::Asked), .hotcWeight = false}};
        QCOMPARE(scale.startWeight(), QStringLiteral("0.000"));
        QCOMPARE(scannerManifestVariant().startWeight(), QStringLiteral("0.250"));
        const ManifestHeader h = header(c, QStringLiteral("IXZ"), 10);
        QCOMPARE(scan(c, QStringLiteral("RWK50510009"), scale, h, {}, QStringLiteral("0.400")).result, ScanResult::Stored);
        QCOMPARE(cell(c, QStringLiteral("Weight"), 50510009).toDouble(), 0.4);  // HOTC 1.2 not read

        ScanOutcome o;
        // Two of three documents, so the packet is still open when its rows are given a number
        // below.
        for (qint64 k = 1; k <= 2; ++k) o = scan(c, QStringLiteral("RWK%1").arg(910 + k));
        db::exec(c.main, QStringLiteral("UPDATE Manifest SET ManifestNo = 4711 WHERE ConsignmentNo IN (911, 912)"));
        ManifestHeader label = header(c);
        label.manifestNo = 4711;
        // The number in the header selects the rows. The same packet listed without it, on the
        // next line, gives nothing.
        QCOMPARE(listPacket(c, label, o.packetNo).rows.size(), 2);
        QCOMPARE(listPacket(c, header(c), o.packetNo).rows.size(), 0);  // not an open unnumbered packet
        // Runs the query anew on each call, so the value before and after closing can be compared.
        const auto lastNo = [&] {
            return db::scalar(c.config, QStringLiteral("SELECT LAST_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'"));
        };
        const QVariant before = lastNo();
        // Closing returns the label's own number, and the counter for issued numbers must not
        // move, or each such packet would use up a number that no manifest carries.
        QCOMPARE(numberPacket(c, label, o.packetNo, true), 4711);
        QCOMPARE(lastNo(), before);
        QCOMPARE(db::scalar(c.main, QStringLiteral("SELECT MIN(PrintStatus) FROM Manifest WHERE ManifestNo = 4711")).toInt(), 1);
    }

    // Resume limits: 34 rows listed on the base screen, 35 not; any open packet on
    // the 35 screen; MF_Docs - 1 on the bulk screen.
    void resume_data()
    {
        testsupport::addEngineColumn();
    }
    void resume()
    {
        TEST_SERVER(server);
        const ScanContext c = demoContext(server);
        const ManifestHeader h = header(c, QStringLiteral("TST"), 50);
        for (qint64 k = 1; k <= 34; ++k) scan(c, QString::number(700 + k), scannerManifest35Variant(), h);
        // The limit is inclusive: 34 rows with a limit of 34 are still listed. The 35th row,
        // scanned below, takes the packet over it.
        QCOMPARE(listNewestPacket(c, h, 34).docCount, 34);
        QCOMPARE(listNewestPacket(c, h, kDocsLess1).docCount, 34);
        scan(c, QStringLiteral("735"), scannerManifest35Variant(), h);
        QCOMPARE(listNewestPacket(c, h, 34).rows.size(), 0);
        QCOMPARE(listNewestPacket(c, h, kAnyOpen).rows.size(), 35);
        // With kDocsLess1 the limit follows the header. For 50 documents it is 49, so 34 rows were
        // listed above; for 35 it is 34, so the same packet with 35 rows is not.
        ManifestHeader h35 = h;
        h35.packetDocs = 35;
        QCOMPARE(listNewestPacket(c, h35, kDocsLess1).rows.size(), 0);
        QCOMPARE(packetRowCount(c, h, listNewestPacket(c, h, kAnyOpen).packetNo), 35);
        // Packet 0 stands for no packet and counts no rows.
        QCOMPARE(packetRowCount(c, h, 0), 0);
    }

    // F2 edits: remarks only, a number already manifested, a cancelled booking.
    void edits_data() { testsupport::addEngineColumn(); }
    void edits()
    {
        TEST_SERVER(server);
        const ScanContext c = demoContext(server);
        const ManifestHeader h = header(c, QStringLiteral("IXZ"), 10);
        const ScanOutcome first = scan(c, QStringLiteral("RWK601"), scannerManifestVariant(), h);
        scan(c, QStringLiteral("RWK602"), scannerManifestVariant(), h);
        // Names the row being edited by its consignment, serial and packet. It is reused below,
        // even though later edits put other numbers in the label box.
        const EditTarget target{601, 1, first.packetNo};
        // The label equals the target's number, so this is an edit of the remarks and not a
        // repeat. The listing still has two rows, which shows that nothing was added.
        ScanOutcome o = scanConsignment(c, h, {QStringLiteral("RWK601"), QStringLiteral("LATE"), {}, target},
                                        scannerManifestVariant());
        QCOMPARE(int(o.result), int(ScanResult::Edited));
        QCOMPARE(cell(c, QStringLiteral("Remarks"), 601).toString(), QStringLiteral("LATE"));
        QCOMPARE(o.listing->rows.size(), 2);
        // 602 already has a row of its own, so 601 cannot be changed into it.
        o = scanConsignment(c, h, {QStringLiteral("RWK602"), {}, {}, target}, scannerManifestVariant());
        QCOMPARE(int(o.result), int(ScanResult::EditRefused));
        o = scanConsignment(c, h, {QStringLiteral("RWK50510003"), {}, {}, target}, scannerManifestVariant());
        QCOMPARE(int(o.result), int(ScanResult::Cancelled));
        // Shows that both refused edits left the target's row in place.
        QCOMPARE(cell(c, QStringLiteral("SlNo"), 601).toInt(), 1);  // unchanged
        // A free number replaces the old one in the same row: MAA603 takes over serial 1 along
        // with its new origin.
        o = scanConsignment(c, h, {QStringLiteral("MAA603"), {}, {}, target}, scannerManifestVariant());
        QCOMPARE(int(o.result), int(ScanResult::Edited));
        QCOMPARE(cell(c, QStringLiteral("OriginCode"), 603).toString(), QStringLiteral("MAA"));
        QCOMPARE(cell(c, QStringLiteral("SlNo"), 603).toInt(), 1);
    }

    // Deleting row 4 of 10, the last row and the only row: the serials close up
    // within the packet, the log runs inside the delete, nothing is logged for a miss.
    void deletes_data() { testsupport::addEngineColumn(); }
    void deletes()
    {
        TEST_SERVER(server);
        const ScanContext c = demoContext(server);
        tenRows(c);
        int logged = 0;
        const auto log = [&](const db::proc::DeletedManifestRow &) { ++logged; };
        QVERIFY(db::proc::DeleteManifestEntry(c.main, rowKey(304), log).deleted);
        QCOMPARE(serials(c), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // 305 was row 5 and moves up to 4. The list alone would not show whether the right rows
        // had moved.
        QCOMPARE(cell(c, QStringLiteral("SlNo"), 305).toInt(), 4);
        QVERIFY(db::proc::DeleteManifestEntry(c.main, rowKey(310), log).deleted);
        QCOMPARE(serials(c).last(), 8);
        // The row is already gone, so the call reports false and does not run the log; the count
        // stays at 2.
        QVERIFY(!db::proc::DeleteManifestEntry(c.main, rowKey(310), log).deleted);
        QCOMPARE(logged, 2);
        // A failing log deletes nothing.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::proc::DeleteManifestEntry(c.main, rowKey(301), [](const auto &) {
            // The exception must pass through the delete and undo it: eight rows remain, 301 among
            // them.
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("log failed"));
        }));
        QCOMPARE(serials(c).size(), 8);
        // The only row of a packet.
        const ManifestHeader other = header(c, QStringLiteral("IXZ"), 10);
        // Uses another destination, so this packet is separate from the TST rows, which must keep
        // serials 1 to 8 when it is emptied.
        scan(c, QStringLiteral("RWK399"), scannerManifestVariant(), other);
        QVERIFY(db::proc::DeleteManifestEntry(c.main, rowKey(399), log).deleted);
        QVERIFY(listNewestPacket(c, other, 34).rows.isEmpty());
        // Another packet's serials stay.
        QCOMPARE(serials(c), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    // A counter killed in the middle of a delete leaves the packet as it was.
    void killedDelete_data() { testsupport::addEngineColumn(); }
    void killedDelete()
    {
        TEST_SERVER(server);
        {
            // The context lives only in this block; the check after the kill reads through a
            // connection opened anew.
            const ScanContext c = demoContext(server);
            tenRows(c);
        }
        QProcess worker;
        // Starts this same program again in its worker role. The \"0\" fills the first argument,
        // so that the server's address lands where the worker reads it.
        worker.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--worker"), QStringLiteral("manifestdeletehang"), QStringLiteral("0"),
                      server.dbServer().toString()});
        QVERIFY(worker.waitForStarted());
        // Also ends when the worker has stopped, so an early failure shows at once in the
        // comparison below instead of after a full minute.
        QTRY_VERIFY_WITH_TIMEOUT(worker.canReadLine() || worker.state() == QProcess::NotRunning, 60000);
        QCOMPARE(worker.readLine().trimmed(), QByteArray("logged"));
        // The process gets no chance to commit or to clean up; undoing the open transaction is
        // left to the database.
        worker.kill();
        QVERIFY(worker.waitForFinished());
        // Only the main connection is set, which is all that serials() and cell() use.
        ScanContext c;
        c.main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
        QCOMPARE(serials(c), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(cell(c, QStringLiteral("SlNo"), 304).toInt(), 4);
        // The worker had already written the log row when it was killed. That it is gone too
        // proves that it shared the delete's transaction.
        QCOMPARE(db::scalar(c.main, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted WHERE ConsignmentNo = 304")).toInt(), 0);
    }

    // A database failure is reported with its text and stores nothing.
    void failure_data() { testsupport::addEngineColumn(); }
    void failure()
    {
        TEST_SERVER(server);
        const ScanContext c = demoContext(server);
        // The scan reads the HOTC weight before it can store, so without this table its database
        // call fails. The failure must come back as an outcome with a text, not as an exception.
        db::exec(c.main, QStringLiteral("DROP TABLE HotcWeight"));
        const ScanOutcome o = scan(c, QStringLiteral("RWK501"));
        QCOMPARE(int(o.result), int(ScanResult::Failed));
        QVERIFY(!o.message.isEmpty());
        QCOMPARE(db::scalar(c.main, QStringLiteral("SELECT COUNT(*) FROM Manifest")).toInt(), 0);
    }
};

TAMSELL_TEST(TstScannerCore)
#include "tst_scannercore.moc"
