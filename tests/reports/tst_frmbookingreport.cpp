/*
 * Tests the booking statement windows, plain and branch-wise, and the reprint window opened from
 * one of them. setUp() clears the tables, fills the session and books a number of rows on 10
 * December 2026; a window then gets its dates and its commands are called directly. Messages and
 * print jobs are captured, so a test can tell a refusal from a printed statement. The windows
 * depend on the gcnMain connection and the global session, both of which cleanup() resets.
 */
#include "common/gridexport.h"
#include "common/message.h"
#include "print/printjob.h"
#include "reports/statements/frmbookingreport.h"
#include "reports/statements/frmbookingreportbranch.h"
#include "reports/statements/frmpagewiseprint.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports;

namespace {
// The statement a menu item hands its screen, by the transaction mode's own word.
screenargs::Statement statement(const QString &mode, bool branchWise = false, const QString &title = {})
{
    // The word goes through setOption, so the tests get the mode as the menu's option text yields
    // it. Only the mode is taken from there; the other two values come from the caller.
    screenargs::ScreenArgs a;
    screenargs::setOption(a, QStringLiteral("transactionMode"), mode);
    return {a.statement.mode, branchWise, title};
}

// Leaves a known state whatever ran before: both tables are emptied, so it can be called
// repeatedly on one month database. The month must already exist through createEmpty, and the
// session must be filled before a window is built.
void setUp(testsupport::TestServer &server, bool headOffice, const QString &mode, int rows)
{
    resetSession();
    QSqlDatabase db = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
    db::exec(db, QStringLiteral("DELETE FROM Invoice"));
    db::exec(db, QStringLiteral("DELETE FROM TBL_PROCESS_DETAILS"));
    Session &s = session();
    s.gblnHeadOffice = headOffice;
    s.gstrMonthDb = kMonth;
    s.gstrUserBranchCode = s.gstrBranchCode = QStringLiteral("MO");
    s.gstrOfficeType = QStringLiteral("BRANCH");
    s.gstrCompanyName = QStringLiteral("Zavonex Couriers");
    s.gstrWorkBranchName = QStringLiteral("Marine Drive");
    s.gstrCompanyCity = QStringLiteral("Kochi");
    for (int i = 1; i <= rows; ++i) {
        FixtureBooking b;
        b.number = 7000 + i;
        b.mode = mode;
        b.party = QStringLiteral("P1");
        // Each booking is a second later than the one before, from 09:00:01, so number and time
        // give the same order.
        b.at = QDateTime(QDate(2026, 12, 10), QTime(9, 0).addSecs(i));
        insertBooking(db, b);
    }
}

// A template, since it needs no more of a window than the two date fields by these names.
template <typename W>
void setDates(W &w)
{
    w.dtpFromDate->setDate(QDate(2026, 12, 10));
    w.dtpToDate->setDate(QDate(2026, 12, 10));
}
}  // namespace

class TstFrmBookingReport : public QObject {
    Q_OBJECT
private slots:
    // The connection's name and the session are global, so what one test leaves would reach the
    // next.
    void cleanup()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("gcnMain"));
        resetSession();
    }

    // Head office / branch x command x kind: the refusal, or the pages.
    void printGates_data()
    {
        testsupport::addEngineColumn();
    }
    void printGates()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        struct Case {
            bool ho;
            QString mode;
            bool branchWise;
            bool refused;
        };
        // In branch mode Paid and Acct. Party are refused, the latter branch-wise too, while To
        // Pay prints; head office prints both kinds tried here.
        const QList<Case> cases = {{false, "Paid", false, true},   {false, "Acct. Party", false, true},
                                   {false, "To Pay", false, false}, {true, "Paid", false, false},
                                   {false, "Acct. Party", true, true}, {true, "Acct. Party", true, false}};
        for (const Case &c : cases) {
            // 43 rows are one more than the 42 of a page, so each accepted print must have 2
            // pages.
            setUp(server, c.ho, c.mode, 43);
            ui::MessageCapture messages;
            print::JobCapture jobs;
            // The window lives only inside its branch of this choice, so it is gone before the
            // connection is removed below.
            if (c.branchWise) {
                BookingReportBranchWindow w(statement(c.mode, true));
                setDates(w);
                w.cmdPrint_Click();
            } else {
                BookingReportWindow w(statement(c.mode));
                setDates(w);
                w.cboBranch->setEditText("MO");
                w.cmdPrint_Click();
            }
            const QString label = c.mode + (c.ho ? " HO" : " branch");
            QCOMPARE(messages.last().text == kPrintInBranchText, c.refused);
            // A refusal must also leave the printer alone; the message by itself would not prove
            // that.
            QCOMPARE(jobs.jobs.size(), c.refused ? 0 : 1);
            if (!c.refused) QCOMPARE(jobs.jobs[0].pages.size(), 2);
            // setUp opens gcnMain again for the next case, so this one's connection goes first.
            QSqlDatabase::removeDatabase(QStringLiteral("gcnMain"));
            Q_UNUSED(label);
        }
    }

    // A statement the menu opens starts both dates on the day the menu gives.
    void opensOnTheMenusDate_data() { testsupport::addEngineColumn(); }
    void opensOnTheMenusDate()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        // No bookings are needed, as the dates are set while the window is built.
        setUp(server, false, "Paid", 0);
        screenargs::Statement paid = statement("Paid");
        paid.date = QDate(2026, 12, 7);
        BookingReportWindow w(paid);
        QCOMPARE(w.dtpFromDate->date(), paid.date);
        QCOMPARE(w.dtpToDate->date(), paid.date);
    }

    // Preview: n + 3 grid rows; a closed From date is refused in branch mode, a day between is not;
    // no rows keep the old grid; the export is named by the dates.
    void preview_data() { testsupport::addEngineColumn(); }
    void preview()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        setUp(server, false, "Paid", 3);
        QTemporaryDir exports;
        // Sends the export into a temporary folder that is removed at the end of the test.
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        BookingReportWindow w(statement("Paid"));
        setDates(w);
        w.cboBranch->setEditText("MO");
        w.cmdPreview_Click();
        QCOMPARE(w.grid()->gridRows(), 6);
        // Three bookings of 100.00 each; the total stands on row 4, with rows 0 to 2 taken by the
        // bookings.
        QCOMPARE(w.grid()->text(4, 5), QStringLiteral("300.00"));

        // Closes 10 December, the From date, for branch MO. The To date moves to the 12th next, so
        // only the From date falls on the closed day.
        db::exec(QSqlDatabase::database("gcnMain"), "INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode) VALUES (?, 'MO')",
                 {QDateTime(QDate(2026, 12, 10), QTime(0, 0))});
        w.dtpToDate->setDate(QDate(2026, 12, 12));
        w.cmdPreview_Click();
        QCOMPARE(messages.last().text, kClosedDayText);
        db::exec(QSqlDatabase::database("gcnMain"), "DELETE FROM TBL_PROCESS_DETAILS");
        db::exec(QSqlDatabase::database("gcnMain"), "INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode) VALUES (?, 'MO')",
                 {QDateTime(QDate(2026, 12, 11), QTime(0, 0))});
        // The refusal just captured has to go, or the check for no message would fail on it.
        messages.clear();
        w.cmdPreview_Click();  // 11 Dec lies between the dates: not checked
        QVERIFY(messages.messages.isEmpty());
        w.dtpFromDate->setDate(QDate(2026, 12, 1));
        w.dtpToDate->setDate(QDate(2026, 12, 31));
        w.cmdPreview_Click();  // the month, read in runs of days side by side
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(w.grid()->gridRows(), 6);
        // The third booking still has serial 3, so joining the runs neither restarts the numbering
        // nor repeats a row.
        QCOMPARE(w.grid()->text(2, 0), QStringLiteral("3"));
        QCOMPARE(w.grid()->text(4, 5), QStringLiteral("300.00"));

        w.dtpFromDate->setDate(QDate(2026, 12, 20));
        w.dtpToDate->setDate(QDate(2026, 12, 20));
        w.cmdPreview_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Records in  20-Dec-2026."));
        QCOMPARE(messages.last().title, QStringLiteral("Report Preview"));
        // The grid still shows the month's six rows after a search that found nothing.
        QCOMPARE(w.grid()->gridRows(), 6);

        // The window reads the session when a command runs, so the mode can change while it is
        // open.
        session().gblnHeadOffice = true;
        w.dtpFromDate->setDate(QDate(2026, 12, 10));
        w.dtpToDate->setDate(QDate(2026, 12, 11));
        w.cmdExcel_Click();
        // The file name carries both dates, and the folder is the one for today, not for the
        // statement's days.
        QVERIFY(QFile::exists(common::exportDayFolder(QDate::currentDate()) + "/Booking_Details_Rpt_10-Dec_11-Dec.xlsx"));
    }

    // The reprint: rows div 42 + 1 pages, page boxes checked, a range prints its pages and totals
    // only a range that reaches the end.
    void reprint_data() { testsupport::addEngineColumn(); }
    void reprint()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        // 85 rows give 85 div 42 + 1 = 3 pages: rows 1 to 42, 43 to 84, and row 85 alone.
        setUp(server, true, "To Pay", 85);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        const screenargs::Statement toPay = statement("To Pay", false, "To Pay Statement");
        BookingReportWindow opener(toPay);
        setDates(opener);
        PagewisePrintWindow w(&opener, opener.filter(), toPay);
        // Reads the statement; the page count is asked for only once this has succeeded.
        QVERIFY(w.load());
        QCOMPARE(w.totalPages(), 3);
        w.txtStartPageNo->setText("4");
        QTest::keyClick(w.txtStartPageNo, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Starting Page Number Cannot Exceed Total No. of Pages"));
        // A page number past the end is cleared as well as told, so it cannot be left in the box.
        QCOMPARE(w.txtStartPageNo->text(), QString());
        w.txtStartPageNo->setText("2");
        QTest::keyClick(w.txtStartPageNo, Qt::Key_Return);
        // A valid start page fills in the last page as the end.
        QCOMPARE(w.txtEndPageNo->text(), QStringLiteral("3"));
        w.txtEndPageNo->setText("1");
        QTest::keyClick(w.txtEndPageNo, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("End Page Number Cannot Less than Starting Page Number"));
        w.txtEndPageNo->setText("2");
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        // Pages 2 to 2 make a single page, although the statement has three.
        QCOMPARE(jobs.jobs[0].pages.size(), 1);
        const QString page2 = w.document(2, 2).toText();
        // Page 2 starts at serial 43: a range keeps the numbering of the whole statement.
        QVERIFY(page2.contains(" 43 "));
        QVERIFY(!page2.contains("Total Amount"));
        const QString end = w.document(3, 3).toText();
        QVERIFY(end.contains("Total Amount"));
        QVERIFY(end.contains("100.00"));  // page 3: one row of 100.00

        // No row: told, never shown.
        opener.dtpFromDate->setDate(QDate(2026, 12, 20));
        opener.dtpToDate->setDate(QDate(2026, 12, 20));
        // A second window is built because the filter is handed over at construction; changing the
        // opener's dates afterwards is not enough.
        PagewisePrintWindow none(&opener, opener.filter(), toPay);
        QVERIFY(!none.showIfRows());
        QCOMPARE(messages.last().text, QStringLiteral("There is No Record in 20-Dec-2026"));
        QCOMPARE(messages.last().title, QStringLiteral("Reprint"));
    }
};

TAMSELL_TEST(TstFrmBookingReport)
#include "tst_frmbookingreport.moc"
