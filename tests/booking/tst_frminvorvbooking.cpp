#include "booking/prints/bookingprints.h"
#include "booking/save/invoicerow.h"
#include "booking/screens/frmconcessionprints.h"
#include "booking/screens/frminvorvbooking.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace booking;
using testsupport::runRoad;

namespace {

QStringList steps(const QString &s)
{
    return s.split(QLatin1Char(';'));
}

// From the number box to the city code: the login branch, "Orvane", the mode and the
// payment chosen by the Down keys given.
QStringList toCity(const QString &number, const QString &modeKeys = {}, const QString &paymentKeys = {})
{
    return steps(QStringLiteral("type %1;focus cboBranch;key Return;focus cboBookingType;key Return;focus cboChoice;%2key Return;"
                                "focus cboPayment;%3key Return;focus txtDestinationCode")
                     .arg(number, modeKeys, paymentKeys));
}

// A paid sender to Kochi (pincode 682016): no sender mobile or GST id, the five lines.
QStringList paidSender()
{
    return steps("type COK;focus txtPostalCode;type 682016;focus txtMobileNo;key Return;focus txtCustGSTId;key Return;"
                 "focus txtFAddr1;type ANIL KUMAR;focus txtFAddr2;type MARINE DRIVE;focus txtFAddr3;type ERNAKULAM;"
                 "focus txtFAddr4;type KERALA;focus txtFAddr5;type 9847012345;focus txtTAddr5");
}

// The consignee, pickup staff, a document with flyer FL0001, amount 250, to Save.
QStringList consigneeToSave(const char *amount = "250")
{
    return steps(QStringLiteral("type 9123456789;focus txtTAddr1;type SREEJA MENON;focus txtTAddr2;type MG ROAD;focus txtTAddr3;"
                                "type PANAMPILLY;text txtTAddr4=KOCHI;focus txtTAddr4;key Return;focus txtPickup;type RAVI;"
                                "focus cboCCare;key Return;focus cboType;key Return;focus txtContain1;type LETTERS;"
                                "focus txtContain3;type FL0001;focus txtContainValue;type 100;focus txtWeight;type .25;"
                                "focus txtPieces;key Return;focus txtAmount;type %1")
                     .arg(QLatin1String(amount)));
}

}  // namespace

class TstFrmInvOrvBooking : public QObject {
    Q_OBJECT
private slots:
    // The screen's road by the keyboard: the number's check at its Enter, the sender's and
    // consignee's lines, the contents with the flyer number, the amount, a paid UPI parcel
    // saved (nothing printed, the next number proposed) and an account party by UPI refused.
    void roads_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("road");
        const QList<std::pair<const char *, QStringList>> roads = {
            {"empty number: nothing", steps("key Return;focus txtConsignNo;messages 0")},
            {"booked number",
             steps("sql INSERT INTO Invoice (ConsignmentNo) VALUES (88100009);type 0088100009;"
                   "message ORV Consignment No : 88100009  Already Exists.;focus txtConsignNo;text txtConsignNo=")},
            {"esc abandons the entry", steps("type 88100001;key Escape;focus cmdNew")},
            {"sender phone: 9 digits, a blank, ten",
             toCity(QStringLiteral("88100001"))
                 + steps("type COK;focus txtPostalCode;type 682016;focus txtMobileNo;key Return;focus txtCustGSTId;key Return;"
                         "focus txtFAddr1;type A;focus txtFAddr2;type B;focus txtFAddr3;key Return;message Enter From Address 3;"
                         "type C;focus txtFAddr4;type D;focus txtFAddr5;key Return;message Enter Mobile/Phone No.;"
                         "type 984701234;message Enter Valid Mobile No;text txtFAddr5=;type 98470 1234;"
                         "message Enter Valid Mobile/Phone No;text txtFAddr5=;type 9847012345;focus txtTAddr5")},
            {"consignee mobile and lines",
             toCity(QStringLiteral("88100001")) + paidSender()
                 + steps("key Return;message Enter Mobile No.;keys 91234x5678;text txtTAddr5=912345678;key Return;"
                         "message Enter 10 digit Mobile No.;keys 9;key Return;focus txtTAddr1;key Return;focus txtTAddr1;"
                         "type X;focus txtTAddr2;key Return;message Enter To Address2")},
            {"flyer number needed",
             toCity(QStringLiteral("88100001")) + paidSender()
                 + steps("type 9123456789;focus txtTAddr1;type S;focus txtTAddr2;type M;focus txtTAddr3;type P;focus txtTAddr4;"
                         "key Return;focus txtPickup;type R;focus cboCCare;key Return;focus cboType;key Return;focus txtContain1;"
                         "key Return;message Enter Contains Entry;type LETTERS;focus txtContain3;key Return;message Enter Flyer No;"
                         "focus txtContain3")},
            {"amount .5 shows .50, letters not typed",
             toCity(QStringLiteral("88100001")) + paidSender() + consigneeToSave("1A2")
                 + steps("text txtAmount=12.00;text lblCost=12.00;focus cmdSave;click txtAmount;type .5;text lblCost=.50;"
                         "text txtAmount=0.50;focus cmdSave")},
            {"paid UPI parcel saved, the next number proposed",
             toCity(QStringLiteral("88100001"), {}, QStringLiteral("key Down;")) + paidSender() + consigneeToSave()
                 + steps("focus cmdSave;key Return;messages 0;text lblPreConNo=88100001;text txtConsignNo=88100002;focus cboChoice;"
                         "type 88100001;message ORV Consignment No : 88100001  Already Exists.")},
            {"account party by UPI refused at the save",
             toCity(QStringLiteral("88100001"), QStringLiteral("key Down;"), QStringLiteral("key Down;"))
                 + steps("type COK;focus txtPostalCode;type 682016;focus txtPartyCode;type MO001;focus txtEmpCode;type B2;"
                         "focus txtTAddr5")
                 + consigneeToSave() + steps("focus cmdSave;key Return;message Select Correct Payment Type;focus cboPayment")},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, road] : roads) QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << road;
    }
    void roads()
    {
        QFETCH(QStringList, road);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture prints;
        PremiumBookingWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString failed = runRoad(&w, messages, road);
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(prints.jobs.size(), 0);  // the screen prints nothing
        const InvoiceRow row = readInvoice(gcnMain(), 88100001);
        if (row.ConsignmentNo == 0) return;
        QCOMPARE(row.PAYMENT_TYPE, QStringLiteral("UPI"));
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Orvane"));
        QCOMPARE(row.Contain[2], QStringLiteral("FL0001"));
        QCOMPARE(row.Amount, 250.0);
        QCOMPARE(row.Pickup, QStringLiteral("RAVI"));
        QCOMPARE(row.Pincode, 10012.0);  // the post office of the postal code
    }

    // The frames the screen carries: built hidden with their buttons; each button opens its
    // frame over the screen.
    void printFrames_data() { testsupport::addEngineColumn(); }
    void printFrames()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        PremiumBookingWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<std::pair<const char *, const char *>> frames = {
            {"cmdPOD_Print", "fraPODPrint"}, {"cmdRprint", "fraReprint"}, {"cmdPrint", "fraPrint"}};
        for (const auto &[button, frame] : frames) {
            auto *b = w.findChild<QPushButton *>(QLatin1String(button));
            auto *f = w.findChild<QGroupBox *>(QLatin1String(frame));
            QVERIFY2(b && f, button);
            QVERIFY2(!b->isVisible() && !f->isVisible(), button);
            b->click();
            QVERIFY2(f->isVisible(), frame);
            f->hide();
        }
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cboBookingType"))->currentText(), QStringLiteral("Orvane"));
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cboPayment"))->count(), 2);
        QVERIFY(!w.findChild<QLineEdit *>(QStringLiteral("txtCODInvAmt"))->isVisible());
    }

    // Every print the screen's frames and the concession counter's choice give, for a
    // stored premium booking of each mode, from the save's values: each one printed, the
    // POD as the premium page (its first print marks the booking).
    void layoutsPrint_data() { testsupport::addEngineColumn(); }
    void layoutsPrint()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture capture;
        PremiumContext ctx = PremiumContext::fromSession();
        ctx.gtaStatus = 1;
        const QList<BookingPrintKind> kinds = {BookingPrintKind::CashBill, BookingPrintKind::ConcessionBill,
                                               BookingPrintKind::OrvNote,  BookingPrintKind::OrvLabel,
                                               BookingPrintKind::TvsNote,  BookingPrintKind::Pod};
        for (const char *mode : {"Paid", "Acct. Party"}) {
            PremiumEntry e;
            static_cast<BookingEntry &>(e) = testsupport::paidEntry(mode == QLatin1String("Paid") ? "88100001" : "88100002");
            e.bookingMode = QLatin1String(mode);
            if (e.bookingMode == u"Paid") e.partyCode.clear();
            e.docWeightLimit = 0.5;
            e.bookingType = QStringLiteral("Orvane");
            e.branchCode = QStringLiteral("MO");
            e.payment = QStringLiteral("Cash");
            e.empCode = QStringLiteral("OB");
            for (int i = 2; i < 5; ++i) e.fromAddr[i] = e.toAddr[i] = QStringLiteral("9847012345");
            e.contain[2] = QStringLiteral("FL0001");
            e.pickup = QStringLiteral("RAVI");
            e.amountText = QStringLiteral("123.45");
            e.ccPriority = e.packing = QStringLiteral("No");
            e.codInvAmount = QStringLiteral("0");
            const ConcessionResult r = savePremiumBooking(e, ctx);
            QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
            const SaveValues values = ConcessionPrintControls::saveValuesOf(r, 0, 0, QStringLiteral("COK02"));
            const std::optional<BookingPrintData> data = readBookingPrintData(gcnMain(), r.row.ConsignmentNo, values);
            QVERIFY(data);
            const int before = capture.jobs.size();
            const QList<BookingPrintOutcome> outcomes = printBookingDocuments(gcnMain(), *data, kinds, PodVariant::Premium);
            QCOMPARE(outcomes.size(), kinds.size());
            for (const BookingPrintOutcome &o : outcomes) QVERIFY2(o.printed, qPrintable(mode + QStringLiteral(" ") + o.notice.message));
            QVERIFY(capture.jobs.size() >= before + kinds.size());
            QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT PrintStatus FROM Invoice WHERE ConsignmentNo = ?"), {r.row.ConsignmentNo})
                         .toInt(),
                     1);
        }
    }
};

TAMSELL_TEST(TstFrmInvOrvBooking)
#include "tst_frminvorvbooking.moc"
