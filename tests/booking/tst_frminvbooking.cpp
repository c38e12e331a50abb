/*
 * Drives the booking window as a counter clerk would, by keys alone, against a test server loaded
 * with demo data. Each typed value goes to the box that has the focus, so the focus checks between
 * the steps also prove where the next keys will land. One test follows a complete booking through
 * to the stored row, the print jobs and the next proposed number; the other has a number refused.
 * Session, message capture and demo data must be in place before the window is constructed, since
 * its constructor already reports messages.
 */
#include "booking/screens/frminvbooking.h"
#include "booking/save/invoicerow.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace booking;

using testsupport::focused;
using testsupport::press;
using testsupport::typeEnter;

namespace {

// Runs before the window is built, so that the window starts with these rights.
void setUpSession(const testsupport::TestServer &server)
{
    testsupport::setUpBookingSession(server);
    // Set after the shared setup, so this value is the one that stands whatever the setup chose.
    session().gblnRightIoc = false;
}

}  // namespace

// QtTest runs each slot once per row of its "_data" partner. A failed QCOMPARE or QVERIFY leaves
// the slot at once, so later steps never run from a wrong focus.
class TstFrmInvBooking : public QObject {
    Q_OBJECT
private slots:
    // A whole "Paid" booking by the keyboard alone, printed, and the next note proposed.
    void enterRoad_data() { testsupport::addEngineColumn(); }
    void enterRoad()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpSession(server);
        // Declared ahead of the window to catch what its constructor reports; being destroyed in
        // reverse order, the window also goes first.
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvBookingWindow w;
        // No pictures next to the test program: each missing one is reported, the window opens.
        QCOMPARE(messages.texts(), QStringList(2, QStringLiteral("Background Image File Not Found")));
        QCOMPARE(messages.last().title, QStringLiteral("Image File Not Found"));
        // Drops the two picture messages, so that the checks around the save count only what the
        // entry itself reports.
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *consign = w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"));
        QCOMPARE(focused(), consign);
        QCOMPARE(consign->text(), QStringLiteral("0"));  // no booking of this machine yet

        typeEnter(QStringLiteral("50101000"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cboBranch"));
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("txtDestinationCode"));
        // Typed in lower case on purpose: the code must still find its city.
        typeEnter(QStringLiteral("cok"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtDestination"))->text(), QStringLiteral("KOCHI"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtPostalCode"));
        typeEnter(QStringLiteral("682016"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
        press(Qt::Key_Return);  // "Paid"
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cboRegion"))->currentText(), QStringLiteral("KERALA"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtFAddr1"));
        // Also lower case; the stored row further down must hold it in capitals.
        typeEnter(QStringLiteral("anil kumar"));
        typeEnter(QStringLiteral("MARINE DRIVE"));
        press(Qt::Key_Return);  // an empty third line ends the consignor
        QCOMPARE(focused()->objectName(), QStringLiteral("txtTAddr1"));
        typeEnter(QStringLiteral("SREEJA MENON"));
        typeEnter(QStringLiteral("MG ROAD"));
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("txtWeight"));
        // The weight's Enter fills the amount, 80.00 for 1.2, so the amount box later needs only
        // Enter to accept it.
        typeEnter(QStringLiteral("1.2"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtAmount"))->text(), QStringLiteral("80.00"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cboType"));
        press(Qt::Key_Return);  // "Doc"
        QCOMPARE(focused()->objectName(), QStringLiteral("txtPieces"));
        // The total is typed and shown as the first piece plus the rest: 3 becomes 1+2.
        typeEnter(QStringLiteral("3"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtPieces"))->text(), QStringLiteral("1+2"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtAmount"));
        press(Qt::Key_Return);
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtPostalName"))->text(), QStringLiteral("ERNAKULAM"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtPinCode"));
        typeEnter(QStringLiteral("682016"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
        QVERIFY(messages.texts().isEmpty());
        press(Qt::Key_Return);  // Save; "Do You Want to Print" answered Yes

        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Print")});
        // Read back from the database, not from the screen. The number is compared first, so a
        // missing row fails there and not on some later field.
        const InvoiceRow row = readInvoice(gcnMain(), 50101000);
        QCOMPARE(row.ConsignmentNo, qint64(50101000));
        QCOMPARE(row.Amount, 80.0);
        QCOMPARE(row.Pieces, QStringLiteral("1+2"));
        QCOMPARE(row.FromAddress[0], QStringLiteral("ANIL KUMAR"));
        // The typed 682016 is not what this column holds: it stores the number of the post office
        // found for that code.
        QCOMPARE(row.Pincode, 10012.0);
        QCOMPARE(row.Region, QStringLiteral("KERALA"));
        QCOMPARE(prints.jobs.size(), 2);  // cash receipt, then the note
        QVERIFY(prints.jobs.at(0).request.documentName.startsWith(QLatin1String("Cash Receipt")));
        QCOMPARE(prints.jobs.at(1).request.paperForm, QStringLiteral("ZVN1"));
        // The saved number moves to the label and the box proposes the next one, 50101000 + 1. The
        // focus goes straight to the destination, past number and branch.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblPreConNo"))->text(), QStringLiteral("50101000"));
        QCOMPARE(consign->text(), QStringLiteral("50101001"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtDestinationCode"));

        // Esc anywhere abandons the entry: fields off, New on and focused.
        typeEnter(QStringLiteral("TVM"));
        press(Qt::Key_Escape);
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdNew"));
        // The box is off here, so finding the focus in it after New proves that New switched it on
        // again.
        QVERIFY(!consign->isEnabled());
        press(Qt::Key_Return);  // New
        QCOMPARE(focused(), consign);
        // The abandoned entry used up no number: the proposal is still 50101001.
        QCOMPARE(w.nextConsignNo(), qint64(50101001));
    }

    // A number outside the series is refused in the number box.
    void numberBox_data() { testsupport::addEngineColumn(); }
    void numberBox()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpSession(server);
        ui::MessageCapture messages;
        InvBookingWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // 50100500 lies below 50101000, the number the other test books successfully.
        typeEnter(QStringLiteral("50100500"));
        QCOMPARE(messages.last().text, QStringLiteral("Enter Correct Booking Consignment No. Series"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtConsignNo"));
        // The refused number is wiped while the focus stays, so the next scan starts in an empty
        // box.
        QVERIFY(qobject_cast<QLineEdit *>(focused())->text().isEmpty());
    }
};

TAMSELL_TEST(TstFrmInvBooking)
#include "tst_frminvbooking.moc"
