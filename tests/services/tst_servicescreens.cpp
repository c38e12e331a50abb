/*
 * Walks ServiceFinishWindow, in its premium, season and COD variants, and BulkLabelsWindow, in its
 * non-booking kind, through whole counter sessions, then checks both what the screen shows and
 * what reached the database. Keys go to whichever widget holds the focus, so an Enter depends on
 * where the step before it left the focus, and steps within a walk can't be reordered freely.
 * Session settings are shared through session() and are set before the window is built. Messages,
 * and print jobs where a test prints, land in capture objects that are also created before the
 * window and outlive it.
 */
#include "booking/save/invoicerow.h"
#include "common/enterkey.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "services/checkablegrid.h"
#include "services/frmbulklabels.h"
#include "services/frmservicefinish.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/fakescale.h"
#include "support/samplebooking.h"
#include "support/scaleclock.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace services;

// The service print screens walked by the keyboard as the counter works them: the
// premium finish on the fake scale, the season print with its box labels, the COD receipt
// printed twice, and the non-booking listing with its labels, marks and hand-over.
namespace {

// The row goes in through the booking code's own insert, dated by the server's clock, and an
// UPDATE then sets the type and mode that the finish screens are tested with. It writes to
// Invoice, so it serves the premium and COD walks; season bookings live in tbl_MInvoice and are
// inserted by their own tests.
void book(QSqlDatabase main, qint64 number, const QString &type)
{
    booking::InvoiceRow r = testsupport::sampleBooking(number, db::serverNow(main));
    booking::insertInvoice(main, r);
    db::execCount(main, QStringLiteral("UPDATE Invoice SET BOOKING_TYPE = ?, BookingMode = 'Computer' WHERE ConsignmentNo = ?"),
                  {type, number});
}

// With no focused widget this gives an empty string, so a lost focus shows up as a failed
// comparison of names, not as a null pointer.
QString focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Types into the focused box and presses Enter there.
void enter(const QString &text = {})
{
    // The widget is taken once, before typing, so the Return goes to the box that got the text
    // even if the typing itself moves the focus. Called without text, this is a bare Enter, which
    // is how the walks press buttons.
    QWidget *w = QApplication::focusWidget();
    // QVERIFY returns from this helper alone: the running test is marked failed, but its next line
    // still executes.
    QVERIFY(w);
    if (!text.isEmpty()) QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
}

// Finds a descendant by object name for widgets the window doesn't expose as members. The type
// must match as well as the name; if either is wrong the result is null, and the warning puts the
// name looked for in the log.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c) qWarning("no %s", name);
    return c;
}

// QApplication::focusWidget() answers for the active window, so focused() and enter() work only
// once the window is really active. Showing alone isn't enough, hence the wait.
void showActive(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The scale of this PC on the fake scale's port.
void useScale(const testsupport::FakeScale &scale, const QTemporaryDir &dir)
{
    Session &s = session();
    // The ini file lives in the caller's temporary directory and vanishes with it, so that
    // directory has to stay in scope for the whole test.
    s.gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
    QFile ini(s.gstrConfigIni);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The key 1 under COMPORTS stands for port 1 and must agree with gintScalePort below; together
    // they lead the window to the fake scale's device.
    ini.write("[COMPORTS]\n1=" + scale.device().toUtf8() + "\n");
    // The settings are read back by path on the next line, so the file is closed first to get its
    // buffered bytes to disk.
    ini.close();
    s.installation = readInstallationSettings(s.gstrConfigIni);
    s.gblnScaleWeight = true;
    s.gstrScaleSettings = QStringLiteral("9600,n,8,1");
    s.gintScalePort = 1;
}

// The receipts the COD screen sends out, by their receipt number.
struct ReceiptLog {
    QStringList printed, previewed;
};
// Notes the receipt number, then leaves printing to the recording base class. The window gets its
// reports as unique pointers from a factory and owns them, so the numbers are kept in a log
// outside the report, where the test can still read them.
class LoggedReport : public print::RecordingRtfReport {
public:
    explicit LoggedReport(ReceiptLog &log) : m_log(log) {}
    bool print(int copies) override
    {
        // The receipt number is the first value of the third section added. value() returns an
        // empty default when either is missing, so an incomplete receipt is logged as an empty
        // string. The entry is made before the base class prints, whatever that returns.
        m_log.printed << added().value(2).values.value(0);
        return RecordingRtfReport::print(copies);
    }
    // Logs without calling the base class, and into its own list, so a preview can't be mistaken
    // for a print.
    void preview() override { m_log.previewed << added().value(2).values.value(0); }

private:
    // Held by reference, so the log must outlive the reports; codReceipt declares it ahead of the
    // window for that reason.
    ReceiptLog &m_log;
};

}  // namespace

// Qt Test calls a slot's _data partner first and then the slot once per row added there, so each
// walk is repeated for the engines in its rows. A new walk needs its own _data slot with an engine
// column.
class TstServiceScreens : public QObject {
    Q_OBJECT
private slots:
    // enter() on New, Print or Show relies on this handler. It is installed on the application, so
    // once is enough for all the windows built later.
    void initTestCase() { common::installEnterPressesButtons(*qApp); }

    // New, the booking, its premium number, the flyer and the scale's weight by Enter;
    // Print writes the note and the label and finishes the booking; a premium number in
    // use is refused, a used flyer is told after the prints.
    void premiumFinish_data() { testsupport::addEngineColumn(); }
    void premiumFinish()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        QSqlDatabase main = gcnMain();
        book(main, 70301, QStringLiteral("Orvane"));
        // This booking is for the second round, which needs an unfinished booking to try the used
        // premium number and flyer on.
        book(main, 70302, QStringLiteral("Orvane"));
        const QString flyers = db::qualified(main, db::kInventoryDb, QStringLiteral("TBL_ORV_FLYER_STOCK_DETAILS"));
        // Stock keeps a flyer as type and number apart: 'FL00' and 123 are the flyer FL00123 typed
        // below.
        db::exec(main, QStringLiteral("INSERT INTO %1 (FLYER_TYPE, FLYER_NO) VALUES ('FL00', 123)").arg(flyers));
        testsupport::FakeScale scale;
        // The 001.250kg in this reply is what later appears as 1.250 in the weight box and as 1.25
        // in ORV_WEIGHT.
        scale.setReply({{100, QByteArray("ST\r001.250kg\r")}});
        QTemporaryDir dir;
        useScale(scale, dir);
        ui::MessageCapture messages;
        print::JobCapture capture;
        ServiceFinishWindow w(FinishVariant::premium());
        QVERIFY(!w.loadRefused());
        showActive(w);
        QCOMPARE(focused(), QStringLiteral("cmdNew"));
        QVERIFY(!child<QPushButton>(&w, "cmdPrint")->isEnabled());
        enter();
        QCOMPARE(focused(), QStringLiteral("txtConNo"));
        // Typed with the prefix in lower case; the screen still finds booking 70301, as the row
        // and txtLast show further down.
        enter(QStringLiteral("rwk70301"));
        QCOMPARE(focused(), QStringLiteral("txtOrvConNo"));
        enter(QStringLiteral("9001"));
        QCOMPARE(focused(), QStringLiteral("txtFlyerNo"));
        enter(QStringLiteral("fl00123"));
        QCOMPARE(w.txtFlyerNo->text(), QStringLiteral("FL00123"));
        QCOMPARE(focused(), QStringLiteral("txtWeight"));
        // The reading arrives through the event loop after the focus has reached the box, so the
        // test has to poll here; a plain QCOMPARE could run before the scale has answered.
        QTRY_COMPARE(w.txtWeight->text(), QStringLiteral("1.250"));
        QTest::keyClick(w.txtWeight, Qt::Key_7);  // the weight comes from the scale alone
        QCOMPARE(w.txtWeight->text(), QStringLiteral("1.250"));
        enter();
        QCOMPARE(focused(), QStringLiteral("cmdPrint"));
        enter();
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
        // One finish makes two jobs in a fixed order, the note on ZVN2 and then the label on ZVNL,
        // so the indexes below tell them apart.
        QCOMPARE(capture.jobs.size(), 2);
        QCOMPARE(capture.jobs.at(0).request.paperForm, QStringLiteral("ZVN2"));
        QCOMPARE(capture.jobs.at(1).request.paperForm, QStringLiteral("ZVNL"));
        QVERIFY(capture.jobs.at(1).toText().contains(QLatin1String("ORV 9001")));
        const auto row = db::firstRow(main, QStringLiteral("SELECT ORV_CONSIGNNO, Contain3, ORV_WEIGHT FROM Invoice WHERE ConsignmentNo = 70301"));
        QCOMPARE(row->value(0).toLongLong(), 9001);
        QCOMPARE(row->value(1).toString(), QStringLiteral("FL00123"));
        QCOMPARE(row->value(2).toDouble(), 1.25);
        QCOMPARE(w.txtLast->text(), QStringLiteral("70301"));
        QCOMPARE(w.txtLastSecond->text(), QStringLiteral("9001"));
        QCOMPARE(focused(), QStringLiteral("cmdNew"));
        QVERIFY(!child<QPushButton>(&w, "cmdPrint")->isEnabled());

        // The next booking: the premium number just used is refused, the flyer is a repeat.
        enter();
        enter(QStringLiteral("70302"));
        enter(QStringLiteral("9001"));
        QCOMPARE(messages.last().text, QStringLiteral("This Consignment No. Already Exist"));
        // The refused number is cleared and the focus stays in its box, so the next enter() can
        // type 9002 without clearing anything.
        QVERIFY(w.txtSecond->text().isEmpty());
        QCOMPARE(focused(), QStringLiteral("txtOrvConNo"));
        enter(QStringLiteral("9002"));
        // The used flyer passes at entry without holding up the walk; the repeat is reported only
        // after Print.
        enter(QStringLiteral("FL00123"));
        QTRY_COMPARE(w.txtWeight->text(), QStringLiteral("1.250"));
        enter();
        // The refusal of 9001 is still in the capture. Clearing it lets the check below compare
        // the complete list and so prove that the flyer message is the only one.
        messages.clear();
        enter();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("This Flyer No. is Already Used. Kindly Check the Flyer No.")});
        // Two jobs from the first booking and two from this one: the repeated flyer didn't stop
        // the prints.
        QCOMPARE(capture.jobs.size(), 4);
        // One request per booking; neither the key typed into the weight box nor the Enter on a
        // weight already read asked the scale again.
        QCOMPARE(scale.requests(), 2);
    }

    // A scale that stays silent or answers garbage: the weight shows 0.000 at once after
    // the wait, Enter asks again and keeps the focus, and Print stays off.
    void premiumScaleWithoutWeight_data()
    {
        // The rows are built by hand because the reply is a second column: two engines times two
        // replies give four runs. An empty reply stands for the silent scale.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("reply");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s: silent", engine) << QString::fromLatin1(engine) << QByteArray();
            QTest::addRow("%s: garbage", engine) << QString::fromLatin1(engine) << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
        }
    }
    void premiumScaleWithoutWeight()
    {
        QFETCH(QByteArray, reply);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        book(gcnMain(), 70311, QStringLiteral("Orvane"));
        testsupport::FakeScale scale;
        // For the silent rows no reply is set at all, so the fake scale takes the request and
        // sends nothing back.
        if (!reply.isEmpty()) scale.setReply({{100, reply}});
        QTemporaryDir dir;
        useScale(scale, dir);
        ui::MessageCapture messages;
        ServiceFinishWindow w(FinishVariant::premium());
        showActive(w);
        enter();
        enter(QStringLiteral("70311"));
        enter(QStringLiteral("9011"));
        enter(QStringLiteral("FL1"));
        QCOMPARE(focused(), QStringLiteral("txtWeight"));
        // The request must have reached the scale before the wait is ended, otherwise there would
        // be no reading under way to end.
        QTRY_COMPARE(scale.requests(), 1);
        testsupport::endReadings(&w, scale);  // the reading's wait ends
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.000"));
        // With 0.000 in the box, Enter doesn't move on to Print but starts another reading, which
        // is why the request count goes to 2.
        enter();
        QTRY_COMPARE(scale.requests(), 2);
        testsupport::endReadings(&w, scale);
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.000"));
        QCOMPARE(focused(), QStringLiteral("txtWeight"));
        QVERIFY(!child<QPushButton>(&w, "cmdPrint")->isEnabled());
        // A missing weight is shown by the 0.000 and the disabled Print alone; no message box
        // interrupts the counter.
        QVERIFY(messages.texts().isEmpty());
    }

    // The season booking's number proposes its boxes and its own season number; Print
    // prints the POD and the two labels of each box; a number in use is refused.
    void seasonPrint_data() { testsupport::addEngineColumn(); }
    void seasonPrint()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        session().gstrManifestPrinter = QStringLiteral("pdf:/tmp");
        QSqlDatabase main = gcnMain();
        // Pieces is '4', which the screen turns into the number of boxes. The first booking is
        // printed, the second tries to take the first one's season number.
        for (qint64 n : {61101, 61102})
            db::exec(main,
                     QStringLiteral("INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate, BranchCode, CityCode, Weight, Amount, "
                                    "TransactionMode, BookingMode, CancelStatus, Destination, FromAddress1, ToAddress1, Pieces, "
                                    "DocumentType, BookingTime, MachineID, Booking_Type, PrintStatus) VALUES (?, ?, 'MO', 'TRV', 10, "
                                    "600, 'Paid', 'Computer', 0, 'TRIVANDRUM', 'MANGO FARMS', 'SREEJA', '4', 'Non', '10:00:00', "
                                    "'COUNTER-7', 'ALPHONSO', 0)"),
                     {n, db::serverNow(main).date().startOfDay()});
        ui::MessageCapture messages;
        print::JobCapture capture;
        ServiceFinishWindow w(FinishVariant::season());
        showActive(w);
        enter();
        enter(QStringLiteral("61101"));
        QCOMPARE(w.txtBoxes->text(), QStringLiteral("4"));
        QCOMPARE(w.txtSecond->text(), QStringLiteral("61101"));
        // Boxes and season number are both filled from the booking, so a single Enter on the
        // number leads straight to Print.
        QCOMPARE(focused(), QStringLiteral("cmdPrint"));
        enter();
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
        // One POD plus two labels for each of the 4 boxes, 1 + 4 * 2 = 9 jobs. The POD is job 0,
        // so job 1 is the first label.
        QCOMPARE(capture.jobs.size(), 1 + 8);
        QCOMPARE(capture.jobs.at(1).request.paperForm, QStringLiteral("ZVNL2"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT Orv_ConsignNo FROM tbl_MInvoice WHERE ConsignmentNo = 61101")).toLongLong(), 61101);
        QCOMPARE(w.txtLast->text(), QStringLiteral("61101"));
        QCOMPARE(focused(), QStringLiteral("cmdNew"));

        // The next booking proposes a season number in use when typed so: refused, emptied.
        enter();
        enter(QStringLiteral("61102"));
        QCOMPARE(focused(), QStringLiteral("cmdPrint"));
        // The focus has already skipped to Print, so the test goes back by hand. The box is
        // cleared first because typed keys would otherwise join the proposed 61102 instead of
        // replacing it.
        w.txtSecond->setFocus();
        w.txtSecond->clear();
        enter(QStringLiteral("61101"));
        QCOMPARE(messages.last().text, QStringLiteral("This Consignment No. Already Exist"));
        QVERIFY(w.txtSecond->text().isEmpty());
    }

    // The season screen's uncalled prints of its current booking: the season note stores
    // the season number with origin ORV and ends the entry; the credit note stores it with
    // the region code and leaves the print mark; a failed print writes nothing; no live
    // booking: the note says so, the credit note prints nothing.
    void seasonNotes_data() { testsupport::addEngineColumn(); }
    // PrintSeasonCreditNote and PrintSeasonNote are called directly here, not through a button.
    // They work on the window's current booking, so the order matters: the failed print and the
    // credit note keep it, the season note ends it, and the last two calls need it gone.
    void seasonNotes()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        session().gstrRegionCode = QStringLiteral("RWK");
        QSqlDatabase main = gcnMain();
        db::exec(main,
                 QStringLiteral("INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate, BranchCode, CityCode, Weight, Amount, "
                                "TransactionMode, BookingMode, CancelStatus, Destination, FromAddress1, ToAddress1, Pieces, "
                                "DocumentType, BookingTime, MachineID, Booking_Type, PrintStatus, Contain1) VALUES (61201, ?, 'MO', "
                                "'TRV', 10, 600, 'Paid', 'Computer', 0, 'TRIVANDRUM', 'MANGO FARMS', 'SREEJA', '4', 'Non', "
                                "'10:00:00', 'COUNTER-7', 'ALPHONSO', 0, 'MANGOES')"),
                 {db::serverNow(main).date().startOfDay()});
        // Reads the column afresh at each call, so it shows what the latest print stored. Trimming
        // removes padding from fixed-width text, and a NULL comes back as an empty string.
        auto row = [&main](const char *column) {
            return db::scalar(main, QStringLiteral("SELECT %1 FROM tbl_MInvoice WHERE ConsignmentNo = 61201").arg(QLatin1String(column)))
                .toString()
                .trimmed();
        };
        ui::MessageCapture messages;
        print::JobCapture capture;
        ServiceFinishWindow w(FinishVariant::season());
        showActive(w);
        enter();
        enter(QStringLiteral("61201"));
        QCOMPARE(focused(), QStringLiteral("cmdPrint"));
        // Replaces the proposed number, which equals the booking's own 61201, so the checks can
        // tell which of the two was stored.
        w.txtSecond->setText(QStringLiteral("7301"));

        capture.failFinish = true;
        w.PrintSeasonCreditNote();
        QCOMPARE(messages.last().text, QStringLiteral("Printer not Connected. Please Contact Your Administrator"));
        QCOMPARE(messages.last().title, QStringLiteral("Print Error"));
        QCOMPARE(focused(), QStringLiteral("cmdExit"));
        // Converted to a number because an unset column may be NULL or 0, and both become 0 here.
        QCOMPARE(row("Orv_ConsignNo").toLongLong(), 0);
        QVERIFY(w.txtLast->text().isEmpty());
        // The failure applies until it is switched off. The booking is still current after it, so
        // the credit note can be printed again without re-entering anything.
        capture.failFinish = false;

        w.PrintSeasonCreditNote();
        QCOMPARE(capture.jobs.last().request.paperForm, QStringLiteral("ZVNN"));
        QCOMPARE(row("Orv_ConsignNo"), QStringLiteral("7301"));
        QCOMPARE(row("Orv_Origin"), QStringLiteral("RWK"));
        // Still the 0 the row was inserted with, so the credit note hasn't marked the booking as
        // printed.
        QCOMPARE(row("PrintStatus"), QStringLiteral("0"));
        QCOMPARE(w.txtLast->text(), QStringLiteral("61201"));
        QCOMPARE(w.txtLastSecond->text(), QStringLiteral("7301"));
        QCOMPARE(w.currentNumber(), 61201);

        // A new number shows that the season note overwrites the 7301 stored by the credit note;
        // the origin changes with it from RWK to ORV.
        w.txtSecond->setText(QStringLiteral("7302"));
        w.PrintSeasonNote();
        QCOMPARE(capture.jobs.last().request.paperForm, QStringLiteral("ZVN2"));
        QVERIFY(capture.jobs.last().toText().contains(QLatin1String("MANGOES")));
        QCOMPARE(row("Orv_ConsignNo"), QStringLiteral("7302"));
        QCOMPARE(row("Orv_Origin"), QStringLiteral("ORV"));
        QCOMPARE(row("PrintStatus"), QStringLiteral("0"));
        QCOMPARE(w.txtLastSecond->text(), QStringLiteral("7302"));
        QCOMPARE(w.currentNumber(), 0);
        QVERIFY(w.txtConNo->text().isEmpty() && w.txtSecond->text().isEmpty());
        QVERIFY(!child<QPushButton>(&w, "cmdPrint")->isEnabled());
        QCOMPARE(focused(), QStringLiteral("txtConNo"));

        // No current booking now.
        const qsizetype jobs = capture.jobs.size();
        // Without a booking the two prints differ: this one returns without a job, while the
        // season note below also tells the user and moves the focus.
        w.PrintSeasonCreditNote();
        QCOMPARE(capture.jobs.size(), jobs);
        w.PrintSeasonNote();
        QCOMPARE(messages.last().text, QStringLiteral("Enter Correct Orvane Consignment No."));
        QCOMPARE(capture.jobs.size(), jobs);
        // This box held 61201 after the credit note, so being empty here means it was cleared
        // since.
        QVERIFY(w.txtLast->text().isEmpty());
        QCOMPARE(focused(), QStringLiteral("txtBookedConNo"));
    }

    // The COD receipt: the first print draws the number and prints receipt and label; the
    // same booking again, previewed, shows the same number.
    void codReceipt_data() { testsupport::addEngineColumn(); }
    void codReceipt()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        QTemporaryDir prt;
        // The report templates come from the source tree, so TAMSELL_SOURCE_DIR must be set in the
        // test's environment; unset, the path shrinks to /demo/reports.
        session().gstrReportPath = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports");
        session().gstrPrtPath = prt.path();
        QSqlDatabase main = gcnMain();
        book(main, 80301, QStringLiteral("COD"));
        db::execCount(main, QStringLiteral("UPDATE Invoice SET COD_INV_AMOUNT = 1500.5 WHERE ConsignmentNo = 80301"));
        ui::MessageCapture messages;
        print::JobCapture capture;
        ReceiptLog log;
        ServiceFinishWindow w(FinishVariant::cod());
        // Replaces the window's report factory before the first print. Each call makes a new
        // report, and all of them write to the one log.
        w.rtfReport = [&log] { return std::make_unique<LoggedReport>(log); };
        showActive(w);
        enter();
        enter(QStringLiteral("RWK80301"));
        QCOMPARE(focused(), QStringLiteral("cmdPrint"));
        enter();
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(log.printed.size(), 1);
        const QString number = log.printed.first();
        // The number is text of fixed width, padded with zeros, for example 00042; it is compared
        // as a string so that leading zeros count.
        QCOMPARE(number.size(), 5);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COD_RECEIPT_NO FROM Invoice WHERE ConsignmentNo = 80301")).toString(), number);
        // The receipt goes through the logged report and not through the job capture, so the
        // single job here is the label.
        QCOMPARE(capture.jobs.size(), 1);
        QCOMPARE(capture.jobs.first().request.paperForm, QStringLiteral("ZVNL"));
        QCOMPARE(w.txtLast->text(), QStringLiteral("80301"));
        QCOMPARE(w.txtLastSecond->text(), number);
        // Unlike the premium and season finishes, the COD screen returns to the number box and not
        // to New, so the second round can type at once.
        QCOMPARE(focused(), QStringLiteral("txtConNo"));

        w.chkPreview->setChecked(true);
        enter(QStringLiteral("80301"));
        QCOMPARE(focused(), QStringLiteral("cmdPrint"));
        enter();
        QCOMPARE(log.previewed, QStringList{number});
        QCOMPARE(w.txtLastSecond->text(), number);
        // The preview replaces the receipt's print only; the label is printed again and makes the
        // second job.
        QCOMPARE(capture.jobs.size(), 2);
    }

    // The non-booking listing of a day: Show lists the rows, Select ALL checks them,
    // Print prints a label each and marks them printed, the hand-over says it is saved
    // and a second one changes nothing.
    void nonBookingListing_data() { testsupport::addEngineColumn(); }
    void nonBookingListing()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        session().gstrRegionCode = QStringLiteral("RWK");
        QSqlDatabase main = gcnMain();
        // No month has more than 31 days, so going back 40 always leaves the current month and
        // makes the listing read another month's table.
        const QDate day = db::serverNow(main).date().addDays(-40);  // a day of an earlier month
        const QString month = monthOf(day, QStringLiteral("RWK"));
        const QString table = db::qualified(main, month, QStringLiteral("TBL_BULK_BOOKING_ADDRESS_DET"));
        // Demo rows of that day would spoil the count of 3 below. The range runs from the day's
        // start up to but not including the next day's, so it covers any time of day.
        db::exec(main, QStringLiteral("DELETE FROM %1 WHERE TRANDate >= ? AND TRANDate < ?").arg(table),
                 {day.startOfDay(), day.addDays(1).startOfDay()});
        // The rows start unprinted, unprocessed and with courier 'ZAV', so every mark checked
        // later must come from the screen. The references S-1 to S-3 let the queries pick them out
        // of the month's table.
        for (int i = 1; i <= 3; ++i)
            db::exec(main,
                     QStringLiteral("INSERT INTO %1 (TRANDate, CUSTREF, TOADDRESS1, STATE, DESTINATION, PINCODE, MOBILE, WEIGHT, "
                                    "NOOFRUNDRA, CONSIGNNO, CourierName, PRINT_STATUS, PROCESSSTATUS) VALUES (?, ?, 'ASHA', 'KERALA', "
                                    "'KOCHI', '682001', '98470', 1.5, '2', '0', 'ZAV', 0, 0)")
                         .arg(table),
                     {day.startOfDay().addSecs(3600), QStringLiteral("S-%1").arg(i)});
        ui::MessageCapture messages;
        print::JobCapture capture;
        BulkLabelsWindow w(BulkLabelsWindow::Kind::NonBooking);
        showActive(w);
        w.dtpTranDate->setDate(day);
        w.dtpTranDate->setFocus();
        enter();
        QCOMPARE(focused(), QStringLiteral("cmdFind"));
        // Enter on the date leads to cmdFind, so the focus is set to Show by hand.
        child<QPushButton>(&w, "cmdShow")->setFocus();
        enter();
        QCOMPARE(w.model()->rowCount(), 3);
        QCOMPARE(focused(), QStringLiteral("cmdPrint"));
        w.chkCancel->setFocus();
        QTest::keyClick(w.chkCancel, Qt::Key_Space);
        QCOMPARE(w.model()->checkedRows().size(), 3);
        w.LynxGrid1->setFocus();
        w.LynxGrid1->setCurrentIndex(w.model()->index(1, 0));
        QTest::keyClick(w.LynxGrid1, Qt::Key_Space);  // the second row unticked
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(w.model()->checkedRows(), (QList<int>{0, 2}));
        child<QPushButton>(&w, "cmdPrint")->setFocus();
        enter();
        QCOMPARE(capture.jobs.size(), 2);
        // Rows 0 and 2, S-1 and S-3, were ticked. The unticked S-2 keeps PRINT_STATUS 0, so the
        // count is 2 and not 3.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CUSTREF LIKE 'S-%' AND PRINT_STATUS = 1").arg(table)).toInt(), 2);

        // The hand-over of the ticked rows, twice: the second changes nothing.
        messages.queueAnswer(ui::Answer::Yes);
        // The ticks survive the print, so the hand-over works on the same two rows. Its question
        // is answered by the Yes queued beforehand, since the press runs straight through to the
        // saved message.
        child<QPushButton>(&w, "cmdBooking")->setFocus();
        enter();
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Saved"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CUSTREF LIKE 'S-%' AND CourierName = 'KORVEL' "
                                                 "AND PROCESSSTATUS = 1").arg(table)).toInt(),
                 2);
        messages.queueAnswer(ui::Answer::Yes);
        // The focus is still on the hand-over button, so a bare Enter presses it again. The
        // message is the same as before, and only the count below shows that no further row was
        // processed.
        enter();
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Saved"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CUSTREF LIKE 'S-%' AND PROCESSSTATUS = 1").arg(table)).toInt(), 2);
    }
};

// The include after this line brings in the generated meta-object code, which must be compiled
// here because a Q_OBJECT class defined in a .cpp file has no header for it to include.
TAMSELL_TEST(TstServiceScreens)
#include "tst_servicescreens.moc"
