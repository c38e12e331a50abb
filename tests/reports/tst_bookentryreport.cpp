#include "common/message.h"
#include "print/printjob.h"
#include "reports/books/core/cumbookreport.h"
#include "reports/books/frmbookentryreport.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace reports;

namespace {
const QDate kD1(2026, 12, 1), kD2(2026, 12, 2);

void entry(QSqlDatabase db, const QDate &day, const QString &branch, qint64 start, qint64 end, const QVariant &type, qint64 docs,
           double paid, const QString &staff = QStringLiteral("RAJAN"))
{
    db::exec(db, "INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, TotalDocs, "
                 "PaidAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {day, branch, staff, start, end, type, docs, paid});
}

// Books of two days and three branches (one without a master row), and one after the period.
void books(QSqlDatabase db)
{
    entry(db, kD2, "EKM", 5001, 5100, "STICKER", 100, 1234.56);
    entry(db, kD1, "MO", 1001, 1050, "CASH", 50, 125.5);
    entry(db, kD1, "MO", 3001, 3001, "CANCEL", 1, 0);
    entry(db, kD2, "ZZ", 6001, 6010, "CASH", 10, 20);
    entry(db, kD2.addDays(1), "MO", 7001, 7100, "CASH", 100, 50);
}

BookEntryPrint printOf(int count, const QString &printer, const QString &branchName = {})
{
    BookEntryPrint p{ReportStyle::forPrinter(printer), print::PrintFont("Draft 12Cpi"), "Zavonex Couriers", "Kochi",
                     "Daily Cons No Book Report", kD1, branchName, "2026-12-10 18:30:05", {}};
    for (int i = 0; i < count; ++i)
        p.entries.books << RegisterBook{kD1, "MO", "MAIN", "RAJAN", "STICKER", 100001 + 100 * i, 100100 + 100 * i, 100, 123456};
    p.entries.types << BookTypeTotal{"STICKER", 100 * count, 123456LL * count};
    return p;
}
}  // namespace

class TstBookEntryReport : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // One line per book as stored (documents never counted again), by day then branch;
    // the grand total after an empty row; the types below it in descending order; a code
    // without a master row shows no name and is not offered; a branch installation's
    // list offers its own branch alone.
    void listing_data() { testsupport::addEngineColumn(); }
    void listing()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("entries"));
        db::exec(db, "INSERT INTO RWKAdminConfig.BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('MO', 'MAIN', 1), "
                     "('EKM', 'ERNAKULAM', 0)");
        books(db);
        QCOMPARE(gridLines(bookEntryGridRows(readBookEntries(db, kD1, kD2, {}))),
                 (QStringList{"1|01-Dec-26|MAIN|RAJAN|1001|1050|CASH|MO|50|125.50",
                              "2|01-Dec-26|MAIN|RAJAN|3001|3001|CANCEL|MO|1|0.00",
                              "3|02-Dec-26|ERNAKULAM|RAJAN|5001|5100|STICKER|EKM|100|1234.56",
                              "4|02-Dec-26||RAJAN|6001|6010|CASH|ZZ|10|20.00", "", "|||Grand Total|||||161|1380.06",
                              "|||STICKER|100|1234.56", "|||CASH|60|145.50", "|||CANCEL|1|0.00", ""}));
        // One book: heading, the book, empty, Grand Total, its type, empty.
        QCOMPARE(gridLines(bookEntryGridRows(readBookEntries(db, kD2, kD2, "EKM"))),
                 (QStringList{"1|02-Dec-26|ERNAKULAM|RAJAN|5001|5100|STICKER|EKM|100|1234.56", "",
                              "|||Grand Total|||||100|1234.56", "|||STICKER|100|1234.56", ""}));
        QVERIFY(readBookEntries(db, kD2, kD1, {}).books.isEmpty());
        QCOMPARE(cumBookBranchNames(db, kD1, kD2), (QStringList{"", "ERNAKULAM", "MAIN"}));
        QCOMPARE(cumBookBranchNames(db, kD1, kD2, "MO"), (QStringList{"", "MAIN"}));
        QCOMPARE(cumBookBranchNames(db, kD2, kD2, "MO"), (QStringList{""}));
    }

    // A book without a staff name or a type shows them empty, its type's total last under
    // an empty caption; stored texts are shown trimmed.
    void blanks_data() { testsupport::addEngineColumn(); }
    void blanks()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("entries"));
        db::exec(db, "INSERT INTO RWKAdminConfig.BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('MO', 'MAIN', 1)");
        const QString insert = QStringLiteral("INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, "
                                              "BookType, TotalDocs, PaidAmount) VALUES (?, 'MO', ?, ?, ?, ?, 50, ?)");
        db::exec(db, insert, {kD1, QVariant(), 1001, 1050, QVariant(), 10.0});
        db::exec(db, insert, {kD1, QStringLiteral("  RAJAN "), 2001, 2050, QStringLiteral("CASH  "), 2.5});
        QCOMPARE(gridLines(bookEntryGridRows(readBookEntries(db, kD1, kD1, {}))),
                 (QStringList{"1|01-Dec-26|MAIN||1001|1050||MO|50|10.00", "2|01-Dec-26|MAIN|RAJAN|2001|2050|CASH|MO|50|2.50", "",
                              "|||Grand Total|||||100|12.50", "|||CASH|50|2.50", "||||50|10.00", ""}));
    }

    // 50 books on the first page, 49 on each further one; the closing block follows the last
    // book on its page; a chosen branch heads every page; numbers are never cut (the type is).
    void pages_data()
    {
        QTest::addColumn<int>("books");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("golden");  // the last page's
        QTest::newRow("50 dot") << 50 << "DOT" << "" << 1 << "";
        QTest::newRow("51 dot") << 51 << "DOT" << "" << 2 << "bookentry_51_dot_p2";
        QTest::newRow("100 laser, branch") << 100 << "LASER" << "MAIN" << 3 << "bookentry_100_laser_p3";
    }
    void pages()
    {
        QFETCH(int, books);
        QFETCH(QString, printer);
        QFETCH(QString, branch);
        QFETCH(int, pages);
        QFETCH(QString, golden);
        const QStringList texts = pageTexts(bookEntryDocument(printOf(books, printer, branch)));
        QCOMPARE(texts.size(), pages);
        QVERIFY(texts[0].contains(QStringLiteral("Page No: 1")));
        QCOMPARE(texts[0].count(QStringLiteral("STICKE ")), qMin(books, 50) + (pages == 1 ? 1 : 0));  // the books, the type line
        if (pages > 1) QCOMPARE(texts[1].count(QStringLiteral("STICKE ")), qMin(books - 50, 49) + (pages == 2 ? 1 : 0));
        QVERIFY(texts.last().contains(QStringLiteral("Grand Total")));
        if (!golden.isEmpty()) compareGolden(golden, texts.last());
    }

    // The screen by keyboard in a branch: Preview and Print disabled at open, Preview enabled
    // by Enter in the branch list, a closed day at either end refused, the books listed, Enter
    // on the grid enabling Print, Print refused in a branch, no Excel.
    void branchScreen_data() { testsupport::addEngineColumn(); }
    void branchScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        books(gcnMain());
        ui::MessageCapture messages;
        print::JobCapture jobs;
        BookEntryReportWindow w;
        QVERIFY(!w.cmdPreview->isEnabled());
        QVERIFY(!w.cmdPrint->isEnabled());
        QVERIFY(w.cmdExcel->isHidden());
        w.dtpFromDate->setDate(kD1);
        QTest::keyClick(w.dtpFromDate, Qt::Key_Return);
        w.dtpToDate->setDate(kD2);
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(w.cboBranchName->count(), 2);  // every branch, or the login's own
        QTest::keyClick(w.cboBranchName, Qt::Key_Return);
        QVERIFY(w.cmdPreview->isEnabled());
        db::exec(gcnMain(), "INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode) VALUES (?, 'MO')", {QDateTime(kD2, QTime(0, 0))});
        w.cmdPreview_Click();
        QCOMPARE(messages.last().text, kClosedDayText);
        QCOMPARE(w.grid()->dataRows(), 0);
        db::exec(gcnMain(), "DELETE FROM TBL_PROCESS_DETAILS");
        w.cmdPreview_Click();
        QCOMPARE(w.grid()->text(5, 3), QStringLiteral("Grand Total"));  // every branch's books
        QTest::keyClick(w.msgReportPreview, Qt::Key_Return);
        QVERIFY(w.cmdPrint->isEnabled());
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, kPrintInBranchText);
        QVERIFY(jobs.jobs.isEmpty());
    }

    // At the head office: a branch the master lacks returns to the list untold and keeps the
    // grid; no book is told under "Report Preview"; Print reads again and prints ZVN3
    // under the chosen branch; nothing to print is told with the From date; Excel writes the
    // grid under the register's file name.
    void headOfficeScreen_data() { testsupport::addEngineColumn(); }
    void headOfficeScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        books(gcnMain());
        QTemporaryDir exports;
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        print::JobCapture jobs;
        BookEntryReportWindow w;
        w.dtpFromDate->setDate(kD1);
        w.dtpToDate->setDate(kD2);
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(w.cboBranchName->count(), 3);
        w.cboBranchName->setEditText(QStringLiteral("MAIN"));
        w.cmdPreview_Click();
        QCOMPARE(w.grid()->dataRows(), 7);
        w.cboBranchName->setEditText(QStringLiteral("NOWHERE"));
        w.cmdPreview_Click();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(w.grid()->dataRows(), 7);
        w.cboBranchName->setEditText(QStringLiteral("MAIN"));
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
        QVERIFY(jobs.jobs[0].toText().contains(QStringLiteral("Branch : MAIN  Daily Cons No Book Report As on 01-12-2026")));
        const QString file = w.cmdExcel_Click();
        QVERIFY(file.endsWith(QStringLiteral("Con_Book_Entry_01Dec26_02Dec26.xlsx")));
        w.dtpFromDate->setDate(kD1.addDays(5));
        w.dtpToDate->setDate(kD1.addDays(5));
        w.cmdPreview_Click();
        QCOMPARE(messages.last().text, QStringLiteral("No Records to Display."));
        QCOMPARE(messages.last().title, QStringLiteral("Report Preview"));
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is no Record in 06-Dec-2026"));
        QCOMPARE(messages.last().title, QStringLiteral("Print"));
        QCOMPARE(jobs.jobs.size(), 1);
    }
};

TAMSELL_TEST(TstBookEntryReport)
#include "tst_bookentryreport.moc"
