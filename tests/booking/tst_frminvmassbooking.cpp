/*
 * Drives the mass booking window by keystrokes, as a clerk would, and checks what comes out:
 * focus, field texts, captured messages, print jobs and database rows. The hand-written tests load
 * the demo data into a test server and set the global session before they build the window,
 * because the window works on that session and its connection. Message and print captures are also
 * created ahead of the window, so nothing it raises goes by unrecorded. The last test walks
 * scripted roads instead, each a list of steps joined by semicolons.
 */
#include "booking/screens/frminvmassbooking.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;

using testsupport::focused;
using testsupport::steps;
using testsupport::press;
using testsupport::typeEnter;

namespace {

QString textOf(QWidget &w, const char *name)
{
    if (auto *e = w.findChild<QLineEdit *>(QLatin1String(name))) return e->text();
    if (auto *l = w.findChild<QLabel *>(QLatin1String(name))) return l->text();
    return QStringLiteral("<none>");
}

// From the mode ("Paid") to Save: both address blocks, a document, the amount typed.
void paidDocumentToSave()
{
    // A failed QCOMPARE returns from this helper only. The test is marked as failed, but the
    // caller's loop goes on, so the first failure reported is the one to read.
    QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
    press(Qt::Key_Return);
    typeEnter(QStringLiteral("ANIL KUMAR"));
    typeEnter(QStringLiteral("MARINE DRIVE"));
    press(Qt::Key_Return);
    typeEnter(QStringLiteral("SREEJA MENON"));
    typeEnter(QStringLiteral("MG ROAD"));
    press(Qt::Key_Return);
    QCOMPARE(focused()->objectName(), QStringLiteral("txtWeight"));
    typeEnter(QStringLiteral("0.250"));
    press(Qt::Key_Return);  // "Doc"
    QCOMPARE(focused()->objectName(), QStringLiteral("txtPieces"));
    press(Qt::Key_Return);
    // The amount is typed over whatever the screen proposes; the query in threeInARow counts on
    // exactly 65.
    typeEnter(QStringLiteral("65"));
    QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
}

}  // namespace

// Qt Test runs each private slot as a test and takes the rows for a slot x from the slot x_data,
// so the two names must be kept in step.
class TstFrmInvMassBooking : public QObject {
    Q_OBJECT
private slots:
    // A machine with only "Manual" rows: no number at the load, New proposes the highest
    // + 1. The region list: the five regions the settings name for the rate pairs, then
    // the others. Three bookings to one destination without typing it again: numbers n,
    // n+1, n+2 stored printed with the destination's region, a note each without a
    // question, packet 1 serials 1..3. F1 in the mode numbers the open packet and empties
    // the destination; F1 again: nothing left to number.
    void threeInARow_data() { testsupport::addEngineColumn(); }
    void threeInARow()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        QTemporaryDir dir;
        // The directory and the ini file in it vanish when dir goes out of scope, so dir has to
        // live as long as the settings file may be read.
        session().gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        QFile ini(session().gstrConfigIni);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[MASS_BOOKING]\nRATE_REGIONS=SOUTH,KERALA,EAST,NORTH,WEST\n");
        // Closing flushes the buffered text to disk; the settings are read from the path on the
        // next line and could otherwise find an empty file.
        ini.close();
        session().installation = readInstallationSettings(session().gstrConfigIni);
        session().gstrRegionCode = QStringLiteral("RWK");
        // Takes this machine's existing invoices away from it, so that the one "Manual" row
        // inserted next is all it has. The order matters: run after the insert, the update would
        // move that row too.
        db::exec(gcnMain(), QStringLiteral("UPDATE Invoice SET MachineID = 'OTHER-PC' WHERE MachineID = ?"), {session().gstrHostName});
        db::exec(gcnMain(), QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, MachineID, BookingMode, MainStatus)"
                                           " VALUES (60100000, CURRENT_DATE, ?, 'Manual', 1)"),
                 {session().gstrHostName});
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvMassBookingWindow w({screenargs::ManifestMode::Unset, screenargs::ManifestType::Bulk});  // as the menu item gives it
        // Compared before any key is pressed, so this is the state the load alone leaves.
        QCOMPARE(textOf(w, "txtConsignNo"), QString());
        auto *region = w.findChild<QComboBox *>(QStringLiteral("cboRegion"));
        // Positions 0 and 4 are the ends of the five configured names, in the order of the ini
        // file; position 5 is the first region that comes from elsewhere.
        QCOMPARE(region->itemText(0), QStringLiteral("SOUTH"));
        QCOMPARE(region->itemText(4), QStringLiteral("WEST"));
        QCOMPARE(region->itemText(5), QStringLiteral("ANDAMAN"));
        QVERIFY(testsupport::showActive(w));
        w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->setFocus();
        press(Qt::Key_Escape);
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdNew"));
        press(Qt::Key_Return);
        // The highest number of this machine is 60100000, so New proposes 60100001.
        QCOMPARE(textOf(w, "txtConsignNo"), QStringLiteral("60100001"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtConsignNo"));
        // Another number than the proposed one is entered, and the series goes on from it: the
        // three bookings take 60200000 to 60200002.
        typeEnter(QStringLiteral("60200000"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtDestinationCode"));
        // Typed once, outside the loop; the later rounds depend on the screen keeping it.
        typeEnter(QStringLiteral("ktm"));
        for (int n = 0; n < 3; ++n) {
            paidDocumentToSave();
            // Cleared just before Save, so the check below sees only what the save itself raised,
            // and a failure prints those texts.
            messages.clear();
            press(Qt::Key_Return);
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'|')));
            QCOMPARE(textOf(w, "lblDocNo"), QString::number(n + 1));
            // The field already shows the number for the next booking: after the first save (n =
            // 0) the document is 1 and the number 60200001, after the third they are 3 and
            // 60200003.
            QCOMPARE(textOf(w, "txtConsignNo"), QString::number(60200001 + n));
            QCOMPARE(textOf(w, "txtDestinationCode"), QStringLiteral("KTM"));
        }
        QCOMPARE(prints.jobs.size(), 3);
        QCOMPARE(prints.jobs.at(0).request.paperForm, QStringLiteral("ZVN1"));
        // A count of 3 means that all three bookings meet every condition at once; one row with
        // another hub, region or amount would make it 2.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60200000 AND 60200002"
                                                      " AND PrintStatus = 1 AND HubCode = 'COK' AND Amount = 65"
                                                      " AND Region = 'KERALA'"))
                     .toInt(),
                 3);
        QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
        QVERIFY(w.findChild<QLabel *>(QStringLiteral("lblManifestKey"))->isVisible());
        press(Qt::Key_F1);
        // The list was emptied before the third save and that save added nothing, so the single
        // message belongs to F1.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.last().text.startsWith(QLatin1String("Bulk Booking Manifest Completed.\rManifest Date  : ")));
        QCOMPARE(messages.last().title, QStringLiteral("Auto Manifest"));
        QCOMPARE(textOf(w, "txtDestinationCode"), QString());
        QCOMPARE(focused()->objectName(), QStringLiteral("txtDestinationCode"));
        // One distinct number above 0 shows that the numbered rows share a single manifest; 0
        // marks a row not yet numbered.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(DISTINCT ManifestNo) FROM Manifest WHERE Destination = 'KTM'"
                                                      " AND ManifestNo > 0 AND ManifestType = 'Bulk'"))
                     .toInt(),
                 1);
        typeEnter(QStringLiteral("ktm"));
        press(Qt::Key_F1);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Bulk Booking to take Manifest"));
    }

    // F1 in the mode numbers this PC's open "Auto" packets of the destination, in packet
    // order, one message each, then empties the destination; an empty destination code or
    // only another PC's packet: told, nothing numbered.
    void f1ClosesPackets_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("packets");  // "host:packet"
        QTest::addColumn<QStringList>("starts");   // the messages' first lines
        QTest::addColumn<QList<int>>("numbered");  // the packets numbered, in order
        const QString done = QStringLiteral("Bulk Booking Manifest Completed.");
        // The three cases are registered once per engine, which makes six rows.
        for (const char *engine : {"sqlite", "postgres"}) {
            // A packet of this PC is open here, so the refusal can only come from the empty code
            // and not from a lack of packets.
            QTest::addRow("%s: empty code", engine) << engine << QString() << QStringList{QStringLiteral("COUNTER-7:4")}
                                                    << QStringList{QStringLiteral("Destination (or) Destination Code Should not be Empty.")}
                                                    << QList<int>{};
            // Packet 7 is inserted first and gets the lower consignment number, yet 4 is expected
            // first: the order must come from the packet number, not from the insertion.
            QTest::addRow("%s: packets 7 and 4", engine)
                << engine << QStringLiteral("ktm") << QStringList{QStringLiteral("COUNTER-7:7"), QStringLiteral("COUNTER-7:4")}
                << QStringList{done, done} << QList<int>{4, 7};
            QTest::addRow("%s: another PC's packet", engine)
                << engine << QStringLiteral("ktm") << QStringList{QStringLiteral("COUNTER-2:5")}
                << QStringList{QStringLiteral("There is No Bulk Booking to take Manifest")} << QList<int>{};
        }
    }
    void f1ClosesPackets()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, packets);
        QFETCH(QStringList, starts);
        QFETCH(QList<int>, numbered);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        session().gstrRegionCode = QStringLiteral("RWK");
        qint64 consignment = 60300000;
        // "COUNTER-7:4" splits at the colon into machine COUNTER-7 and packet 4. Each row takes
        // its own consignment number from the counter and starts with ManifestNo 0, that is, open.
        for (const QString &p : packets)
            db::exec(gcnMain(),
                     QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                    " ManifestNo, ManifestMode, ManifestType, MachineID, PrintStatus)"
                                    " VALUES (?, 'KTM', ?, 'RWK', 1, ?, 0, 'Auto', 'Bulk', ?, 0)"),
                     {testsupport::today(), consignment++, p.section(u':', 1).toInt(), p.section(u':', 0, 0)});
        ui::MessageCapture messages;
        InvMassBookingWindow w({screenargs::ManifestMode::Unset, screenargs::ManifestType::Bulk});
        QVERIFY(testsupport::showActive(w));
        w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->setFocus();
        typeEnter(QStringLiteral("60200000"));
        // With no code to type, the focus is put on the mode directly, so both branches reach F1
        // from the same field.
        if (code.isEmpty()) w.findChild<QComboBox *>(QStringLiteral("cboChoice"))->setFocus();
        else typeEnter(code);
        QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
        messages.clear();
        press(Qt::Key_F1);
        // Only the part before the first carriage return is compared, because the lines after it
        // vary with date and packet.
        QStringList first;
        for (const QString &t : messages.texts()) first << t.section(u'\r', 0, 0);
        QCOMPARE(first, starts);
        // The packet number is read from behind the last colon of each completion message, so it
        // has to stay the last value in that text. A refusal carries no "Packet No" and adds
        // nothing to the list.
        QList<int> closed;
        for (const auto &m : messages.messages)
            if (m.text.startsWith(starts.value(0)) && m.text.contains(QLatin1String("Packet No")))
                closed << m.text.section(u':', -1).trimmed().toInt();
        QCOMPARE(closed, numbered);
        // Two packets must yield two distinct manifest numbers, one for each; in the refused rows
        // the count stays 0.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(DISTINCT ManifestNo) FROM Manifest WHERE ManifestNo > 0"
                                                      " AND Destination = 'KTM' AND ManifestMode = 'Auto'"))
                     .toInt(),
                 int(numbered.size()));
        // The destination is emptied only when something was numbered. Otherwise the entry stays,
        // in capitals: "ktm" is read back as "KTM".
        QCOMPARE(textOf(w, "txtDestinationCode"), numbered.isEmpty() ? code.toUpper() : QString());
    }

    // What the screen remembers lasts until the program ends: after the window is closed
    // and opened again, F4 recalls the lines of the last weighed consignment and F3 the
    // last city looked up.
    void memoryOutlivesTheWindow_data() { testsupport::addEngineColumn(); }
    void memoryOutlivesTheWindow()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        session().gstrRegionCode = QStringLiteral("RWK");
        ui::MessageCapture messages;
        {
            // The inner block destroys this window before the next one is built, so whatever the
            // second window recalls cannot come from the first one's widgets.
            InvMassBookingWindow w;
            QVERIFY(testsupport::showActive(w));
            w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->setFocus();
            typeEnter(QStringLiteral("60200000"));
            typeEnter(QStringLiteral("ktm"));
            press(Qt::Key_Return);
            typeEnter(QStringLiteral("ANIL KUMAR"));
            typeEnter(QStringLiteral("MARINE DRIVE"));
            press(Qt::Key_Return);
            typeEnter(QStringLiteral("SREEJA MENON"));
            typeEnter(QStringLiteral("MG ROAD"));
            press(Qt::Key_Return);
            // The weight is the last entry and nothing is saved, so the recall must work without a
            // stored booking.
            typeEnter(QStringLiteral("0.250"));
            w.close();
        }
        InvMassBookingWindow again;
        QVERIFY(testsupport::showActive(again));
        auto *line = again.findChild<QLineEdit *>(QStringLiteral("txtFAddr1"));
        line->setFocus();
        // F4 fills just the line that has the focus with its own remembered text and moves on to
        // the next one.
        press(Qt::Key_F4);
        QCOMPARE(line->text(), QStringLiteral("ANIL KUMAR"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtFAddr2"));
        auto *to = again.findChild<QLineEdit *>(QStringLiteral("txtTAddr2"));
        to->setFocus();
        press(Qt::Key_F4);
        QCOMPARE(to->text(), QStringLiteral("MG ROAD"));
        // The focus is set again because a recall can move it on, as it did from txtFAddr1; F3
        // must act on this same box, where the city replaces "MG ROAD".
        to->setFocus();
        press(Qt::Key_F3);
        QCOMPARE(to->text(), QStringLiteral("KOTTAYAM"));
    }

    // The pieces and the amount by the counter's rules: the pieces take digits and "+"
    // only, never a leading 0 ("0.5" stays "5"); the amount refuses 0 and is formatted.
    void roads_data()
    {
        // The common start of most roads: a full "Paid" entry up to the pieces. A change in the
        // field order of the screen has to be made here and in paidDocumentToSave.
        const QStringList toPieces = steps("type 60200000;focus txtDestinationCode;type ktm;focus cboChoice;key Return;"
                                           "type ANIL KUMAR;type MARINE DRIVE;key Return;type SREEJA MENON;type MG ROAD;"
                                           "key Return;focus txtWeight;type 0.250;key Return;focus txtPieces");
        // In "1+x2" the letter is dropped and "1+2" remains; of ten digits typed into the number,
        // the tenth is lost. The last row books once and then enters a second consignment,
        // checking the region again and again, since any step that looked up or reset the
        // destination could change it.
        testsupport::addRoadRows({
            {"pieces: no point, no leading 0", toPieces + steps("keys 0.5;text txtPieces=5")},
            {"pieces: a plus and letters", toPieces + steps("keys 1+x2;text txtPieces=1+2;key Return;focus txtAmount")},
            {"amount 0 refused", toPieces + steps("key Return;type 0;message Amount Should be greator than Zero;"
                                                  "text txtAmount=;focus txtAmount")},
            {"amount .5 formatted, Save next", toPieces + steps("key Return;type .5;text txtAmount=0.50;focus cmdSave")},
            {"nine digits at most in the number", steps("keys 1234567890;text txtConsignNo=123456789")},
            {"a booked number refused, any other taken",
             steps("sql INSERT INTO Invoice (ConsignmentNo, BookingDate, MachineID, BookingMode, MainStatus)"
                   " VALUES (60200500, '2026-01-01', 'OTHER-PC', 'Manual', 1);type 60200500;"
                   "message Consignment No : 60200500  Already Exists.;text txtConsignNo=;focus txtConsignNo;type 60200501;"
                   "focus txtDestinationCode")},
            {"the kept destination keeps its region",
             toPieces + steps("key Return;type 65;focus cmdSave;key Return;text cboRegion=KERALA;focus cboChoice;key Return;"
                              "text cboRegion=KERALA;type ANIL KUMAR;text cboRegion=KERALA;type MARINE DRIVE;key Return;type SREEJA MENON;type MG ROAD;"
                              "key Return;text cboRegion=KERALA;type 0.250;text cboRegion=KERALA;key Return;key Return;type 65;text cboRegion=KERALA;"
                              "focus cmdSave")},
        });
    }
    void roads() { testsupport::runRoadRow<InvMassBookingWindow>("txtConsignNo"); }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file; without it the class has no meta-object code to link.
TAMSELL_TEST(TstFrmInvMassBooking)
#include "tst_frminvmassbooking.moc"
