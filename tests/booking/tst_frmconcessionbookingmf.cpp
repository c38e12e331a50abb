#include "booking/screens/frmconcessionbookingmf.h"
#include "common/message.h"
#include "session/session.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QPushButton>
#include <QtTest>

using namespace booking;

namespace {

// The settings that offer the concession and premium booking types, set before the load.
struct OlderSettings {
    OlderSettings()
    {
        Session &s = session();
        s.gblnConcessionBooking = s.gblnOrvBooking = true;
        s.gblnRightNotPaid = true;
        s.gstrRegionCode = QStringLiteral("RWK");
    }
};

struct OlderWindow : OlderSettings, OlderConcessionBookingWindow {};

// From the number box to the booking mode of a booking to Kottayam (postal code 686001).
// The booking type is the list's n-th entry (Down n times).
QStringList road(const char *tail, int type = 1)
{
    QStringList steps = testsupport::steps("focus txtConsignNo;type 50101000;focus cboBookingType;key Return;"
                                           "message Select Booking Type");
    for (int i = 0; i < type; ++i) steps << QStringLiteral("key Down");
    return steps + testsupport::steps("key Return;focus cboBranch;key Return;focus txtDestinationCode;type ktm;"
                                      "text txtDestination=KOTTAYAM;focus txtPostalCode;type 686001;focus cboChoice")
        + testsupport::steps(tail);
}

}  // namespace

class TstFrmConcessionBookingMF : public QObject {
    Q_OBJECT
private slots:
    // The Enter road: number, booking type, branch, city, postal code, mode, then by mode
    // and type the consignor, the document count and party, or the party and staff code;
    // the type, weight, pieces, amount, pincode, manifest destination and Save.
    void enterRoad_data()
    {
        testsupport::addRoadRows({
            {"paid normal document, saved and filed",
             road("key Return;focus txtFAddr1;type ANIL KUMAR;type MARINE DRIVE;key Return;focus txtTAddr1;type SREEJA;"
                  "type MG ROAD;key Return;focus cboType;key Return;focus txtWeight;type 0.250;focus txtPieces;"
                  "key Return;focus txtAmount;type 40;focus txtPinCode;type 686001;focus txtMFDest;key Return;"
                  "message Enter the Outgoing Manifest Destination Code;type xyz;message Enter the Correct Outgoing Manifest Code;"
                  "type ktm;focus cmdSave;answer No;key Return;invoice BOOKING_TYPE=Normal;invoice Weight_Type=Manual;"
                  "invoice Emp_Code=-;invoice Pickup=-;text lblPreConNo=50101000;text txtConsignNo=50101001;"
                  "text txtMFDest=KTM;focus txtDestinationCode")},
            {"concession opens a run at its document count",
             road("key Return;focus txtNoOfDocs;text txtNoOfDocs=1;type 3;focus txtPartyCode;"
                  "type PC001;focus txtTAddr1;text txtFAddr1=ST TERESAS COLLEGE", 2)},
            {"account party: a new party asks the staff code",
             road("key Down;key Return;focus txtPartyCode;type MO001;focus txtEmpCode;type B;"
                  "message Enter Correct Employee Code;type B1;focus txtTAddr1")},
            {"esc in the manifest destination goes to exit",
             road("key Return;type A;type B;key Return;type C;type D;key Return;key Return;type 0.250;key Return;type 40;"
                  "type 686001;focus txtMFDest;keys KTM;key Escape;focus cmdExit;text txtMFDest=KTM")},
        });
    }
    void enterRoad() { testsupport::runRoadRow<OlderWindow>(); }

    // Save is enabled by the manifest destination alone, not by the fields before it.
    void saveOnlyFromManifestDestination_data() { testsupport::addEngineColumn(); }
    void saveOnlyFromManifestDestination()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        OlderWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QPushButton *save = w.findChild<QPushButton *>(QStringLiteral("cmdSave"));
        const QStringList toPincode = road("key Return;type A;type B;key Return;type C;type D;key Return;key Return;type 0.250;"
                                           "key Return;type 40;focus txtPinCode");
        QVERIFY2(testsupport::runRoad(&w, messages, toPincode).isEmpty(), "road to the pincode");
        QVERIFY(!save->isEnabled());
        QVERIFY(testsupport::runRoad(&w, messages, testsupport::steps("type 686001;focus txtMFDest")).isEmpty());
        QVERIFY(!save->isEnabled());
        QVERIFY(testsupport::runRoad(&w, messages, testsupport::steps("type KTM;focus cmdSave")).isEmpty());
        QVERIFY(save->isEnabled());
    }
};

TAMSELL_TEST(TstFrmConcessionBookingMF)
#include "tst_frmconcessionbookingmf.moc"
