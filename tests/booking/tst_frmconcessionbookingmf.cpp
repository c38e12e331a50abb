#include "booking/save/olderconcessionsave.h"
#include "booking/screens/frmconcessionbookingmf.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "support/counter.h"
#include "session/session.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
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

// The demo's booking session, then the window with its messages and prints captured.
struct DemoSession {
    explicit DemoSession(testsupport::TestServer &server)
    {
        server.loadDemo();
        testsupport::setUpBookingSession(server);
    }
};
struct OlderScreen : DemoSession {
    explicit OlderScreen(testsupport::TestServer &server) : DemoSession(server) {}
    ui::MessageCapture messages;
    print::JobCapture prints;
    OlderWindow w;
};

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

// A paid concession document of party PC001 to Kochi, stored by the older save today.
void storeConcession(const QString &number)
{
    OlderConcessionEntry e;
    static_cast<BookingEntry &>(e) = testsupport::paidEntry(number);
    e.bookingType = QStringLiteral("Concession");
    e.partyCode = QStringLiteral("PC001");
    e.branchCode = QStringLiteral("MO");
    e.documentType = QStringLiteral("Doc");
    e.weight = QStringLiteral("0.400");
    e.region = QStringLiteral("KERALA");
    e.docWeightLimit = 0.5;
    e.amountText = QStringLiteral("30.00");
    e.postalCode = 0;
    e.pinCode.clear();
    e.postId = 0;
    ConcessionContext c;
    static_cast<SaveContext &>(c) = testsupport::saveContext(gcnMain(), gcnConfig());
    c.regionCode = QStringLiteral("RWK");
    const ConcessionResult r = saveOlderConcessionBooking(e, c);
    QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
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
             road("key Return;focus txtFAddr1;type ANIL KUMAR;type MARINE DRIVE;answer No;key Return;focus txtTAddr1;"
                  "type SREEJA;answer No;type MG ROAD;focus cboType;key Return;focus txtWeight;type 0.250;focus txtPieces;"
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
            {"no postal code: the pincode asks for it, and its re-check returns to the pincode",
             testsupport::steps("focus txtConsignNo;type 50101000;focus cboBookingType;key Return;key Down;key Return;"
                                "focus cboBranch;key Return;type cok;focus txtPostalCode;key Return;focus cboChoice;"
                                "key Return;type A;type B;answer No;key Return;type C;answer No;type D;key Return;type 0.250;"
                                "key Return;type 40;focus txtPinCode;type 682016;message Enter Postal Code;focus txtPostalCode;type 682016;"
                                "focus txtPinCode")},
            {"esc in the manifest destination goes to exit",
             road("key Return;type A;type B;answer No;key Return;type C;answer No;type D;key Return;type 0.250;key Return;type 40;"
                  "type 686001;focus txtMFDest;keys KTM;key Escape;focus cmdExit;text txtMFDest=KTM")},
        });
    }
    void enterRoad() { testsupport::runRoadRow<OlderWindow>(); }

    // A concession run of three to Kottayam by keys: the party and the document count stay
    // for the next booking of the run; the third prints the run's range bill beside its
    // note when its print is answered Yes, and ends the run either way (the next booking
    // starts a new one).
    void concessionRunOfThree_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("printThird");
        QTest::addColumn<QStringList>("printed");
        const QString note = QStringLiteral("Consignment Note"), bill = QStringLiteral("Concession Bill");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s: Yes on the third", engine) << engine << true << QStringList{note, note, bill, note};
            QTest::addRow("%s: No on the third", engine) << engine << false << QStringList{note, note};
        }
    }
    void concessionRunOfThree()
    {
        QFETCH(bool, printThird);
        QFETCH(QStringList, printed);
        TEST_SERVER(server);
        OlderScreen screen(server);
        auto &[messages, prints, w] = screen;
        QVERIFY(testsupport::showActive(w));
        const QString oneDocument = QStringLiteral("focus txtTAddr1;type STUDENT;type MG ROAD;focus cboType;key Return;"
                                                   "type 0.250;key Return;focus txtAmount;text txtAmount=30.00;key Return;type 686001;"
                                                   "focus txtMFDest;type ktm;focus cmdSave;%1key Return");
        QStringList steps = road("key Return;focus txtNoOfDocs;type 3;focus txtPartyCode;type PC001;", 2)
                            + oneDocument.arg(QString()).split(u';');
        for (int n = 1; n < 3; ++n)
            steps += testsupport::steps("focus txtDestinationCode;type ktm;type 686001;focus cboChoice;key Return;"
                                        "focus txtPartyCode;text txtPartyCode=PC001;text txtNoOfDocs=3;key Return")
                     // the third completes the packet of three: its notice, then the print question
                     + oneDocument.arg(n == 2 && !printThird ? QStringLiteral("answer Yes;answer No;") : QString()).split(u';');
        const QString failed = testsupport::runRoad(&w, messages, steps);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QStringList names;
        for (const auto &job : prints.jobs) names << job.request.documentName.section(QLatin1Char(' '), 0, 1);
        QCOMPARE(names, printed);
        if (printThird) {
            const QString bill = prints.jobs.at(2).toText();
            QVERIFY2(bill.contains(QStringLiteral("50101000 KTM")) && bill.contains(QStringLiteral("50101002 KTM")), qPrintable(bill));
        }
        QCOMPARE(w.run().count, 0);
    }

    // Save is enabled by the manifest destination alone, not by the fields before it.
    void saveOnlyFromManifestDestination_data() { testsupport::addEngineColumn(); }
    void saveOnlyFromManifestDestination()
    {
        TEST_SERVER(server);
        OlderScreen screen(server);
        auto &[messages, prints, w] = screen;
        QVERIFY(testsupport::showActive(w));
        QPushButton *save = w.findChild<QPushButton *>(QStringLiteral("cmdSave"));
        const QStringList toPincode = road("key Return;type A;type B;answer No;key Return;type C;answer No;type D;key Return;type 0.250;"
                                           "key Return;type 40;focus txtPinCode");
        QVERIFY2(testsupport::runRoad(&w, messages, toPincode).isEmpty(), "road to the pincode");
        QVERIFY(!save->isEnabled());
        QVERIFY(testsupport::runRoad(&w, messages, testsupport::steps("type 686001;focus txtMFDest")).isEmpty());
        QVERIFY(!save->isEnabled());
        QVERIFY(testsupport::runRoad(&w, messages, testsupport::steps("type KTM;focus cmdSave")).isEmpty());
        QVERIFY(save->isEnabled());
    }

    // The save's entry comes from the form's keyed fields and values: the booking type's
    // text, the branch by its code (not its caption), the pickup and staff code, the amount
    // and tariff the fields set.
    void saveEntryFromTheForm()
    {
        TEST_SERVER(server);
        OlderScreen screen(server);
        auto &w = screen.w;
        QComboBox *types = w.findChild<QComboBox *>(QStringLiteral("cboBookingType"));
        QComboBox *branch = w.findChild<QComboBox *>(QStringLiteral("cboBranch"));
        QVERIFY(types && branch && branch->count() > 0);
        types->setCurrentIndex(types->findText(QStringLiteral("Orvane")));
        branch->setCurrentIndex(branch->count() - 1);
        w.findChild<QLineEdit *>(QStringLiteral("txtPickup"))->setText(QStringLiteral("RAJU"));
        w.findChild<QLineEdit *>(QStringLiteral("txtEmpCode"))->setText(QStringLiteral("B1"));
        const OlderConcessionEntry e = olderConcessionEntryOf(w.entry());
        QCOMPARE(e.bookingType, QStringLiteral("Orvane"));
        QVERIFY(!e.branchCode.isEmpty());
        QCOMPARE(e.branchCode, branch->currentData().toString());
        QCOMPARE(e.pickup, QStringLiteral("RAJU"));
        QCOMPARE(e.empCode, QStringLiteral("B1"));
        QVERIFY(e.custGstId.isEmpty() && e.payment.isEmpty());  // not this form's fields
        QCOMPARE(e.bookingAmount, w.entry().amount);
        QCOMPARE(e.docWeightLimit, 0.0);  // the type's Enter has not set one
    }
    void saveEntryFromTheForm_data() { testsupport::addEngineColumn(); }

    // The close keys have one pair of hints, the one by the city code, and the manifest
    // destination box none of its own.
    void oneCloseHintPair_data() { testsupport::addEngineColumn(); }
    void oneCloseHintPair()
    {
        TEST_SERVER(server);
        OlderScreen screen(server);
        auto &w = screen.w;
        for (const QString &hint : {QStringLiteral("F4 - Manifest Close"), QStringLiteral("F3 - All MF Close")}) {
            QStringList named;
            for (const QLabel *l : w.findChildren<QLabel *>())
                if (l->text() == hint) named << l->objectName();
            QCOMPARE(named.size(), 1);
            QVERIFY(named.first() == u"lblManifestKey" || named.first() == u"lblF3ManifestKey");
        }
    }

    // A party name longer than the label's room moves no other control and widens no
    // window: the consignor and consignee lines keep their places.
    void longPartyNameKeepsTheLayout_data() { testsupport::addEngineColumn(); }
    void longPartyNameKeepsTheLayout()
    {
        TEST_SERVER(server);
        OlderScreen screen(server);
        auto &w = screen.w;
        QVERIFY(testsupport::showActive(w));
        QLabel *name = w.findChild<QLabel *>(QStringLiteral("lblname"));
        QVERIFY(name);
        const QWidget *from = w.findChild<QWidget *>(QStringLiteral("txtFAddr1"));
        const QWidget *to = w.findChild<QWidget *>(QStringLiteral("txtTAddr1"));
        const QRect fromAt = from->geometry(), toAt = to->geometry();
        const int width = w.width();
        name->setText(QStringLiteral("ST TERESAS COLLEGE FOR WOMEN AUTONOMOUS ERNAKULAM NORTH"));
        QApplication::processEvents();
        QCOMPARE(from->geometry(), fromAt);
        QCOMPARE(to->geometry(), toAt);
        QCOMPARE(w.width(), width);
    }

    // The demo's employees (the full demo's app users) are typed at the staff code as their
    // master holds them, where the box takes digits, "B" and "O" alone, and Enter takes them.
    void demoEmployeeCodes_data() { testsupport::addEngineColumn(); }
    void demoEmployeeCodes()
    {
        QFile seed(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/seed/mobapps_full/210_work_queues.sql"));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        static const QRegularExpression employee(QStringLiteral("INSERT INTO TBL_EMPLOYEE_MASTER \\(EMP_CODE, Emp_Name\\) VALUES \\('([^']*)'"));
        QStringList codes;
        for (auto m = employee.globalMatch(QString::fromUtf8(seed.readAll())); m.hasNext();) codes << m.next().captured(1);
        QVERIFY(!codes.isEmpty());
        TEST_SERVER(server);
        OlderScreen screen(server);
        QVERIFY(testsupport::showActive(screen.w));
        QStringList steps = road("key Down;key Return;focus txtPartyCode;type MO001;focus txtEmpCode");
        for (const QString &code : codes)
            steps += QStringLiteral("click txtEmpCode;set txtEmpCode=;keys %1;text txtEmpCode=%1;key Return;silent;focus txtTAddr1")
                         .arg(code)
                         .split(QLatin1Char(';'));
        const QString failed = testsupport::runRoad(&screen.w, screen.messages, steps);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // "Concession &Print" by keys: the party check refuses every code while no live concession
    // was booked on the PC's day and then lets any code through (the code is the bill's);
    // the range's checks; Esc goes to Cancel with the frame open; Print prints the bill of
    // the party's range (the to box's leading number) and closes the frame towards Exit.
    void rangeFrame_data() { testsupport::addEngineColumn(); }
    void rangeFrame()
    {
        TEST_SERVER(server);
        OlderScreen screen(server);
        auto &[messages, prints, w] = screen;
        QVERIFY(testsupport::showActive(w));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("cmdPOD_Print"))->isVisible());
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("cmdRprint"))->isVisible());
        auto run = [&, &w = w, &messages = messages](const char *road) { return testsupport::runRoad(&w, messages, testsupport::steps(road)); };
        QCOMPARE(run("sql UPDATE Invoice SET CancelStatus = 1 WHERE BOOKING_TYPE = 'Concession';hidden fraPrint;click cmdPrint;key Space;shown fraPrint;focus txtPCode;key Return;message Enter Party Code;"
                     "focus txtPCode;type PC001;message There is no  party code details. Enter Correct Concession party Code;"
                     "text txtPCode=;focus txtPCode"),
                 QString());
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdCPrint"))->isEnabled());
        storeConcession(QStringLiteral("50101000"));
        storeConcession(QStringLiteral("50101001"));
        QCOMPARE(run("mark;type XYZ;focus txtSNo;messages 0;key Escape;focus cmdCancel;shown fraPrint;click txtPCode;type PC001;"
                     "focus txtSNo;key Return;message Enter Enter Start Consignment No;type 50101000;focus txtENo;key Return;"
                     "message Enter Enter End Consignment No;type 50100999;message Enter Correct End Consignment No;text txtENo=;"
                     "focus txtENo;type 50101001AB;focus cmdCPrint"),
                 QString());
        QVERIFY(prints.jobs.isEmpty());
        QCOMPARE(run("key Space;hidden fraPrint;focus cmdExit"), QString());
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdCPrint"))->isEnabled());
        QCOMPARE(prints.jobs.size(), 1);
        const QString bill = prints.jobs.first().toText();
        QVERIFY2(bill.contains(QStringLiteral("50101000 COK")) && bill.contains(QStringLiteral("50101001 COK")), qPrintable(bill));
        QVERIFY2(bill.contains(QStringLiteral("Total Amount:60.00")), qPrintable(bill));
    }
};

TAMSELL_TEST(TstFrmConcessionBookingMF)
#include "tst_frmconcessionbookingmf.moc"
