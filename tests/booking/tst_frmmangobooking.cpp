#include "booking/screens/frmmangobooking.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest>

using namespace booking;
using testsupport::steps;

namespace {

// Mode, branch, city code, mango type and the sender up to the mobile line.
const char *const kToSenderMobile =
    "focus cboChoice;key Return;focus cboBranch;key Return;focus txtDestinationCode;type cok;focus cboBookingType;"
    "text cboBookingType=ALPHONSO;text cboRegion=KERALA;key Return;focus txtFAddr1;"
    "type anil kumar;type marine drive;type kochi;type kerala;focus txtFAddr5";
// From the sender's mobile to the box weight.
const char *const kToBoxWeight =
    "type 9847012345;focus txtTAddr1;type sreeja;type mg road;type pattom;type tvm;type 9447054321;focus cboBoxWgt";

QStringList road(std::initializer_list<const char *> parts)
{
    QStringList r;
    for (const char *p : parts) r += steps(p);
    return r;
}

}  // namespace

class TstFrmMangoBooking : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    void roads_data()
    {
        testsupport::addRoadRows({
            // The whole booking by the keyboard: four 5 kg boxes at the vendor rate, the number
            // from the range, the slip printed; the next entry starts at the city code with
            // the mode, branch, type and box weight kept and one 3 kg box.
            {"paid booking",
             road({kToSenderMobile, kToBoxWeight,
                   "key Down;key Down;text cboBoxWgt=5;key Return;focus txtPieces;type 4;text txtWeight=20;focus cboType;"
                   "key Return;focus txtContain1;text txtAmount=437.52;type mangoes;focus txtContain2;key Return;"
                   "focus txtContainValue;type 1500;text txtContainValue=1500.00;focus txtAmount;type 400;"
                   "message Enter Correct Amount;text txtAmount=437.52;type 500;focus cmdSave;key Return;"
                   "rows tbl_MInvoice=6;text lblPreConNo=50700000;focus txtDestinationCode;text cboBookingType=ALPHONSO;"
                   "text cboBoxWgt=5;text cboChoice=Paid;text txtWeight=3.000;text txtPieces=1;text txtConsignNo="})},
            // The sender's lines 3 and 4 are needed; the mobile line: empty, nine digits.
            {"sender lines and mobile",
             road({"focus cboChoice;key Return;key Return;type cok;key Return;type anil;type road;key Return;"
                   "message Enter From Address3 line;focus txtFAddr3;type kochi;key Return;message Enter From Address4;"
                   "type kerala;key Return;message Enter Mobile No.;focus txtFAddr5;type 984701234;message Enter Mobile No;"
                   "text txtFAddr5=;keys 98a47b01234c5;text txtFAddr5=9847012345;key Return;focus txtTAddr1"})},
            // The receiver's empty line 3 with lines 4 and 5 empty goes to the weight; there 4 and
            // 2.999 are refused, 9.6 passes as 9.600.
            {"receiver skip and weight",
             road({kToSenderMobile, "type 9847012345;type sreeja;type mg road;key Return;focus txtWeight;type 4;"
                                    "starts Enter Weight Mulitply of 3 OR 5;text txtWeight=;type 2.999;"
                                    "message Weight Should be greater than Five Kg (3 Kg).;type 9.6;text txtWeight=9.600;focus cboType"})},
            // An unknown city code, and New's proposal of the branch's next number (the demo's
            // highest live "Computer" number of MO is 50161002).
            {"city and new",
             road({"focus cboChoice;key Return;key Return;type xyz;message There is No such City Code.;text txtDestinationCode=;"
                   "key Escape;focus cmdNew;key Return;text txtConsignNo=50161003;focus txtConsignNo;key Return;"
                   "message Consignment No : 50161003  Already Exists.;text txtConsignNo=;"})},
        });
    }
    void roads() { testsupport::runRoadRow<MangoBookingWindow>(); }

    // "Paid" offered by the paid right at the login branch, by the account-party right for
    // another branch.
    void modes_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("accountRight");
        QTest::addColumn<QString>("message");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s: with the account right", engine) << QString::fromLatin1(engine) << true << QString();
            QTest::addRow("%s: without", engine) << QString::fromLatin1(engine) << false
                                                 << QStringLiteral("You Are Not an Authorized User to Make this Entry");
        }
    }
    void modes()
    {
        QFETCH(bool, accountRight);
        QFETCH(QString, message);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        session().gblnRightAccountParty = accountRight;
        ui::MessageCapture messages;
        MangoBookingWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *choice = w.findChild<QComboBox *>(QStringLiteral("cboChoice"));
        QCOMPARE(choice->count(), 1);
        auto *branch = w.findChild<QComboBox *>(QStringLiteral("cboBranch"));
        const int other = branch->findData(QStringLiteral("EKM"));
        QVERIFY(other >= 0);
        branch->setCurrentIndex(other);
        branch->setFocus();
        testsupport::press(Qt::Key_Return);
        QCOMPARE(choice->count(), accountRight ? 1 : 0);
        QCOMPARE(messages.last().text, message);
        QCOMPARE(w.workBranch(), QStringLiteral("EKM"));
        QCOMPARE(session().gstrWorkBranchCode, QStringLiteral("EKM"));  // the later windows' work branch too
    }
};

TAMSELL_TEST(TstFrmMangoBooking)
#include "tst_frmmangobooking.moc"
