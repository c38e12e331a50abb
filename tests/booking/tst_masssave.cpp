#include "booking/save/masssave.h"
#include "data/database.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;
using testsupport::DemoCounter;
using testsupport::paidEntry;
using testsupport::saveContext;

namespace {

const QString kType = QStringLiteral("Bulk");

BookingEntry massEntry(qint64 number, const QString &cityCode = QStringLiteral("KTM"))
{
    BookingEntry e = paidEntry(QString::number(number));
    e.cityCode = cityCode;
    e.destination = QStringLiteral("KOTTAYAM");
    e.region = QStringLiteral("KERALA");
    e.amountText = QStringLiteral("65.00");
    return e;
}

}  // namespace

class TstMassSave : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // The base rate up to half a kilogram, then the additional rate per started half
    // kilogram; a weight far beyond any 16-bit step count is still charged.
    void regionalAmount_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("amount");
        QTest::newRow("0.250") << 0.25 << 40.0;
        QTest::newRow("0.500") << 0.5 << 40.0;
        QTest::newRow("0.501") << 0.501 << 65.0;
        QTest::newRow(".75") << 0.75 << 65.0;
        QTest::newRow("1.000") << 1.0 << 65.0;
        QTest::newRow("1.001") << 1.001 << 90.0;
        QTest::newRow("2.300") << 2.3 << 140.0;
        QTest::newRow("20000 kg") << 20000.0 << 40.0 + 25.0 * 39999;
    }
    void regionalAmount()
    {
        QFETCH(double, weight);
        QFETCH(double, amount);
        QCOMPARE(regionalAccountAmount(40, 25, weight), amount);
    }

    // The rate pair by list position; a Null column reads 0; another position or an
    // unknown party reads nothing. The region list: the settings' five, then the rest.
    void partyRates_data() { testsupport::addEngineColumn(); }
    void partyRates()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        db::exec(cn.main, QStringLiteral("UPDATE PartyMaster SET TN = 40, TN_Additional = 25, Local = 30 WHERE PartyCode = 'MO002'"));
        const auto tn = partyRegionalRates(cn.main, QStringLiteral(" MO002 "), 0);
        QVERIFY(tn);
        QCOMPARE(tn->base, 40.0);
        QCOMPARE(tn->additional, 25.0);
        const auto local = partyRegionalRates(cn.main, QStringLiteral("MO002"), 4);
        QCOMPARE(local->base, 30.0);
        QCOMPARE(local->additional, 0.0);  // Null
        QVERIFY(!partyRegionalRates(cn.main, QStringLiteral("MO002"), 5));
        QVERIFY(!partyRegionalRates(cn.main, QStringLiteral("MO002"), -1));
        QVERIFY(!partyRegionalRates(cn.main, QStringLiteral("NOSUCH"), 0));
        QCOMPARE(massRegionList({QStringLiteral("SOUTH"), QStringLiteral("KERALA"), {}, QStringLiteral("NORTH")},
                                {QStringLiteral("EAST"), QStringLiteral("KERALA"), QStringLiteral("WEST")}),
                 (QStringList{QStringLiteral("SOUTH"), QStringLiteral("KERALA"), {}, QStringLiteral("NORTH"), {},
                              QStringLiteral("EAST"), QStringLiteral("WEST")}));
    }

    // The proposed number of any mode: the machine's highest number + 1, whatever the mode
    // of the row holding it (the modes in any order, one without a mode among them), never
    // another machine's; 0 for a machine with no row. The "Computer" proposal sees only
    // that mode. Read as the plain highest number of the machine's rows reads it.
    void proposedNumberOfAnyMode_data()
    {
        testsupport::addEngineColumn();
    }
    void proposedNumberOfAnyMode()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const struct { qint64 number; const char *machine; const char *mode; } rows[] = {
            {61000001, "MASS-PC", "Computer"}, {61000009, "MASS-PC", "Manual"},   {61000005, "MASS-PC", "Computer"},
            {61000012, "MASS-PC", nullptr},    {61000010, "MASS-PC", "Auto"},     {61000020, "OTHER-PC", "Computer"},
            {61000030, "NULL-PC", nullptr},    {61000002, "MANUAL-PC", "Manual"}, {61000004, "MANUAL-PC", "Computer"},
        };
        for (const auto &r : rows)
            db::exec(cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, MachineID, BookingMode) VALUES (?, ?, ?, ?)"),
                     {r.number, QDateTime(QDate::currentDate(), QTime(0, 0)), QString::fromLatin1(r.machine),
                      r.mode ? QVariant(QString::fromLatin1(r.mode)) : QVariant(QMetaType(QMetaType::QString))});
        const auto plain = [&](const QString &machine) {
            const QVariant top = db::scalar(cn.main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE MachineID = ?"), {machine});
            return top.isNull() ? 0 : top.toLongLong() + 1;
        };
        for (const char *machine : {"MASS-PC", "OTHER-PC", "NULL-PC", "MANUAL-PC", "NO-ROWS-PC"})
            QCOMPARE(massProposedNumber(cn.main, QString::fromLatin1(machine), false), plain(QString::fromLatin1(machine)));
        QCOMPARE(massProposedNumber(cn.main, QStringLiteral("MASS-PC"), false), 61000013);
        QCOMPARE(massProposedNumber(cn.main, QStringLiteral("NULL-PC"), false), 61000031);
        QCOMPARE(massProposedNumber(cn.main, QStringLiteral("NO-ROWS-PC"), false), 0);
        QCOMPARE(massProposedNumber(cn.main, QStringLiteral("MASS-PC"), true), 61000006);
        QCOMPARE(massProposedNumber(cn.main, QStringLiteral("MANUAL-PC"), true), 61000005);
        QCOMPARE(massProposedNumber(cn.main, QStringLiteral("NULL-PC"), true), 0);
    }

    // Three saves in a row: numbers n, n+1, n+2 stored printed ("Computer", the typed
    // amount and region), each with one packet row of the session's type, serials 1..3,
    // no weight row. An empty destination code: stored, no packet row, told. A number in
    // the counter's series moves no series. A number booked already: "Duplication Error",
    // nothing more stored.
    void saves_data() { testsupport::addEngineColumn(); }
    void saves()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const SaveContext ctx = cn.ctx;
        QCOMPARE(massProposedNumber(cn.main, ctx.hostName, true), 0);
        for (qint64 n = 60200000; n < 60200003; ++n) {
            const MassSaved r = saveMassBooking(massEntry(n), ctx, QStringLiteral("RWK"), kType, QStringLiteral("MOCC1"));
            QCOMPARE(r.save.kind, SaveResult::Kind::Stored);
            QCOMPARE(r.packet.packetNo, 1);
            QCOMPARE(r.packet.sNo, int(n - 60200000 + 1));
            QVERIFY(r.packet.message.isEmpty());  // 35 a packet, whatever the city's MF_Docs (3)
            QVERIFY(r.manifestError.isEmpty());
        }
        QCOMPARE(massProposedNumber(cn.main, ctx.hostName, true), 60200003);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60200000 AND 60200002"
                                               " AND PrintStatus = 1 AND BookingMode = 'Computer' AND Amount = 65"
                                               " AND Region = 'KERALA' AND Booked_By IS NULL")),
                 3);
        // the statements' columns, as the counters store them
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60200000 AND 60200002"
                                               " AND SUB_BRANCHCODE = 'MOCC1' AND BOOKING_TYPE = 'Normal' AND PAYMENT_TYPE = 'Cash'"
                                               " AND RATE_TYPE = 'NORMAL'")),
                 3);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestMode = 'Auto' AND ManifestType = ?"
                                               " AND Destination = 'KTM' AND COALESCE(Remarks, '') = ''"),
                       {kType}),
                 3);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET")), 0);

        const MassSaved unmanifested = saveMassBooking(massEntry(60200010, QStringLiteral(" ")), ctx, QStringLiteral("RWK"), kType, QStringLiteral("MOCC1"));
        QCOMPARE(unmanifested.save.kind, SaveResult::Kind::Stored);
        QCOMPARE(unmanifested.manifestError,
                 QStringLiteral("Consign No : 60200010 not Manifested. Please Remove from Bulk."));
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = 60200010")), 0);

        // A number inside the counter's open series leaves the series as it was.
        const QString lastNo = QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE BookingType = 'Computer'"
                                              " AND 50101500 BETWEEN InvoiceStartNo AND InvoiceEndNo");
        const QVariant before = db::scalar(cn.config, lastNo);
        QCOMPARE(saveMassBooking(massEntry(50101500), ctx, QStringLiteral("RWK"), kType, QStringLiteral("MOCC1")).save.kind, SaveResult::Kind::Stored);
        QCOMPARE(db::scalar(cn.config, lastNo), before);

        const MassSaved twice = saveMassBooking(massEntry(60200001), ctx, QStringLiteral("RWK"), kType, QStringLiteral("MOCC1"));
        QCOMPARE(twice.save.kind, SaveResult::Kind::Duplicate);
        QCOMPARE(twice.save.msg.title, QStringLiteral("Duplication Error"));
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = 60200001")), 1);
    }

    // The 35th booking of a packet numbers it (rows left unprinted); the 34th does not.
    // F1's close: this PC's open "Auto" packets of the destination, another PC's not.
    void packetOf35_data() { testsupport::addEngineColumn(); }
    void packetOf35()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const SaveContext ctx = cn.ctx;
        MassSaved r;
        for (qint64 n = 60200000; n < 60200035; ++n) {
            r = saveMassBooking(massEntry(n), ctx, QStringLiteral("RWK"), kType, QStringLiteral("MOCC1"));
            QCOMPARE(r.packet.completedManifestNo > 0, n == 60200034);
        }
        QCOMPARE(r.packet.message, QStringLiteral("Manifest Completed. ManifestNo : %1 Destination : KTM PacketNo : 1")
                                       .arg(r.packet.completedManifestNo));
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ? AND PrintStatus = 0"),
                       {r.packet.completedManifestNo}),
                 35);
        QCOMPARE(saveMassBooking(massEntry(60200035), ctx, QStringLiteral("RWK"), kType, QStringLiteral("MOCC1")).packet.packetNo, 2);
        saveMassBooking(massEntry(60200036), saveContext(cn.main, cn.config, QStringLiteral("COUNTER-2")),
                        QStringLiteral("RWK"), kType, QStringLiteral("MOCC1"));  // another PC's packet 3
        const QDate today = ctx.pcNow.date();
        const QList<OpenPacket> open = OpenPackets(cn.main, ctx.hostName, kAutoManifest, today, QStringLiteral("KTM"));
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.at(0).packetNo, 2);
        const qint64 no = ClosePacket(cn.main, cn.config, ctx.branch, today, open.at(0), AutoManifestPlan::mass(kType));
        QCOMPARE(no, r.packet.completedManifestNo + 1);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ? AND PrintStatus = 0"), {no}), 1);
        QVERIFY(OpenPackets(cn.main, ctx.hostName, kAutoManifest, today, QStringLiteral("KTM")).isEmpty());
        QCOMPARE(closeDestinationMessage(today, no, open.at(0), QStringLiteral("Bulk Booking Manifest Completed."))
                     .section(QLatin1Char('\r'), 0, 0),
                 QStringLiteral("Bulk Booking Manifest Completed."));
    }
};

TAMSELL_TEST(TstMassSave)
#include "tst_masssave.moc"
