/*
 * Tests the log of deleted entries at three levels: the date helpers alone, the database read with
 * its grid and pages, and the window worked by key presses and clicks. Log rows reach tab_Deleted
 * through logged() or through the program's own logDeletedEntry, while the paging and golden tests
 * build their rows in memory with printOf() and need no database. The window test reads through
 * gcnMain(), so setUpReportScreens has to run before it logs anything.
 */
#include "common/core/deletedlog.h"
#include "common/message.h"
#include "print/printjob.h"
#include "reports/logs/frmdeletedlogreport.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QtTest>

using namespace reports;

namespace {
// A log row of kDay (or `day`), removed on "Scanner Manifest" unless told.
void logged(QSqlDatabase db, qint64 n, const QString &type = QStringLiteral("Scanner Manifest"), const QDate &day = kDay,
            const QVariant &createDate = QStringLiteral("12/10/2026 03:05:09 PM"))
{
    // Consignment numbers start above 5000000000, beyond 32 bits, so they need a 64-bit type all
    // the way. CreateDate is bound as text, which lets a caller store a value that is no date at
    // all.
    db::exec(db,
             "INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, "
             "CreateDate) VALUES (?, ?, 'MO', ?, ?, NULL, 'PC1', 'ADMIN', ?)",
             {n, QDateTime(day, QTime(0, 0)), 5000000000LL + n, type, createDate});
}

// Builds a print without a database; the cells must keep this order, since the document finds them
// by position. The serial is i + 1 and the number beside it i, so the two columns cannot be
// swapped unnoticed.
DeletedPrint printOf(int rows, const QString &type = {})
{
    DeletedPrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi", "0484-2345678", {kDay, kDay, type},
                   "2026-12-16 14:05:09", {}};
    for (int i = 0; i < rows; ++i)
        p.rows.rows << QVariantList{i + 1, i, QDateTime(kDay, QTime()), "MO", 5000000001LL + i, "Scanner Manifest",
                                    QVariant(), "PC1", "ADMIN", QDateTime(kDay, QTime(15, 5, 9))};
    return p;
}

void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
}  // namespace

class TstDeletedLog : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function and data row, even a failed one, so no screen
    // stays open into the next.
    void cleanup() { closeReportScreens(); }

    // The stored creation text reads as the locale's "MM/dd/yyyy hh:mm:ss AP" reads it.
    void createDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDateTime>("expected");
        const QDate d(2026, 12, 10);
        QTest::newRow("afternoon") << "12/10/2026 03:05:09 PM" << QDateTime(d, QTime(15, 5, 9));
        QTest::newRow("midnight") << "12/10/2026 12:00:00 AM" << QDateTime(d, QTime(0, 0));
        // The leading blank is part of the case: deletedCreateDate gets the text untrimmed and has
        // to cope with it.
        QTest::newRow("noon") << " 12/10/2026 12:30:00 PM" << QDateTime(d, QTime(12, 30));
        QTest::newRow("small letters") << "12/10/2026 09:00:00 am" << QDateTime(d, QTime(9, 0));
        // An impossible day gives an invalid QDateTime; it does not roll over into March.
        QTest::newRow("30 February") << "02/30/2026 10:00:00 AM" << QDateTime();
        QTest::newRow("hour 13") << "12/10/2026 13:00:00 PM" << QDateTime();
        QTest::newRow("another form") << "2026-12-10 10:00:00" << QDateTime();
    }
    void createDates()
    {
        QFETCH(QString, stored);
        QFETCH(QDateTime, expected);
        QCOMPARE(deletedCreateDate(stored), expected);
        // Holds the parser to Qt's own reading as well as to the date written above. Only Qt's
        // side is trimmed here.
        QCOMPARE(deletedCreateDate(stored), QLocale::c().toDateTime(stored.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
    }

    // The range takes both ends' whole days; a type narrows; the count stands after the
    // rows; the creation text shows as its day, or as stored when it does not parse.
    void listing_data() { testsupport::addEngineColumn(); }
    void listing()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("deleted"));
        // Rows 0 and 3 lie one day before and one day after kDay, so a range that is too wide at
        // either end shows in the counts.
        logged(db, 0, "Scanner Manifest", kDay.addDays(-1));
        logged(db, 1);
        logged(db, 2, "HOTC Weight Entry", kDay, "not a date");
        logged(db, 3, "Scanner Manifest", kDay.addDays(1));
        common::logDeletedEntry(db, kDay, "EKM", 42, "ManifestNo 7", "Computer Manifest", QDateTime({2026, 12, 10}, {23, 1, 2}));
        QCOMPARE(listValues(db, deletedTypesQuery(kDay, kDay)),
                 (QStringList{"Computer Manifest", "HOTC Weight Entry", "Scanner Manifest"}));
        const ReportData all = readDeleted(db, {kDay, kDay, {}});
        QCOMPARE(all.rows.size(), 3);
        ReportGridModel m;
        m.setReport(deletedDefinition(), all);
        QCOMPARE(m.gridRows(), 1 + 3 + 1);
        // This entry was logged last yet comes first, so the list does not follow the order of
        // insertion.
        QCOMPARE(m.text(0, 5), QStringLiteral("Computer Manifest"));
        QCOMPARE(m.text(0, 6), QStringLiteral("ManifestNo 7"));
        QCOMPARE(m.text(0, 9), QStringLiteral("10-12-26"));
        QCOMPARE(m.text(1, 9), QStringLiteral("not a date"));
        QCOMPARE(m.text(2, 6), QString());
        QCOMPARE(m.text(3, 1), QStringLiteral("No.of Docs"));
        QCOMPARE(m.text(3, 2), QStringLiteral("3"));
        // Row 1 of kDay and row 3 of the day after; the HOTC row between them is left out by its
        // type.
        QCOMPARE(readDeleted(db, {kDay, kDay.addDays(1), "Scanner Manifest"}).rows.size(), 2);
        // The type is compared as a whole, with the quote and the percent sign as plain
        // characters: no stored type equals it, and the query still runs.
        QCOMPARE(readDeleted(db, {kDay, kDay, "Scanner Manifest'%"}).rows.size(), 0);
        // A range that ends before it starts yields no rows and no error.
        QCOMPARE(readDeleted(db, {kDay.addDays(1), kDay, {}}).rows.size(), 0);
    }

    // The open month check and its reset date (today's day and year, the open month).
    void monthCheck_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("monthDb");
        QTest::addColumn<QDate>("reset");
        QTest::newRow("same year") << QDate(2025, 3, 16) << "RWKNOV25" << QDate(2025, 11, 16);
        // The year comes from today, not from the month's name, so December 2026 opened in January
        // 2027 resets to a day in December 2027.
        QTest::newRow("December base in January") << QDate(2027, 1, 5) << "RWKDEC26" << QDate(2027, 12, 5);
        // November has no 31st, so the day is cut to the 30th instead of running into December.
        QTest::newRow("31st in a 30-day month") << QDate(2026, 12, 31) << "RWKNOV26" << QDate(2026, 11, 30);
    }
    void monthCheck()
    {
        QFETCH(QDate, today);
        QFETCH(QString, monthDb);
        QFETCH(QDate, reset);
        QCOMPARE(openMonthResetDate(today, monthDb), reset);
        // The last two digits of the name are the year, "26" in RWKDEC26. The reset date is in the
        // open month only when today's year matches: 2027 against 26 gives false.
        QCOMPARE(inOpenMonth(reset, monthDb), reset.year() % 100 == monthDb.mid(6).toInt());
        QVERIFY(!inOpenMonth(reset.addMonths(1), monthDb));
    }

    // Pages at the break (after the row, also after the last): 55 rows put the count on
    // page 2 under its heading; the serial runs on.
    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perPage");
        QTest::newRow("1") << 1 << QList<int>{1};
        QTest::newRow("54") << 54 << QList<int>{54};
        // The break comes after row 55 even with no row to follow, so page 2 holds no entry, only
        // the count.
        QTest::newRow("55") << 55 << QList<int>{55, 0};
        QTest::newRow("56") << 56 << QList<int>{55, 1};
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, perPage);
        // No type is passed, because a type line would print "Scanner Manifest" once more and
        // upset the count of rows per page.
        const QStringList pages = pageTexts(deletedDocument(printOf(rows)));
        QCOMPARE(pages.size(), perPage.size());
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages[i].count(QStringLiteral("Scanner Manifest")), perPage[i]);
            QVERIFY(pages[i].contains(QStringLiteral("Page No:   ") + QString::number(i + 1)));
        }
        QVERIFY(pages.last().contains(QStringLiteral("No.of Docs :  %1 \n").arg(rows)));
        // With more than one page, the first must not carry the count.
        QVERIFY(!pages.first().contains(QStringLiteral("No.of Docs")) || pages.size() == 1);
        // Serial 56 belongs to i = 55, the first row on page 2.
        if (rows == 56) QVERIFY(pages[1].contains(QStringLiteral("  56      55 10-12-26")));
    }

    // Golden pages: dot matrix with a type line; laser with its margin and a number
    // wider than its field, which widens it.
    void golden()
    {
        compareGolden(QStringLiteral("deleted_dotmatrix"), deletedDocument(printOf(2, "Scanner Manifest")).toText());
        DeletedPrint p = printOf(2);
        p.style = ReportStyle::forPrinter("LASER");
        // Only the second row gets the long values, so the golden page shows a widened line beside
        // one of normal width.
        p.rows.rows[1][1] = 123456789012LL;
        p.rows.rows[1][6] = QStringLiteral("ManifestNo 123456789012345678901234567890");
        compareGolden(QStringLiteral("deleted_laser"), deletedDocument(p).toText());
    }

    // By keyboard: a From date outside the open month is reset without a message; the To
    // date before the From date is told; Enter fills the types; Show lists with the count;
    // Print prints on ZVN3; nothing found is told.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        logged(gcnMain(), 1);
        logged(gcnMain(), 2, "HOTC Weight Entry");
        // Both captures are set up before the window, so whatever it tells or prints is collected
        // for the checks.
        ui::MessageCapture messages;
        print::JobCapture jobs;
        DeletedLogReportWindow w;
        w.dtpFromDate->setDate(QDate(2026, 11, 3));
        w.dtpFromDate->setFocus();
        enter(w.dtpFromDate);
        // The reset depends on today's date, so the expected value is worked out at run time; a
        // fixed date would fail on another day.
        QCOMPARE(w.dtpFromDate->date(), openMonthResetDate(QDate::currentDate(), kMonth));
        QCOMPARE(messages.messages.size(), 0);
        w.dtpFromDate->setDate(kDay);
        w.dtpToDate->setDate(kDay.addDays(-1));
        enter(w.dtpToDate);
        QCOMPARE(messages.last().text, QStringLiteral("Entry To Date Should not be less than Entry From Date"));
        w.dtpToDate->setDate(kDay);
        enter(w.dtpToDate);
        QCOMPARE(w.cboEType->count(), 2);
        // Filling the list selects nothing, and with no type chosen Show lists both rows.
        QCOMPARE(w.cboEType->currentText(), QString());
        w.cmdShow_Click();
        QCOMPARE(w.grid()->gridRows(), 1 + 2 + 1);
        QCOMPARE(w.grid()->text(2, 2), QStringLiteral("2"));
        // The first type is HOTC Weight Entry. It is chosen after Show, so the printed type line
        // comes from the box as it stands at printing.
        w.cboEType->setCurrentIndex(0);
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
        QVERIFY(jobs.jobs[0].toText().contains(QStringLiteral("Entry Type : HOTC Weight Entry")));
        w.dtpFromDate->setDate(kDay.addDays(1));
        w.dtpToDate->setDate(kDay.addDays(1));
        w.cmdShow_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Records Not Found "));
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is no record"));
        // Still the one job from before: an empty result is told and sends nothing to the printer.
        QCOMPARE(jobs.jobs.size(), 1);
    }
};

TAMSELL_TEST(TstDeletedLog)
#include "tst_deletedlog.moc"
