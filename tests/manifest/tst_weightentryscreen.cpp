#include "common/message.h"
#include "data/database.h"
#include "manifest/weights/weightentrywindow.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/scaleclock.h"
#include "support/scalesession.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace manifest;
using testsupport::focused;
using testsupport::showActive;
using testsupport::typeEnter;

namespace {

void setUpWeightEntry(const testsupport::TestServer &server)
{
    resetSession();
    testsupport::openBoth(server.dbServer());
    db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
    Session &s = session();
    s.gstrBranchCode = s.gstrWorkBranchCode = QStringLiteral("MO");
    s.gstrLoginUser = QStringLiteral("ADMIN");
    s.gstrHostName = QStringLiteral("WEIGH-7");
    s.gstrMonthDb = db::monthDatabaseName(QDate::currentDate());
    s.gblnScaleWeight = true;
}

QWidget *named(QWidget &w, const QString &name) { return w.findChild<QWidget *>(name); }
QString fieldText(QWidget &w, const QString &name) { return w.findChild<QLineEdit *>(name)->text(); }

}  // namespace

class TstWeightEntryScreen : public QObject {
    Q_OBJECT
private slots:
    // The demo's four-piece "Single POD-SI" app booking weighed by the keyboard: fields
    // closed until New, Save never enabled, a label per piece, the POD and the packet
    // after the last, then a fresh entry.
    void appBookingByKeys_data() { testsupport::addEngineColumn(); }
    void appBookingByKeys()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWeightEntry(server);
        ui::MessageCapture messages;
        QStringList printed;
        WeightEntryPrints prints;
        prints.app.pod = [&](qint64 n, const QString &) { printed << QStringLiteral("pod %1").arg(n); };
        prints.app.pieceLabel = [&](qint64 n, int serial) { printed << QStringLiteral("label %1/%2").arg(n).arg(serial); };
        WeightEntryWindow w(WeightEntryKind::Apps, prints, false);
        QVERIFY(showActive(w));
        QVERIFY(!named(w, QStringLiteral("txtRefNo"))->isEnabled());
        QCOMPARE(focused(), named(w, QStringLiteral("cmdNew")));

        w.cmdNew_Click();
        QCOMPARE(focused(), named(w, QStringLiteral("txtRefNo")));
        typeEnter(QStringLiteral("nosuch"));
        QCOMPARE(messages.texts(), (QStringList{QStringLiteral("This Ref. No. is not Booked. Kindly Contact Booking Staff"),
                                                QStringLiteral("Enter Ref No")}));
        messages.clear();
        typeEnter(QStringLiteral("apw2700002"));
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Single POD-SI"));
        QCOMPARE(fieldText(w, QStringLiteral("txtNoOfPcs")), QStringLiteral("4"));
        QCOMPARE(fieldText(w, QStringLiteral("txtMFCityCode")), QStringLiteral("KTM"));
        QCOMPARE(focused(), named(w, QStringLiteral("txtWeight")));
        qint64 number = 0;
        for (int i = 1; i <= 4; ++i) {
            if (i > 1) testsupport::press(Qt::Key_Return);  // the reference stays for the next piece
            QCOMPARE(focused(), named(w, QStringLiteral("txtWeight")));
            w.findChild<QLineEdit *>(QStringLiteral("txtWeight"))->clear();
            typeEnter(QStringLiteral("1.5"));
            QVERIFY(!named(w, QStringLiteral("cmdSave"))->isEnabled());
            number = fieldText(w, QStringLiteral("txtConNo")).toLongLong();
            if (i < 4) {
                QCOMPARE(fieldText(w, QStringLiteral("txtScannedPcs")), QString::number(i));
                QCOMPARE(w.msgGrid->rowCount(), i);
                QCOMPARE(focused(), named(w, QStringLiteral("txtRefNo")));
            }
        }
        QVERIFY(number > 0);
        QCOMPARE(printed, (QStringList{QStringLiteral("label %1/1").arg(number), QStringLiteral("label %1/2").arg(number),
                                       QStringLiteral("label %1/3").arg(number), QStringLiteral("label %1/4").arg(number),
                                       QStringLiteral("pod %1").arg(number)}));
        QCOMPARE(fieldText(w, QStringLiteral("txtSlNo")), QStringLiteral("1"));
        QCOMPARE(fieldText(w, QStringLiteral("txtRefNo")), QString());
        QCOMPARE(w.lblStatus->text(), QStringLiteral("****"));
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT Weight FROM Manifest WHERE ConsignmentNo = ?"), {number}).toDouble(), 6.0);
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT MF_Status FROM Apps_Invoice WHERE REF_NO = 'APW2700002'")).toInt(), 1);

        // The weighed booking again: manifested, No to adding pieces.
        messages.queueAnswer(ui::Answer::Ok);
        messages.queueAnswer(ui::Answer::No);
        typeEnter(QStringLiteral("APW2700002"));
        QVERIFY(messages.texts().contains(QStringLiteral("This Ref. No is Already Manifest. Consignment No -:%1").arg(number)));
        QCOMPARE(fieldText(w, QStringLiteral("txtRefNo")), QString());
    }

    // The app screen's looks: its buttons and its grid's columns whole, and a booking taken
    // (its POD type, pieces and destination shown) moves no control, keeps the size and
    // shows its POD type whole.
    void looks_data() { testsupport::addEngineColumn(); }
    void looks()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWeightEntry(server);
        ui::MessageCapture messages;
        WeightEntryWindow w(WeightEntryKind::Apps, {}, false);
        QVERIFY(showActive(w));
        // the opening shuts the text boxes, not the booking date's own box: it takes a day typed
        const auto *day = w.findChild<QDateEdit *>(QStringLiteral("dtpBookingDate"));
        QVERIFY(day && day->isEnabled());
        for (const QLineEdit *e : day->findChildren<QLineEdit *>()) QVERIFY(e->isEnabled());
        for (const QPushButton *b : w.findChildren<QPushButton *>())
            if (b->isVisible()) QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
        int columns = 0;
        for (int c = 0; c < w.msgGrid->columnCount(); ++c) columns += w.msgGrid->columnWidth(c);
        QVERIFY2(columns <= w.msgGrid->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(columns).arg(w.msgGrid->viewport()->width())));
        const auto before = testsupport::controlPlaces(w);
        w.cmdNew_Click();
        typeEnter(QStringLiteral("APW2700002"));
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Single POD-SI"));
        QCOMPARE(testsupport::moved(before, testsupport::controlPlaces(w)), QStringList());
        QVERIFY2(w.lblStatus->width() >= w.lblStatus->fontMetrics().horizontalAdvance(w.lblStatus->text()), "the POD type is cut");
    }

    // "Correction Log Report" of the app screen, by the keyboard: the screen closes and the
    // correction log opens for the screen's parent; the branch screen has no such link.
    void correctionLogByKeys_data() { testsupport::addEngineColumn(); }
    void correctionLogByKeys()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWeightEntry(server);
        QWidget parent;
        QList<QWidget *> openedFor;
        WeightEntryWindow::openCorrectionLog = [&](QWidget *p) { openedFor << p; };
        auto *w = new WeightEntryWindow(WeightEntryKind::Apps, {}, false, &parent);
        QVERIFY(showActive(*w));
        QWidget *link = named(*w, QStringLiteral("Label28"));
        QVERIFY(link && link->isVisible());
        QTest::mouseClick(link, Qt::LeftButton);
        WeightEntryWindow::openCorrectionLog = nullptr;
        QVERIFY(!w->isVisible());
        QCOMPARE(openedFor, QList<QWidget *>{&parent});
        WeightEntryWindow branch(WeightEntryKind::Branch, {}, false);
        QVERIFY(!named(branch, QStringLiteral("Label28")));
    }

    // The branch screen saves on the scan: the label prints, the packet shows; a rescan
    // is refused; All Manifest Close numbers the open packet.
    void branchScan_data() { testsupport::addEngineColumn(); }
    void branchScan()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWeightEntry(server);
        ui::MessageCapture messages;
        QList<qint64> labels;
        WeightEntryPrints prints;
        prints.consignLabel = [&](qint64 n) { labels << n; };
        db::exec(gcnMain(), QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Weight, Pieces, BOOKING_TYPE) VALUES (77200001, ?, 3.5, '1+2', 'Normal')"),
                 {QDate::currentDate()});
        db::exec(gcnMain(), QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (ConsignmentNo, MF_CityCode, MF_Destination, MF_Status) VALUES (77200001, 'KTM', 'KOTTAYAM', 0)"));
        WeightEntryWindow w(WeightEntryKind::Branch, prints, false);
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        typeEnter(QStringLiteral("RWK77200001"));
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'|')));
        QCOMPARE(labels, QList<qint64>{77200001});
        QCOMPARE(fieldText(w, QStringLiteral("txtConNo")), QStringLiteral("77200001"));
        QCOMPARE(fieldText(w, QStringLiteral("txtPktNo")), QStringLiteral("1"));
        QCOMPARE(fieldText(w, QStringLiteral("txtSlNo")), QStringLiteral("1"));
        QCOMPARE(focused(), named(w, QStringLiteral("txtRefNo")));
        typeEnter(QStringLiteral("77200001"));
        QCOMPARE(messages.last().text, QStringLiteral("This Consignment No. was Already Manifested. Kindly check Consignment No"));
        messages.clear();
        w.cmdAllMF_Close_Click();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.last().text.startsWith(QStringLiteral("Preprint Booking Manifest Completed.")));
        messages.clear();
        w.cmdAllMF_Close_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Manifest Detail to Close."));
    }

    // The app screen on a fake scale: the weight box takes the seven characters after the
    // reply's first CR when it gets the focus, and reads again only on Enter at weight 0; a
    // scale that stays silent, sends two characters or garbage shows 0.000 and nothing is
    // saved; the weight saved is the one shown.
    void appScale_data()
    {
        testsupport::addScaleReplyRows(QStringLiteral("12.345"));
    }
    void appScale()
    {
        TEST_SERVER(server);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        server.loadDemo();
        setUpWeightEntry(server);
        testsupport::FakeScale scale;
        QTemporaryDir dir;
        testsupport::useFakeScale(scale, dir);
        session().gblnScaleWeight = false;  // the screen switches it on
        if (!reply.isEmpty()) scale.setReply({{20, reply}});
        ui::MessageCapture messages;
        WeightEntryWindow w(WeightEntryKind::Apps, {}, true);
        QVERIFY(messages.messages.isEmpty());  // the port opened
        QVERIFY(session().gblnScaleWeight);
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        typeEnter(QStringLiteral("APW2700003"));
        auto *weight = w.findChild<QLineEdit *>(QStringLiteral("txtWeight"));
        QCOMPARE(focused(), weight);
        testsupport::endReadings(&w, scale);
        QTRY_COMPARE(weight->text(), shown);
        const auto pieces = [] {
            return db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM TBL_APPS_NO_PCS_ENTRY WHERE Ref_No = 'APW2700003'")).toInt();
        };
        int asked = scale.requests();
        testsupport::ScreenClocks(&w).tick(2);  // no clock on this screen
        QCOMPARE(scale.requests(), asked);
        QTest::keyClicks(weight, QStringLiteral("7"));  // typing is dropped
        QCOMPARE(weight->text(), shown);
        if (shown == QStringLiteral("0.000")) {
            testsupport::press(Qt::Key_Return);  // weight 0: read again, nothing saved
            QTRY_VERIFY(scale.requests() > asked);
            testsupport::endReadings(&w, scale);  // the reading's wait ends
            QCOMPARE(weight->text(), QStringLiteral("0.000"));
            QCOMPARE(focused(), weight);
            QCOMPARE(pieces(), 0);
            scale.setReply({{20, QByteArray("ST\r 12.3456kg")}});
            asked = scale.requests();
            testsupport::press(Qt::Key_Return);
            QTRY_VERIFY(scale.requests() > asked);
            testsupport::endReadings(&w, scale);
            QTRY_COMPARE(weight->text(), QStringLiteral("12.345"));
        }
        testsupport::press(Qt::Key_Return);
        QCOMPARE(pieces(), 1);
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT Weight FROM TBL_APPS_NO_PCS_ENTRY WHERE Ref_No = 'APW2700003'")).toDouble(),
                 12.345);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'|')));
    }
};

TAMSELL_TEST(TstWeightEntryScreen)
#include "tst_weightentryscreen.moc"
