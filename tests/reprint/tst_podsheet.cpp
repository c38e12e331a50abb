/*
 * Checks two printed papers, the POD sheet and the white slip, on three levels: layouts built from
 * fixed values, reads and prints against a test database, and windows worked by keys. The helpers
 * form() and slip() build the fixed input, and the layouts are compared as plain text, some of
 * them with stored golden files. The database tests insert their own bookings, then pass a context
 * (connection, machine or filter, branch) to the functions under test while captures take the
 * print jobs and messages. Their connection lives in an inner block and is closed by name after
 * that block.
 */
#include "booking/save/invoicerow.h"
#include "common/message.h"
#include "data/database.h"
#include "fixtures.h"
#include "print/printjob.h"
#include "reprint/frmpodformreprint.h"
#include "reprint/frmreprint.h"
#include "reprint/frmwhiteslipprint.h"
#include "reprint/podsheet.h"
#include "reprint/whiteslip.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace reprint;
using reprinttest::compareGolden;
using testsupport::sampleBooking;

namespace {

// Builds one form of a sheet from a sample booking. Number and mode are the caller's; the time,
// the swapped place line and the wide amount are the same for each form, so differences between
// forms come from the mode.
PodSheetForm form(qint64 number, const QString &mode)
{
    booking::InvoiceRow r = sampleBooking(number);
    r.BookingTime = QStringLiteral("14:05:09:120");  // as a stored row may hold it
    std::swap(r.ToAddress[2], r.ToAddress[4]);       // the place on the third line
    r.Amount = 1234567.5;                            // wider than its field: prints whole
    r.TransactionMode = mode;
    // The booking goes through a record because podSheetForm reads its fields by column, as it
    // would from a query result.
    return podSheetForm(testsupport::invoiceRecord(r));
}

// Saves a picture of the window when TAMSELL_SHOTS names a folder (for a look at it).
void shot(QWidget &w, const QString &name)
{
    // An unset variable reads as an empty text, so an ordinary run saves nothing. The result of
    // save() is not looked at: a folder that does not exist does not fail the test.
    const QString folder = qEnvironmentVariable("TAMSELL_SHOTS");
    if (!folder.isEmpty()) w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString paid() { return QStringLiteral("Paid"); }
QString acctPartyCaption() { return QStringLiteral("Acct. Party"); }

// Makes a slip with the given number of entries, numbered from 50460001. Entries 0, 3, 6 and so on
// are GTA, and 43 entries at 120 give a charges total of 5160; the tax totals stay fixed whatever
// the count.
WhiteSlip slip(int entries)
{
    WhiteSlip s;
    s.date = QDate(2026, 12, 15);
    s.from1 = QStringLiteral("KERALA BOOK HOUSE");
    s.from2 = QStringLiteral("BROADWAY");
    s.custGstId = QStringLiteral("32AAACK1234B1Z5");
    for (int i = 0; i < entries; ++i)
        s.entries << WhiteSlipEntry{i % 3 == 0, 50460001 + i, QStringLiteral("TRV"), QStringLiteral("CONSIGNEE NUMBER %1 OF THE SLIP").arg(i), 0.5, 120};
    s.chargesTotal = 120.0 * entries;
    s.igstTotal = 10;
    s.cgstTotal = 4.5;
    s.sgstTotal = 4.5;
    s.lastIgstStatus = 1;
    // Set apart from the entries: with 41 of them the last has index 40 and is not GTA, yet this
    // flag is true. The layout receives it as a value of its own.
    s.lastGta = true;
    s.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    s.companyGstId = QStringLiteral("32AABCZ1234F1ZT");
    s.operatorName = QStringLiteral("RAJESH KUMAR NAIR PILLAI");
    s.branchCode = QStringLiteral("MO");
    s.branchMobile1 = QStringLiteral("9847000001");
    s.font = QStringLiteral("Draft 12Cpi");
    return s;
}

}  // namespace

class TstPodSheet : public QObject {
    Q_OBJECT
private slots:
    // One layout for one, two and three forms; each form its own charge entries.
    void sheetGolden_data()
    {
        QTest::addColumn<QStringList>("modes");
        QTest::newRow("podsheet one paid") << QStringList{paid()};
        // The letters in the row names follow the forms in order: "u" stands at Acct. Party,
        // OFFICE and B.O.M., "c" at Paid and I.O.C.
        QTest::newRow("podsheet two uc") << QStringList{acctPartyCaption(), paid()};
        QTest::newRow("podsheet three ccu") << QStringList{paid(), paid(), QStringLiteral("I.O.C.")};
        QTest::newRow("podsheet three cuc") << QStringList{paid(), acctPartyCaption(), paid()};
        QTest::newRow("podsheet three uuu") << QStringList{acctPartyCaption(), QStringLiteral("OFFICE"), QStringLiteral("B.O.M.")};
    }
    void sheetGolden()
    {
        QFETCH(QStringList, modes);
        QList<PodSheetForm> forms;
        // The numbers run with the place on the sheet: three modes give the consignments 501, 502
        // and 503.
        for (int i = 0; i < modes.size(); ++i) forms << form(501 + i, modes.at(i));
        // The row's name doubles as the golden file's name, with its blanks replaced: "podsheet
        // two uc" becomes "podsheet_two_uc". Renaming a row therefore asks for another golden
        // file.
        compareGolden(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                      podSheetLayout(forms, PodSheetStyle{}).toText());
    }

    // The mended patterns: each form shows its own mode word and "0.00" where uncharged;
    // a mode of neither class drops the whole block.
    void chargePatterns()
    {
        QString text = podSheetLayout({form(1, paid()), form(2, paid()), form(3, QStringLiteral("I.O.C."))}, {}).toText();
        QVERIFY(text.contains(QLatin1String("I.O.C.")));
        QVERIFY(!text.contains(QLatin1String("A/C")));
        text = podSheetLayout({form(1, paid()), form(2, acctPartyCaption()), form(3, paid())}, {}).toText();
        QCOMPARE(text.count(QLatin1String("A/C")), 1);
        QCOMPARE(text.count(QLatin1String("0.00")), 3);  // two service taxes and the middle form's zero
        // The first form is Paid, yet its charge lines must go as well: the text searched is that
        // of the whole sheet.
        text = podSheetLayout({form(1, paid()), form(2, QString())}, {}).toText();
        QVERIFY(!text.contains(QLatin1String("Charged Rs.")));
    }

    void sheetRoad_data() { testsupport::addEngineColumn(); }
    // Only this machine's computer bookings of the work branch; ascending; marked once printed.
    void sheetRoad()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("sheetMain"), server.dbServer(), reprinttest::monthDb());
            // The bookings take the database server's time, not this computer's, so "today" means
            // the same to the test and to the queries.
            const QDateTime now = db::serverNow(main);
            for (qint64 n : {601, 602, 603}) booking::insertInvoice(main, sampleBooking(n, now));
            // Differs from the three bookings above in its machine besides its number, so its
            // refusal below comes from the machine.
            auto other = sampleBooking(604, now);
            other.MachineID = QStringLiteral("COUNTER-2");
            booking::insertInvoice(main, other);
            const PodSheetContext ctx{main, QStringLiteral("COUNTER-1"), QStringLiteral("MO")};
            QVERIFY(podSheetRows(ctx, {QStringLiteral("604")}).isEmpty());  // refused at Enter
            QVERIFY(podSheetRows(ctx, {QStringLiteral("X1")}).isEmpty());
            // Asked for as 603 then 601, the second with blanks around it; the rows come back with
            // 601 first, so the order is by number and not by box.
            const QList<QSqlRecord> rows = podSheetRows(ctx, {QStringLiteral("603"), QStringLiteral(" 601 ")});
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows.first().value(QStringLiteral("ConsignmentNo")).toLongLong(), 601);
            // A box takes any character: the sheet reads the number a text begins with.
            QCOMPARE(podSheetRows(ctx, {QStringLiteral(" 602 A")}).value(0).value(QStringLiteral("ConsignmentNo")).toLongLong(), 602);
            QVERIFY(podSheetRows(ctx, {QStringLiteral("RWK602")}).isEmpty());

            print::JobCapture capture;
            ui::MessageCapture messages;
            // Booking 602 is a good one by itself. Given twice it yields one row for two filled
            // boxes, and the sheet is refused as a whole.
            QCOMPARE(printPodSheet(ctx, {QStringLiteral("602"), QStringLiteral("602")}).notice.message,
                     QStringLiteral("ConsignmentNo Not Found"));  // no empty form
            QVERIFY(capture.jobs.isEmpty());
            capture.failFinish = true;
            // The status may be written after the job has finished and not before; otherwise a
            // failed print would leave 602 marked as printed without a paper.
            QVERIFY(!printPodSheet(ctx, {QStringLiteral("602")}).printed);
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT PrintStatus FROM Invoice WHERE ConsignmentNo = 602")).toInt(), 0);
            capture.failFinish = false;
            QVERIFY(printPodSheet(ctx, {QStringLiteral("603"), QStringLiteral("602"), QStringLiteral("601")}).printed);
            QCOMPARE(capture.jobs.last().request.paperForm, QStringLiteral("ZVN2"));
            // Three bookings marked 1 sum to 3. The failed attempt on 602 added nothing, and the
            // print log stays empty because this sheet does not write to it.
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT SUM(PrintStatus) FROM Invoice WHERE ConsignmentNo IN (601, 602, 603)")).toInt(), 3);
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_BOOKING_CONSIGNMENT_PRINT_LOG")).toInt(), 0);
        }
        // Closed after the block, when the local handle and the context's copy of it are gone; Qt
        // warns when a connection is removed while handles to it remain.
        db::close(QStringLiteral("sheetMain"));
    }

    // Two entries a line, forty entries a page; a lone last entry ends with ".".
    void whiteSlipPages_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("lone");
        QTest::newRow("41") << 41 << 2 << true;
        QTest::newRow("42") << 42 << 2 << false;
        // Forty entries fill page one, the next two make a full line on page two, and the 43rd
        // stands alone there.
        QTest::newRow("43") << 43 << 2 << true;
        QTest::newRow("1") << 1 << 1 << true;
    }
    void whiteSlipPages()
    {
        QFETCH(int, entries);
        QFETCH(int, pages);
        QFETCH(bool, lone);
        const QString text = whiteSlipLayout(slip(entries)).toText();
        QCOMPARE(int(text.count(QLatin1String("--- page"))), pages);
        // The text sought is a charge followed directly by the closing dot. The total of the even
        // case, 5040.00, does not contain 120.00, so it cannot match by accident.
        QCOMPARE(text.contains(QLatin1String("120.00.")), lone);
        if (entries == 43) compareGolden(QStringLiteral("whiteslip_43"), text);
    }

    void whiteSlipRoad_data() { testsupport::addEngineColumn(); }
    // The chosen date's paid bookings of the customer; GTA at 0.5 kg in a GTA region.
    void whiteSlipRoad()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("slipMain"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            for (qint64 n : {701, 702, 703, 704}) {
                auto b = sampleBooking(n, n == 704 ? now.addDays(-1) : now);
                b.PartyCode = QStringLiteral("PC001");
                b.Region = QStringLiteral("SOUTH");
                // Just under the GTA weight for 702, exactly on it for the others, which tests the
                // limit from both sides.
                b.Weight = n == 702 ? 0.499 : 0.5;
                booking::insertInvoice(main, b);
            }
            // The first value chooses the key: false looks up the party code, true the mobile
            // number. The code is given in small letters while the bookings hold PC001, so case
            // must not matter.
            const WhiteSlipContext ctx{main, {false, QStringLiteral("pc001"), now.date(), QStringLiteral("MO")}};
            QVERIFY(closedDayCheck(main, now.date(), QStringLiteral("MO")).message.isEmpty());
            QCOMPARE(checkWhiteSlipNumber(ctx, QString(), false).message, QStringLiteral("Enter Enter Starting Consignment No"));
            QVERIFY(checkWhiteSlipNumber(ctx, QStringLiteral("701"), false).message.isEmpty());
            // 700 lies below the start number 701, and that is refused as a wrong end. 704 below
            // is high enough, but it was booked yesterday and so is not found for the chosen date.
            QCOMPARE(checkWhiteSlipNumber(ctx, QStringLiteral("700"), true, QStringLiteral("701")).message,
                     QStringLiteral("Enter Correct End Consignment No"));
            QVERIFY(checkWhiteSlipNumber(ctx, QStringLiteral("704"), true, QStringLiteral("701")).message.startsWith(
                QLatin1String("Consignment No is Not Found")));
            QCOMPARE(countWhiteSlip(ctx, 701, 704), 3);
            const WhiteSlip s = readWhiteSlip(ctx, 701, 704);
            QCOMPARE(s.entries.size(), 4);  // the range on every day: yesterday's 704 too, though not counted
            QCOMPARE(s.entries.last().number, 704);
            QVERIFY(s.entries.at(0).gta);
            QVERIFY(!s.entries.at(1).gta);
            QCOMPARE(s.lastGta, s.entries.last().gta);  // the GTA note follows the last listed row
            print::JobCapture capture;
            QVERIFY(printWhiteSlip(ctx, 701, 704).printed);
            QCOMPARE(printWhiteSlip(ctx, 800, 900).notice.message,
                     QStringLiteral("Consignment Details Not Found. Please check Consignment No/ Branch"));
            // The demo's slip: the paid party's day, by party code or by mobile number; the
            // cancelled booking is not listed.
            for (const WhiteSlipFilter &f : {WhiteSlipFilter{false, QStringLiteral("PP001"), now.date(), QStringLiteral("MO")},
                                            WhiteSlipFilter{true, QStringLiteral("9847012345"), now.date(), QStringLiteral("MO")}}) {
                const WhiteSlipContext demo{main, f};
                QCOMPARE(countWhiteSlip(demo, 50450101, 50450107), now.date().day() > 1 ? 5 : 6);
                const WhiteSlip d = readWhiteSlip(demo, 50450101, 50450107);
                QVERIFY(d.entries.first().gta && !d.entries.at(1).gta);
                QVERIFY(d.igstTotal > 0 && d.cgstTotal > 0 && d.packingTotal == 40);
            }
        }
        db::close(QStringLiteral("slipMain"));
    }

    // The screens open with their controls and keyboard road; the same-number reprint has
    // no new-number box.
    void screens()
    {
        ui::MessageCapture messages;
        PodFormReprintWindow sheet;
        sheet.show();
        auto *one = sheet.findChild<QRadioButton *>(QStringLiteral("optOne"));
        QVERIFY(!sheet.findChild<QPushButton *>(QStringLiteral("cmdReprint"))->isEnabled());
        one->setChecked(true);
        one->setFocus();
        QTest::keyClick(one, Qt::Key_Return);
        // focusWidget() names the child that holds the focus within its window, even if the window
        // system has not made that window active.
        QCOMPARE(sheet.focusWidget(), sheet.findChild<QLineEdit *>(QStringLiteral("txtOne")));
        QTest::keyClick(sheet.focusWidget(), Qt::Key_Escape);
        QCOMPARE(sheet.focusWidget(), sheet.findChild<QPushButton *>(QStringLiteral("cmdExit")));
        shot(sheet, QStringLiteral("frmPODFormReprint"));

        WhiteSlipWindow slipWindow;
        slipWindow.show();
        QCOMPARE(slipWindow.windowTitle(), QStringLiteral("Bulk Booking WhiteSlip print."));
        auto *customer = slipWindow.findChild<QLineEdit *>(QStringLiteral("txtMobileNo"));
        customer->setFocus();
        QTest::keyClicks(customer, QStringLiteral("pc001"));
        // The letters turn into capitals while they are typed, before Return is pressed.
        QCOMPARE(customer->text(), QStringLiteral("PC001"));
        QTest::keyClick(customer, Qt::Key_Return);
        QCOMPARE(slipWindow.focusWidget(), slipWindow.findChild<QLineEdit *>(QStringLiteral("txtSNo")));
        shot(slipWindow, QStringLiteral("frmWhiteSlipPrint"));

        // The second argument chooses the same-number reprint, which also changes the object name.
        // The new-number box still exists there and is merely hidden, so findChild finds it.
        CancelReissueWindow same(nullptr, true);
        same.show();
        QCOMPARE(same.objectName(), QStringLiteral("frmAutoReprint"));
        QVERIFY(!same.findChild<QLineEdit *>(QStringLiteral("txtNewConsignNo"))->isVisible());
        shot(same, QStringLiteral("frmAutoReprint"));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included here for its
// Q_OBJECT members to be defined.
TAMSELL_TEST(TstPodSheet)
#include "tst_podsheet.moc"
