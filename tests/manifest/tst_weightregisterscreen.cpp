// The weight registers worked by the keyboard: a booking of up to four pieces saved from
// the number box, five pieces taken through the boxes, a number registered already, F2 on
// a listed row; F5, Edit and View by date and the sticker reprint; the documents register
// on a fake scale (its one-second reading while the weight box has the focus, and scales
// that stay silent, send two characters or garbage).
#include "common/message.h"
#include "data/database.h"
#include "manifest/weights/weightregisterwindow.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/scaleclock.h"
#include "support/scalesession.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace manifest;
using testsupport::press;
using testsupport::typeEnter;

namespace {

QSqlDatabase setUp(const db::ServerSetting &server)
{
    resetSession();
    Session &s = session();
    s.gstrLoginUser = QStringLiteral("CLERK");
    s.gstrHostName = QStringLiteral("PC-1");
    s.gstrUserBranchCode = QStringLiteral("MO");
    s.gstrHubCode = QStringLiteral("COK");
    s.gstrMonthDb = db::monthDatabaseName(testsupport::today());
    QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server, s.gstrMonthDb);
    for (const auto &[number, pieces] : {std::pair{qint64(1001), "4"}, std::pair{qint64(1002), "5"}})
        db::exec(cn, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Weight, Pieces, CityCode)"
                                    " VALUES (?, ?, 2.25, ?, 'BLR')"),
                 {number, QDateTime(QDate::currentDate(), QTime(0, 0)), QString::fromLatin1(pieces)});
    return cn;
}

QVariant stored(QSqlDatabase cn, const QString &column, qint64 number, const QString &table = QStringLiteral("HotcWeight"))
{
    return db::scalar(cn, QStringLiteral("SELECT %1 FROM %2 WHERE ConsignmentNo = ?").arg(column, table), {number});
}

// The date's register rows as "serial:number", in serial order.
QStringList serials(QSqlDatabase cn)
{
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT SerialNo, ConsignmentNo FROM HotcWeight WHERE ManifestDate = ? ORDER BY SerialNo"),
                           {QDate::currentDate()});
    QStringList out;
    while (q.next()) out << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    return out;
}

// A typed entry of the HOTC register from the number box: number, weight 1, pieces 1.
void typedEntry(const QString &number)
{
    typeEnter(number);
    typeEnter(QStringLiteral("1"));
    press(Qt::Key_Return);  // pieces 1
    typeEnter(QString());   // remarks: saved
}

}  // namespace

class TstWeightRegisterScreen : public QObject {
    Q_OBJECT
private slots:
    void hotcRegisterByKeys_data() { testsupport::addEngineColumn(); }
    void hotcRegisterByKeys()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = setUp(server.dbServer());
        print::JobCapture jobs;
        ui::MessageCapture messages;
        auto *w = static_cast<WeightRegisterWindow *>(frmHotcWeightEntry(nullptr));
        std::unique_ptr<QWidget> owner(w);
        QVERIFY(testsupport::showActive(*w));
        w->cmdNew->click();
        QVERIFY(testsupport::focused() == w->dtpManifestDate);
        press(Qt::Key_Return);
        QVERIFY(testsupport::focused() == w->txtConsignmentNo);

        // Four booked pieces: saved by Enter with the booked weight, count and city; four stickers.
        typeEnter(QStringLiteral("1001"));
        QCOMPARE(stored(cn, QStringLiteral("SerialNo"), 1001).toInt(), 1);
        QCOMPARE(stored(cn, QStringLiteral("NoOfPcs"), 1001).toInt(), 4);
        QCOMPARE(stored(cn, QStringLiteral("CityCode"), 1001).toString(), QStringLiteral("BLR"));
        QCOMPARE(jobs.jobs.size(), 4);
        QCOMPARE(w->txtWeight->text(), QStringLiteral("0.250"));
        QVERIFY(testsupport::focused() == w->txtConsignmentNo);

        // Five: the boxes are filled and the weight box takes the focus.
        typeEnter(QStringLiteral("RWK1002"));
        QVERIFY(testsupport::focused() == w->txtWeight);
        QCOMPARE(w->txtWeight->text(), QStringLiteral("2.250"));
        QCOMPARE(w->txtNoOfPcs->text(), QStringLiteral("5"));
        QVERIFY(!stored(cn, QStringLiteral("SerialNo"), 1002).isValid());
        typeEnter(QStringLiteral("3"));
        press(Qt::Key_Return);  // pieces 5
        typeEnter(QStringLiteral("fragile"));
        QCOMPARE(stored(cn, QStringLiteral("SerialNo"), 1002).toInt(), 2);
        QCOMPARE(stored(cn, QStringLiteral("Remarks"), 1002).toString(), QStringLiteral("FRAGILE"));
        QCOMPARE(jobs.jobs.size(), 9);
        QCOMPARE(w->listedCount(), 2);

        // Registered already: the message label says so and the box is emptied.
        typeEnter(QStringLiteral("1002"));
        QCOMPARE(w->lblMessage->text(), QStringLiteral("This Consignment No. is Already Exists."));
        QVERIFY(w->txtConsignmentNo->text().isEmpty());

        // F3, F2 on the last row, the same number: the pieces box is written into the row.
        press(Qt::Key_F3);
        QVERIFY(testsupport::focused() == w->msgGrid);
        press(Qt::Key_F2);
        QCOMPARE(w->txtConsignmentNo->text(), QStringLiteral("RWK1002"));
        press(Qt::Key_Return);
        QVERIFY(testsupport::focused() == w->txtWeight);
        typeEnter(QStringLiteral("4.5"));
        typeEnter(QStringLiteral("7"));
        press(Qt::Key_Return);
        QVERIFY(!w->correctionPending());
        QCOMPARE(stored(cn, QStringLiteral("NoOfPcs"), 1002).toInt(), 7);
        QCOMPARE(stored(cn, QStringLiteral("Weight"), 1002).toDouble(), 4.5);
        QCOMPARE(stored(cn, QStringLiteral("SerialNo"), 1002).toInt(), 2);
        QCOMPARE(jobs.jobs.size(), 16);
        QVERIFY(messages.messages.isEmpty());
    }

    // F5 in the grid (No keeps the row, Yes deletes it and renumbers), Edit by date (a date
    // without rows is told; F5 there), View (F2 and F5 do nothing; Esc to Exit), and the
    // reprint frame (blank, unknown and registered numbers; the stickers of the row).
    void deleteEditViewReprint_data() { testsupport::addEngineColumn(); }
    void deleteEditViewReprint()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = setUp(server.dbServer());
        print::JobCapture jobs;
        ui::MessageCapture messages;
        auto *w = static_cast<WeightRegisterWindow *>(frmHotcWeightEntry(nullptr));
        std::unique_ptr<QWidget> owner(w);
        QVERIFY(testsupport::showActive(*w));
        w->cmdNew->click();
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("1001"));  // four booked pieces: saved at once
        for (const char *n : {"RWK2001", "RWK2002", "RWK2003"}) typedEntry(QString::fromLatin1(n));
        QCOMPARE(serials(cn), (QStringList{QStringLiteral("1:1001"), QStringLiteral("2:2001"), QStringLiteral("3:2002"),
                                           QStringLiteral("4:2003")}));

        // F3 takes the last row (serial 4); Up twice: serial 2.
        press(Qt::Key_F3);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        messages.queueAnswer(ui::Answer::No);
        press(Qt::Key_F5);
        QCOMPARE(messages.last().text, QStringLiteral("Are u Sure to Delete this Record"));
        QCOMPARE(serials(cn).size(), 4);
        QVERIFY(testsupport::focused() == w->msgGrid);  // No: on the same row
        messages.queueAnswer(ui::Answer::Yes);
        press(Qt::Key_F5);
        QCOMPARE(serials(cn), (QStringList{QStringLiteral("1:1001"), QStringLiteral("2:2002"), QStringLiteral("3:2003")}));
        QCOMPARE(w->listedCount(), 3);
        QCOMPARE(w->lblSerialNoValue->text(), QStringLiteral("3"));
        QVERIFY(testsupport::focused() == w->txtConsignmentNo);

        // Edit: yesterday has no rows; today lists them, F5 deletes the first and the grid
        // keeps the focus; Esc leaves for Exit.
        press(Qt::Key_Escape);
        w->cmdEdit->click();
        QVERIFY(w->fraEdit->isVisible());
        QVERIFY(testsupport::focused() == w->dtpEditDate);
        w->dtpEditDate->setDate(QDate::currentDate().addDays(-1));
        messages.clear();
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Entries in this Date")});
        QVERIFY(testsupport::focused() == w->dtpEditDate);
        w->dtpEditDate->setDate(QDate::currentDate());
        press(Qt::Key_Return);
        QVERIFY(!w->fraEdit->isVisible());
        QVERIFY(testsupport::focused() == w->msgGrid);
        QVERIFY(w->lblF5->isVisible() && !w->lblF3->isVisible());
        messages.queueAnswer(ui::Answer::Yes);
        press(Qt::Key_F5);  // the first row
        QCOMPARE(serials(cn), (QStringList{QStringLiteral("1:2002"), QStringLiteral("2:2003")}));
        QVERIFY(testsupport::focused() == w->msgGrid);
        press(Qt::Key_Escape);
        QVERIFY(testsupport::focused() == w->cmdReturn);
        QVERIFY(!w->msgGrid->isEnabled());

        // View: the keys of the grid change nothing.
        w->cmdView->click();
        press(Qt::Key_Return);
        QVERIFY(testsupport::focused() == w->msgGrid);
        messages.clear();
        press(Qt::Key_F5);
        press(Qt::Key_F2);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!w->correctionPending());
        QCOMPARE(serials(cn).size(), 2);
        press(Qt::Key_Escape);
        QVERIFY(testsupport::focused() == w->cmdReturn);

        // Reprint: a blank box and an unknown number are told; a registered one prints its
        // row's stickers (one a piece) and closes the frame.
        QTest::mouseClick(w->Label2, Qt::LeftButton);
        QVERIFY(w->fraReprint->isVisible());
        QVERIFY(testsupport::focused() == w->txtReprintConNo);
        QVERIFY(!w->cmdReprint->isEnabled());
        typeEnter(QString());
        typeEnter(QStringLiteral("RWK9999"));
        QCOMPARE(messages.texts(), (QStringList{QStringLiteral("Enter Reprint Consignment No"),
                                                QStringLiteral("Consignment No. is not Found")}));
        QVERIFY(!w->cmdReprint->isEnabled());
        typeEnter(QStringLiteral("RWK2003"));
        QVERIFY(w->cmdReprint->isEnabled());
        QVERIFY(testsupport::focused() == w->cmdReprint);
        const qsizetype before = jobs.jobs.size();
        w->cmdReprint->click();
        QCOMPARE(jobs.jobs.size(), before + 1);
        QVERIFY(!w->fraReprint->isVisible());
        QVERIFY(testsupport::focused() == w->cmdNew);
    }

    // The documents register on a scale PC: the weight box reads the scale when it gets the
    // focus and every second while it keeps it (none after it left); a scale that stays
    // silent, sends two characters or garbage shows 0.000, Enter there asks again and never
    // moves on; the weight saved is the one shown.
    void docsRegisterScale_data()
    {
        testsupport::addScaleReplyRows(QStringLiteral("12.346"));
    }
    void docsRegisterScale()
    {
        TEST_SERVER(server);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = setUp(server.dbServer());
        testsupport::FakeScale scale;
        QTemporaryDir dir;
        testsupport::useFakeScale(scale, dir);
        session().gblnScaleWeight = true;
        if (!reply.isEmpty()) scale.setReply({{20, reply}});
        ui::MessageCapture messages;
        auto *w = static_cast<WeightRegisterWindow *>(frmBookingDocWgtEntry(nullptr));
        std::unique_ptr<QWidget> owner(w);
        QVERIFY(messages.messages.isEmpty());  // the port opened
        QVERIFY(testsupport::showActive(*w));
        const testsupport::ScreenClocks clock(w);  // the screen's second ticks when the test says
        w->cmdNew->click();
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("RWK5001"));
        QVERIFY(testsupport::focused() == w->txtWeight);
        testsupport::endReadings(w, scale);
        QTRY_COMPARE(w->txtWeight->text(), shown);
        if (shown == QStringLiteral("0.000")) {
            const int asked = scale.requests();
            press(Qt::Key_Return);  // weight 0: the scale once more, the box keeps the focus
            QVERIFY(testsupport::focused() == w->txtWeight);
            QTRY_VERIFY(scale.requests() > asked);
            testsupport::endReadings(w, scale);
            QTRY_COMPARE(w->txtWeight->text(), QStringLiteral("0.000"));
            QVERIFY(!stored(cn, QStringLiteral("Weight"), 5001, QStringLiteral("BookingDocWeight")).isValid());
        }
        // The clock reads on while the box has the focus.
        scale.setReply({{20, QByteArray("\r  2.500")}});
        clock.tick();
        testsupport::endReadings(w, scale);
        QTRY_COMPARE_WITH_TIMEOUT(w->txtWeight->text(), QStringLiteral("2.500"), 4000);
        press(Qt::Key_Return);
        QVERIFY(testsupport::focused() == w->txtRemarks);
        const int asked = scale.requests();
        clock.tick(2);  // a tick or more without the box
        QCOMPARE(scale.requests(), asked);
        typeEnter(QStringLiteral("docs"));
        QCOMPARE(stored(cn, QStringLiteral("Weight"), 5001, QStringLiteral("BookingDocWeight")).toDouble(), 2.5);
        QCOMPARE(stored(cn, QStringLiteral("SerialNo"), 5001, QStringLiteral("BookingDocWeight")).toInt(), 1);
        QVERIFY(messages.messages.isEmpty());
    }
};

TAMSELL_TEST(TstWeightRegisterScreen)
#include "tst_weightregisterscreen.moc"
