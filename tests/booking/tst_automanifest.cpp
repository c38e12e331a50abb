/*
 * Books consignments into packets on a test database and checks when a packet closes, which
 * manifest number it gets and what its rows then hold. An accepted AutoManifest call files one
 * consignment and completes the packet once the city's MF_Docs count is reached. OpenHotcPackets
 * lists what one PC still has open, and CloseHotcPacket closes such a packet early. The steps in
 * each test build on the rows and numbers left by the steps before, so their order matters.
 */
#include "booking/save/automanifest.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QtTest>

using namespace booking;

namespace {

// Only number, destination and PC vary between bookings. The contents and pieces set here reappear
// joined in the Remarks column, as BOOKS-2.
AutoManifestInput consignment(qint64 n, const QString &destination, const QString &host = QStringLiteral("COUNTER-7"))
{
    AutoManifestInput in;
    in.bookingDate = testsupport::today();
    in.destination = destination;
    in.consignNo = n;
    in.weight = 0.5;
    in.contain1 = QStringLiteral("BOOKS");
    in.pieces = QStringLiteral("2");
    in.loginUser = QStringLiteral("CLERK");
    in.regionCode = QStringLiteral("RWK");
    in.branchCode = QStringLiteral("MO");
    in.hostName = host;
    in.clock = QTime(10, 0, 0);
    return in;
}

}  // namespace

class TstAutoManifest : public QObject {
    Q_OBJECT
private slots:
    // Packet size 3 closes at the third booking; MF_Docs 0 never closes; a consignment
    // already filed is refused; F3 and F4 close this PC's open packets in order.
    void packets_data() { testsupport::addEngineColumn(); }
    void packets()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        db::exec(main, QStringLiteral("DELETE FROM Manifest"));  // the packets below are the only ones of the day
        // The padded code must still find the city. An unknown city gives 0, the same value that
        // means a packet never closes by count.
        QCOMPARE(CityManifestDocs(main, QStringLiteral(" KTM ")), 3);
        QCOMPARE(CityManifestDocs(main, QStringLiteral("NOWHERE")), 0);

        AutoManifestResult r;
        // Bookings 1 and 2 return an empty message and booking 3 the completion text. r outlives
        // the loop because the checks below, and the number expected from F4, need the third
        // result.
        for (qint64 n = 1; n <= 3; ++n) {
            r = AutoManifest(main, config, consignment(n, QStringLiteral("KTM")));
            QCOMPARE(r.sNo, int(n));
            QCOMPARE(r.message.isEmpty(), n < 3);
        }
        QCOMPARE(r.packetNo, 1);
        QCOMPARE(r.message, QStringLiteral("Manifest Completed. ManifestNo : %1 Destination : KTM PacketNo : 1").arg(r.completedManifestNo));
        // A count of 3 shows that completing the packet numbers and marks its earlier rows too,
        // not just the booking that filled it.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ? AND PrintStatus = 1"),
                            {r.completedManifestNo}).toInt(), 3);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET WHERE WeightType = 'Automatic'")).toInt(), 3);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT Remarks FROM Manifest WHERE ConsignmentNo = 1")).toString(),
                 QStringLiteral("BOOKS-2"));

        // Consignment 1 is already in the closed packet. The weight rows must stay at 3, so a
        // refusal leaves no weight detail behind.
        const AutoManifestResult again = AutoManifest(main, config, consignment(1, QStringLiteral("KTM")));
        QVERIFY(again.refused);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET")).toInt(), 3);

        // With the count at 0, the five COK bookings below gather in one open packet and none
        // returns a message.
        db::exec(main, QStringLiteral("UPDATE CityMaster SET MF_Docs = 0 WHERE CityCode = 'COK'"));
        for (qint64 n = 10; n < 15; ++n) QVERIFY(AutoManifest(main, config, consignment(n, QStringLiteral("COK"))).message.isEmpty());
        // Packet 1 of KTM is complete, so this booking opens packet 2, which is checked below.
        AutoManifest(main, config, consignment(20, QStringLiteral("KTM")));
        AutoManifest(main, config, consignment(30, QStringLiteral("ALV"), QStringLiteral("COUNTER-2")));  // another PC's

        // COUNTER-7 now has two open packets: COK packet 1 with five rows and KTM packet 2 with
        // one. The ALV packet belongs to COUNTER-2 and must not be listed.
        QList<OpenPacket> open = OpenHotcPackets(main, QStringLiteral("COUNTER-7"));
        QCOMPARE(open.size(), 2);
        QCOMPARE(open.at(0).destination, QStringLiteral("COK"));
        QCOMPARE(open.at(1).destination, QStringLiteral("KTM"));
        QCOMPARE(open.at(1).packetNo, 2);
        QCOMPARE(OpenHotcPackets(main, QStringLiteral("COUNTER-7"), QStringLiteral("KTM")).size(), 1);

        const QDate day = testsupport::today();
        // The F4 close, with false as its last argument, leaves ModiDate Null; the F3 close
        // further down passes true and stamps it. The number follows directly on the completed
        // one, so neither the refused booking nor the open ones used up a number.
        const qint64 f4 = CloseHotcPacket(main, config, QStringLiteral("MO"), day, open.at(1), false);
        QCOMPARE(f4, r.completedManifestNo + 1);
        QVERIFY(db::scalar(main, QStringLiteral("SELECT ModiDate FROM Manifest WHERE ConsignmentNo = 20")).isNull());
        const qint64 f3 = CloseHotcPacket(main, config, QStringLiteral("MO"), day, open.at(0), true);
        QVERIFY(!db::scalar(main, QStringLiteral("SELECT ModiDate FROM Manifest WHERE ConsignmentNo = 10")).isNull());
        QCOMPARE(OpenHotcPackets(main, QStringLiteral("COUNTER-7")).size(), 0);
        // Closing everything on COUNTER-7 must leave the other PC's packet open.
        QCOMPARE(OpenHotcPackets(main, QStringLiteral("COUNTER-2")).size(), 1);
        // A fixed date keeps the expected text the same on whatever day the test runs. The lines
        // are parted by a bare carriage return.
        QCOMPARE(closeAllMessage(QDate(2026, 12, 5), f3, open.at(0)),
                 QStringLiteral("Preprint Booking Manifest Completed.\rManifest Date: 05-Dec-2026\rManifestNo : %1\r"
                                "Destination: COK\rPacket No.: 1").arg(f3));
    }

    // A city of one document a packet: every booking completes (and numbers) its own
    // packet. Closing a packet numbered already (by the numbering alone) keeps its number
    // and still marks its rows printed, and stamps them for F3.
    void closeEdges_data() { testsupport::addEngineColumn(); }
    void closeEdges()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        db::exec(main, QStringLiteral("DELETE FROM Manifest"));
        db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('ONE', 'ONE DOC CITY', 1)"));
        qint64 previous = 0;
        for (qint64 n = 1; n <= 2; ++n) {
            const AutoManifestResult r = AutoManifest(main, config, consignment(n, QStringLiteral("ONE")));
            // The second booking gets packet 2, and its serial number starts at 1 again.
            QCOMPARE(qMakePair(r.packetNo, r.sNo), qMakePair(int(n), 1));
            QVERIFY(r.completedManifestNo > previous);
            previous = r.completedManifestNo;
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT PrintStatus FROM Manifest WHERE ConsignmentNo = ?"), {n}).toInt(), 1);
        }

        // This relies on the demo's packet size for COK not being reached by two bookings;
        // otherwise the packet would already be printed before the numbering below.
        for (qint64 n = 10; n <= 11; ++n) AutoManifest(main, config, consignment(n, QStringLiteral("COK")));
        const QDate day = testsupport::today();
        // Gives the open packet its number without closing it, so the rows still have PrintStatus
        // 0.
        const qint64 numbered = db::proc::NextManifestNo(main, config, QStringLiteral("MO"), day, QStringLiteral("COK"), kHotc,
                                                         kNormalManifest, 1);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT MAX(PrintStatus) FROM Manifest WHERE ManifestNo = ?"), {numbered}).toInt(), 0);
        // The close must return the number already given instead of drawing a new one. The count
        // after it expects both rows printed and stamped.
        QCOMPARE(CloseHotcPacket(main, config, QStringLiteral("MO"), day, {QStringLiteral("COK"), 1}, true), numbered);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ? AND PrintStatus = 1"
                                                 " AND ModiDate IS NOT NULL"),
                            {numbered})
                     .toInt(),
                 2);
    }
};

TAMSELL_TEST(TstAutoManifest)
#include "tst_automanifest.moc"
