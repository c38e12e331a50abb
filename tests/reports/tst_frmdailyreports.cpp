/*
 * Drives four report windows by key presses and direct handler calls, once for each engine row,
 * and checks grids, messages and print jobs. Each test sets up the server and session first, then
 * the captures, then the window, so that what the window says or prints lands in the captures. The
 * handlers depend on earlier steps: Enter on a date fills the branch list, and the print steps
 * follow a filled grid. The session is shared by the tests, so cleanup resets it after each one.
 */
#include "common/message.h"
#include "print/printjob.h"
#include "reports/statements/frmcancelreport.h"
#include "reports/statements/frmdailyoverall.h"
#include "reports/statements/frmoutstanding.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports;

namespace {
// Saves a picture of the screen when TAMSELL_SCREENSHOT_DIR names a folder.
void shoot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TAMSELL_SCREENSHOT_DIR");
    // Without a folder the window is never shown, so the checks have to hold for hidden windows as
    // well.
    if (dir.isEmpty()) return;
    w.resize(1000, 640);
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The key goes straight to the given widget, so it needs neither the focus nor a visible window.
void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
}  // namespace

class TstFrmDailyReports : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row, when the test's own window and server are already
    // destroyed. Removing the connection lets the next row open gcnMain on its own engine.
    void cleanup()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("gcnMain"));
        resetSession();
    }

    // By keyboard: the date fills the branches, the branch the sub-branches, View the grid;
    // the branch installation refuses Print, the head office prints one page.
    void dailyOverall_data() { testsupport::addEngineColumn(); }
    void dailyOverall()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        DailyOverallWindow w;
        w.dtpDate->setDate(kDay);
        enter(w.dtpDate);
        QCOMPARE(w.cboBCode->count(), 1);
        w.cboBCode->setCurrentIndex(0);
        enter(w.cboBCode);
        QCOMPARE(w.cboSubBranch->count(), 1);
        w.cmdView_Click();
        QCOMPARE(w.grid()->text(2, 1), QStringLiteral("Acct. Party"));
        QCOMPARE(w.grid()->text(3, 2), QStringLiteral("2"));
        shoot(w, QStringLiteral("frmDailyReport"));
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, kPrintInBranchText);
        // The window stays the same and only the session flag changes, so the flag has to be read
        // at each print and not kept from construction.
        session().gblnHeadOffice = true;
        w.cmdPrint_Click();
        // One job in total also proves that the refused print above sent nothing.
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
    }

    // The cumulative grid and its workbook, named by the day.
    void cumulative_data() { testsupport::addEngineColumn(); }
    void cumulative()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QTemporaryDir exports;
        // The folder has to be set before the export. It is deleted with its QTemporaryDir at the
        // end of the test, so the file is looked for while that object lives.
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        HODailyOverallWindow w;
        w.dtpDate->setDate(kDay);
        enter(w.dtpDate);
        QCOMPARE(w.cboBranch->count(), 1);
        w.cmdView_Click();
        QCOMPARE(w.grid()->gridRows(), 1 + 2 + 1);
        QCOMPARE(w.grid()->text(0, 2), QStringLiteral("2"));
        shoot(w, QStringLiteral("frmHODailyReport"));
        const QString file = w.cmdExcel_Click();
        // The name carries day and month without the year: 10 December gives 10-Dec. Only the
        // ending is compared because the folder differs on each run.
        QVERIFY(file.endsWith(QStringLiteral("Daily_Overall_Rpt_10-Dec.xlsx")));
        QVERIFY(QFile::exists(file));
        w.dtpDate->setDate(kDay.addDays(1));
        enter(w.dtpDate);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Branch Details"));
        QCOMPARE(w.cboBranch->count(), 0);  // the day before's branches are not offered
    }

    // Cancelled bills: the staff name takes capitals without digits; Submit prints.
    void cancelled_data() { testsupport::addEngineColumn(); }
    void cancelled()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        CancelReportWindow w({screenargs::Scope::Individual, {}});
        w.dtpDate->setDate(kDay);
        enter(w.dtpDate);
        QCOMPARE(w.cboBranch->count(), 1);
        w.cmdView_Click();
        QCOMPARE(w.grid()->gridRows(), 3);
        w.cmdPrint_Click();
        // isHidden reads the frame's own state. isVisible would be false here, as the window
        // itself has not been shown yet.
        QVERIFY(!w.fraStaffName->isHidden());
        QTest::keyClicks(w.txtStaffName, QStringLiteral("abc 12 d"));
        // The digits 1 and 2 are dropped but the spaces on both sides of them stay, hence two
        // spaces before the D.
        QCOMPARE(w.txtStaffName->text(), QStringLiteral("ABC  D"));
        shoot(w, QStringLiteral("frmCancelReport"));
        enter(w.txtStaffName);
        QVERIFY(w.cmdSubmit->isEnabled());
        w.cmdSubmit_Click();
        // Print only opened the staff name frame; the single job comes from Submit.
        QCOMPARE(jobs.jobs.size(), 1);
        w.dtpDate->setDate(kDay.addDays(2));
        w.cmdView_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Cancel Entries in 12-Dec-2026"));
        // A View that finds nothing leaves the grid alone: the three rows of 10 December are still
        // there after asking for the 12th.
        QCOMPARE(w.grid()->gridRows(), 3);
    }

    // Outstanding: Preview, then the page range frame's checks and its print.
    void outstanding_data() { testsupport::addEngineColumn(); }
    void outstanding()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        OutstandingWindow w;
        w.cmdPreview_Click();
        // The grid is filled although the missing tax rate is reported, so that message does not
        // stop the preview.
        QCOMPARE(w.grid()->gridRows(), 1 + 1 + 1 + 1);
        QCOMPARE(messages.last().text, QStringLiteral("Please Enter The Service Tax Rate in Administration"));
        shoot(w, QStringLiteral("frmManifestDetails"));
        w.openPageRange();
        QCOMPARE(w.pages(), 1);
        // A start of 0 is refused with a message. The start of 1 that follows is accepted and the
        // end page fills itself in, giving the range 1 to 1 of a one-page report.
        QTest::keyClicks(w.txtStartNo, QStringLiteral("0"));
        enter(w.txtStartNo);
        QCOMPARE(messages.last().text, QStringLiteral("Page Number Starts from 1."));
        QTest::keyClicks(w.txtStartNo, QStringLiteral("1"));
        enter(w.txtStartNo);
        QCOMPARE(w.txtEndNo->text(), QStringLiteral("1"));
        enter(w.txtEndNo);
        // The page print button is checked after Enter on the end page, the last step before
        // printing.
        QVERIFY(w.cmdPagePrint->isEnabled());
        w.printPageRange();
        QCOMPARE(jobs.jobs.size(), 1);
    }
};

TAMSELL_TEST(TstFrmDailyReports)
#include "tst_frmdailyreports.moc"
