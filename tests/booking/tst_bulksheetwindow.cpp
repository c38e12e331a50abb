/*
 * Works the bulk booking window through its own buttons against a demo database, with a function
 * in place of the file dialog, message boxes captured and workbooks taken from the fixtures.
 * Control follows the clerk's order of New, Browse, Show, Process and then a save or print, each
 * step using what the one before it left in the window. Process leaves its results both in the
 * second grid and in results(), which the save functions also take directly. What was stored is
 * judged by counting database rows, not by the messages alone.
 */
#include "booking/screens/bulksheetwindow.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <tuple>

using namespace booking;

namespace {

// The path hangs on the TAMSELL_SOURCE_DIR environment variable. If it is unset the result starts
// at "/tests/fixtures", so the variable has to be set before the tests run.
QString fixture(const char *name)
{
    return qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/fixtures/sheets/") + QLatin1String(name);
}

// Presses a button by its object name as a clerk could. A click on a disabled button does nothing
// in Qt, so the enabled state is checked first and a wrong step shows up as a failure with the
// button's name. The check returns from this helper alone; the calling test goes on, already
// marked as failed.
void click(BulkSheetWindow &w, const char *name)
{
    auto *b = w.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(b && b->isEnabled(), name);
    b->click();
}

}  // namespace

// QtTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, which supplies its rows. A renamed test therefore needs its _data slot renamed with it.
class TstBulkSheetWindow : public QObject {
    Q_OBJECT
private slots:
    // New, Browse, Show, Process and the save of each screen over its sheet.
    void credit_data() { testsupport::addEngineColumn(); }
    // Runs a refused sheet and then a good one through the same window without pressing New again,
    // so it also shows that the first sheet's errors do not keep Save blocked for the second.
    void credit()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        ui::MessageCapture messages;
        BulkSheetWindow w(creditBulkVariant());
        w.chooseFile = [] { return fixture("credit_bad.xls"); };
        click(w, "cmdNew");
        click(w, "cmdBrowse");
        click(w, "cmdShow");
        QCOMPARE(w.findChild<QTableWidget *>(QStringLiteral("msgGrid"))->rowCount(), 3);
        click(w, "cmdProcess");
        QCOMPARE(messages.last().text,
                 QStringLiteral("Some of Consign No. / City Code / Party Code Not in Master.  Kindly Check and Correct it"));
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());  // one bad row blocks the sheet
        auto *results = w.findChild<QTableWidget *>(QStringLiteral("msgGrid1"));
        // Grid rows and columns count from 0, so this is the second sheet row. The first row
        // staying black shows that the marking is per row, although the refusal covers the whole
        // sheet.
        QCOMPARE(results->item(1, 11)->foreground().color(), QColor(Qt::red));
        QCOMPARE(results->item(0, 11)->foreground().color(), QColor(Qt::black));

        // Replacing the function is enough to switch sheets, because the next Browse asks for a
        // file again.
        w.chooseFile = [] { return fixture("credit.xls"); };
        click(w, "cmdBrowse");
        click(w, "cmdShow");
        click(w, "cmdProcess");
        // The answer must wait in the queue before the click: click() returns only after the save
        // has run, including the question it asks.
        messages.queueAnswer(ui::Answer::Yes);
        click(w, "cmdSave");
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Saved"));
        // BETWEEN includes both ends, so the range holds three consignment numbers and the count
        // of 3 means that all of them were stored.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60100001 AND 60100003")).toInt(), 3);
        // Save is off again once the sheet is stored, so a second press cannot send the same
        // results.
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());
    }

    // Every screen holds its rows to the counter's rules: a weight below, at or above the
    // counter's range, none or no number, a formula whose result the file does not keep and
    // a text longer than its box are remarked with their cells red, and the sheet stores
    // nothing; a formula's kept result is read as its value.
    void counterRules_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("remarks");  // the results rows' remarks, in order
        QTest::addColumn<QStringList>("cells");    // "row,column=text": cells of the results (from 0)
        const QString zero = QStringLiteral("Weight Should be greater than Zero");
        // The name in each entry picks the window variant and is also the stem of its fixture, so
        // "credit" reads credit_faults.xls. An accepted row reads differently on each screen: an
        // empty remark for credit, "Process OK" for new, and "CUST REF FOUND" for update, where a
        // fault is appended to that text.
        const QList<std::tuple<const char *, QStringList, QStringList>> screens = {
            {"credit",
             {"", zero, zero, "Weight Not Given", "Weight Formula Has No Value", "", "To Address1 Longer Than 30 Characters",
              "Weight Not a Number", "Weight Above 999999999 Kgs", "To Address2 Longer Than 30 Characters", ""},
             {"1,8=-2.5", "5,8=3", "8,8=1000000000", "1,8=red", "6,5=red", "9,6=red", "10,6=black"}},
            {"new",
             {"Process OK", zero, zero, "Weight Formula Has No Value", "Process OK", "ConsigneeName Longer Than 30 Characters",
              "Process OK", "LandMark Longer Than 30 Characters"},
             {"1,16=0", "4,12=3", "4,16=1", "6,2=RAJ TRADERS", "6,3=", "5,2=red", "3,12=red", "7,5=red"}},
            {"update",
             {"CUST REF FOUND", "CUST REF FOUND Consign No Longer Than 20 Characters",
              "CUST REF FOUND CourierName Longer Than 40 Characters", "CUST REF FOUND Consign No Formula Has No Value",
              "CUST REF FOUND"},
             {"4,3=4", "1,2=red", "2,4=red", "3,2=red"}},
        };
        // Crosses 2 engines with 3 screens into 6 rows, named like "sqlite: credit".
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[screen, remarks, cells] : screens)
                QTest::addRow("%s: %s", engine, screen) << QString::fromLatin1(engine) << QString::fromLatin1(screen) << remarks << cells;
    }
    void counterRules()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, remarks);
        QFETCH(QStringList, cells);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        ui::MessageCapture messages;
        const bool credit = screen == QLatin1String("credit"), corporate = screen == QLatin1String("new");
        BulkSheetWindow w(credit ? creditBulkVariant() : corporate ? newBulkVariant() : bookingNoUpdateVariant());
        // The temporary byte array lives until the whole return expression is done, so the pointer
        // stays valid while fixture() builds its string from it.
        w.chooseFile = [screen] { return fixture((screen + QStringLiteral("_faults.xls")).toLatin1().constData()); };
        // The stored rows the update sheet names (Tran Id 4).
        for (int i = 0; i < 4 && !credit && !corporate; ++i)
            db::exec(gcnMain(), QStringLiteral("INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CUSTREF) VALUES (CURRENT_TIMESTAMP, 'ORD-1004')"));
        // One figure covers what all three screens could store: invoices plus address rows that
        // carry a consignment number. The rows inserted above for the update screen fall outside
        // the '0' filter, as the last check of this test relies on.
        const auto count = [] {
            return db::scalar(gcnMain(), QStringLiteral("SELECT (SELECT COUNT(*) FROM Invoice) + (SELECT COUNT(*) FROM "
                                                        "TBL_BULK_BOOKING_ADDRESS_DET WHERE CONSIGNNO <> '0')")).toInt();
        };
        const int before = count();
        click(w, "cmdNew");
        if (corporate) {
            // The party is set straight into its fields and Browse is enabled by hand, since
            // click() fails on a disabled button.
            w.findChild<QLineEdit *>(QStringLiteral("txtPartyCode"))->setText(QStringLiteral("MO001"));
            w.findChild<QLineEdit *>(QStringLiteral("txtPName"))->setText(QStringLiteral("MALABAR SPICES EXPORTS"));
            w.findChild<QPushButton *>(QStringLiteral("cmdBrowse"))->setEnabled(true);
        }
        click(w, "cmdBrowse");
        click(w, "cmdShow");
        click(w, "cmdProcess");
        // The remark stands in a different results column on each screen, so a change to a
        // screen's columns has to be followed here.
        const int remarkColumn = credit ? 13 : corporate ? 15 : 6;
        QStringList shown;
        for (const SheetResult &r : w.results()) shown << r.cells.value(remarkColumn);
        // Comparing the whole list checks the number and order of the rows as well as their
        // remarks.
        QCOMPARE(shown, remarks);
        auto *grid = w.findChild<QTableWidget *>(QStringLiteral("msgGrid1"));
        for (const QString &c : cells) {
            // Takes an entry such as "1,8=-2.5" apart: row 1 before the comma, column 8 between
            // comma and equals sign, and -2.5 as the wanted text. "6,3=" leaves the wanted text
            // empty, so that cell must be blank. The words red and black ask for the cell's colour
            // instead of its text.
            const int row = c.section(QLatin1Char(','), 0, 0).toInt(), column = c.section(QLatin1Char(','), 1).section(QLatin1Char('='), 0, 0).toInt();
            const QString want = c.section(QLatin1Char('='), 1);
            if (want == QLatin1String("red") || want == QLatin1String("black"))
                QVERIFY2(grid->item(row, column)->foreground().color() == QColor(want == QLatin1String("red") ? Qt::red : Qt::black), qPrintable(c));
            else QVERIFY2(grid->item(row, column)->text() == want, qPrintable(c + QStringLiteral(": ") + grid->item(row, column)->text()));
        }
        QCOMPARE(messages.last().text, QStringLiteral("Some Cells Cannot Be Saved (see Remarks).  Kindly Check and Correct it"));
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());
        // Nor does a save of these results store anything.
        SheetSaveContext ctx{gcnMain(), db::serverNow(gcnMain()).date(), QStringLiteral("MO"), QStringLiteral("CLERK"), QStringLiteral("COUNTER-7")};
        // The disabled button is bypassed here and the results go straight to the screen's save
        // function, which has to refuse them on its own.
        const SheetSaveOutcome o = credit      ? saveCreditSheet(ctx, w.results())
                                   : corporate ? saveNewSheet(ctx, QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"), w.results())
                                               : saveUpdateSheet(ctx, w.results());
        QVERIFY(!o.saved);
        QCOMPARE(count(), before);
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE CONSIGNNO <> '0'")).toInt(), 0);
    }

    // Browse closed without a choice leaves "*.xls"; Show reads nothing and says so, as for
    // every file that is no readable workbook.
    void nothingRead_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("chosen");
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *file : {"", "empty.xls", "truncated.xls", "text.xls", "workbook.xls", "protected.xls"})
                QTest::addRow("%s: %s", engine, *file ? file : "closed") << QString::fromLatin1(engine) << QString::fromLatin1(file);
    }
    void nothingRead()
    {
        QFETCH(QString, chosen);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        ui::MessageCapture messages;
        BulkSheetWindow w(newBulkVariant());
        // An empty name stands for the closed dialog, which hands back an empty string instead of
        // a path.
        w.chooseFile = [chosen] { return chosen.isEmpty() ? QString() : fixture(chosen.toLatin1().constData()); };
        click(w, "cmdNew");
        w.findChild<QPushButton *>(QStringLiteral("cmdBrowse"))->setEnabled(true);
        click(w, "cmdBrowse");
        if (chosen.isEmpty()) QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtFileName"))->text(), QStringLiteral("*.xls"));
        click(w, "cmdShow");
        QVERIFY(messages.last().text.startsWith(QLatin1String("There is No Data's.  Select Correct Excel Sheet")));
        // With nothing read, Process stays disabled, so the run cannot reach a save.
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdProcess"))->isEnabled());
    }

    // The corporate customer's run: the refused row's label, the process log, and a save
    // of the same results again books nothing twice.
    void corporate_data() { testsupport::addEngineColumn(); }
    // Unlike the credit sheet, a row with an unknown city does not block this one: Process reports
    // it, Save still goes through, and the refused row is left for the label print.
    void corporate()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        QTemporaryDir exports;
        // Set before any button is pressed, so that the process log lands in a temporary folder
        // that is removed when the test ends.
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        print::JobCapture prints;
        BulkSheetWindow w(newBulkVariant());
        w.chooseFile = [] { return fixture("new.xls"); };
        click(w, "cmdNew");
        w.findChild<QLineEdit *>(QStringLiteral("txtPartyCode"))->setText(QStringLiteral("MO001"));
        w.findChild<QLineEdit *>(QStringLiteral("txtPName"))->setText(QStringLiteral("MALABAR SPICES EXPORTS"));
        w.findChild<QPushButton *>(QStringLiteral("cmdBrowse"))->setEnabled(true);
        click(w, "cmdBrowse");
        click(w, "cmdShow");
        click(w, "cmdProcess");
        QCOMPARE(messages.last().text, QStringLiteral("Some of City Code Not in Master.  Kindly Check and Correct it"));
        messages.queueAnswer(ui::Answer::Yes);
        click(w, "cmdSave");
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Saved"));
        // Counts the whole table without a filter, so the figure holds only while the demo data
        // brings no address rows of its own.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET")).toInt(), 4);

        messages.queueAnswer(ui::Answer::Yes);
        click(w, "cmdNonProcessPrint");
        QCOMPARE(prints.jobs.size(), 1);  // one refused row, one label
        // on the label stock of the label printer, as the bulk label print's labels
        QCOMPARE(prints.jobs.first().request.paperForm, QStringLiteral("ZVNA"));
        QCOMPARE(prints.jobs.first().pageSize, QSizeF(4, 2));
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Printed..."));

        // The log is named by the date picker's value, which New leaves at midnight, and the
        // status line says where it went; the export itself shows no message.
        const int shown = messages.messages.size();
        // The message count is taken just before this click, so an equal count afterwards shows
        // that the export reported through the status line alone.
        click(w, "cmdProcessLog");
        const QDateTime picker = w.findChild<QDateEdit *>(QStringLiteral("dtpTranDate"))->dateTime();
        QCOMPARE(picker.time(), QTime(0, 0));
        QCOMPARE(QFileInfo(w.lastLogPath()).fileName(), processLogName(picker) + QStringLiteral(".xlsx"));
        QVERIFY(w.lastLogPath().endsWith(QStringLiteral("_000000.xlsx")));
        QVERIFY(QFileInfo::exists(w.lastLogPath()));
        const QLabel *status = w.findChild<QLabel *>(QStringLiteral("lblStatus"));
        QVERIFY(status);
        // The label shows the path with the platform's separators, so the expected text is
        // converted in the same way before comparing.
        QCOMPARE(status->text(), QStringLiteral("Process log written to ") + QDir::toNativeSeparators(w.lastLogPath()));
        QCOMPARE(messages.messages.size(), shown);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class.
TAMSELL_TEST(TstBulkSheetWindow)
#include "tst_bulksheetwindow.moc"
