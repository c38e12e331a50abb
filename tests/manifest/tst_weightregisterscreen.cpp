// The HOTC weight register worked by the keyboard: a booking of up to four pieces saved
// from the number box, five pieces taken through the boxes, a number registered already,
// and F2 on a listed row.
#include "common/message.h"
#include "data/database.h"
#include "manifest/frmweightregister.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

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

QVariant stored(QSqlDatabase cn, const QString &column, qint64 number)
{
    return db::scalar(cn, QStringLiteral("SELECT %1 FROM HotcWeight WHERE ConsignmentNo = ?").arg(column), {number});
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
};

TAMSELL_TEST(TstWeightRegisterScreen)
#include "tst_weightregisterscreen.moc"
