/*
 * Drives two editor windows by key presses against the demo database and checks that a row picked
 * from a list hands on its full stored name. Both tests store a long name first and open the
 * window afterwards, so the list is filled from the changed table. The row is found by its code,
 * Return takes it, and the outcome is read from the database or from the window's fields.
 */
#include "common/message.h"
#include "masters/bookscreen.h"
#include "masters/cityscreen.h"
#include "support/keys.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace masters;
using testsupport::press;
using testsupport::showActive;

namespace {

// A row of a list by the value it keeps (not by its text).
bool selectRow(QListWidget *list, const QString &code)
{
    // Matching on kCodeRole keeps the search independent of how the row's text is padded or cut.
    // The first match becomes the current row, which the Return that follows acts on; a code not
    // in the list gives false and leaves the current row as it was.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(kCodeRole).toString() == code) {
            list->setCurrentRow(i);
            return true;
        }
    return false;
}

}  // namespace

// Rows picked from the editors' lists give the values they were filled with, whole: a
// name longer than its column in the row's text is not cut.
class TstListRows : public QObject {
    Q_OBJECT
private slots:
    void cityDeletedByItsWholeName_data() { testsupport::addEngineColumn(); }
    void cityDeletedByItsWholeName()
    {
        TEST_SERVER(server);
        server.loadDemo();
        masterstest::setUpSession(server);
        const QString name = QStringLiteral("THIRUVANANTHAPURAM CENTRAL STATION");  // 34 characters
        QSqlDatabase cn = db::connection(QStringLiteral("gcnMain"));
        db::exec(cn, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName) VALUES ('TVC', ?)"), {name});
        db::exec(cn, QStringLiteral("INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES (?, 'TVC')"), {name});
        ui::MessageCapture messages;
        // Queued before the window is used, so the answer is ready when the deletion asks.
        messages.queueAnswer(ui::Answer::Yes);
        CityMasterWindow w;
        QVERIFY(showActive(w));
        w.cmdDelete_Click();
        QVERIFY(selectRow(w.lstCityList, QStringLiteral("TVC")));
        press(Qt::Key_Return);
        QCOMPARE(messages.texts().last(), QStringLiteral("City Successfully Deleted."));
        // A delete matching on a shortened name would leave this row behind.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM ServiceCityMaster WHERE CityCode = 'TVC'")).toInt(), 0);
    }

    void branchTakenWhole_data() { testsupport::addEngineColumn(); }
    void branchTakenWhole()
    {
        TEST_SERVER(server);
        server.loadDemo();
        masterstest::setUpSession(server);
        const QString name = QStringLiteral("ERNAKULAM SOUTH RAILWAY STATION BOOKING OFFICE");  // 46 characters
        db::exec(db::connection(QStringLiteral("gcnConfig")),
                 QStringLiteral("UPDATE BranchMaster SET BranchName = ? WHERE BranchCode = 'MO'"), {name});
        ui::MessageCapture messages;
        BookRegisterWindow w;
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);  // the date
        press(Qt::Key_F3);
        QVERIFY(w.lstBranchName->isVisible());
        QVERIFY(selectRow(w.lstBranchName, QStringLiteral("MO")));
        press(Qt::Key_Return);
        QCOMPARE(w.txtBranchCode->text(), QStringLiteral("MO"));
        QCOMPARE(w.lblBranchNameValue->text(), name);
        // Focus must have moved on to the staff field, so the pick also finished the branch step.
        QCOMPARE(QApplication::focusWidget(), w.txtStaffName);
    }
};

TAMSELL_TEST(TstListRows)
#include "tst_listrows.moc"
