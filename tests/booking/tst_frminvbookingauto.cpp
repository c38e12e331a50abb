#include "booking/form/bookingform.h"
#include "booking/save/invoicerow.h"
#include "booking/save/save.h"
#include "booking/screens/frminvbookingauto.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace booking;

using testsupport::focused;
using testsupport::press;
using testsupport::typeEnter;

namespace {

using testsupport::steps;

// A user without any booking-mode right, set before the load.
struct NoModeRights {
    NoModeRights()
    {
        Session &s = session();
        s.gblnRightPaid = s.gblnRightAccountParty = s.gblnRightNotPaid = s.gblnRightToPay = s.gblnRightIoc = false;
    }
};
struct NoRightsWindow : NoModeRights, InvBookingAutoWindow {};

// From the branch list to the weight of a "Paid" booking to Kochi.
QStringList toWeight()
{
    return steps("key Return;focus txtDestinationCode;type cok;focus cboChoice;key Return;focus txtFAddr1;type ANIL KUMAR;"
                 "type MARINE DRIVE;key Return;type SREEJA MENON;type MG ROAD;key Return;focus txtWeight");
}

}  // namespace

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
        QVERIFY(testsupport::showActive(w));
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
        // An "Acct. Party" document: the next number of the range, the POD copy alone.
        prints.jobs.clear();
        const QString failed = testsupport::runRoad(
            &w, messages,
            steps("key Return;focus cboBranch;key Return;type cok;focus cboChoice;key Down;key Return;focus txtPartyCode;"
                  "type MO001;focus txtTAddr1;type SREEJA MENON;type MG ROAD;key Return;focus txtWeight;type 0.250;"
                  "key Return;key Return;focus cmdSave;key Return;text lblPreConNo=50600001"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(readInvoice(gcnMain(), 50600001).TransactionMode, QStringLiteral("Acct. Party"));
        QCOMPARE(prints.jobs.size(), 1);
        QVERIFY(prints.jobs.at(0).request.documentName.startsWith(QLatin1String("POD Copy 50600001")));
    }

    // The entry's own rules, each from a fresh window: the modes by the rights and the
    // branch, the weight, pieces and amount formats and refusals, F4 before any weight.
    void roads_data()
    {
        const QStringList toPieces = toWeight() + steps("type 1.2;focus cboType;key Return;focus txtPieces");
        testsupport::addRoadRows({
            {"another branch: Acct. Party only", steps("key Down;key Return;focus txtDestinationCode;text cboChoice=Acct. Party;"
                                                       "click cboChoice;key Down;text cboChoice=Acct. Party")},
            {"weight .5", toWeight() + steps("type .5;text txtWeight=0.500;focus cboType")},
            {"weight 0 refused", toWeight() + steps("type 0;message Weight Should be greater than Zero.;text txtWeight=;focus txtWeight")},
            {"pieces 2", toPieces + steps("type 2;text txtPieces=1+1;focus txtAmount")},
            {"pieces 10, and 1+9 again", toPieces + steps("type 10;text txtPieces=1+9;key Up;focus txtPieces;key Return;text txtPieces=1+9")},
            {"amount .5", toPieces + steps("key Return;type .5;text txtAmount=0.50;focus cmdSave")},
            {"no tariff: the amount is typed",
             steps("sql DELETE FROM TBL_PAID_TARIFF;key Return;type ixz;key Return;type ANIL KUMAR;type MARINE DRIVE;key Return;type SREEJA MENON;type MG ROAD;"
                   "key Return;type 1.2;text txtAmount=0.00;key Return;key Return;focus txtAmount;key Return;"
                   "message Amount Should be greator than Zero;type 45;text txtAmount=45.00;focus cmdSave")},
            {"F4 before any weight recalls an empty line",
             steps("key Return;type cok;key Return;type ANIL KUMAR;keys XYZ;key F4;text txtFAddr2=;focus txtTAddr1")},
            {"a place picked from the list", steps("key Return;keys KO;key F1;shown lstCity;key Return;focus lstCity;key Return;"
                                                   "hidden lstCity;focus cboChoice;hub COK")},
        });
    }
    void roads() { testsupport::runRoadRow<InvBookingAutoWindow>(); }

    // A save told possibly saved under a number the server took (not named): the message
    // asks Retry or Cancel; Retry looks the booking up again and goes on as that tells
    // (stored: shown and printed as any stored booking; not saved: told so); Cancel keeps
    // the entry for another try, the message not shown twice.
    void possiblySavedOffersRetry_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("found");  // what the look-up again finds
        QTest::addColumn<QStringList>("told");
        const QString unknown = QStringLiteral("The booking may have been saved");
        QTest::newRow("Cancel") << "sqlite" << "cancel" << "" << QStringList{unknown};
        QTest::newRow("Retry: not saved") << "sqlite" << "retry" << "none" << QStringList{unknown, QStringLiteral("The booking was not saved.")};
        QTest::newRow("Retry: stored") << "sqlite" << "retry" << "stored" << QStringList{unknown, QStringLiteral("Do You Want to Print")};
    }
    void possiblySavedOffersRetry()
    {
        QFETCH(QString, answer);
        QFETCH(QString, found);
        QFETCH(QStringList, told);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture prints;
        int lookedUp = 0;
        BookingTraits t = InvBookingAutoWindow::autoTraits();
        t.store = [&](const BookingEntry &, const SaveContext &ctx) -> StoredBooking {
            const db::DbError lost(db::ErrorKind::ServerUnreachable, QStringLiteral("The connection to the database server was lost."));
            SaveResult r = saveFailure(OutcomeUnknown(lost, 50600000, false, QStringLiteral("this counter's booking")), QStringLiteral("KERALA"));
            r.lookAgain = [&, ctx, lost] {
                ++lookedUp;
                // Found stored: a save of the range's next number as the cut one would have stored it.
                BookingEntry paid = testsupport::paidEntry(QString());
                paid.amountText = QStringLiteral("75.00");
                if (found == u"stored") return saveBooking(paid, ctx, autoSaveChecks(), invoiceBaseColumnTable(), autoInvoiceNumbers());
                return saveFailure(lost, QStringLiteral("KERALA"));
            };
            return r;
        };
        BookingForm w(t);
        QVERIFY(testsupport::showActive(w));
        messages.clear();
        messages.queueAnswer(answer == u"retry" ? ui::Answer::Retry : ui::Answer::Cancel);
        w.save();
        QStringList shown;
        for (const ui::CapturedMessage &m : messages.messages) shown << m.text;
        QCOMPARE(shown.size(), told.size());
        for (int i = 0; i < told.size(); ++i) QVERIFY2(shown.at(i).startsWith(told.at(i)), qPrintable(shown.at(i)));
        QCOMPARE(messages.messages.first().buttons, ui::Buttons::RetryCancel);
        QCOMPARE(lookedUp, answer == u"retry" ? 1 : 0);
        if (found == u"stored") {
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblPreConNo"))->text(), QStringLiteral("50600000"));
            QCOMPARE(prints.jobs.size(), 2);
        } else {
            QVERIFY(w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());
            QVERIFY(db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = 50600000")).isNull());
        }
    }

    // No booking-mode right at all: the branch's Enter says so and keeps the focus.
    void noModeRight_data() { testsupport::addRoadRows({{"Permission Denied", steps("key Return;message You Are Not an Authorized User to Make this Entry;focus cboBranch")}}); }
    void noModeRight() { testsupport::runRoadRow<NoRightsWindow>(); }
};

TAMSELL_TEST(TstFrmInvBookingAuto)
#include "tst_frminvbookingauto.moc"
