/*
 * Drives the consignment entry window with scripted keystrokes and checks where the focus lands,
 * what the fields show, which messages appear and what the Invoice table holds. The _data slots
 * supply the scripts and expected values, and the test slots of the same name run them. Plain
 * scripts go through runRoadRow. Tests that need cached masters, a user category or a look at the
 * stored row load the demo, set up the booking session and open the window themselves, in that
 * order. The hot key and open month tests call static functions of the window and need neither
 * server nor window.
 */
#include "booking/prints/mastercopies.h"
#include "booking/screens/frmconsignentry.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "windowroad.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;

// Qt Test runs the private slots as tests and pairs a slot with the one named like it plus _data,
// so a rename has to touch both. A QVERIFY or QCOMPARE that fails returns from its slot at once,
// so code placed after it does not run then.
class TstFrmConsignEntry : public QObject {
    Q_OBJECT
private slots:
    // Notes keyed along the road: a Paid Normal note saved from the amount field, an
    // I.O.C. note saved from the weight field, the manifest view, a number already stored.
    void roads_data()
    {
        // Four Enters lead from New over the date, the pickup centre and the booking type to the
        // mode list. Two more, over the mode and the rate type, reach the number box, which is why
        // other roads here begin with six.
        const char *top = "key Return;focus dtpBookingDate;key Return;focus cboPickupCenter;key Return;focus cboBookingType;"
                          "key Return;focus lstMode;";
        // A "type" step includes the Enter that moves on, while "keys" leaves Enter to a step of
        // its own. In the receiver row F4 appends the destination with a comma only when the line
        // already holds text: the empty second line becomes CHENNAI, then CHENNAI,CHENNAI. In the
        // last row "mark" starts the message count afresh, since 88000031 has already raised one;
        // "messages 0" then shows that the cancelled 88000032 passes the number box, and the
        // refusal comes only after the weight.
        testsupport::addRoadRows({
            {"paid from the amount",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Return;focus cboRateType;key Return;text txtContValue=100;focus txtConsignNo;"
                                             "type 88000001;focus txtCityCode;type COK;focus txtWeight;"
                                             "text txtDestination=KOCHI;key Return;focus txtAmount;type 75;focus txtConsignNo;"
                                             "text txtConsignNo=88000002;text txtWeight=0.250;messages 0"))},
            {"ioc from the weight",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Down;key Down;key Down;text lstMode=I.O.C.;key Return;focus cboRateType;"
                                             "key Return;type 88000011;type COK;focus txtWeight;key Return;focus txtConsignNo;"
                                             "text txtConsignNo=88000012;text txtEmpCode=-;messages 0"))},
            {"receiver lines: F4 adds the destination, lines 3 and 4 go on while they hold text",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Return;key Return;type 88000051;type MAA;focus txtWeight;"
                                             "click txtToAddress1;keys NEAR BUS STAND;key F4;text txtToAddress1=NEAR BUS STAND,CHENNAI;"
                                             "click txtToAddress2;key F4;key F4;text txtToAddress2=CHENNAI,CHENNAI;"
                                             "click txtToAddress3;keys GANDHI ROAD;key Return;focus txtToAddress4;key Return;focus txtWeight"))},
            {"weight 0 refused",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Return;key Return;type 88000021;type COK;type 0;"
                                             "message Type Correct Weight;text txtWeight=0.250;focus txtWeight"))},
            {"number stored, manifest view",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Return;key Return;keys 88000001;key F3;shown fraManifest;focus msgQuery;"
                                             "key Escape;hidden fraManifest;focus txtConsignNo;"
                                             "sql INSERT INTO Invoice (ConsignmentNo, BranchCode, CancelStatus) VALUES (88000031, 'EKM', 0);"
                                             "type 88000031;message Consign No : 88000031 Aleady Found in EKM Centre.;"
                                             "focus txtConsignNo;"
                                             // A cancelled row does not block the number here; the
                                             // save finds the number's row (the key holds one row a
                                             // number) and refuses it.
                                             "sql INSERT INTO Invoice (ConsignmentNo, BranchCode, CancelStatus) VALUES (88000032, 'EKM', 1);"
                                             "mark;type 88000032;messages 0;focus txtCityCode;type COK;"
                                             "type 0.5;message Consign No : 88000032 Aleady Found in EKM Centre.;focus txtConsignNo"))},
        });
    }
    // The roads start with the focus on cmdNew, so their first Enter presses New.
    void roads() { testsupport::runRoadRow<ConsignEntryWindow>("cmdNew"); }

    // The party of a concession note from the booking type's local copy: a typed code of
    // the login user's branch fills the sender lines (locked) and the pieces; a code the
    // copy lacks is refused and emptied; an empty code opens the search, whose list comes
    // from the copy by the beginning of the name and whose choice is looked up in the paid
    // parties. Without the copy Enter does nothing.
    void partyLookups_data()
    {
        // Together with the Enter that partyLookups puts in front, the first two Enters reach the
        // booking type, which has to be set there, before the road goes on over the mode and the
        // rate type to the number.
        const char *concession = "key Return;key Return;set cboBookingType=Concession;key Return;key Return;key Return;"
                                 "type 88000061;type COK;focus txtPartyCode;";
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("copies");
        QTest::addColumn<QString>("road");
        for (const char *engine : {"sqlite", "postgres"}) {
            // Typing PC001 goes on to the pieces, while choosing the same party from the list goes
            // on to the weight. ZZ9 has to clear the sender line as well as the code, or the note
            // would keep the address of PC001. In the search, XY matches no name and empties the
            // list, and ST brings the party back, so the list follows the typing both ways.
            QTest::addRow("%s typed code, unknown code, search and choice", engine)
                << engine << true
                << QString::fromLatin1(concession)
                       + "type PC001;silent;text txtFAddress1=ST TERESAS COLLEGE;text txtFAddress2=PARK AVENUE;"
                         "text txtFAddress5=KERALA;disabled txtFAddress1;text txtNoOfPcs=1;focus txtNoOfPcs;"
                         "click txtPartyCode;type ZZ9;said Enter Correct Party Code.;text txtPartyCode=;text txtFAddress1=;"
                         "focus txtPartyCode;key Return;shown txtSearchCode;shown lstAcctPartyList;focus txtSearchCode;"
                         "listhas lstAcctPartyList=ST TERESAS COLLEGE                      PC001;keys XY;list lstAcctPartyList=;"
                         "set txtSearchCode=;keys ST;listhas lstAcctPartyList=ST TERESAS COLLEGE                      PC001;"
                         "key Down;focus lstAcctPartyList;key Return;silent;text txtPartyCode=PC001;"
                         "text txtFAddress1=ST TERESAS COLLEGE;hidden lstAcctPartyList;hidden txtSearchCode;focus txtWeight";
            // A sender line the party has no text for shows "--" and is locked like the filled
            // ones. An account party goes on to the staff code, not to the pieces.
            QTest::addRow("%s account party with a missing line", engine)
                << engine << true
                << QStringLiteral("key Return;key Return;key Return;set lstMode=Acct. Party;key Return;key Return;type 88000062;"
                                  "type COK;focus txtPartyCode;type MO091;silent;text txtFAddress1=SILENT TRADERS, KOCHI;"
                                  "text txtFAddress4=KOCHI;text txtFAddress5=--;disabled txtFAddress5;focus txtEmpCode");
            // With no copy the typed code stays unanswered: no message, an empty sender line and
            // the focus still in the party box. That differs from an unknown code, which is
            // refused aloud.
            QTest::addRow("%s no copy", engine) << engine << false
                                                << QString::fromLatin1(concession)
                                                       + "type PC001;silent;text txtFAddress1=;focus txtPartyCode";
        }
    }
    void partyLookups()
    {
        QFETCH(bool, copies);
        QFETCH(QString, road);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // Declared before the window, so the folder is removed only after the window is destroyed.
        QTemporaryDir xml;
        // The folder is set before the masters are cached, because the call below is given only
        // the connection and the day. Both come before the window is made, so the copies are there
        // whenever it reads them.
        session().gstrXmlFolder = xml.path() + QStringLiteral("/XML/");
        // An empty string means the copies were written; any other result is shown as the failure.
        if (copies) QCOMPARE(cacheMastersInXmlFolder(gcnMain(), testsupport::today()), QString());
        ui::MessageCapture messages;
        ConsignEntryWindow w;
        QVERIFY(testsupport::showActive(w));
        w.findChild<QWidget *>(QStringLiteral("cmdNew"))->setFocus();
        // Drops what was captured while the window opened, so that the "silent" steps judge the
        // road alone.
        messages.clear();
        const QString failed = testsupport::runRoad(&w, messages, QStringList{QStringLiteral("key Return")} + road.split(u';'));
        // Cleared before the check, because a failing QVERIFY2 returns at once and the shared
        // session would go on pointing to a temporary folder that is removed with this slot.
        session().gstrXmlFolder.clear();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // The sender lines remember themselves: the next note's first line comes from the last
    // one when the region list leads there, and Enter in it brings back the second.
    void senderLinesRemembered_data()
    {
        // The first note, 88000071, stores ANIL and MG ROAD, typed in small letters, and its save
        // empties the sender lines. On 88000072 Enter in the region list brings back ANIL alone;
        // the second line is checked to be still empty until Enter in the first one fills it.
        testsupport::addRoadRows({{"remembered", testsupport::steps(
                                                     "key Return;key Return;key Return;key Return;key Return;key Return;"
                                                     "type 88000071;type COK;focus txtWeight;click lstRegion;key Return;"
                                                     "focus txtFAddress1;text txtFAddress1=;keys anil;key Return;focus txtFAddress2;"
                                                     "keys mg road;key Return;focus txtFAddress3;click txtWeight;type 0.5;"
                                                     "focus txtAmount;type 40;focus txtConsignNo;text txtFAddress1=;"
                                                     "text txtConsignNo=88000072;key Return;type COK;click lstRegion;key Return;"
                                                     "text txtFAddress1=ANIL;text txtFAddress2=;key Return;text txtFAddress2=MG ROAD;"
                                                     "focus txtFAddress2")}});
    }
    void senderLinesRemembered() { testsupport::runRoadRow<ConsignEntryWindow>("cmdNew"); }

    // The city hot keys: the screen's own two tables; Shift alone takes the second.
    void hotCities_data()
    {
        // Key and modifiers travel as plain ints and are turned back into Qt flags in the test. An
        // empty code stands for a key that has no city.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("F7") << int(Qt::Key_F7) << 0 << "TRZ" << "TRICHY";
        // The office rows expect the code and name that the test passes in, RWK and KOCHI, not a
        // fixed city of the table.
        QTest::newRow("F8 the office") << int(Qt::Key_F8) << 0 << "RWK" << "KOCHI";
        QTest::newRow("Shift+F12") << int(Qt::Key_F12) << int(Qt::ShiftModifier) << "EDQ" << "ERODE";
        QTest::newRow("Shift+F11 the office") << int(Qt::Key_F11) << int(Qt::ShiftModifier) << "RWK" << "KOCHI";
        // Shift is held here too, yet the first table answers: the modifiers must be Shift
        // exactly, so testing only whether Shift is among them would break this row.
        QTest::newRow("Ctrl+Shift+F9 the first table") << int(Qt::Key_F9) << int(Qt::ShiftModifier | Qt::ControlModifier) << "BLR"
                                                       << "BANGALORE";
        QTest::newRow("F4 none") << int(Qt::Key_F4) << 0 << "" << "";
    }
    void hotCities()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, code);
        QFETCH(QString, name);
        const auto c = ConsignEntryWindow::hotCity(key, Qt::KeyboardModifiers(modifiers), QStringLiteral("RWK"), QStringLiteral("KOCHI"));
        // Checked before the fields are read: a missing or an unexpected city fails here, and the
        // F4 row ends with nothing more to compare.
        QCOMPARE(c.has_value(), !code.isEmpty());
        if (c) {
            QCOMPARE(c->code, code);
            QCOMPARE(c->name, name);
        }
    }

    // The stored notes are "Manual" rows of the work branch.
    void storedRow_data() { testsupport::addEngineColumn(); }
    // Follows one note into the database: six Enters to the number, then COK, the offered weight
    // taken by Enter, and 80 in the amount box, whose Enter saves.
    void storedRow()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        ConsignEntryWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        // Qt gives keyboard focus only inside the active window, so the wait comes before New
        // takes the focus and the road sends its keys.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.findChild<QWidget *>(QStringLiteral("cmdNew"))->setFocus();
        const QString failed = testsupport::runRoad(
            &w, messages,
            testsupport::steps("key Return;key Return;key Return;key Return;key Return;key Return;type 88000041;type COK;"
                               "key Return;type 80;focus txtConsignNo"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const auto row = db::firstRow(gcnMain(), QStringLiteral("SELECT BookingMode, BranchCode, Amount, TransactionMode, RATE_TYPE "
                                                                "FROM Invoice WHERE ConsignmentNo = 88000041"));
        // Stops the test when the note was not stored, before the row is dereferenced below.
        QVERIFY(row);
        QCOMPARE(row->value(0).toString(), QStringLiteral("Manual"));
        QCOMPARE(row->value(1).toString(), QStringLiteral("MO"));
        QCOMPARE(row->value(2).toDouble(), 80.0);
        QCOMPARE(row->value(3).toString(), QStringLiteral("Paid"));
        QCOMPARE(row->value(4).toString(), QStringLiteral("NORMAL"));
        // After 88000041 is saved the window already holds the number it offers next, one higher.
        QCOMPARE(w.lastConsignNo(), 88000042);
    }

    // F2 in the number box opens the edit mode for administrators only; in it F5 and F3
    // open their frames, and Esc goes back to the number box.
    void editMode_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("road");
        // Longer than the start used in roads_data: it ends in the number box, where F2 is
        // pressed.
        const char *top = "key Return;focus dtpBookingDate;key Return;focus cboPickupCenter;key Return;focus cboBookingType;"
                          "key Return;focus lstMode;key Return;focus cboRateType;key Return;focus txtConsignNo;";
        // Esc inside the delete or find frame does not close it but moves to its cancel button,
        // and Enter there closes it and returns to the grid. Only Esc in the grid itself leaves
        // the edit mode.
        const QString open = QString::fromLatin1(top)
            + "key F2;shown fraEdit;focus dbgConSign;key F5;shown fraDel;focus txtFromDelConsignNo;key Escape;focus Command2;"
              "key Return;hidden fraDel;focus dbgConSign;key F3;shown fraFind;focus dtpFromDate;key Escape;focus cmdFindCancel;"
              "key Return;hidden fraFind;focus dbgConSign;key Escape;hidden fraEdit;focus txtConsignNo;messages 0";
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s administrator", engine) << engine << "Administrator" << open;
            QTest::addRow("%s super administrator", engine) << engine << "Super Administrator" << open;
            // For a clerk F2 does nothing visible: the frame stays hidden and the focus stays in
            // the number box.
            QTest::addRow("%s clerk", engine) << engine << "User"
                                              << QString::fromLatin1(top) + "key F2;hidden fraEdit;focus txtConsignNo";
        }
    }
    void editMode()
    {
        QFETCH(QString, category);
        QFETCH(QString, road);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // Set after the booking session is set up, so the set-up cannot overwrite it, and before
        // the window is made.
        session().gstrUserCategory = category;
        ui::MessageCapture messages;
        ConsignEntryWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.findChild<QWidget *>(QStringLiteral("cmdNew"))->setFocus();
        const QString failed = testsupport::runRoad(&w, messages, road.split(u';'));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // In the edit mode a number typed over its cell moves on to the destination, which takes
    // the next typing: both land on the row.
    void editModeMovesOn_data()
    {
        // Two Enters pass the find frame's dates, and typing 50450001, a note of the demo, closes
        // the frame on its row. The new number 50450099 is typed straight over the cell. The last
        // step shows that the row was renumbered and not copied, since no row is left under
        // 50450001.
        testsupport::addRoadRows({{"number then destination",
                                   testsupport::steps("key Return;key Return;key Return;key Return;key Return;key Return;"
                                                      "key F2;focus dbgConSign;key F3;key Return;key Return;focus txtFindCNo;"
                                                      "type 50450001;hidden fraFind;focus dbgConSign;keys 50450099;key Return;"
                                                      "keys ernakulam;key Return;"
                                                      "stored Invoice | ConsignmentNo=50450099 | Destination=ERNAKULAM | CityCode=COK;"
                                                      "none Invoice | ConsignmentNo=50450001")}});
    }
    // Opens the window itself because the administrator category has to be in the session first.
    // The road arrives as a list of steps here, so it needs no splitting as in editMode.
    void editModeMovesOn()
    {
        QFETCH(QStringList, road);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        session().gstrUserCategory = QStringLiteral("Administrator");
        ui::MessageCapture messages;
        ConsignEntryWindow w;
        QVERIFY(testsupport::showActive(w));
        w.findChild<QWidget *>(QStringLiteral("cmdNew"))->setFocus();
        const QString failed = testsupport::runRoad(&w, messages, road);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // The day keeps its number from the server's date but takes the month named in the database,
    // RWKNOV26 giving November. A day that month lacks falls back to its last one: 31 December
    // becomes 30 November, and 30 December becomes 28 February, as 2026 is no leap year. The 17th
    // exists in both months and stays.
    void dayInOpenMonth_data()
    {
        QTest::addColumn<QDate>("server");
        QTest::addColumn<QString>("monthDb");
        QTest::addColumn<QDate>("day");
        QTest::newRow("31 into November") << QDate(2026, 12, 31) << "RWKNOV26" << QDate(2026, 11, 30);
        QTest::newRow("30 into February") << QDate(2026, 12, 30) << "RWKFEB26" << QDate(2026, 2, 28);
        QTest::newRow("same day") << QDate(2026, 12, 17) << "RWKNOV26" << QDate(2026, 11, 17);
    }
    void dayInOpenMonth()
    {
        QFETCH(QDate, server);
        QFETCH(QString, monthDb);
        QFETCH(QDate, day);
        QCOMPARE(ConsignEntryWindow::dayInOpenMonth(server, monthDb, 2026), day);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated .moc has to be included after it;
// without that its meta-object, through which Qt Test finds the slots, would be missing at link
// time.
TAMSELL_TEST(TstFrmConsignEntry)
#include "tst_frmconsignentry.moc"
