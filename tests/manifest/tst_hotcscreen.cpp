#include "common/message.h"
#include "devices/scalereader.h"
#include "data/database.h"
#include "manifest/scan/scannermanifestwindow.h"
#include "manifest/prints/manifestprints.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/manifestscreen.h"
#include "support/scalesession.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace manifest;
using testsupport::press;
using testsupport::showActive;
using testsupport::typeEnter;

namespace {

const screenargs::Manifest kHotc{screenargs::ManifestMode::Hotc, screenargs::ManifestType::Normal, {}};

// One consignment as the HOTC screen asks it: weight, destination, remarks, number.
void consignment(const QString &weight, const QString &number)
{
    typeEnter(weight);
    typeEnter(QStringLiteral("TST"));
    press(Qt::Key_Return);  // remarks "HOTC"
    typeEnter(number);
}

QString weightType(QSqlDatabase main, qint64 consignNo)
{
    return db::scalar(main, QStringLiteral("SELECT WeightType FROM TBL_MANIFEST_WEIGHT_DET WHERE ConsignmentNo = ?"),
                      {consignNo})
        .toString();
}

double storedWeight(QSqlDatabase main, qint64 consignNo)
{
    return db::scalar(main, QStringLiteral("SELECT Weight FROM Manifest WHERE ConsignmentNo = ?"), {consignNo}).toDouble();
}

}  // namespace

class TstHotcScreen : public QObject {
    Q_OBJECT
private slots:
    // The typed-weight HOTC screen: Manifest By and weight before the destination, asked
    // per consignment; each stored row has its weight row ("Manual" or "Automatic") in the
    // same transaction; a weight of 0 is refused; the third row completes TST's packet and
    // Yes numbers it and prints it.
    void typedWeight_data() { testsupport::addEngineColumn(); }
    void typedWeight()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        db::exec(main, QStringLiteral("INSERT INTO HotcWeight (Origin, ConsignmentNo, Weight) VALUES ('RWK', 902, 1.5)"));
        print::JobCapture jobs;
        ScannerManifestWindow w(hotcScanVariant(), kHotc);
        QCOMPARE(w.windowTitle(), QStringLiteral("HOTC - Manifest Scanner"));
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);  // the date
        QCOMPARE(QApplication::focusWidget(), w.txtManifestBy);
        QCOMPARE(w.txtManifestBy->text(), QStringLiteral("ADMIN"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.250"));

        consignment(QStringLiteral("2"), QStringLiteral("RWK901"));
        QCOMPARE(storedWeight(main, 901), 2.0);
        QCOMPARE(weightType(main, 901), QStringLiteral("Manual"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT ManifestMode FROM Manifest WHERE ConsignmentNo = 901")).toString(),
                 QStringLiteral("HOTC"));
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);  // the next consignment
        QVERIFY(w.txtDestination->text().isEmpty());
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.250"));
        QCOMPARE(w.lblDocument->text(), QStringLiteral("1"));

        consignment(QStringLiteral("0.250"), QStringLiteral("RWK902"));  // the hand-over weight wins
        QCOMPARE(storedWeight(main, 902), 1.5);
        QCOMPARE(weightType(main, 902), QStringLiteral("Automatic"));

        consignment(QStringLiteral("-1"), QStringLiteral("RWK903"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Enter Weight")});
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 903")), 0);
        // A booking of weight 0 wins over the typed weight: refused the same way.
        messages.clear();
        db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Destination, Weight, CancelStatus)"
                                      " VALUES (904, ?, 'TST', 0, 0)"),
                 {QDateTime(db::serverNow(main).date(), QTime(0, 0))});
        w.txtConsignNo->clear();
        consignment(QStringLiteral("2"), QStringLiteral("RWK904"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Enter Weight")});
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 904")), 0);

        messages.clear();
        messages.queueAnswer(ui::Answer::Yes);
        w.txtConsignNo->clear();
        consignment(QStringLiteral("1"), QStringLiteral("RWK903"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Packet Completed. Do you want to Print this Manifest(Y/N)? ")});
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(count(main, QStringLiteral("ManifestMode = 'HOTC' AND ManifestNo > 0 AND PrintStatus = 1")), 3);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET")).toInt(), 3);
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
    }

    // The row and its weight row are one transaction: when the weight row cannot be
    // written, the database's text is shown and neither stands; the entry is kept.
    void weightRowFails_data() { testsupport::addEngineColumn(); }
    void weightRowFails()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        db::exec(main, QStringLiteral("DROP TABLE TBL_MANIFEST_WEIGHT_DET"));
        ScannerManifestWindow w(hotcScanVariant(), kHotc);
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        consignment(QStringLiteral("2"), QStringLiteral("RWK911"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 911")), 0);
        QCOMPARE(w.txtConsignNo->text(), QStringLiteral("RWK911"));
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
    }

    // F4 with no packet or with an emptied one numbers nothing: Yes only says there are
    // no entries. A refused F1 starts the consignment again at its weight.
    void printWithoutRows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("emptied");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s/no packet", engine) << QString::fromLatin1(engine) << false;
            QTest::addRow("%s/emptied packet", engine) << QString::fromLatin1(engine) << true;
        }
    }
    void printWithoutRows()
    {
        TEST_SERVER(server);
        QFETCH(bool, emptied);
        QSqlDatabase main = setUp(server);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        ScannerManifestWindow w(hotcScanVariant(), kHotc);
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("2"));
        typeEnter(QStringLiteral("TST"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        press(Qt::Key_F1);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Document")});
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        QVERIFY(w.txtDestination->text().isEmpty());
        QVERIFY(w.txtRemarks->text().isEmpty());
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.000"));  // emptied; an empty weight taking the focus shows 0.000
        if (emptied) {
            consignment(QStringLiteral("2"), QStringLiteral("RWK931"));
            typeEnter(QStringLiteral("2"));
            typeEnter(QStringLiteral("TST"));
            press(Qt::Key_Return);
            press(Qt::Key_F1);
            messages.answers = {ui::Answer::Yes, ui::Answer::Ok};
            press(Qt::Key_F5);
            QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 931")), 0);
        }
        messages.clear();
        messages.answers = {ui::Answer::Yes};
        w.txtConsignNo->setFocus();
        press(Qt::Key_F4);
        QCOMPARE(messages.texts(), (QStringList{QStringLiteral("Do You Want to Manifest Print?"), kNoEntriesText}));
        QVERIFY(jobs.jobs.isEmpty());
        QCOMPARE(count(main, QStringLiteral("ManifestMode = 'HOTC' AND (ManifestNo > 0 OR PrintStatus = 1)")), 0);
    }

    // The scale screens: the weight box shows the scale's reading (sent unasked in
    // hundredths, or asked for with DC1) and takes no typing; the stored weight is the one
    // shown, a booking's weight wins over the scale; no weight row is written.
    void scaleWeight_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("unasked");
        QTest::addColumn<QString>("shown");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s/unasked", engine) << QString::fromLatin1(engine) << true << QStringLiteral("12.500");
            QTest::addRow("%s/asked", engine) << QString::fromLatin1(engine) << false << QStringLiteral("1.234");
        }
    }
    void scaleWeight()
    {
        TEST_SERVER(server);
        QFETCH(bool, unasked);
        QFETCH(QString, shown);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        testsupport::FakeScale scale;
        QTemporaryDir dir;
        testsupport::useFakeScale(scale, dir);
        if (!unasked) scale.setReply({{20, QByteArray("\r  1.234")}});
        ScannerManifestWindow w(unasked ? hotcScaleVariant() : hotcScale2Variant(), kHotc);
        QVERIFY(messages.messages.isEmpty());  // the port opened
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);
        if (unasked) scale.send("001250");
        press(Qt::Key_Return);  // Manifest By: the weight box reads the scale
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        QTRY_COMPARE(w.txtWeight->text(), shown);
        QTest::keyClicks(w.txtWeight, QStringLiteral("9"));  // no typing
        QCOMPARE(w.txtWeight->text(), shown);
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("TST"));
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("RWK921"));
        QCOMPARE(storedWeight(main, 921), shown.toDouble());
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET")).toInt(), 0);

        const double booked =
            db::scalar(main, QStringLiteral("SELECT Weight FROM Invoice WHERE ConsignmentNo = 50510002")).toDouble();
        if (unasked) scale.send("001250");
        // After the reset the second's reading shows, as the scale gave it.
        QTRY_COMPARE(w.txtWeight->text(), unasked ? shown : QStringLiteral("  1.234"));
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("TST"));
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("RWK50510002"));
        QVERIFY(booked > 0);
        QCOMPARE(storedWeight(main, 50510002), booked);
        QVERIFY(messages.messages.isEmpty());
    }

    // A reading cut short, by Esc or by another window taking the screen's place, never
    // reaches the weight box and leaves the scale free: the next reading is the one shown
    // and stored.
    void scaleReadingInterrupted_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("escape");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s/Esc", engine) << QString::fromLatin1(engine) << true;
            QTest::addRow("%s/deactivated", engine) << QString::fromLatin1(engine) << false;
        }
    }
    void scaleReadingInterrupted()
    {
        TEST_SERVER(server);
        QFETCH(bool, escape);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        testsupport::FakeScale scale;
        QTemporaryDir dir;
        testsupport::useFakeScale(scale, dir);
        scale.setReply({{250, QByteArray("\r  1.234")}});  // within the screen's 0.4 s
        ScannerManifestWindow w(hotcScale2Variant(), kHotc);
        QVERIFY(showActive(w));
        auto *reader = w.findChild<devices::ScaleReader *>();
        QVERIFY(reader);
        QSignalSpy readings(reader, &devices::ScaleReader::readingReady);
        w.cmdNew_Click();
        press(Qt::Key_Return);
        press(Qt::Key_Return);  // Manifest By: the weight box asks the scale
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        QTRY_COMPARE(scale.requests(), 1);
        QVERIFY(reader->busy());
        QWidget other;
        if (escape) {
            press(Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), w.cmdNew);
        } else {
            QVERIFY(showActive(other));
            QVERIFY(!reader->isOpen());  // the port is the other screen's now
        }
        QVERIFY(!reader->busy());
        QTRY_COMPARE_WITH_TIMEOUT(scale.chunksSent(), 1, 3000);  // the reply came, to nobody
        QVERIFY(!readings.wait(500));
        QVERIFY(leadingNumber(w.txtWeight->text()) == 0);
        if (escape) {
            w.cmdNew_Click();
            press(Qt::Key_Return);
            press(Qt::Key_Return);  // a new reading
        } else {
            other.hide();
            QVERIFY(showActive(w));
            QVERIFY(reader->isOpen());
            QCOMPARE(QApplication::focusWidget(), w.txtWeight);
            press(Qt::Key_Return);  // no weight yet: read again
        }
        QTRY_COMPARE(w.txtWeight->text(), QStringLiteral("1.234"));
        QCOMPARE(scale.requests(), 2);
        QCOMPARE(readings.size(), 1);
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("TST"));
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("RWK941"));
        QCOMPARE(storedWeight(main, 941), 1.234);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
    }
};

TAMSELL_TEST(TstHotcScreen)
#include "tst_hotcscreen.moc"
