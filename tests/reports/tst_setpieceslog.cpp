/*
 * Follows corrections of piece counts from their log rows through the window to the printed pages.
 * The listing test writes to the database, reads the rows back with readSetPieces, then calls the
 * window's Show and Print handlers in a sequence where each step starts from the dates and grid
 * the one before left. The page and golden tests build their rows in memory with printOf and check
 * the text that setPiecesDocument makes of them.
 */
#include "common/message.h"
#include "print/printjob.h"
#include "reports/logs/frmsetpieceslog.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QDateEdit>
#include <QtTest>

using namespace reports;

namespace {
// Logs a change from 2 to 3 pieces, entered at 11:12:13 of the given day; without a number the
// consignment is stored as 0, which the listing shows as "0".
void corrected(QSqlDatabase db, const QString &ref, const QDate &day, qint64 cno = 0)
{
    db::exec(db,
             "INSERT INTO TBL_SET_PIECES_UPDATE_LOG (TRAN_DATE, REF_NO, CONSIGNMENTNO, EXISTING_PCS, NEW_PCS, CREATE_USER, "
             "CREATE_DATETIME, CREATE_MACHINE) VALUES (?, ?, ?, 2, 3, 'ADMIN', ?, 'PC1')",
             {day, ref, cno, QDateTime(day, QTime(11, 12, 13))});
}

void keyed(QSqlDatabase db, const QString &ref, const QString &party)
{
    db::exec(db, "INSERT INTO Apps_Invoice (REF_NO, BookingDate, FromAddress1, Pieces) VALUES (?, ?, ?, 3)", {ref, kDay, party});
}

// The print time is a fixed text, so the footer and the golden files do not change from run to
// run. Rows differ in their serial only.
SetPiecesPrint printOf(int rows)
{
    SetPiecesPrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi", "2026-12-16 14:05:09", {}};
    for (int i = 0; i < rows; ++i)
        p.rows.rows << QVariantList{QString::number(i + 1), "2026-12-10", "APP0001", "5000000001", "ACME TRADERS", "2", "3",
                                    "ADMIN", "PC1", "10-12-2026 11:12:13"};
    return p;
}
}  // namespace

class TstSetPiecesLog : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // Both ends of the range in, by day then entry; a correction without an app booking
    // has an empty party; line breaks leave the texts; Show heads the grid with the
    // listing's names, a Show that finds nothing brings the headings back; Print of nothing
    // is told with the From date.
    void listing_data() { testsupport::addEngineColumn(); }
    void listing()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = gcnMain();
        // The later day goes in first, so the order checked below cannot come from the order of
        // insertion.
        corrected(db, "APP2", kDay.addDays(1), 5000000002LL);
        corrected(db, "APP1", kDay);
        // This row and the next lie one day past either end of the range; two of the four
        // corrections remain.
        corrected(db, "APP3", kDay.addDays(2));
        corrected(db, "APP0", kDay.addDays(-1));
        keyed(db, "APP1", "ACME\r\nTRADERS");
        const ReportData rows = readSetPieces(db, kDay, kDay.addDays(1));
        QCOMPARE(rows.rows.size(), 2);
        QCOMPARE(rows.rows[0].mid(0, 7), (QVariantList{"1", "2026-12-10", "APP1", "0", "ACMETRADERS", "2", "3"}));
        QCOMPARE(rows.rows[1].value(4).toString(), QString());
        QCOMPARE(rows.rows[1].value(9).toString(), QStringLiteral("11-12-2026 11:12:13"));

        ui::MessageCapture messages;
        print::JobCapture jobs;
        SetPiecesLogWindow w;
        w.dtpFromDate->setDate(kDay);
        w.dtpToDate->setDate(kDay.addDays(1));
        w.cmdShow_Click();
        QCOMPARE(w.grid()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("SlNo"));
        QCOMPARE(w.grid()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("NEW_PCS"));
        QCOMPARE(w.grid()->text(1, 3), QStringLiteral("5000000002"));
        w.dtpFromDate->setDate(kDay.addDays(5));
        w.dtpToDate->setDate(kDay.addDays(5));
        w.cmdShow_Click();
        QCOMPARE(w.grid()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Updated Pcs"));
        // A grid without records still has one row, so its row count does not tell whether Show
        // found anything.
        QCOMPARE(w.grid()->rowCount(), 1);
        QCOMPARE(messages.messages.size(), 0);
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is no Record in 15-Dec-2026"));
        QCOMPARE(messages.last().title, QStringLiteral("Print"));
        // From is still the 15th, so To on the 10th turns the range round and Show refuses it with
        // a message.
        w.dtpToDate->setDate(kDay);
        w.cmdShow_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Select From/To Date"));
        w.dtpFromDate->setDate(kDay);
        // No Show has found rows since the grid was emptied, yet a job is made: Print goes by the
        // dates as they stand, not by the grid.
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
    }

    // 55 lines fill a page, also the last: the footer then stands on page 2 under its
    // heading; the serial is never cut.
    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perPage");
        QTest::newRow("54") << 54 << QList<int>{54};
        QTest::newRow("55") << 55 << QList<int>{55, 0};
        QTest::newRow("56") << 56 << QList<int>{55, 1};
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, perPage);
        const QStringList pages = pageTexts(setPiecesDocument(printOf(rows)));
        QCOMPARE(pages.size(), perPage.size());
        const QString dash(102, QLatin1Char('-'));
        for (int i = 0; i < pages.size(); ++i) {
            // Each row holds the party name once, so counting the name counts the rows on the
            // page.
            QCOMPARE(pages[i].count(QStringLiteral("ACME TRADERS")), perPage[i]);
            QVERIFY(pages[i].contains(QStringLiteral("Page No: ") + QString::number(i + 1)));
        }
        QVERIFY(pages.last().endsWith(dash + QStringLiteral("\nPrint Out Date/Time :  2026-12-16 14:05:09")));
        // A page before the last closes with the rule alone, without the print time. The six
        // spaces are the padding after the last column, which must not be trimmed.
        if (pages.size() > 1) QVERIFY(pages.first().endsWith(QStringLiteral("11:12:13") + QString(6, QLatin1Char(' ')) + QLatin1Char('\n') + dash));
    }

    void golden()
    {
        SetPiecesPrint p = printOf(2);
        // The second row takes the awkward values: a four-digit serial, a party name of 42
        // characters and a consignment of 0. The first stays ordinary for comparison.
        p.rows.rows[1][0] = QStringLiteral("1000");
        p.rows.rows[1][4] = QStringLiteral("A PARTY NAME LONGER THAN THIRTY CHARACTERS");
        p.rows.rows[1][3] = QStringLiteral("0");
        compareGolden(QStringLiteral("setpieces_dotmatrix"), setPiecesDocument(p).toText());
        // Only the style changes here, so the two golden files show the same rows laid out for two
        // printers.
        p.style = ReportStyle::forPrinter("LASER", 9);
        compareGolden(QStringLiteral("setpieces_laser"), setPiecesDocument(p).toText());
    }
};

TAMSELL_TEST(TstSetPiecesLog)
#include "tst_setpieceslog.moc"
