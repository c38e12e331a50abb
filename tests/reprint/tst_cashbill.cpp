/*
 * Checks the reprint of cash bills from three sides: the text of the layout against stored golden
 * files, the width of the printed heading in a real PDF, and the whole path from a typed
 * consignment number to a captured print job. The layout tests take their bill from one sample and
 * change copies of it, so they need no database. The database tests open named connections in an
 * inner block and close them by name after it, when the handles are gone. In the longest test the
 * steps build on each other: job counts run on from one call to the next, and a table is dropped
 * only near the end.
 */
#include "booking/prints/billprints.h"
#include "booking/save/invoicerow.h"
#include "data/procedures/gst.h"
#include "common/message.h"
#include "data/database.h"
#include "fixtures.h"
#include "print/printjob.h"
#include "reprint/cashbill.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace reprint;
using reprinttest::compareGolden;
using testsupport::sampleBooking;

namespace {

// Builds the bill in two stages: a booking row goes through the record conversion that a stored
// booking would take, then the tax, IRN and company fields are set directly on the result. Fields
// set in the second stage therefore test the layout alone, not the conversion.
booking::CashBill sampleBill()
{
    booking::InvoiceRow r = sampleBooking(50450001);
    r.BookingTime = QStringLiteral("14:05:09:120");
    r.Destination = QStringLiteral("THIRUVANANTHAPURAM SOUTH");
    r.CUST_GST_ID = QStringLiteral("29AABCU9603R1ZM");
    r.Weight = 0.5;
    r.Amount = 123456.78;
    r.PACKING_CHARGE = 20;
    booking::CashBill b = booking::cashBillFromRow(testsupport::invoiceRecord(r));
    b.tax.cgstRate = 2.5;
    b.tax.sgstRate = 2.5;
    b.tax.cgstAmount = 1234.56;
    b.tax.sgstAmount = 1234.56;
    b.tax.gta = true;
    // Replaces one character at index 30, so the length stays 64. The odd letter in the middle
    // makes a lost or moved piece of a wrapped IRN visible in the golden text.
    b.irn = QString(64, QLatin1Char('A')).replace(30, 1, QLatin1Char('B'));
    b.phoneLine = QStringLiteral("9847000001,9847000002");
    b.regionCode = QStringLiteral("RWK");
    b.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    b.companyGstId = QStringLiteral("32AABCZ1234F1ZT");
    return b;
}

// Collects what a reprint needs from its caller. Only the user category varies between callers.
// The GTA weight is left at the context's own default, which the road test relies on when it later
// lowers it.
CashBillContext billContext(QSqlDatabase main, QSqlDatabase config, const QString &category)
{
    CashBillContext c;
    c.main = main;
    c.config = config;
    c.printerName = QStringLiteral("pdf:/tmp");
    c.userCategory = category;
    c.regionCode = QStringLiteral("RWK");
    c.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    c.companyGstId = QStringLiteral("32AABCZ1234F1ZT");
    return c;
}

}  // namespace

class TstCashBill : public QObject {
    Q_OBJECT
private slots:
    // Duplicate GTA bill with packing and a 64-character IRN; figures never lose digits.
    void layoutGolden()
    {
        compareGolden(QStringLiteral("cashbill_duplicate_gta"), booking::cashBillLayout(sampleBill()).toText());
        // The second bill starts from a fresh sample, so only the fields changed below differ from
        // the first golden file.
        booking::CashBill b = sampleBill();
        b.duplicate = false;
        b.packing = 0;
        // Resetting the whole tax structure first drops the CGST and SGST figures and the GTA
        // flag. Without it the IGST bill would still carry them.
        b.tax = {};
        b.tax.igstStatus = 1;
        b.tax.igstRate = 18;
        // The tax contained in an amount of 120 at 18 percent: 120 - 120 / 1.18 = 18.305, rounded
        // to 18.31.
        b.tax.igstAmount = 18.31;
        b.amount = 120;
        b.irn.clear();
        b.cashPrintPercentage = 1;
        compareGolden(QStringLiteral("cashbill_admin_igst"), booking::cashBillLayout(b).toText());
    }

    // The 3-inch bill (ZVNTP) keeps its whole heading on the paper.
    void headingOnThePaper()
    {
        // The directory is new and empty, so exactly one PDF in it after the print shows that the
        // bill went out as one file. It is removed with its contents when the test returns.
        QTemporaryDir dir;
        QVERIFY(print::printLines(booking::cashBillLayout(sampleBill()),
                                  {.printerName = QStringLiteral("pdf:") + dir.path(), .paperForm = QStringLiteral("ZVNTP"),
                                   .documentName = QStringLiteral("Cash Bill")}));
        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QProcess p;
        // With -bbox the tool writes the page size and a box for each word, all in the same unit,
        // so the two numbers can be compared without conversion.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), dir.filePath(files.first()), QStringLiteral("-")});
        // Also false when the tool can't be started, so the test needs pdftotext on the path.
        QVERIFY(p.waitForFinished(30000));
        const QString bbox = QString::fromUtf8(p.readAllStandardOutput());
        const auto page = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(bbox);
        // The heading must come out as one unbroken word for this to match. A heading split over
        // two words fails at the next check, before any width is compared.
        const auto word = QRegularExpression(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>NOTE/INVOICE/DECLARATION<")).match(bbox);
        QVERIFY2(page.hasMatch() && word.hasMatch(), qPrintable(bbox.left(2000)));
        QVERIFY2(word.captured(1).toDouble() <= page.captured(1).toDouble(), qPrintable(word.captured(1) + " > " + page.captured(1)));
    }

    void road_data() { testsupport::addEngineColumn(); }
    // Which bookings reprint for whom, and the tax category they take.
    void road()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("cbMain"), server.dbServer(), reprinttest::monthDb());
            QSqlDatabase config = db::open(QStringLiteral("cbConfig"), server.dbServer(), db::kConfigDb);
            // Booking dates are counted from the database server's clock, since the reprint window
            // is about days and the test machine's date could differ.
            const QDateTime now = db::serverNow(main);
            auto b = sampleBooking(601, now);
            b.Region = QStringLiteral("SOUTH");  // a GTA region
            b.Weight = 0.501;                    // the GTA weight held from start-up
            booking::insertInvoice(main, b);
            // The row is used again with its GTA region, so 601 and 602 differ in number and
            // weight only. That makes the weight the one cause of their different tax categories.
            b.ConsignmentNo = 602;
            b.Weight = 0.5;
            booking::insertInvoice(main, b);
            booking::insertInvoice(main, sampleBooking(603, now.addDays(-2)));
            auto toPay = sampleBooking(604, now);
            toPay.TransactionMode = QStringLiteral("To Pay");
            booking::insertInvoice(main, toPay);
            // Yesterday is closed for MO, today for EKM only.
            booking::insertInvoice(main, sampleBooking(605, now.addDays(-1)));
            // Clears the closed days that the demo data brings, so that the two rows inserted
            // below are the only ones that can block a reprint.
            db::execCount(main, QStringLiteral("DELETE FROM TBL_PROCESS_DETAILS"));
            const QString closeDay = QStringLiteral("INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode) VALUES (?, ?)");
            db::execCount(main, closeDay, {QDateTime(now.date().addDays(-1), QTime(0, 0)), QStringLiteral("MO")});
            db::execCount(main, closeDay, {QDateTime(now.date(), QTime(0, 0)), QStringLiteral("EKM")});

            print::JobCapture capture;
            ui::MessageCapture messages;
            const CashBillContext clerk = billContext(main, config, QStringLiteral("Operator"));
            // The number is typed with its region code here and without it for 602; both forms
            // find the booking, and the box text comes back as the bare number.
            CashBillResult r = printDuplicateCashBill(clerk, QStringLiteral("RWK601"));
            QCOMPARE(r.kind, CashBillResult::Kind::Printed);
            QCOMPARE(r.boxText, QStringLiteral("601"));
            QString text = capture.jobs.last().toText();
            QVERIFY(text.contains(QStringLiteral("TAX CATEGORY - GTA")));
            QVERIFY(text.contains(QStringLiteral("DUPLICATE BILL")));
            QVERIFY(text.contains(QStringLiteral("Tax Paid by")));
            printDuplicateCashBill(clerk, QStringLiteral("602"));
            text = capture.jobs.last().toText();
            QVERIFY(text.contains(QStringLiteral("TAX CATEGORY - COURIER")));
            QVERIFY(!text.contains(QStringLiteral("Tax Paid by")));
            // Once a saved booking set the program's GTA weight lower, the same bill is GTA.
            CashBillContext lowered = clerk;
            // 602 weighs exactly 0.5, so this also pins the limit as inclusive: a weight equal to
            // the GTA weight already counts as GTA.
            lowered.gtaWeight = 0.5;
            printDuplicateCashBill(lowered, QStringLiteral("602"));
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("TAX CATEGORY - GTA")));

            QCOMPARE(printDuplicateCashBill(clerk, QStringLiteral("603")).notice.message,
                     QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date"));
            QCOMPARE(printDuplicateCashBill(clerk, QStringLiteral("604")).notice.message,
                     QStringLiteral("Consignment No. Not Found/Not Cash Consignment"));
            QCOMPARE(printDuplicateCashBill(clerk, QStringLiteral("605")).notice.message,
                     QStringLiteral("Reprint Is Not Possible. Please Contact Head Office/Administrator"));
            // Still the three bills from above (601 once, 602 twice): none of the three refusals
            // opened a job.
            QCOMPARE(capture.jobs.size(), 3);
            const CashBillContext admin = billContext(main, config, QStringLiteral("Administrator"));
            // The booking that was two days old for the clerk and refused prints for the
            // administrator, and without the duplicate heading.
            QCOMPARE(printDuplicateCashBill(admin, QStringLiteral("603")).kind, CashBillResult::Kind::Printed);
            QVERIFY(!capture.jobs.last().toText().contains(QStringLiteral("DUPLICATE BILL")));
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("RWK603")));

            // A printer that drops the bill: told once, and the job is not left open.
            capture.failFinish = true;
            // Emptied so that the count below covers this one failed print.
            messages.clear();
            QCOMPARE(printDuplicateCashBill(admin, QStringLiteral("601")).kind, CashBillResult::Kind::PrinterFailed);
            capture.failFinish = false;
            QCOMPARE(messages.messages.size(), 1);
            QVERIFY(!capture.jobs.last().finished);
            QVERIFY(capture.jobs.last().cancelled);
            // Any other failure: its number, " : ", its text and four blanks, titled with the
            // company name; nothing reached the printer. A failure without a number (a
            // connection that is gone) is its text alone, never "0 : ".
            const qsizetype jobs = capture.jobs.size();
            CashBillContext broken = admin;
            // A default-constructed QSqlDatabase is an invalid connection, so the failure has no
            // database error number to show.
            broken.config = QSqlDatabase();
            const CashBillResult failed = printDuplicateCashBill(broken, QStringLiteral("601"));
            QCOMPARE(failed.kind, CashBillResult::Kind::Failed);
            // No colon is allowed anywhere before the four closing blanks, so a number with " : "
            // in front can't slip through.
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z][^:]*\\S    $"), QRegularExpression::DotMatchesEverythingOption).match(failed.notice.message).hasMatch(),
                     qPrintable(failed.notice.message));
            QCOMPARE(failed.notice.title, QStringLiteral("Zevana Couriers Pvt Ltd"));
            // A failure the database numbers (the closed days' table gone): the number first.
            db::exec(main, QStringLiteral("DROP TABLE TBL_PROCESS_DETAILS"));
            // The clerk's context still has both valid connections, so this failure comes from the
            // missing table.
            const CashBillResult numbered = printDuplicateCashBill(clerk, QStringLiteral("601"));
            QCOMPARE(numbered.kind, CashBillResult::Kind::Failed);
            // The dot has to match line breaks too, because a database's error text may run over
            // several lines.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\w+ : \\S.*\\S    $"), QRegularExpression::DotMatchesEverythingOption).match(numbered.notice.message).hasMatch(),
                     qPrintable(numbered.notice.message));
            QVERIFY2(!numbered.notice.message.startsWith(QLatin1String("0 : ")), qPrintable(numbered.notice.message));
            QCOMPARE(capture.jobs.size(), jobs);
        }
        db::close(QStringLiteral("cbMain"));
        db::close(QStringLiteral("cbConfig"));
    }

    void gtaWithPacking_data() { testsupport::addEngineColumn(); }
    // GST on the packing, GTA on the rest; rates and status are the GTA ones.
    void gtaWithPacking()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("cbTax"), server.dbServer(), reprinttest::monthDb());
            const QDate day = QDate::currentDate();
            // Of 136.00 in all, 23.60 is packing, which leaves 112.40 for the GTA rate.
            const booking::BillTax t = booking::paidBillTax(main, day, 136.0, 23.6, {}, true);
            QVERIFY(t.gta);
            QCOMPARE(t.cgstRate, 2.5);
            const auto gst = db::proc::fn_GET_PAID_GST_RATE(main, day, 23.6, {});
            const auto gta = db::proc::fn_GET_PAID_GTA_RATE(main, day, 136.0 - 23.6, {});
            // Both parts must be above zero. If one were nil, the sum below would match even with
            // that part left out.
            QVERIFY(gst.CGST_AMT > 0 && gta.CGST_AMT > 0);
            QVERIFY(qAbs(t.cgstAmount - (gst.CGST_AMT + gta.CGST_AMT)) < 1e-9);  // packing at GST, the rest at GTA
            // Without GTA and packing the whole 118.00 takes the GST rate, so one call of the rate
            // function must give the same total.
            const booking::BillTax plain = booking::paidBillTax(main, day, 118.0, 0, {}, false);
            const auto plainGst = db::proc::fn_GET_PAID_GST_RATE(main, day, 118.0, {});
            QVERIFY(plainGst.CGST_AMT > 0);
            QVERIFY(qAbs(plain.cgstAmount + plain.sgstAmount - (plainGst.CGST_AMT + plainGst.SGST_AMT)) < 1e-9);
        }
        db::close(QStringLiteral("cbTax"));
    }
};

TAMSELL_TEST(TstCashBill)
#include "tst_cashbill.moc"
