/*
 * Tests the consignment lookup from the inside out: first the helpers that turn stored values into
 * text, then traceConsignment over seeded tables, then ConsignmentTraceWindow worked by key
 * presses. The bookings that trace() inserts serve both the direct calls and the window, so
 * changing a seeded value shifts expectations in both halves. The text tests need no database.
 */
#include "common/message.h"
#include "reports/queries/frmconsignmenttrace.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using namespace reports;

namespace {
// An invalid QVariant, bound as SQL NULL in statements and passed to the helpers as a missing
// value. It is distinct from an empty string, and several checks here depend on that difference.
const QVariant kNull;

// Adds one booking and then fills the columns the fixture is not given here. The UPDATE finds its
// row by number, so it has to follow insertBooking. Leaving out line4 stores NULL, while passing
// "" stores an empty text, and the two give different third address lines.
void invoice(QSqlDatabase db, qint64 n, int cancel, const QVariant &delivery, const QVariant &line4 = kNull)
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
    b.cancel = cancel;
    // This mode hides the amount: the 250.0 stored below is expected back as "0.00" in trace().
    b.mode = QStringLiteral("Acct. Party");
    b.amount = 250.0;
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET DeliveryStatus = ?, FromAddress3 = 'LINE 3', FromAddress4 = ?, DocumentType = 'doc' "
                 "WHERE ConsignmentNo = ?",
             {delivery, line4, n});
}
}  // namespace

class TstConsignmentQuery : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and data row, even when a failed check returned
    // early, so no screen stays open for the next one.
    void cleanup() { closeReportScreens(); }

    // The status: cancelled over any delivery letter, "d" as "D", anything else (null,
    // empty, unknown, a number not found) reads "NON - DELIVERED".
    void status_data()
    {
        // Both inputs are QVariant rather than int and QString so that a row can pass null; "not
        // found" is the case with both null.
        QTest::addColumn<QVariant>("cancel");
        QTest::addColumn<QVariant>("delivery");
        QTest::addColumn<QString>("text");
        QTest::newRow("C with D") << QVariant(1) << QVariant("D") << "CANCELLED";
        QTest::newRow("d") << QVariant(0) << QVariant("d") << "DELIVERED";
        QTest::newRow("N") << QVariant(0) << QVariant("N") << "NON - DELIVERED";
        QTest::newRow("null") << QVariant(0) << kNull << "NON - DELIVERED";
        QTest::newRow("other") << QVariant(0) << QVariant("X") << "NON - DELIVERED";
        QTest::newRow("not found") << kNull << kNull << "NON - DELIVERED";
    }
    void status()
    {
        QFETCH(QVariant, cancel);
        QFETCH(QVariant, delivery);
        QFETCH(QString, text);
        QCOMPARE(statusText(statusLetter(cancel, delivery)), text);
    }

    // The third address line, the amount and the number typed.
    void texts()
    {
        // Only a null fourth line drops the separator. An empty one still leaves "L3, ", and a
        // null third line counts as empty text before the comma.
        QCOMPARE(thirdAddressLine("L3", kNull), QStringLiteral("L3"));
        QCOMPARE(thirdAddressLine("L3", ""), QStringLiteral("L3, "));
        QCOMPARE(thirdAddressLine(kNull, kNull), QString());
        QCOMPARE(thirdAddressLine(kNull, "L4"), QStringLiteral(", L4"));
        QCOMPARE(amountText("Acct. Party", 250.5), QStringLiteral("0.00"));
        QCOMPARE(amountText("Paid", 250.5), QStringLiteral("250.50"));
        QCOMPARE(amountText("Paid", kNull), QStringLiteral("--"));
        // Spaces go wherever they stand and leading zeros fall away: "00", "5000" and "000001"
        // join to 005000000001, which is 5000000001 and too large for 32 bits.
        QCOMPARE(consignmentNumber(" 00 5000 000001 "), std::optional<qint64>(5000000001LL));
        QCOMPARE(consignmentNumber("9223372036854775807"), std::optional<qint64>(9223372036854775807LL));
        // Blank input gives no number at all, which keeps it apart from a typed 0.
        QCOMPARE(consignmentNumber("   "), std::nullopt);
        QCOMPARE(consignmentNumber("0"), std::optional<qint64>(0));
        // A refused key comes back as 0 and an accepted one as its own code. The space is accepted
        // because consignmentNumber drops it later.
        QCOMPARE(consignmentKey('a'), 0);
        QCOMPARE(consignmentKey('-'), 0);
        QCOMPARE(consignmentKey('7'), int('7'));
        QCOMPARE(consignmentKey(' '), int(' '));
    }

    // A delivered booking over the five tables: its manifests, its non-delivery entries
    // by day with their reasons (unknown and null names empty), its incoming rows of this
    // region only, HOTC rows last; a number only in Manifest; the screen by keyboard:
    // leading zeros find it, the cancelled one is told, the status blinks.
    void trace_data() { testsupport::addEngineColumn(); }
    void trace()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        QSqlDatabase db = gcnMain();
        const qint64 big = 9000000000001LL;
        invoice(db, big, 0, "d");
        invoice(db, 77, 1, "D", "");
        db::exec(db, "INSERT INTO Manifest (ManifestDate, ConsignmentNo, ManifestNo, Destination, Weight, PacketNo, SlNo, "
                     "ManifestMode, OriginCode, MachineID) VALUES (?, ?, 0, 'KOCHI', 1.5, 3, 4, 'Computer', 'MO', 'PC1')",
                 {QDate(2026, 1, 6), big});
        // Number 55 gets a manifest row but no booking, for the lookups that find no invoice.
        db::exec(db, "INSERT INTO Manifest (ManifestDate, ConsignmentNo, ManifestNo, Destination, Weight, PacketNo, SlNo, "
                     "ManifestMode, OriginCode, MachineID) VALUES (?, 55, 12, 'ALUVA', 2, 1, 1, 'HOTC', 'MO', 'PC1')",
                 {QDate(2026, 1, 6)});
        // R1 has a name, R2 a null name, and R9, used below, no row here at all.
        db::exec(db, "INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('R1', 'DOOR LOCKED'), ('R2', NULL)");
        // Inserted as days 8, 7, 9, so the expected order 7, 8, 9 cannot come from insertion
        // order.
        for (const auto &[day, code] : {std::pair{8, "R9"}, std::pair{7, "R1"}, std::pair{9, "R2"}})
            db::exec(db, "INSERT INTO OutgoingNonDelvy (ConsignmentNo, TransDate, Destination, ReasonCode) VALUES (?, ?, 'KOCHI', ?)",
                     {big, QDateTime(QDate(2026, 1, day), QTime(0, 0)), QString::fromLatin1(code)});
        // The lower-case origin must still match region "RWK" and is shown as stored. Its date, a
        // day before the Run_Manifest row's, shows that HOTC rows come last whatever their date.
        db::exec(db, "INSERT INTO Run_HotcManifest (ConsignmentNo, Origin, ManifestDate, OTCVehicle, ManifestNo, Status) "
                     "VALUES (?, 'rwk', ?, 'KL07', 'H1', 'IN')",
                 {big, QDateTime(QDate(2026, 1, 7), QTime(0, 0))});
        for (const char *origin : {"RWK", "BLR"})
            db::exec(db, "INSERT INTO Run_Manifest (ConsignmentNo, Origin, ManifestDate, Destination, ManifestNo, Status) "
                         "VALUES (?, ?, ?, 'KOCHI', 'M1', 'IN')",
                     {big, QString::fromLatin1(origin), QDateTime(QDate(2026, 1, 8), QTime(0, 0))});

        const ConsignmentTrace t = traceConsignment(db, gcnConfig(), big, "RWK");
        QVERIFY(t.found);
        QCOMPARE(t.status(), QStringLiteral("DELIVERED"));
        QCOMPARE(t.details.bookingDate, QStringLiteral("05-Jan-2026 - Monday"));
        QCOMPARE(t.details.amount, QStringLiteral("0.00"));
        QCOMPARE(t.details.documentType, QStringLiteral("Non-Documents"));
        QCOMPARE(t.details.branchName, QStringLiteral("MAIN"));
        QCOMPARE(t.details.from3, QStringLiteral("LINE 3"));
        QCOMPARE(t.details.podDate, QStringLiteral("--"));
        QCOMPARE(t.manifests, (QList<QStringList>{{"06-Jan-26 - Tuesday", "0", "KOCHI", "1.500", "3", "4", "Computer", "--"}}));
        QCOMPARE(t.nonDelivery.size(), 3);
        QCOMPARE(t.nonDelivery[0].mid(0, 5), (QStringList{"1", "07-Jan-26 - Wednesday", "--", "KOCHI", "DOOR LOCKED"}));
        QCOMPARE(t.nonDelivery[1][4], QString());
        QCOMPARE(t.nonDelivery[2][4], QString());
        QCOMPARE(t.nonDelivery[2][7], QStringLiteral("-"));
        // One Run_Manifest row and one HOTC row; the BLR row is left out.
        QCOMPARE(t.incoming.size(), 2);
        QCOMPARE(t.incoming[0][0], QStringLiteral("08-Jan-26 - Thursday"));
        QCOMPARE(t.incoming[1].mid(0, 5), (QStringList{"07-Jan-2026", "KL07", "H1", "rwk", QString::number(big)}));

        const ConsignmentTrace only = traceConsignment(db, gcnConfig(), 55, "RWK");
        // found tells of the booking alone, so the manifest row is still returned without one.
        QVERIFY(!only.found);
        QCOMPARE(only.manifests.size(), 1);
        QCOMPARE(only.status(), QStringLiteral("NON - DELIVERED"));

        ui::MessageCapture messages;
        ConsignmentTraceWindow w;
        QVERIFY(!w.msgQuery->isEnabled());
        // The tick is called by hand, so the colours do not depend on elapsed time: red on this
        // one, yellow on the next.
        w.Timer1_Timer();
        QCOMPARE(w.lblDeliveryStatus->styleSheet(), QStringLiteral("color: rgb(255, 0, 0)"));
        // The "x" is swallowed while typing, but the zeros stay in the box and are dropped only
        // when the number is read.
        QTest::keyClicks(w.txtConsignNo, QStringLiteral("0077x"));
        QCOMPARE(w.txtConsignNo->text(), QStringLiteral("0077"));
        QTest::keyClick(w.txtConsignNo, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("This Consignment No. is Cancelled"));
        QCOMPARE(w.lblDeliveryStatus->text(), QStringLiteral("CANCELLED"));
        // Booking 77 was stored with an empty fourth line, not a null one, hence the trailing
        // comma.
        QCOMPARE(w.lblFromAddress3->text(), QStringLiteral("LINE 3, "));
        QCOMPARE(w.msgQuery->rowCount(), 1);  // headings and one empty row
        QVERIFY(w.msgQuery->isEnabled());
        w.Timer1_Timer();
        QCOMPARE(w.lblDeliveryStatus->styleSheet(), QStringLiteral("color: rgb(255, 255, 0)"));
        w.txtConsignNo->setText(QStringLiteral("55"));
        QTest::keyClick(w.txtConsignNo, Qt::Key_Return);
        QCOMPARE(w.lblDeliveryStatus->text(), QStringLiteral("NON - DELIVERED"));
        // The mode shown for 77 must not linger when the next number has no booking.
        QCOMPARE(w.lblMode->text(), QString());
        QCOMPARE(w.msgQuery->rowCount(), 2);
        w.txtConsignNo->clear();
        QTest::keyClick(w.txtConsignNo, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Type Consignment No."));
        QCOMPARE(w.msgQuery->rowCount(), 2);  // the earlier lookup's rows stay
        QVERIFY(w.blinking());
    }
};

TAMSELL_TEST(TstConsignmentQuery)
#include "tst_consignmentquery.moc"
