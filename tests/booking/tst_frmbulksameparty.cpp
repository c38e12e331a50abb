/*
 * Drives the bulk booking window for one sender by keystrokes and checks the focus, the box texts,
 * the stored invoices and the print jobs. One slot walks two account-party bookings in detail, the
 * second as a repeat of the first; a table of scripted roads covers the other branches; the last
 * slot feeds the weight box from a fake scale. The demo data and the booking session are set up
 * before a window is built, and the window must be active before focus is checked.
 */
#include "booking/save/invoicerow.h"
#include "booking/screens/frmbulksameparty.h"
#include "common/message.h"
#include "data/database.h"
#include "devices/scaleweight.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/fakescale.h"
#include "support/scalesession.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;
using testsupport::focused;
using testsupport::press;
using testsupport::typeEnter;

namespace {

QString text(QWidget &w, const char *name)
{
    if (auto *e = w.findChild<QLineEdit *>(QLatin1String(name))) return e->text();
    if (auto *c = w.findChild<QComboBox *>(QLatin1String(name))) return c->currentText();
    if (auto *l = w.findChild<QLabel *>(QLatin1String(name))) return l->text();
    return QStringLiteral("<none>");
}

// Number, branch: the booking type has the focus ("Paid" first).
const char *kToType = "type 50101000;focus cboBranch;key Return;focus cboChoice";

// Puts the common opening steps before the given ones, so each road starts at the booking type.
// The temporary byte array lives until steps() has returned, which keeps the pointer valid.
QStringList road(const char *rest)
{
    return testsupport::steps((QString::fromLatin1(kToType) + QLatin1Char(';') + QLatin1String(rest)).toLatin1().constData());
}

}  // namespace

class TstFrmBulkSameParty : public QObject {
    Q_OBJECT
private slots:
    // Two account-party bookings of one sender by consignee code: the first walks the
    // weight and pieces, the second (the repeat) goes from the code straight to Save with
    // the consignor kept and the next number.
    void accountRepeat_data() { testsupport::addEngineColumn(); }
    void accountRepeat()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // The captures are in place before the window is built, so a message raised during
        // construction lands in them; clear() then drops it.
        ui::MessageCapture messages;
        print::JobCapture prints;
        BulkSamePartyWindow w;
        messages.clear();
        w.show();
        // Qt gives keyboard focus to a widget of the active window, so the focus checks below need
        // this wait.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(text(w, "txtConsignNo"), QString());  // nothing booked on this machine yet
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdNew"))->isEnabled());

        typeEnter(QStringLiteral("50101000"));
        press(Qt::Key_Return);  // branch
        QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
        press(Qt::Key_Down);    // "Acct. Party"
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("txtPartyCode"));
        // The party code fills the consignor's address and moves on to the consignee code, so the
        // address lines are not typed.
        typeEnter(QStringLiteral("MO001"));
        QCOMPARE(text(w, "txtFAddr1"), QStringLiteral("MALABAR SPICES EXPORTS"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtTPartyCode"));
        typeEnter(QStringLiteral("C001"));
        QCOMPARE(text(w, "txtTAddr1"), QStringLiteral("SPICE TRADERS CHENNAI"));
        QCOMPARE(text(w, "txtDestinationCode"), QStringLiteral("MAA"));
        QCOMPARE(text(w, "txtDestination"), QStringLiteral("CHENNAI"));
        QCOMPARE(text(w, "cboRegion"), QStringLiteral("SOUTH"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtWeight"));  // the first booking weighs
        typeEnter(QStringLiteral(".5"));
        QCOMPARE(text(w, "txtWeight"), QStringLiteral("0.500"));
        // Kept from the screen once the weight is in, to show later that the invoice stores the
        // very amount the clerk saw.
        const double firstAmount = w.partyAmount();
        QVERIFY(firstAmount > 0);
        typeEnter(QStringLiteral("5"));
        QCOMPARE(text(w, "txtPieces"), QStringLiteral("1+4"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
        press(Qt::Key_Return);  // "Do You Want to Print": Yes

        // Read back from the database and not from the window, so the save itself is tested.
        const InvoiceRow first = readInvoice(gcnMain(), 50101000);
        QCOMPARE(first.TransactionMode, QStringLiteral("Acct. Party"));
        QCOMPARE(first.PartyCode, QStringLiteral("MO001"));
        QCOMPARE(first.Amount, firstAmount);
        QCOMPARE(first.Pieces, QStringLiteral("1+4"));
        QCOMPARE(first.HubCode, QStringLiteral("MAA"));
        QCOMPARE(prints.jobs.size(), 1);
        QCOMPARE(prints.jobs.at(0).request.paperForm, QStringLiteral("ZVNN"));
        QCOMPARE(text(w, "lblPreConNo"), QStringLiteral("50101000"));

        // The repeat: consignor and party kept, the next number, the consignee code next.
        QVERIFY(w.repeatBooking() && !w.firstBooking());
        QCOMPARE(text(w, "txtConsignNo"), QStringLiteral("50101001"));
        QCOMPARE(text(w, "txtFAddr1"), QStringLiteral("MALABAR SPICES EXPORTS"));
        QCOMPARE(text(w, "txtTAddr1"), QString());
        QCOMPARE(text(w, "cboRegion"), QStringLiteral("ANDAMAN"));  // the list's first entry: the next consignee brings its own
        QCOMPARE(focused()->objectName(), QStringLiteral("txtTPartyCode"));
        // The code alone completes the booking: it brings address, destination and region, and the
        // focus skips weight, pieces and amount.
        typeEnter(QStringLiteral("C002"));
        QCOMPARE(text(w, "txtDestinationCode"), QStringLiteral("BLR"));
        QCOMPARE(text(w, "cboRegion"), QStringLiteral("SOUTH"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
        QVERIFY(w.findChild<QLineEdit *>(QStringLiteral("txtAmount"))->isReadOnly());
        press(Qt::Key_Return);
        const InvoiceRow second = readInvoice(gcnMain(), 50101001);
        QCOMPARE(second.ToAddress[0], QStringLiteral("SPICE HOUSE BENGALURU"));
        QCOMPARE(second.FromAddress[0], QStringLiteral("MALABAR SPICES EXPORTS"));
        // The stored weight is 0.25 and not the 0.500 typed for the first booking: the repeat does
        // not carry the earlier weight over.
        QCOMPARE(second.Weight, 0.25);
        QVERIFY(second.Amount > 0);
        QCOMPARE(prints.jobs.size(), 2);
        QCOMPARE(text(w, "txtConsignNo"), QStringLiteral("50101002"));
    }

    // The road's branches, each on both engines.
    void roads_data()
    {
        testsupport::addRoadRows({
            {"paid: destination, consignor, consignee, weight, pieces, amount",
             road("key Return;focus txtDestinationCode;type cok;focus txtFAddr1;text cboRegion=KERALA;"
                  "type anil kumar;type marine drive;key Return;focus txtTAddr1;type sreeja;type mg road;key Return;"
                  "focus txtWeight;type 1.2;text txtAmount=80.00;focus txtPieces;type 1;focus txtAmount;"
                  "type 100;focus cmdSave;key Return;invoice Amount=100;invoice PartyCode=;focus txtDestinationCode;"
                  "text txtFAddr1=ANIL KUMAR;type tvm;focus txtTAddr1")},
            {"I.O.C.: the weight zeroes and locks the amount, pieces go to Save",
             road("key Down;key Down;key Down;key Return;focus txtDestinationCode;type cok;type x;type y;key Return;"
                  "type z;type w;key Return;type 2;text txtAmount=0.00;type 1;focus cmdSave")},
            {"weight 0 refused, blank stays",
             road("key Return;type cok;type a;type b;key Return;type c;type d;key Return;focus txtWeight;"
                  "type 0;message Weight Should be greater than Zero.;text txtWeight=;key Return;focus txtWeight")},
            {"consignee code typed in line 1: two books, one code, the first row",
             road("key Return;type cok;type anil;type road;key Return;focus txtTAddr1;type c001;"
                  "text txtTAddr1=SPICE TRADERS CHENNAI;text txtTAddr2=12 ANNA SALAI;focus txtWeight;"
                  "text txtDestinationCode=COK")},
            {"consignee code not in the party's book: lines 1-4 emptied, the focus stays",
             road("key Down;key Return;type MO002;focus txtTPartyCode;type C002;focus txtTPartyCode;text txtTAddr1=")},
            {"F3 and hot keys in the lines, Shift+F11 in the code box",
             road("key Return;key Shift+F11;text txtDestinationCode=RWK;text txtDestination=KOCHI;"
                  "key Backspace;key Backspace;key Backspace;type tvm;focus txtFAddr1;key F3;"
                  "text txtFAddr1=THIRUVANANTHAPURAM;key F5;text txtFAddr1=KOCHI;text txtDestinationCode=TVM")},
            {"Esc cancels; New starts again without the repeat",
             road("key Return;type cok;key Escape;focus cmdNew;key Return;focus txtConsignNo")},
        });
    }
    // Runs the steps of the current data row on this window type.
    void roads() { testsupport::runRoadRow<BulkSamePartyWindow>(); }

    // With the scale in use the weight box follows the scale from its first focus on,
    // also after it lost the focus.
    void weightFollowsScale_data() { testsupport::addEngineColumn(); }
    void weightFollowsScale()
    {
        // The scale, the server and the folder are declared before the window, so they are
        // destroyed after it and outlive its use of them.
        testsupport::FakeScale scale;
        QVERIFY(!scale.device().isEmpty());
        scale.setReply({{10, QByteArray("\r  2.500")}});
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        QTemporaryDir dir;
        // The scale is switched on and configured before the window is built, and loadRefused()
        // then confirms that the window accepted this setup.
        session().gblnScaleWeight = true;
        testsupport::useFakeScale(scale, dir);
        ui::MessageCapture messages;
        BulkSamePartyWindow w;
        QVERIFY(!w.loadRefused());
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *weight = w.findChild<QLineEdit *>(QStringLiteral("txtWeight"));
        // The spy is connected before the box gets the focus, so the first reading cannot slip by
        // unrecorded.
        QSignalSpy shown(w.scaleWeight(), &ScaleWeight::weightShown);
        weight->setFocus();
        QVERIFY(shown.wait(3000));
        QCOMPARE(weight->text(), QStringLiteral("2.500"));
        // The focus leaves the box before the scale's reply changes. If following stopped with the
        // focus, the text would stay at 2.500 and the wait would run out after five seconds.
        w.findChild<QLineEdit *>(QStringLiteral("txtTAddr1"))->setFocus();
        scale.setReply({{10, QByteArray("\r  3.750")}});
        QTRY_COMPARE_WITH_TIMEOUT(weight->text(), QStringLiteral("3.750"), 5000);
    }
};

TAMSELL_TEST(TstFrmBulkSameParty)
#include "tst_frmbulksameparty.moc"
