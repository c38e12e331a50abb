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
#include <QtTest>

using namespace booking;

class TstFrmConsignEntry : public QObject {
    Q_OBJECT
private slots:
    // Notes keyed along the road: a Paid Normal note saved from the amount field, an
    // I.O.C. note saved from the weight field, the manifest view, a number already stored.
    void roads_data()
    {
        const char *top = "key Return;focus dtpBookingDate;key Return;focus cboPickupCenter;key Return;focus cboBookingType;"
                          "key Return;focus lstMode;";
        testsupport::addRoadRows({
            {"paid from the amount",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Return;focus cboRateType;key Return;text txtContValue=100;focus txtConsignNo;"
                                             "type 88000001;focus txtDestinationCode;type COK;focus txtWeight;"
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
                                             "click txtTAddr1;keys NEAR BUS STAND;key F4;text txtTAddr1=NEAR BUS STAND,CHENNAI;"
                                             "click txtTAddr2;key F4;key F4;text txtTAddr2=CHENNAI,CHENNAI;"
                                             "click txtTAddr3;keys GANDHI ROAD;key Return;focus txtTAddr4;key Return;focus txtWeight"))},
            {"weight 0 refused",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Return;key Return;type 88000021;type COK;type 0;"
                                             "message Type Correct Weight;text txtWeight=0.250;focus txtWeight"))},
            {"number stored, manifest view",
             testsupport::steps(qPrintable(QString::fromLatin1(top)
                                           + "key Return;key Return;keys 88000001;key F3;shown fraManifest;focus msgQuery;"
                                             "key Escape;hidden fraManifest;focus txtConsignNo;"
                                             "sql INSERT INTO Invoice (ConsignmentNo, BranchCode, CancelStatus) VALUES (88000031, 'EKM', 1);"
                                             "type 88000031;message Consign No : 88000031 Aleady Found in EKM Centre.;"
                                             "focus txtConsignNo"))},
        });
    }
    void roads() { testsupport::runRoadRow<ConsignEntryWindow>("cmdNew"); }

    // The stored notes are "Manual" rows of the work branch.
    void storedRow_data() { testsupport::addEngineColumn(); }
    void storedRow()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        ConsignEntryWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.findChild<QWidget *>(QStringLiteral("cmdNew"))->setFocus();
        const QString failed = testsupport::runRoad(
            &w, messages,
            testsupport::steps("key Return;key Return;key Return;key Return;key Return;key Return;type 88000041;type COK;"
                               "key Return;type 80;focus txtConsignNo"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const auto row = db::firstRow(gcnMain(), QStringLiteral("SELECT BookingMode, BranchCode, Amount, TransactionMode, RATE_TYPE "
                                                                "FROM Invoice WHERE ConsignmentNo = 88000041"));
        QVERIFY(row);
        QCOMPARE(row->value(0).toString(), QStringLiteral("Manual"));
        QCOMPARE(row->value(1).toString(), QStringLiteral("MO"));
        QCOMPARE(row->value(2).toDouble(), 80.0);
        QCOMPARE(row->value(3).toString(), QStringLiteral("Paid"));
        QCOMPARE(row->value(4).toString(), QStringLiteral("NORMAL"));
        QCOMPARE(w.lastConsignNo(), 88000042);
    }

    // F2 in the number box opens the edit mode for administrators only; in it F5 and F3
    // open their frames, and Esc goes back to the number box.
    void editMode_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("road");
        const char *top = "key Return;focus dtpBookingDate;key Return;focus cboPickupCenter;key Return;focus cboBookingType;"
                          "key Return;focus lstMode;key Return;focus cboRateType;key Return;focus txtConsignNo;";
        const QString open = QString::fromLatin1(top)
            + "key F2;shown fraEdit;focus dbgConSign;key F5;shown fraDel;focus txtFromDelConsignNo;key Escape;focus Command2;"
              "key Return;hidden fraDel;focus dbgConSign;key F3;shown fraFind;focus dtpFromDate;key Escape;focus cmdFindCancel;"
              "key Return;hidden fraFind;focus dbgConSign;key Escape;hidden fraEdit;focus txtConsignNo;messages 0";
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s administrator", engine) << engine << "Administrator" << open;
            QTest::addRow("%s super administrator", engine) << engine << "Super Administrator" << open;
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

TAMSELL_TEST(TstFrmConsignEntry)
#include "tst_frmconsignentry.moc"
