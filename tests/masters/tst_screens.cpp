/*
 * Works four masters windows the way an operator would, through key presses and direct calls to
 * their click slots, and checks focus, field contents, captured messages and database rows. Each
 * test takes its server, loads the demo data and calls setUp before it makes a window. A
 * MessageCapture made ahead of the window collects the message texts and supplies queued answers.
 * The steps of a test build on each other: they share one window and one database, so a step moved
 * or dropped changes what the later ones find.
 */
#include "common/message.h"
#include "masters/attendancescreen.h"
#include "masters/bookscreen.h"
#include "masters/otcscreens.h"
#include "masters/pickupscreen.h"
#include "support/keys.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace masters;
using testsupport::focused;
using testsupport::press;
using testsupport::showActive;
using testsupport::typeEnter;

namespace {

// Looks the control up by its object name. The name must belong to a child of the window, since
// findChild gives null for an unknown one and the result is used unchecked. A control inside a
// disabled container counts as disabled too.
bool enabled(QWidget &w, const char *name)
{
    return w.findChild<QWidget *>(QLatin1String(name))->isEnabled();
}

// Adds the configuration database, opened as gcnStartup on the same test server, to what the
// shared masters set-up does.
void setUp(const testsupport::TestServer &server)
{
    masterstest::setUpSession(server);
    db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data feeds its rows to the slot of
// the same name without the ending.
class TstScreens : public QObject {
    Q_OBJECT
private slots:
    // The book register by the keyboard: add a book, list the day, take it, save, delete.
    void bookRegister_data() { testsupport::addEngineColumn(); }
    void bookRegister()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUp(server);
        ui::MessageCapture messages;
        BookRegisterWindow w;
        QVERIFY(showActive(w));
        // Before New or Edit there is nothing to save and the day's list stays hidden.
        QVERIFY(!enabled(w, "cmdSave"));
        QVERIFY(!w.fraDisplay->isVisible());
        w.cmdNew_Click();
        QCOMPARE(focused(), w.dtpEntryDate);
        // Return walks from field to field, so each typeEnter below lands in the field the
        // previous Return moved to.
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("ek9m"));  // digits cannot be typed, letters become capitals
        QCOMPARE(w.lblBranchNameValue->text(), QStringLiteral("Ernakulam North"));
        typeEnter(QStringLiteral("suresh"));
        QCOMPARE(w.txtStaffName->text(), QStringLiteral("SURESH"));
        QCOMPARE(focused(), w.cboBookingMode);
        w.cboBookingMode->setCurrentIndex(1);
        press(Qt::Key_Return);
        w.cboBType->setCurrentIndex(0);  // CASH
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("5100001"));  // a registered start number
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Consignment No Already Exist....!")});
        QCOMPARE(w.txtConsStartNo->text(), QString());
        messages.clear();
        // The refused number was cleared and the focus stayed, so the next number goes into the
        // same field.
        typeEnter(QStringLiteral("7000001"));
        typeEnter(QStringLiteral("7000050"));
        QCOMPARE(focused(), w.txtPaidAmount);
        press(Qt::Key_Return);  // empty: 0, and a CASH book needs an amount
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Enter Paid Amount")});
        QCOMPARE(w.txtPaidAmount->text(), QStringLiteral("0"));
        messages.clear();
        // The refusal left a 0 in the field; it goes first so that only the newly typed digits
        // count.
        w.txtPaidAmount->clear();
        typeEnter(QStringLiteral("25.0"));  // no decimal point
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(focused(), w.cboBType);  // saved: the next book of the same person
        QCOMPARE(w.txtStaffName->text(), QStringLiteral("SURESH"));
        // Both ends count: 7000050 - 7000001 + 1 = 50.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT TotalDocs FROM ConNoBookMaster WHERE ConsStartNo = 7000001")).toInt(), 50);
        // The point was dropped while typing, so 25.0 was saved as 250.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT PaidAmount FROM ConNoBookMaster WHERE ConsStartNo = 7000001")).toInt(), 250);
        // Esc gives up the proposed next book and frees New again.
        press(Qt::Key_Escape);
        QVERIFY(enabled(w, "cmdNew"));

        // Edit lists the day; the new book is taken and saved with its total worked out again.
        w.dtpEditDate->setDate(w.dtpEntryDate->date());
        w.cmdEdit_Click();
        QVERIFY(w.fraDisplay->isVisible());
        QVERIFY(enabled(w, "cmdSave"));
        // The book is found by its start number in column 4, not by position, as the day may hold
        // other books. Cells without an item give null and are skipped; -1 means not found.
        int row = -1;
        for (int r = 0; r < w.msgDaily->rowCount(); ++r)
            if (w.msgDaily->item(r, 4) && w.msgDaily->item(r, 4)->text() == QLatin1String("7000001")) row = r;
        QVERIFY(row >= 0);
        w.msgDaily->setCurrentCell(row, 0);
        w.msgDaily->setFocus();
        // Return on a row loads that book into the entry fields and closes the list.
        press(Qt::Key_Return);
        QVERIFY(!w.fraDisplay->isVisible());
        QCOMPARE(w.txtConsEndNo->text(), QStringLiteral("7000050"));
        w.txtConsEndNo->setText(QStringLiteral("7000010"));
        w.cmdSave_Click();
        // The total follows the changed end number: 7000010 - 7000001 + 1 = 10.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT TotalDocs FROM ConNoBookMaster WHERE ConsStartNo = 7000001")).toInt(), 10);
        QVERIFY(enabled(w, "cmdNew"));

        // Delete asks, No by default.
        w.cmdDelete_Click();
        for (int r = 0; r < w.msgDaily->rowCount(); ++r)
            if (w.msgDaily->item(r, 4) && w.msgDaily->item(r, 4)->text() == QLatin1String("7000001")) row = r;
        w.msgDaily->setCurrentCell(row, 0);
        w.msgDaily->setFocus();
        // The answer has to be queued before the key press, because Return on the row asks at once
        // and No would keep the book.
        messages.queueAnswer(ui::Answer::Yes);
        press(Qt::Key_Return);
        // The blanks at the end belong to the message text and are compared too.
        QCOMPARE(messages.texts().last(), QStringLiteral("Successfully deleted      "));
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo = 7000001")).toInt(), 0);
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdNew"));
    }

    // OTC entry: the master button for "Administrator" exactly; a new group of free sectors.
    void vehicleEntry_data() { testsupport::addEngineColumn(); }
    void vehicleEntry()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUp(server);
        ui::MessageCapture messages;
        // The category is set before each window is made, as the button is checked straight after
        // construction. The comparison minds capitals: "administrator" does not open the master.
        session().gstrUserCategory = QStringLiteral("administrator");
        {
            VehicleEntryWindow other;
            QVERIFY(!enabled(other, "cmdMaster"));
        }
        session().gstrUserCategory = QStringLiteral("Administrator");
        VehicleEntryWindow w;
        QVERIFY(showActive(w));
        QVERIFY(enabled(w, "cmdMaster"));
        QVERIFY(!enabled(w, "cmdSave"));
        // Esc on a control that has no Esc of its own leaves the screen open.
        press(Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.cmdNew_Click();
        QCOMPARE(focused(), w.dtpTranDate);
        // Tab from the vehicle look-up reaches the sector list.
        w.findChild<QPushButton *>(QStringLiteral("cmdFindVeh"))->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), w.lstSector);
        w.dtpTranDate->setFocus();
        // The vehicle is filled in but no sector is chosen, so Save has to stop at the sectors.
        w.txtVehicleName->setText(QStringLiteral("KL07AB1234"));
        w.cmdSave_Click();
        QVERIFY(messages.texts().last().startsWith(QStringLiteral("Select the Sectors")));
        w.cmdMaster_Click();
        // The master window is a child of the entry window, so it can be found by its type. The
        // click has already returned, which lets the test go on working it.
        auto *master = w.findChild<OtcVehicleMasterWindow *>();
        QVERIFY(master);
        master->cmdNew_Click();
        master->txtVehicleName->setText(QStringLiteral("KL07AB1234"));
        master->txtCityCode->setText(QStringLiteral("COK"));
        master->cmdSave_Click();
        // This test has saved no vehicle, so the number clashes with one from the demo data.
        QCOMPARE(messages.texts().last(), QStringLiteral("Vehicle No. Already Exists"));
    }

    // Attendance: New offers In; save; New again offers Out.
    void attendance_data() { testsupport::addEngineColumn(); }
    void attendance()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUp(server);
        ui::MessageCapture messages;
        AttendanceEntryWindow w;
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        // An empty list is reported, yet New carries on and offers In, with Out locked.
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Data")});
        QVERIFY(w.optInTime->isChecked());
        QVERIFY(!w.optOutTime->isEnabled());
        QCOMPARE(focused(), w.txtBookingCentre);
        typeEnter(QStringLiteral("kaloor"));
        typeEnter(QStringLiteral("morning"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
        w.cmdSave_Click();
        QCOMPARE(messages.texts().last(), QStringLiteral("Successfully Attendance InTime Entry Saved"));
        QCOMPARE(w.LynxGrid->rowCount(), 1);
        // The centre typed in small letters is listed in capitals.
        QCOMPARE(w.LynxGrid->item(0, 3)->text(), QStringLiteral("KALOOR"));
        w.cmdNew_Click();
        // The saved In entry is still open, so New turns to Out and locks In.
        QVERIFY(w.optOutTime->isChecked());
        QVERIFY(!w.optInTime->isEnabled());
    }

    // Pickup: New, the sheet lookup's list, the first party proposed.
    void pickup_data() { testsupport::addEngineColumn(); }
    void pickup()
    {
        TEST_SERVER(server);
        server.loadDemo();
        setUp(server);
        ui::MessageCapture messages;
        PickupEntryWindow w;
        QVERIFY(showActive(w));
        QVERIFY(!w.Frame1->isVisible());
        w.cmdNew_Click();
        QCOMPARE(w.cboBranch->count(), 1);
        QCOMPARE(w.cboBranch->currentIndex(), -1);  // offered, the operator chooses it
        QCOMPARE(focused(), w.cboBranch);
        w.cboBranch->setCurrentIndex(0);
        w.txtPickupId->setText(QStringLiteral("1001"));
        w.txtAreaCode->setText(QStringLiteral("MG"));
        // The look-up runs on Return in the vehicle field, so the focus is put there after the
        // other fields are set directly.
        w.txtVehicleNo->setFocus();
        typeEnter(QStringLiteral("kl07"));
        QCOMPARE(w.txtPartyCode->text(), QStringLiteral("P001"));
        QCOMPARE(focused(), w.txtCovers);
        // Zero covers is accepted only with a reason, so the focus moves to the reason instead of
        // on to the next party.
        typeEnter(QStringLiteral("0"));
        QCOMPARE(messages.texts().last(), QStringLiteral("Enter Reason"));
        QCOMPARE(focused(), w.txtReason);
        typeEnter(QStringLiteral("2"));
        QCOMPARE(w.txtPartyCode->text(), QStringLiteral("P002"));
        // The 2 is the reason just typed; completing it wrote the row and proposed the next party.
        // The total below stays 0 because the row has no covers.
        QCOMPARE(w.msgGrid->item(0, 3)->text(), QStringLiteral("2"));
        QCOMPARE(w.txtEnteredDocs->text(), QStringLiteral("0"));
    }
};

TAMSELL_TEST(TstScreens)
#include "tst_screens.moc"
