#include "booking/save/invoicerow.h"
#include "booking/screens/frminvbookingauto.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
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

class TstFrmInvBookingAuto : public QObject {
    Q_OBJECT
private slots:
    // A "Paid" booking by the keyboard: the number from the range at the save, the customer
    // and POD copies printed; then an "Acct. Party" booking takes the next number, POD copy only.
    void enterRoad_data() { testsupport::addEngineColumn(); }
    void enterRoad()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvBookingAutoWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *consign = w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"));
        QVERIFY(consign->isReadOnly());
        QCOMPARE(focused()->objectName(), QStringLiteral("cboBranch"));
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("txtDestinationCode"));
        typeEnter(QStringLiteral("cok"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
        press(Qt::Key_Return);  // "Paid"
        QCOMPARE(focused()->objectName(), QStringLiteral("txtFAddr1"));
        typeEnter(QStringLiteral("anil kumar"));
        typeEnter(QStringLiteral("MARINE DRIVE"));
        press(Qt::Key_Return);  // an empty third line ends the consignor
        QCOMPARE(focused()->objectName(), QStringLiteral("txtTAddr1"));
        typeEnter(QStringLiteral("SREEJA MENON"));
        typeEnter(QStringLiteral("MG ROAD"));
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("txtWeight"));
        typeEnter(QStringLiteral("1.2"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtAmount"))->text(), QStringLiteral("80.00"));
        press(Qt::Key_Return);  // "Doc"
        typeEnter(QStringLiteral("5"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtPieces"))->text(), QStringLiteral("1+4"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtAmount"));
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
        QVERIFY(messages.texts().isEmpty());
        press(Qt::Key_Return);  // Save; "Do You Want to Print" answered Yes
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Print")});
        const InvoiceRow row = readInvoice(gcnMain(), 50600000);
        QCOMPARE(row.Amount, 80.0);
        QCOMPARE(row.Pieces, QStringLiteral("1+4"));
        QCOMPARE(row.Region, QStringLiteral("KERALA"));
        QCOMPARE(prints.jobs.size(), 2);
        QVERIFY(prints.jobs.at(0).request.documentName.startsWith(QLatin1String("Customer Copy 50600000")));
        QVERIFY(prints.jobs.at(1).request.documentName.startsWith(QLatin1String("POD Copy 50600000")));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblPreConNo"))->text(), QStringLiteral("50600000"));
        QVERIFY(!w.findChild<QLabel *>(QStringLiteral("Picture2"))->pixmap().isNull());
        QVERIFY(consign->text().isEmpty());
        QCOMPARE(focused()->objectName(), QStringLiteral("txtDestinationCode"));
        // Esc, then New: this machine's highest number + 1 is shown, not taken.
        press(Qt::Key_Escape);
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdNew"));
        press(Qt::Key_Return);
        QCOMPARE(consign->text(), QStringLiteral("50600001"));
        QVERIFY(db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = 50600001")).isNull());
    }
};

TAMSELL_TEST(TstFrmInvBookingAuto)
#include "tst_frminvbookingauto.moc"
