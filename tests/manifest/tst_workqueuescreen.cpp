/*
 * Drives the work queue window by key presses and button slots, then checks its boxes, the focus,
 * the captured messages and the saved rows. Each test loads the demo data, lets setUpWorkQueue
 * fill the session and open the connections, queues a booking and opens a WorkQueueWindow for one
 * Queue. The steps build on one another: a key goes to whatever has the focus, so a step that
 * lands in the wrong box upsets those after it. Session and named connections are shared by the
 * whole process, which is why each test sets them up again.
 */
#include "common/message.h"
#include "manifest/queues/workqueuewindow.h"
#include "queuefixture.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace manifest;
using namespace queuetest;
using testsupport::focused;
using testsupport::press;
using testsupport::showActive;
using testsupport::typeEnter;

namespace {

// The tests call this after loadDemo and before they build a window, so that the window finds its
// connections and session in place.
void setUpWorkQueue(const testsupport::TestServer &server)
{
    // The reset has to come first, or it would wipe the fields filled in below.
    resetSession();
    openMain(server.dbServer());
    // Two connection names lead to the same configuration database.
    db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
    db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
    Session &s = session();
    s.gstrBranchCode = s.gstrWorkBranchCode = QStringLiteral("MO");
    s.gstrLoginUser = QStringLiteral("ADMIN");
    s.gstrHostName = QStringLiteral("COUNTER-7");
    s.gstrOperatorName = QStringLiteral("ANIL");
    s.gstrMonthDb = db::monthDatabaseName(QDate::currentDate());
}

// Both helpers look children up by object name and their results are used without a null test, so
// a box renamed in the window must be renamed here too. boxText reads line edits only; combo boxes
// and labels are fetched with their own type.
QWidget *named(QWidget &w, const QString &name) { return w.findChild<QWidget *>(name); }
QString boxText(QWidget &w, const QString &name) { return w.findChild<QLineEdit *>(name)->text(); }

}  // namespace

// Qt Test calls each _data slot before the test of the same name and runs that test once for each
// row it adds. Every test declares its own server and loads the demo again, so none counts on rows
// left by another.
class TstWorkQueueScreen : public QObject {
    Q_OBJECT
private slots:
    // A COD app booking keyed by the keyboard from New to Save.
    void appBookingByKeys_data() { testsupport::addEngineColumn(); }
    // messages.last() can still be the message of an earlier step when a key shows nothing new, so
    // most steps also check the focus or a box.
    void appBookingByKeys()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWorkQueue(server);
        QSqlDatabase cn = gcnMain();
        ui::MessageCapture messages;
        WorkQueueWindow w(Queue::AppBooking);
        QVERIFY(showActive(w));

        // The queue is still empty: New reports it, leaves the entry boxes disabled and puts the
        // focus back on its own button.
        w.cmdNew_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Consignments for Booking"));
        QVERIFY(!named(w, QStringLiteral("txtCityCode"))->isEnabled());
        QCOMPARE(focused(), named(w, QStringLiteral("cmdNew")));

        // The booking is added while the window is already open, so this also shows that New reads
        // the queue when clicked and not when the window is built.
        appBooking(cn, QStringLiteral("APPK1"), QStringLiteral("COD"), 1500);
        w.cmdNew_Click();
        QCOMPARE(boxText(w, QStringLiteral("txtRefNo")), QStringLiteral("APPK1"));
        QCOMPARE(boxText(w, QStringLiteral("txtCODAmt")), QStringLiteral("1500.00"));
        QCOMPARE(boxText(w, QStringLiteral("txtAppsBooking")), QStringLiteral("1"));
        QVERIFY(w.optDegrees.at(1)->isChecked());  // a new job's image turned by 90 degrees
        QVERIFY(named(w, QStringLiteral("cmdHold"))->isEnabled());
        QCOMPARE(focused(), named(w, QStringLiteral("txtCityCode")));

        // A city without COD keeps the focus; one with COD moves on and sets the SMS flag.
        db::exec(cn, QStringLiteral("INSERT INTO TBL_COD_City_Master (CityCode, COD_Rate, Active_Status) VALUES ('TVM', 45, 0)"));
        // TVM has a rate of 45 on file but Active_Status 0, and it is refused: a rate alone does
        // not make it a COD city. The code is typed in small letters on purpose.
        typeEnter(QStringLiteral("tvm"));
        QCOMPARE(messages.last().text, QStringLiteral("COD Booking is not Avilable in this City. Kindly Check the Booking Type"));
        QCOMPARE(focused(), named(w, QStringLiteral("txtCityCode")));
        // Nothing clears the refused code here, so the new one must replace it; were it appended,
        // no KOCHI would be found.
        typeEnter(QStringLiteral("COK"));
        QCOMPARE(boxText(w, QStringLiteral("txtMFDestination")), QStringLiteral("KOCHI"));
        // This flag is what the saved row is expected to carry as SMS_STATUS further down.
        QCOMPARE(w.mintSmsCity, 1);
        QCOMPARE(focused(), named(w, QStringLiteral("txtToAddress1")));

        press(QStringLiteral("F2"));  // no booking saved yet on this screen: the line stays empty
        QCOMPARE(focused(), named(w, QStringLiteral("txtToAddress2")));
        press(Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Enter To Address2"));
        press(QStringLiteral("F4"));
        QCOMPARE(boxText(w, QStringLiteral("txtToAddress2")), QStringLiteral("KOCHI"));
        press(Qt::Key_Up);
        typeEnter(QStringLiteral("sree agencies"));
        QCOMPARE(boxText(w, QStringLiteral("txtToAddress1")), QStringLiteral("SREE AGENCIES"));
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("MG ROAD"));
        typeEnter(QStringLiteral("ERNAKULAM"));
        QCOMPARE(focused(), named(w, QStringLiteral("txtMobileNo")));
        // Nine digits are refused and the box is emptied. Without the emptying, the next number
        // would be added to the old digits.
        typeEnter(QStringLiteral("984701234"));
        QCOMPARE(messages.last().text, QStringLiteral("Enter Correct Mobile No"));
        QVERIFY(boxText(w, QStringLiteral("txtMobileNo")).isEmpty());
        typeEnter(QStringLiteral("98470123456"));  // an 11th digit is not taken
        QCOMPARE(focused(), named(w, QStringLiteral("cboDocType")));
        QCOMPARE(boxText(w, QStringLiteral("txtMobileNo")), QStringLiteral("9847012345"));
        // Four Returns accept what the screen offers between cboDocType and cboPacking. A box
        // added to or taken from this stretch changes the number of presses needed.
        press(Qt::Key_Return);
        press(Qt::Key_Return);  // contents "Parcel"
        press(Qt::Key_Return);
        press(Qt::Key_Return);  // value 100.00
        QCOMPARE(focused(), named(w, QStringLiteral("cboPacking")));
        // The packing is chosen by its position in the list, so a change in the order of the list
        // changes which minimum is offered below.
        w.findChild<QComboBox *>(QStringLiteral("cboPacking"))->setCurrentIndex(1);
        press(Qt::Key_Return);
        // The minimum is read from the screen instead of being written here, so the test holds for
        // other packing rates as long as they are above 20; otherwise the 20 typed next would not
        // be refused.
        const QString minimum = boxText(w, QStringLiteral("txtPackingAmount"));
        QVERIFY(minimum.toDouble() > 20);
        typeEnter(QStringLiteral("20"));
        QVERIFY(messages.last().text.startsWith(QStringLiteral("Minimum Packing Charges is Rs.:")));
        // The refused 20 is replaced by the minimum again, which lets the next Return pass.
        // Comparing as numbers keeps the format of the text out of it.
        QCOMPARE(boxText(w, QStringLiteral("txtPackingAmount")).toDouble(), minimum.toDouble());
        press(Qt::Key_Return);
        QCOMPARE(focused(), named(w, QStringLiteral("txtCODAmt")));
        press(Qt::Key_Return);
        QCOMPARE(focused(), named(w, QStringLiteral("txtMFRemarks")));
        // Save stays disabled until the remarks have been entered with Return, which also moves
        // the focus to it.
        QVERIFY(!named(w, QStringLiteral("cmdSave"))->isEnabled());
        typeEnter(QStringLiteral("urgent"));
        QCOMPARE(focused(), named(w, QStringLiteral("cmdSave")));

        // Cleared so that the list compared below holds the messages of the save alone. No answer
        // is queued for the question, and the save still goes through, so an unqueued question
        // counts as agreed.
        messages.clear();
        w.cmdSave_Click();
        QCOMPARE(messages.texts(), (QStringList{QStringLiteral("Are You Sure to Save"), QStringLiteral("Successfully Saved")}));
        const auto r = db::firstRow(cn, QStringLiteral("SELECT * FROM Apps_Invoice WHERE REF_NO = 'APPK1'"));
        QVERIFY(r);
        QCOMPARE(r->value(QStringLiteral("COD_INV_AMOUNT")).toDouble(), 1500.0);
        QCOMPARE(r->value(QStringLiteral("MF_REMARKS")).toString(), QStringLiteral("URGENT"));
        QCOMPARE(r->value(QStringLiteral("SMS_STATUS")).toInt(), 1);
        // The save keeps the first address line on the window, where a later booking can take it
        // up.
        QCOMPARE(w.mstrLastToAddress1, QStringLiteral("SREE AGENCIES"));
        QVERIFY(!named(w, QStringLiteral("txtCityCode"))->isEnabled());
        QCOMPARE(focused(), named(w, QStringLiteral("cmdNew")));
    }

    // A Credit booking: the mobile number question answered No lands on the packing list;
    // Esc abandons the entry and the job stays open for the next New.
    void creditAndEscape_data() { testsupport::addEngineColumn(); }
    void creditAndEscape()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWorkQueue(server);
        ui::MessageCapture messages;
        // Called without a type or an amount, the fixture makes the Credit booking of 250.00 that
        // this test expects.
        appBooking(gcnMain(), QStringLiteral("APPL1"));
        WorkQueueWindow w(Queue::AppBooking);
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        QCOMPARE(boxText(w, QStringLiteral("txtAmount")), QStringLiteral("250.00"));
        typeEnter(QStringLiteral("TVM"));
        typeEnter(QStringLiteral("SREE AGENCIES"));
        press(Qt::Key_Return);  // Credit: line 2 may stay empty here
        QCOMPARE(focused(), named(w, QStringLiteral("txtMobileNo")));
        // The answer has to be queued before the key that raises the question, since the question
        // is answered during that key press.
        messages.queueAnswer(ui::Answer::No);
        press(Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Do You Want to Enter Mobile No."));
        QCOMPARE(focused(), named(w, QStringLiteral("cboPacking")));
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cboPacking"))->currentText(), QStringLiteral("No"));
        press(Qt::Key_Return);
        // For Credit the COD amount is set to a plain 0 and its box is passed over: the focus goes
        // from packing straight to the remarks.
        QCOMPARE(boxText(w, QStringLiteral("txtCODAmt")), QStringLiteral("0"));
        QCOMPARE(focused(), named(w, QStringLiteral("txtMFRemarks")));
        press(Qt::Key_Escape);
        QVERIFY(boxText(w, QStringLiteral("txtRefNo")).isEmpty());
        QVERIFY(!named(w, QStringLiteral("txtMFRemarks"))->isEnabled());
        QCOMPARE(focused(), named(w, QStringLiteral("cmdNew")));
        // The same reference comes up again, so neither the first New nor Esc took the job off the
        // queue.
        w.cmdNew_Click();
        QCOMPARE(boxText(w, QStringLiteral("txtRefNo")), QStringLiteral("APPL1"));
    }

    // The city search list refills on every key released in the box, F1's release too.
    // On a manifest screen the read-only destination's keys still work: Enter looks the
    // booked city up and copies it into the manifest destination; a pick from the list
    // opened there fills nothing.
    void citySearchAndBookedCity_data() { testsupport::addEngineColumn(); }
    void citySearchAndBookedCity()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWorkQueue(server);
        ui::MessageCapture messages;
        appBooking(gcnMain(), QStringLiteral("APPS1"));
        {
            // The inner block destroys this window before the manifest window opens, so that keys
            // and focus checks cannot reach the wrong one.
            WorkQueueWindow w(Queue::AppBooking);
            QVERIFY(showActive(w));
            w.cmdNew_Click();
            QCOMPARE(focused(), named(w, QStringLiteral("txtCityCode")));
            press(Qt::Key_F1);
            QVERIFY(w.lstSearch->isVisible());
            // The focus stays in the city box while the list is open; that is what lets the typing
            // below narrow the list.
            QCOMPARE(focused(), named(w, QStringLiteral("txtCityCode")));
            const int all = w.lstSearch->count();
            QVERIFY(all > 3 && all <= 20);
            QVERIFY(w.lstSearch->item(0)->text() < w.lstSearch->item(1)->text());
            QTest::keyClicks(focused(), QStringLiteral("koz"));
            QCOMPARE(w.lstSearch->count(), 1);
            // An entry is the city name padded to 25 characters, a space and the code padded to
            // 10. KOZHIKODE has 9 letters, so 16 blanks follow it before the separating space.
            QCOMPARE(w.lstSearch->item(0)->text(),
                     QStringLiteral("KOZHIKODE").leftJustified(25) + u' ' + QStringLiteral("CLT").leftJustified(10));
            // Backspace leaves "ko" in the box, so the list has to grow again from its single
            // entry.
            press(Qt::Key_Backspace);
            QVERIFY(w.lstSearch->count() >= 3);
            for (int i = 0; i < w.lstSearch->count(); ++i) QVERIFY(w.lstSearch->item(i)->text().startsWith(u"KO"));
            QCOMPARE(w.lstSearch->currentRow(), 0);
            // The first Return only moves the focus from the box into the list; it takes a second
            // one there to pick the row.
            press(Qt::Key_Return);
            QCOMPARE(focused(), w.lstSearch);
            press(Qt::Key_Return);  // KOCHI, the first of the list
            QVERIFY(!w.lstSearch->isVisible());
            QCOMPARE(boxText(w, QStringLiteral("txtCityCode")), QStringLiteral("COK"));
            QCOMPARE(boxText(w, QStringLiteral("txtMFDestination")), QStringLiteral("KOCHI"));
            QCOMPARE(focused(), named(w, QStringLiteral("txtToAddress1")));
        }

        branchBooking(gcnMain(), 88000006);
        WorkQueueWindow m(Queue::BranchManifest);
        QVERIFY(showActive(m));
        m.cmdNew_Click();
        QCOMPARE(boxText(m, QStringLiteral("txtRefNo")), QStringLiteral("88000006"));
        m.setText(QStringLiteral("txtCityCode"), QStringLiteral("COK"));  // the booked city, as a correction pick shows it
        named(m, QStringLiteral("txtCityCode"))->setFocus();
        QTRY_COMPARE(focused(), named(m, QStringLiteral("txtCityCode")));
        QTest::keyClicks(focused(), QStringLiteral("tvm"));  // read-only: nothing typed
        QCOMPARE(boxText(m, QStringLiteral("txtCityCode")), QStringLiteral("COK"));
        // Still empty at this point, which proves that the Return below, and not New or setText,
        // fills the manifest destination.
        QVERIFY(boxText(m, QStringLiteral("txtMFCityCode")).isEmpty());
        press(Qt::Key_Return);
        QCOMPARE(boxText(m, QStringLiteral("txtMFCityCode")), QStringLiteral("COK"));
        QCOMPARE(boxText(m, QStringLiteral("txtMFDestination")), QStringLiteral("KOCHI"));
        QCOMPARE(boxText(m, QStringLiteral("txtDestination")), QStringLiteral("KOCHI"));
        QCOMPARE(focused(), named(m, QStringLiteral("txtToAddress1")));

        // The booked city is emptied first, so that a pick which wrongly filled it would show. The
        // manifest destination keeps COK from the step before and must come through unchanged.
        m.setText(QStringLiteral("txtCityCode"), {});
        named(m, QStringLiteral("txtCityCode"))->setFocus();
        QTRY_COMPARE(focused(), named(m, QStringLiteral("txtCityCode")));
        press(Qt::Key_F1);
        QVERIFY(m.lstSearch->count() > 3);
        press(Qt::Key_Return);
        QCOMPARE(focused(), m.lstSearch);
        press(Qt::Key_Return);
        QVERIFY(!m.lstSearch->isVisible());
        QVERIFY(boxText(m, QStringLiteral("txtCityCode")).isEmpty());
        QCOMPARE(boxText(m, QStringLiteral("txtMFCityCode")), QStringLiteral("COK"));
        QCOMPARE(boxText(m, QStringLiteral("txtMFDestination")), QStringLiteral("KOCHI"));
    }

    // The two manifest-destination screens: a branch job saved, and the label that
    // switches to the app screen.
    void manifestScreens_data() { testsupport::addEngineColumn(); }
    void manifestScreens()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUpWorkQueue(server);
        ui::MessageCapture messages;
        branchBooking(gcnMain(), 88000005);
        // Built on the heap because the window deletes itself on close, and switchScreen closes
        // it. A window on the stack would be destroyed twice.
        auto *w = new WorkQueueWindow(Queue::BranchManifest);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(showActive(*w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Branch Booking Manifest."));
        w->cmdNew_Click();
        QCOMPARE(boxText(*w, QStringLiteral("txtRefNo")), QStringLiteral("88000005"));
        QCOMPARE(focused(), named(*w, QStringLiteral("txtMFCityCode")));
        typeEnter(QStringLiteral("xyz"));
        QCOMPARE(messages.last().text, QStringLiteral("There is No such City Code."));
        // The message title is the same "Apps Booking" on the branch screen too.
        QCOMPARE(messages.last().title, QStringLiteral("Apps Booking"));
        typeEnter(QStringLiteral("clt"));
        QCOMPARE(boxText(*w, QStringLiteral("txtMFDestination")), QStringLiteral("KOZHIKODE"));
        typeEnter(QStringLiteral("fragile"));
        messages.clear();
        w->cmdSave_Click();
        // Unlike the app booking, a branch save shows no success message after the question.
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Are You Sure to Save")});
        // The query has no WHERE clause, so it relies on the row of this job being the one
        // returned.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT MF_Remarks FROM tbl_Branch_Booking_Manifest")).toString(),
                 QStringLiteral("FRAGILE"));
        QCOMPARE(focused(), named(*w, QStringLiteral("cmdNew")));

        // QPointer turns null when its window is deleted; w itself must not be used after the
        // switch.
        QPointer<WorkQueueWindow> old(w);
        WorkQueueWindow *apps = w->switchScreen();
        QCOMPARE(apps->variant().screen, QStringLiteral("frmAppsMF"));
        // The deletion may wait for the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(old.isNull());
        QCOMPARE(apps->findChild<QLabel *>(QStringLiteral("Label29"))->text(), QStringLiteral("Branch Booking MF"));
        apps->cmdNew_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Consignments for Manifest"));
        // The booking counts for today although its manifest is saved and nothing is left in the
        // queue.
        QCOMPARE(boxText(*apps, QStringLiteral("txtAppsBooking1")), QStringLiteral("1"));  // today's branch bookings
        apps->close();
    }
};

// The class sits in a .cpp file, so the moc output has to be included after it for its Q_OBJECT
// parts to be built.
TAMSELL_TEST(TstWorkQueueScreen)
#include "tst_workqueuescreen.moc"
