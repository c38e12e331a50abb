#include "booking/automanifest.h"
#include "booking/frmconcessionbooking.h"
#include "booking/invoicerow.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace booking;

using testsupport::focused;
using testsupport::press;
using testsupport::typeEnter;

namespace {

QString focusName()
{
    return focused() ? focused()->objectName() : QString();
}

// From the number box to Save: a paid document to Kottayam (pincode 686001), 0.25 kg.
void bookDocumentToKottayam(bool newSeries)
{
    QCOMPARE(focusName(), QStringLiteral("txtConsignNo"));
    if (newSeries) {
        press(Qt::Key_Return);  // no number: the booking mode first
        QCOMPARE(focusName(), QStringLiteral("cboChoice"));
        press(Qt::Key_Return);  // "Paid": no series running, "Register New Series" answered Yes
        QCOMPARE(focusName(), QStringLiteral("txtConsignNo"));
        press(Qt::Key_Return);
    }
    QCOMPARE(focusName(), QStringLiteral("cboBranch"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // "Normal"
    press(Qt::Key_Return);  // "Paid"
    QCOMPARE(focusName(), QStringLiteral("cboPayment"));
    press(Qt::Key_Return);  // "Cash"
    typeEnter(QStringLiteral("686001"));
    QCOMPARE(focusName(), QStringLiteral("txtMobileNo"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // no GST id
    QCOMPARE(focusName(), QStringLiteral("txtFAddr1"));
    typeEnter(QStringLiteral("anil kumar"));
    typeEnter(QStringLiteral("MARINE DRIVE"));
    for (int i = 0; i < 3; ++i) press(Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("txtTAddr5"));
    press(Qt::Key_Return);
    typeEnter(QStringLiteral("SREEJA MENON"));
    typeEnter(QStringLiteral("MG ROAD"));
    typeEnter(QStringLiteral("KOTTAYAM"));
    press(Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("cboCCare"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // "Doc"
    typeEnter(QStringLiteral("LETTERS"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    typeEnter(QStringLiteral("100"));
    QCOMPARE(focusName(), QStringLiteral("txtWeight"));
    typeEnter(QStringLiteral(".25"));
    QCOMPARE(focusName(), QStringLiteral("txtPieces"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // volumetric "No"
    press(Qt::Key_Return);  // packing "No"
    QCOMPARE(focusName(), QStringLiteral("cmdSave"));
}

}  // namespace

class TstFrmConcessionBooking : public QObject {
    Q_OBJECT
private slots:
    // A whole paid booking by the keyboard, stored with its 69 columns; in the manifesting
    // mode the booking completes the destination's packet, and F3 closes the rest.
    void wholeBooking_data() { testsupport::addEngineColumn(); }
    void wholeBooking()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        session().gintMfBookingStatus = 1;
        session().gstrVolumetricWeight = QStringLiteral("FORMULA 5000");
        ui::MessageCapture messages;
        ConcessionBookingWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Two consignments already in each of this PC's open packets of KTM (size 3) and COK.
        for (qint64 n : {900001, 900002}) {
            AutoManifestInput in;
            in.bookingDate = testsupport::today();
            in.destination = QStringLiteral("KTM");
            in.consignNo = n;
            in.loginUser = QStringLiteral("CLERK");
            in.branchCode = QStringLiteral("MO");
            in.hostName = QStringLiteral("COUNTER-7");
            AutoManifest(gcnMain(), gcnConfig(), in);
            in.destination = QStringLiteral("COK");
            in.consignNo = n + 10;
            AutoManifest(gcnMain(), gcnConfig(), in);
        }
        w.findChild<QLineEdit *>(QStringLiteral("txtMFDest"))->setText(QStringLiteral("KTM"));
        bookDocumentToKottayam(true);
        press(Qt::Key_Return);  // Save

        const InvoiceRow row = readInvoice(gcnMain(), 50101000);
        QVERIFY2(row.ConsignmentNo == 50101000, qPrintable(messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(row.CityCode, QStringLiteral("KTM"));
        QCOMPARE(row.Amount, 40.0);
        QCOMPARE(row.Pincode, 686001.0);
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Normal"));
        QCOMPARE(row.PAYMENT_TYPE, QStringLiteral("Cash"));
        QCOMPARE(row.FromAddress[0], QStringLiteral("ANIL KUMAR"));
        QVERIFY(messages.texts().contains(QStringLiteral("Do You Want to Print")));
        bool completed = false;
        for (const ui::CapturedMessage &m : messages.messages)
            completed = completed || (m.title == u"Auto Manifest" && m.text.startsWith(QLatin1String("Manifest Completed. ManifestNo : ")));
        QVERIFY(completed);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblPreConNo"))->text(), QStringLiteral("50101000"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->text(), QStringLiteral("50101001"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtMFDest"))->text(), QStringLiteral("KTM"));
        QCOMPARE(focusName(), QStringLiteral("cboChoice"));

        // F3 in the city code box closes this PC's open packet of COK.
        messages.clear();
        w.findChild<QLineEdit *>(QStringLiteral("txtDestinationCode"))->setFocus();
        press(Qt::Key_F3);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.last().text.startsWith(QLatin1String("Preprint Booking Manifest Completed.\rManifest Date: ")));
        press(Qt::Key_F3);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Manifest Detail to Close."));
    }
};

TAMSELL_TEST(TstFrmConcessionBooking)
#include "tst_frmconcessionbooking.moc"
