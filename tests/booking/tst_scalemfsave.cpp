#include "booking/save/scalemfsave.h"
#include "booking/save/scalesave.h"
#include "data/database.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;
using testsupport::DemoCounter;
using testsupport::paidEntry;

namespace {

// A "Paid" parcel booked to Kochi and manifested to the destination given.
BookingEntry mfEntry(qint64 number, const QString &mfDestination = QStringLiteral("KTM"))
{
    BookingEntry e = paidEntry(QString::number(number));
    e.mfDestination = mfDestination;
    e.docWeightLimit = 0.5;
    return e;
}

}  // namespace

class TstScaleMFSave : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // The manifest destination is asked right after the document weight, before the number
    // series; its refusal empties the box and mends there.
    void mfDestinationInOrder_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mfDestination");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        for (const char *engine : {"sqlite", "postgres"}) {
            const auto row = [engine](const char *name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(name))));
            };
            *row("the month first") << engine << "Doc" << "" << "You are Logon on JAN-2099. You Can't make Counter Booking"
                                    << "cmdNew";
            *row("document weight first") << engine << "Doc" << "" << "Select the correct Document Type" << "cboType";
            *row("empty destination") << engine << "Non" << "" << "Enter the Manifest Destination" << "txtMFDest";
            *row("blank destination") << engine << "Non" << "   " << "Enter the Manifest Destination" << "txtMFDest";
            *row("then the series") << engine << "Non" << "KTM" << "Enter Correct Booking Consignment No. Series" << "txtConsignNo";
        }
    }
    void mfDestinationInOrder()
    {
        TEST_SERVER(server);
        QFETCH(QString, type);
        QFETCH(QString, mfDestination);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const DemoCounter cn(server);
        BookingEntry e = mfEntry(50100500, mfDestination);  // outside every open series
        e.documentType = type;
        SaveContext ctx = cn.ctx;
        if (focus == QLatin1String("cmdNew")) {  // a head-office counter on another month's database
            ctx.headOffice = true;
            ctx.monthDb = QStringLiteral("RWKJAN99");
        }
        const SaveResult r = saveBooking(e, ctx, weighScaleMFChecks(), weighScaleColumns());
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.message, message);
        QCOMPARE(r.msg.focus, focus);
        const bool emptied = r.fieldTexts.contains({QStringLiteral("txtMFDest"), QString()});
        QCOMPARE(emptied, focus == QLatin1String("txtMFDest"));
    }

    // Bookings to Kochi filed under KTM (MF_Docs 3): serials 1, 2, 3; the third numbers the
    // packet, marks its rows printed and is told; one "Automatic" weight row each; a
    // booking filed twice is refused without a weight row; the rows carry the remark.
    void packets_data() { testsupport::addEngineColumn(); }
    void packets()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const SaveContext ctx = cn.ctx;
        StoredPacket last;
        for (qint64 n = 50101000; n < 50101003; ++n) {
            const BookingEntry e = mfEntry(n);
            const SaveResult r = saveBooking(e, ctx, weighScaleMFChecks(), weighScaleColumns());
            QCOMPARE(r.kind, SaveResult::Kind::Stored);
            last = fileStoredBooking(ctx, e, r.row, QStringLiteral("RWK"));
            QVERIFY2(last.failure.isEmpty(), qPrintable(last.failure));
            QCOMPARE(last.packet.sNo, int(n - 50101000 + 1));
            QCOMPARE(last.packet.message.isEmpty(), n < 50101002);
        }
        QCOMPARE(last.packet.message, QStringLiteral("Manifest Completed. ManifestNo : %1 Destination : KTM PacketNo : 1")
                                          .arg(last.packet.completedManifestNo));
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ? AND PrintStatus = 1"
                                               " AND ManifestMode = 'Auto' AND ManifestType = 'Normal' AND Destination = 'KTM'"),
                       {last.packet.completedManifestNo}),
                 3);
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT Remarks FROM Manifest WHERE ConsignmentNo = 50101000")).toString(),
                 QStringLiteral("BOOKS-1+2"));
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET WHERE WeightType = 'Automatic'")), 3);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 50101000 AND 50101002"
                                               " AND CityCode = 'COK' AND Weight_Type = 'Automatic'")),
                 3);

        const StoredPacket refused =
            fileStoredBooking(ctx, mfEntry(50101001), InvoiceRow{.ConsignmentNo = 50101001}, QStringLiteral("RWK"));
        QVERIFY(refused.packet.refused);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET")), 3);

        // A packet size lowered below an open packet's serial: that packet is never
        // numbered at booking; the next booking opens a packet of the new size. A document
        // of one piece without contents is remarked "-1".
        for (qint64 n = 50101003; n < 50101005; ++n) {
            BookingEntry document = mfEntry(n);
            document.contain[0].clear();
            document.pieces = QStringLiteral("1");
            fileStoredBooking(ctx, document, InvoiceRow{.ConsignmentNo = n}, QStringLiteral("RWK"));
        }
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT Remarks FROM Manifest WHERE ConsignmentNo = 50101003")).toString(),
                 QStringLiteral("-1"));
        db::exec(cn.main, QStringLiteral("UPDATE CityMaster SET MF_Docs = 1 WHERE CityCode = 'KTM'"));
        const StoredPacket lowered =
            fileStoredBooking(ctx, mfEntry(50101005), InvoiceRow{.ConsignmentNo = 50101005}, QStringLiteral("RWK"));
        QCOMPARE(lowered.packet.packetNo, 3);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE PacketNo = 2 AND ManifestNo = 0")), 2);
    }

    // A numbering that fails after the commit: the booking and its packet row stay, the
    // failure is returned for "Booking n saved; the manifest failed: …".
    void manifestFailsAfterCommit_data() { testsupport::addEngineColumn(); }
    void manifestFailsAfterCommit()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const SaveContext ctx = cn.ctx;
        db::exec(cn.main, QStringLiteral("UPDATE CityMaster SET MF_Docs = 1 WHERE CityCode = 'KTM'"));
        db::exec(cn.config, QStringLiteral("DELETE FROM TBL_MANIFEST_NO_RANGE"));
        const BookingEntry e = mfEntry(50101000);
        const SaveResult r = saveBooking(e, ctx, weighScaleMFChecks(), weighScaleColumns());
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        const StoredPacket filed = fileStoredBooking(ctx, e, r.row, QStringLiteral("RWK"));
        QVERIFY(filed.failure.contains(QStringLiteral("manifest number range")));
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 50101000")), 1);
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = 50101000 AND ManifestNo = 0")), 1);
    }
};

TAMSELL_TEST(TstScaleMFSave)
#include "tst_scalemfsave.moc"
