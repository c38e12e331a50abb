#include "booking/screens/frminvbookingweightmf.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;

using testsupport::focused;
using testsupport::press;
using testsupport::typeEnter;

namespace {

// No scale on port 1, over the booking session: the screen stays, documents are typed.
void setNoScale(const QTemporaryDir &dir)
{
    Session &s = session();
    s.gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
    QFile ini(s.gstrConfigIni);
    if (ini.open(QIODevice::WriteOnly)) ini.write("[COMPORTS]\n1=/dev/no-such-scale\n");
    ini.close();
    s.installation = readInstallationSettings(s.gstrConfigIni);
    s.gstrScaleSettings = QStringLiteral("9600,n,8,1");
    s.gintScalePort = 1;
    s.gstrRegionCode = QStringLiteral("RWK");
}

// The booking session without a scale.
struct NoScaleSession {
    QTemporaryDir dir;
    explicit NoScaleSession(const testsupport::TestServer &server)
    {
        testsupport::setUpBookingSession(server);
        setNoScale(dir);
    }
};

// The screen loaded without a scale (the booking session set up before it).
struct NoScale {
    QTemporaryDir dir;
    NoScale() { setNoScale(dir); }
};
struct NoScaleWindow : NoScale, InvBookingWeightMFWindow {};

// A "Paid" document to Kochi from the destination code, its pincode chosen: the manifest
// destination has the focus.
void documentToManifestDestination()
{
    typeEnter(QStringLiteral("cok"));
    typeEnter(QStringLiteral("682016"));
    QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
    press(Qt::Key_Return);  // "Paid"
    typeEnter(QStringLiteral("ANIL KUMAR"));
    typeEnter(QStringLiteral("MARINE DRIVE"));
    press(Qt::Key_Return);
    typeEnter(QStringLiteral("SREEJA MENON"));
    typeEnter(QStringLiteral("MG ROAD"));
    press(Qt::Key_Return);
    QCOMPARE(focused()->objectName(), QStringLiteral("cboType"));
    press(Qt::Key_Return);  // "Doc"
    typeEnter(QStringLiteral("0.250"));
    QCOMPARE(focused()->objectName(), QStringLiteral("txtPieces"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // the amount
    typeEnter(QStringLiteral("682016"));
    QCOMPARE(focused()->objectName(), QStringLiteral("txtMFDest"));
}

QString labelText(QWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QLatin1String(name))->text();
}

}  // namespace

class TstFrmInvBookingWeightMF : public QObject {
    Q_OBJECT
private slots:
    // No scale at the load: told, the screen stays. The manifest destination: empty and
    // unknown codes told (the unknown one emptied), Esc to Exit with the entry kept, a
    // known code enables Save. Three documents to Kochi filed under KTM (three a packet):
    // serials 1, 2, 3, the third numbers the packet (rows printed); each save empties the
    // manifest destination and proposes the next number.
    void threeToAPacket_data() { testsupport::addEngineColumn(); }
    void threeToAPacket()
    {
        TEST_SERVER(server);
        server.loadDemo();
        NoScaleSession session(server);
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvBookingWeightMFWindow w;
        QVERIFY(!w.loadRefused());
        QCOMPARE(messages.last().text, QStringLiteral(" Use Comport - 1"));
        QVERIFY(testsupport::showActive(w));
        typeEnter(QStringLiteral("50101000"));
        press(Qt::Key_Return);  // branch
        for (int n = 1; n <= 3; ++n) {
            documentToManifestDestination();
            QLineEdit *dest = w.findChild<QLineEdit *>(QStringLiteral("txtMFDest"));
            if (n == 1) {
                messages.clear();
                press(Qt::Key_Return);
                QCOMPARE(messages.last().text, QStringLiteral("Enter the Outgoing Manifest Destination Code"));
                typeEnter(QStringLiteral("xyz"));
                QCOMPARE(messages.last().text, QStringLiteral("Enter the Correct Outgoing Manifest Code"));
                QCOMPARE(dest->text(), QString());
                QTest::keyClicks(focused(), QStringLiteral("ktm"));
                press(Qt::Key_Escape);
                QCOMPARE(focused()->objectName(), QStringLiteral("cmdExit"));
                QCOMPARE(dest->text(), QStringLiteral("KTM"));
                dest->setFocus();
                press(Qt::Key_Return);
            } else {
                typeEnter(QStringLiteral("ktm"));
            }
            QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
            messages.clear();
            messages.queueAnswer(ui::Answer::Yes);
            press(Qt::Key_Return);
            QCOMPARE(labelText(w, "lblPacketNo"), QStringLiteral("1"));
            QCOMPARE(labelText(w, "lblDocNo"), QString::number(n));
            QCOMPARE(w.packetSerial(), n);
            QCOMPARE(dest->text(), QString());
            QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->text(), QString::number(50101000 + n));
            QCOMPARE(focused()->objectName(), QStringLiteral("txtDestinationCode"));
        }
        QVERIFY(messages.texts().join(u'|').startsWith(QLatin1String("Manifest Completed. ManifestNo : ")));
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE Destination = 'KTM'"
                                                      " AND ManifestMode = 'Auto' AND PrintStatus = 1 AND ManifestNo > 0"))
                     .toInt(),
                 3);
        QCOMPARE(prints.jobs.size(), 6);  // a receipt and a ZVNN note each
        QCOMPARE(prints.jobs.at(1).request.paperForm, QStringLiteral("ZVNN"));
    }

    // The screen's own steps of the road, each from a fresh window without a scale: a city
    // picked from the list is looked up (hub, region) and leads to the booking mode; the
    // pieces of "I.O.C." go to the district box (the amount skipped); a known manifest
    // destination typed in small letters is taken in capitals and enables Save.
    void roads_data()
    {
        const QStringList start = testsupport::steps("type 50101000;key Return;focus txtDestinationCode");
        const QStringList iocToWeight = start + testsupport::steps(
            "type cok;type 682016;focus cboChoice;key Down;key Down;key Down;text cboChoice=I.O.C.;key Return;"
            "focus txtFAddr1;type ANIL KUMAR;type MARINE DRIVE;key Return;type SREEJA MENON;type MG ROAD;key Return;"
            "focus cboType;key Return;type 0.250;focus txtPieces");
        testsupport::addRoadRows({
            {"a city picked from the list", start + testsupport::steps("keys AL;key F1;shown lstCity;key Return;focus lstCity;"
                                                                       "key Return;text txtDestinationCode=ALV;hub COK;"
                                                                       "region KERALA;focus cboChoice")},
            {"I.O.C. pieces to the district", iocToWeight + testsupport::steps("key Return;focus txtPostalName;text txtAmount=0.00")},
            {"a known destination in small letters",
             iocToWeight + testsupport::steps("key Return;focus txtPostalName;key Return;type 682016;focus txtMFDest;type maa;text txtMFDest=MAA;focus cmdSave")},
        });
    }
    void roads() { testsupport::runRoadRow<NoScaleWindow>(); }
};

TAMSELL_TEST(TstFrmInvBookingWeightMF)
#include "tst_frminvbookingweightmf.moc"
