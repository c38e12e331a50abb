/*
 * Checks the POD from the texts of its page up to the records that a print leaves behind. The
 * drawing tests turn a row and a set of print values into a page and compare it with golden files
 * or with the words of a real PDF; they touch no database. The database tests call the complete
 * print and then read two traces, the booking's print mark and its log rows, which together tell a
 * first print from a reprint. For the race between two first prints, this program also serves as
 * the worker process that the test starts twice.
 */
#include "booking/save/invoicerow.h"
#include "booking/prints/podprint.h"
#include "booking/prints/podroad.h"
#include "common/message.h"
#include "data/database.h"
#include "fixtures.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "reprint/frmpodreprint.h"
#include "support/pdfwords.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>

using booking::PodVariant;
using reprinttest::compareGolden;
using reprinttest::logRows;
using reprinttest::podContext;
using reprinttest::printStatus;
using testsupport::sampleBooking;

namespace {

// One page of that variant on form ZVNN, as the printer receives it.
// The counters' page: booking 50450002 without consignee line 5, 0.75 kg and a Null sender
// line 3, printed at MO at 14:06 on the 15th.
QSqlRecord counterRow()
{
    // Fields that aren't set here keep the sample booking's values. The row serves both the manual
    // and the premium counter's page, so a change here alters the golden text for both.
    booking::InvoiceRow r = sampleBooking(50450002);
    r.ToAddress[4].clear();
    r.Weight = 0.75;
    QSqlRecord row = testsupport::invoiceRecord(r);
    // The Null is set on the finished record, since the tests need the difference between Null and
    // an empty string, which decides whether the row is refused.
    row.setNull(QStringLiteral("FromAddress3"));
    return row;
}
booking::PodPrintValues counterValues()
{
    // The reprint and POD party flags and the document weight stay at their defaults. The print
    // time is fixed because it is compared with stored text.
    booking::PodPrintValues v;
    v.regionCode = QStringLiteral("RWK");
    v.workBranch = QStringLiteral("MO");
    v.printTime = QDateTime(QDate(2026, 12, 15), QTime(14, 6, 0));
    return v;
}

// Goes straight from row to page, past the checks, the mark and the log of a full print. The
// result is that of ending the job, so a page that was drawn but not delivered also counts as
// failed.
bool drawPage(const QSqlRecord &row, PodVariant variant, const booking::PodPrintValues &v)
{
    clsMultiPgPreview page;
    page.setPaperForm(QStringLiteral("ZVNN"));
    // The form is chosen before the document starts, and the drawing has to lie between start and
    // end.
    page.pStartDoc();
    booking::drawPodPage(page, booking::podPage(row, variant, v), variant);
    return page.pEndDoc();
}

// Two first prints of one booking at once.
int firstPrintWorker(const QStringList &args)
{
    // The server setting and the variant stand at positions 1 and 2. A missing setting that can't
    // be parsed ends the worker with code 3.
    const auto server = db::ServerSetting::parse(args.value(1));
    if (!server) return 3;
    QSqlDatabase main = db::open(QStringLiteral("podW"), *server, reprinttest::monthDb());
    // Each worker is a process of its own and captures its own job, so no printer is needed.
    print::JobCapture capture;
    // The number must be the one that the race test inserts. Code 5 tells the test that the print
    // was refused or failed.
    const booking::PodOutcome o = booking::printPod(podContext(main), 50470001, PodVariant(args.value(2).toInt()));
    return o.kind == booking::PodOutcome::Kind::Printed ? 0 : 5;
}
// The name is the key by which the test starts this function in a new process.
TAMSELL_WORKER("firstpod", firstPrintWorker)

}  // namespace

class TstPodPrint : public QObject {
    Q_OBJECT
private slots:
    // The screen's boxes show their longest values whole (capitals, the widest letters).
    void reprintScreenBoxesHoldTheirValues_data()
    {
        // The box is given by its object name, so renaming a box in the window breaks its row
        // here.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        // The booking row's widths: destination 25, address lines 30.
        QTest::newRow("number with region code") << "txtConsignmentNo" << QStringLiteral("RWK") + QString(14, QLatin1Char('8'));
        QTest::newRow("destination") << "txtDestination" << QString(25, QLatin1Char('M'));
        QTest::newRow("booking mode") << "txtBMode" << QStringLiteral("Computer");
        QTest::newRow("sender line") << "txtFAdds" << QString(30, QLatin1Char('M'));
        QTest::newRow("consignee line") << "txtTAdds" << QString(30, QLatin1Char('M'));
    }
    void reprintScreenBoxesHoldTheirValues()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        reprint::PodReprintWindow w;
        w.show();
        // Until the window is on screen its layout may not have given the boxes their final sizes,
        // and the measurement would mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *e = w.findChild<QLineEdit *>(box);
        QVERIFY(e);
        e->setText(value);
        // The style option is built by hand because QLineEdit's own function for it is protected.
        // The frame width has to be filled in, as the style works out the contents rectangle from
        // it.
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
        const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        // QLineEdit keeps two pixels free on the left and two on the right inside its contents
        // rectangle, hence the 4.
        const int room = contents.width() - 4 - e->textMargins().left() - e->textMargins().right();
        QVERIFY2(e->fontMetrics().horizontalAdvance(value) <= room,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(room).arg(e->fontMetrics().horizontalAdvance(value))));
    }

    // The page's working texts for each variant, from a stored row.
    void pageTexts_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("mode");
        // A QVariant rather than a string, so that a row can also give a Null piece count.
        QTest::addColumn<QVariant>("pieces");
        QTest::addColumn<QString>("to5");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("documentType");
        QTest::addColumn<QString>("pieceText");
        // Pieces are added up: "2+3" gives 5. A Null count, as in the next row, gives 1.
        QTest::newRow("reprint paid") << int(PodVariant::Reprint) << "Paid" << QVariant(QStringLiteral("2+3"))
                                      << "PATTOM-695004" << "   1.250" << "Non-Doc" << "5";
        QTest::newRow("reprint acct parcel") << int(PodVariant::Reprint) << "Acct. Party" << QVariant()
                                             << "PATTOM-695004" << "  Parcel" << "Non-Doc" << "1";
        // The account run joins the last address line and the pincode without a dash, and "1+11"
        // is summed as whole numbers to 12.
        QTest::newRow("account run") << int(PodVariant::AccountRun) << "Paid" << QVariant(QStringLiteral("1+11"))
                                     << "PATTOM695004" << "   1.250" << "Non-Doc" << "12";
        // The dummy page leaves the pincode out altogether.
        QTest::newRow("dummy") << int(PodVariant::Dummy) << "Paid" << QVariant(QStringLiteral("4"))
                               << "PATTOM" << "   1.250" << "Non-Doc" << "4";
        // The stored row has volumetric status 1 in all cases, but only the booking variant
        // answers to it, with the total weight 2.400 and the VMW mark. The other paid rows show
        // the plain weight 1.250.
        QTest::newRow("booking VMW") << int(PodVariant::Booking) << "Paid" << QVariant(QStringLiteral("1"))
                                     << "PATTOM-695004" << "   2.400" << "Non-Doc VMW" << "1";
        // The manual counter's: no weight mark, the weight as stored, no "-" and pincode.
        QTest::newRow("manual counter") << int(PodVariant::ManualCounter) << "Paid" << QVariant(QStringLiteral("1+2"))
                                        << "PATTOM" << "   1.250" << "Non-Doc" << "3";
        // For this account booking a plain "12" gives 1 piece, while the premium row below adds
        // "1+4" to 5.
        QTest::newRow("manual counter acct") << int(PodVariant::ManualCounter) << "Acct. Party" << QVariant(QStringLiteral("12"))
                                             << "PATTOM" << "  Parcel" << "Non-Doc" << "1";
        QTest::newRow("premium acct") << int(PodVariant::Premium) << "Acct. Party" << QVariant(QStringLiteral("1+4"))
                                      << "PATTOM" << "  Parcel" << "Non-Doc" << "5";
    }
    void pageTexts()
    {
        QFETCH(int, variant);
        QFETCH(QString, mode);
        QFETCH(QVariant, pieces);
        QFETCH(QString, to5);
        QFETCH(QString, weight);
        QFETCH(QString, documentType);
        QFETCH(QString, pieceText);
        // One record serves all cases. The blanks around PATTOM must go before the pincode is
        // joined on, or the text would read "PATTOM -695004".
        const QSqlRecord row = testsupport::record({{QStringLiteral("ConsignmentNo"), qint64(12345678901234)},
                                                    {QStringLiteral("TransactionMode"), mode},
                                                    {QStringLiteral("Pieces"), pieces},
                                                    {QStringLiteral("ToAddress5"), QStringLiteral(" PATTOM ")},
                                                    {QStringLiteral("Pincode"), qint64(695004)},
                                                    {QStringLiteral("Weight"), 1.25},
                                                    {QStringLiteral("TOT_WEIGHT"), 2.4},
                                                    {QStringLiteral("VOL_METRIC_STATUS"), 1},
                                                    {QStringLiteral("DocumentType"), QStringLiteral("Non")},
                                                    {QStringLiteral("BookingTime"), QStringLiteral("14:05:09:120")}});
        booking::PodPrintValues v;
        // The stored weight of 1.25 lies above this limit, and the account rows then show "Parcel"
        // in place of a figure.
        v.docWeight = 0.5;
        v.regionCode = QStringLiteral("RWK");
        const booking::PodPage p = booking::podPage(row, PodVariant(variant), v);
        QCOMPARE(p.to5.trimmed(), to5);
        // Compared with its leading blanks, unlike the fields around it: a figure and "Parcel"
        // both fill eight characters, which keeps the column in place.
        QCOMPARE(p.weight, weight);
        QCOMPARE(p.documentType.trimmed(), documentType);
        QCOMPARE(p.pieces.trimmed(), pieceText);
        QCOMPARE(p.number.trimmed(), QStringLiteral("12345678901234"));  // 14 digits, never cut
        // The stored time carries milliseconds after a fourth colon-separated part; the page stops
        // at the seconds.
        QCOMPARE(p.time.trimmed(), QStringLiteral("14:05:09"));
        QCOMPARE(p.payment.trimmed(), mode == QLatin1String("Paid") ? QStringLiteral("CASH") : QStringLiteral("CREDIT"));
    }

    // One consignment's page of each variant, printed to a PDF file: one page, every word
    // whole on it, the booking's values found (the bar code's text and the number too).
    void pagesWholeOnTheirPaper_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("mode");
        // Six variants with two modes make twelve cases, each with a PDF of its own.
        for (const PodVariant v : {PodVariant::Booking, PodVariant::Reprint, PodVariant::AccountRun, PodVariant::Dummy,
                                   PodVariant::ManualCounter, PodVariant::Premium})
            for (const char *mode : {"Paid", "Acct. Party"})
                QTest::addRow("%d %s", int(v), mode) << int(v) << QString::fromLatin1(mode);
    }
    void pagesWholeOnTheirPaper()
    {
        QFETCH(int, variant);
        QFETCH(QString, mode);
        booking::InvoiceRow r = sampleBooking(50450001);
        r.Destination = QStringLiteral("THIRUVANANTHAPURAM SOUTH");
        r.FromAddress[0] = QStringLiteral("MALABAR SPICES EXPORTS");
        r.FromAddress[2] = QStringLiteral("KOCHI");
        r.ToAddress[0] = QStringLiteral("JOSE THOMAS");
        r.ToAddress[1] = QStringLiteral("PANAMPILLY NAGAR");
        // Below the document weight of 2 set further down, so the paid page has to show 1.500 as a
        // figure.
        r.Weight = 1.5;
        r.Amount = 2400;
        r.TransactionMode = mode;
        r.BOOKING_TYPE = QStringLiteral("Bulk Party");
        const QSqlRecord row = testsupport::invoiceRecord(r);
        booking::PodPrintValues v = counterValues();
        // Gives the "*P*" that the word list below looks for, for both modes, since the flag is
        // set by hand and not read from a party.
        v.podParty = true;
        v.docWeight = 2;
        QTemporaryDir dir;
        {
            clsMultiPgPreview page;
            // Sends the job to a file in the temporary directory. Printer, paper and title are all
            // settled before the document starts.
            page.setPrinterName(QStringLiteral("pdf:") + dir.path());
            booking::setUpPodPaper(page);  // as the print of a booking or a run sets it up
            page.setReportTitle(QStringLiteral("POD"));
            page.pStartDoc();
            booking::drawPodPage(page, booking::podPage(row, PodVariant(variant), v), PodVariant(variant));
            // Ending the document is what completes the file, so the directory is searched only
            // afterwards.
            QVERIFY(page.pEndDoc());
        }
        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const testsupport::PdfText pdf = testsupport::readPdf(dir.filePath(files.first()));
        // Checked first, because a PDF that couldn't be read would make the later checks fail with
        // misleading messages.
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 1);
        QVERIFY2(pdf.wordsOffThePage().isEmpty(), qPrintable(pdf.wordsOffThePage().join(QStringLiteral("; "))));
        // Only the first word of the long destination is asked for. The number is looked for
        // twice: bare, and with the region code as the bar code's text. The last entry depends on
        // the mode, a weight for paid and CREDIT for account bookings.
        const QStringList lost = pdf.missing({QStringLiteral("50450001"), QStringLiteral("RWK50450001"), QStringLiteral("THIRUVANANTHAPURAM"),
                                              QStringLiteral("MALABAR SPICES EXPORTS"), QStringLiteral("JOSE THOMAS"),
                                              QStringLiteral("PANAMPILLY NAGAR"), QStringLiteral("Bulk Party"), QStringLiteral("*P*"),
                                              mode == QLatin1String("Paid") ? QStringLiteral("1.500") : QStringLiteral("CREDIT")});
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(" | "))));
    }

    // The whole page as the printer receives it.
    void pageGolden()
    {
        // Has to be alive before the page is drawn, since it takes over the job that the page ends
        // with.
        print::JobCapture capture;
        booking::InvoiceRow r = sampleBooking(50450001);
        r.Destination = QStringLiteral("THIRUVANANTHAPURAM SOUTH");
        r.FromAddress[0] = QStringLiteral("MALABAR SPICES EXPORTS");
        r.FromAddress[1] = QStringLiteral("MG ROAD");
        r.Weight = 0.4;
        r.DocumentType = QStringLiteral("Doc");
        r.TransactionMode = QStringLiteral("Acct. Party");
        r.BOOKING_TYPE = QStringLiteral("International");
        const QSqlRecord row = testsupport::invoiceRecord(r);
        booking::PodPrintValues v;
        // Set by hand, as no stored mark is consulted when a page is drawn directly.
        v.reprint = true;
        v.podParty = true;
        v.docWeight = 0.5;
        v.regionCode = QStringLiteral("RWK");
        v.workBranch = QStringLiteral("MO");
        v.printTime = QDateTime(QDate(2026, 12, 16), QTime(9, 30, 5));
        QVERIFY(drawPage(row, PodVariant::Reprint, v));
        QCOMPARE(capture.jobs.size(), 1);
        compareGolden(QStringLiteral("pod_reprint"), capture.jobs.first().toText());
    }

    // The manual counter's page with an empty consignee line 5: the weight keeps its
    // column (89 blanks); a Null FromAddress3 is empty outside "Acct. Party" only.
    void manualCounterPage()
    {
        print::JobCapture capture;
        QSqlRecord row = counterRow();
        // An empty string means that the row can be printed. The row has the sample's own payment
        // mode here, for which the Null sender line is no fault.
        QCOMPARE(booking::podRowFault(row, PodVariant::ManualCounter), QString());
        QVERIFY(drawPage(row, PodVariant::ManualCounter, counterValues()));
        compareGolden(QStringLiteral("pod_manual_counter"), capture.jobs.first().toText());

        row.setValue(QStringLiteral("TransactionMode"), QStringLiteral("Acct. Party"));
        // The same Null now stops the page, because the mode has become an account party's. The
        // booking variant accepts the very same row.
        QVERIFY(!booking::podRowFault(row, PodVariant::ManualCounter).isEmpty());
        QCOMPARE(booking::podRowFault(row, PodVariant::Booking), QString());
        // An empty string in place of the Null is enough to clear the fault, so the rule is about
        // Null and not about missing text.
        row.setValue(QStringLiteral("FromAddress3"), QString());
        QCOMPARE(booking::podRowFault(row, PodVariant::ManualCounter), QString());
    }

    // The premium counter's page is the manual counter's; an account booking without
    // sender line 3 prints it empty instead of refusing the page.
    void premiumPage()
    {
        print::JobCapture capture;
        QSqlRecord row = counterRow();
        QVERIFY(drawPage(row, PodVariant::Premium, counterValues()));
        // Shares the manual counter's golden file, so the two variants can't drift apart in their
        // layout without one of the tests failing.
        compareGolden(QStringLiteral("pod_manual_counter"), capture.jobs.first().toText());
        row.setValue(QStringLiteral("TransactionMode"), QStringLiteral("Acct. Party"));
        QCOMPARE(booking::podRowFault(row, PodVariant::Premium), QString());
        QVERIFY(booking::isCounterPod(PodVariant::Premium));  // the booking printer, one day's window, locals skipped
    }

    void road_data() { testsupport::addEngineColumn(); }
    // First print, reprint, refusals and the window, with what each writes.
    void road()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("podMain"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            // The bookings differ in one point each: 402 is two days old, 403 is local, 404 and
            // 405 are local for two different account parties, and 406 has a region that only
            // looks local.
            booking::insertInvoice(main, sampleBooking(401, now));
            booking::insertInvoice(main, sampleBooking(402, now.addDays(-2)));
            auto local = sampleBooking(403, now);
            local.Region = QStringLiteral("Local");
            booking::insertInvoice(main, local);
            auto localAcct = local;
            localAcct.ConsignmentNo = 404;
            localAcct.TransactionMode = QStringLiteral("Acct. Party");
            localAcct.PartyCode = QStringLiteral("MO004");  // inactive local POD party
            booking::insertInvoice(main, localAcct);
            localAcct.ConsignmentNo = 405;
            localAcct.PartyCode = QStringLiteral("MO001");
            booking::insertInvoice(main, localAcct);
            // Copied from the first local booking, not from the account one, so it keeps the
            // sample's payment mode and differs from 403 only in number and region.
            auto outer = local;
            outer.ConsignmentNo = 406;
            outer.Region = QStringLiteral("local");  // not local: letter case differs
            booking::insertInvoice(main, outer);

            print::JobCapture capture;
            ui::MessageCapture messages;
            const booking::PodContext ctx = podContext(main);
            // The reprint screen's variant doesn't make a print a reprint. The booking has no mark
            // yet, so this counts as its first print: the mark is set and nothing is logged.
            booking::PodOutcome o = booking::printPod(ctx, 401, PodVariant::Reprint);
            QCOMPARE(o.kind, booking::PodOutcome::Kind::Printed);
            QVERIFY(!o.reprint);
            QCOMPARE(printStatus(main, 401), 1);
            QCOMPARE(logRows(main, 401), 0);
            // The same call again finds the mark and becomes a reprint, which leaves the mark
            // alone and adds a log row.
            o = booking::printPod(ctx, 401, PodVariant::Reprint);
            QVERIFY(o.reprint);
            QCOMPARE(logRows(main, 401), 1);
            // A first print ("PRINT") of a booking another print had marked (only two runs
            // at once reach it) prints its page, keeps the mark and logs the copy.
            o = booking::printPod(ctx, 401, PodVariant::Booking);
            QCOMPARE(o.kind, booking::PodOutcome::Kind::Printed);
            QVERIFY(o.reprint);
            QCOMPARE(printStatus(main, 401), 1);
            QCOMPARE(logRows(main, 401), 2);
            // Takes the third page of 401 out, so that the list holds just the first print and the
            // reprint for the two checks below and the total at the end stays easy to count.
            capture.jobs.removeLast();
            QCOMPARE(capture.jobs.size(), 2);
            QVERIFY(capture.jobs.at(0).toText().contains(QStringLiteral("|P ")));
            QVERIFY(capture.jobs.at(1).toText().contains(QStringLiteral("|RP ")));

            QCOMPARE(booking::printPod(ctx, 402, PodVariant::Reprint).notice.message,
                     QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date"));
            // The third argument decides together with the category: with false, even an
            // administrator is held to the window.
            QCOMPARE(booking::printPod(podContext(main, QStringLiteral("Administrator"), true), 402, PodVariant::Reprint).kind,
                     booking::PodOutcome::Kind::Printed);
            QCOMPARE(booking::printPod(podContext(main, QStringLiteral("Administrator"), false), 402, PodVariant::Reprint).kind,
                     booking::PodOutcome::Kind::OutsideWindow);
            // Local bookings and unknown numbers are answered in the status text, whereas the
            // closed window above is a notice with a message.
            QCOMPARE(booking::printPod(ctx, 403, PodVariant::Reprint).status, QStringLiteral("Local Booking. POD Print is Not Possible"));
            QCOMPARE(booking::printPod(ctx, 404, PodVariant::Reprint).status, QStringLiteral("Local Booking. POD is Not Needed."));
            QCOMPARE(booking::printPod(ctx, 405, PodVariant::Reprint).kind, booking::PodOutcome::Kind::Printed);
            QCOMPARE(booking::printPod(ctx, 406, PodVariant::Reprint).kind, booking::PodOutcome::Kind::Printed);
            QCOMPARE(booking::printPod(ctx, 999, PodVariant::Reprint).status, QStringLiteral("Consignment is Not Found"));
            QCOMPARE(printStatus(main, 402), 1);  // the administrator's first print
            // A refused booking stays unmarked, so a later permitted print would still count as
            // its first.
            QCOMPARE(printStatus(main, 403), 0);
            // Two pages of 401, then one each of 402, 405 and 406.
            QCOMPARE(capture.jobs.size(), 5);
        }
        db::close(QStringLiteral("podMain"));
    }

    // The premium counter's POD (its frames' print and reprint): one day's window for both
    // kinds, a local booking skipped without a word, "P" or "RP" by the caller's kind with
    // the mark or the log row, "*P*" for an account party with POD.
    void premiumRoad_data()
    {
        // The engine column is filled by hand here, because each of the six cases has to run on
        // both engines.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("acct");
        QTest::addColumn<bool>("reprint");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        using K = booking::PodOutcome::Kind;
        for (const char *engine : {"sqlite", "postgres"}) {
            const QString e = QString::fromLatin1(engine);
            QTest::addRow("%s: first print today", engine) << e << 0 << "KERALA" << false << false << int(K::Printed) << "|P ";
            QTest::addRow("%s: reprint yesterday", engine) << e << 1 << "KERALA" << false << true << int(K::Printed) << "|RP ";
            // The only printed case with an account party, and therefore the one that must show
            // "*P*".
            QTest::addRow("%s: first print yesterday", engine) << e << 1 << "KERALA" << true << false << int(K::Printed) << "|P ";
            QTest::addRow("%s: two days", engine) << e << 2 << "KERALA" << false << true << int(K::OutsideWindow) << "";
            QTest::addRow("%s: local", engine) << e << 0 << "Local" << false << false << int(K::Skipped) << "";
            QTest::addRow("%s: local outer, account", engine) << e << 0 << "Local(Outer)" << true << false << int(K::Skipped) << "";
        }
    }
    void premiumRoad()
    {
        QFETCH(int, daysAgo);
        QFETCH(QString, region);
        QFETCH(bool, acct);
        QFETCH(bool, reprint);
        QFETCH(int, kind);
        QFETCH(QString, code);
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("podPremium"), server.dbServer(), reprinttest::monthDb());
            // The day is counted back from the server's clock, so 1 is yesterday and 2 lies
            // outside the window whatever the date of the test.
            auto r = sampleBooking(12345678901234, db::serverNow(main).addDays(-daysAgo));
            r.Region = region;
            r.BOOKING_TYPE = QStringLiteral("Orvane");
            if (acct) {
                r.TransactionMode = QStringLiteral("Acct. Party");
                r.PartyCode = QStringLiteral("MO001");  // a POD party
            }
            booking::insertInvoice(main, r);
            print::JobCapture capture;
            ui::MessageCapture messages;
            // The last argument passes on the caller's kind. Here it is the caller, not the stored
            // mark, that decides between "P" and "RP".
            const booking::PodOutcome o = booking::printPod(podContext(main), r.ConsignmentNo, PodVariant::Premium, reprint);
            QCOMPARE(int(o.kind), kind);
            const bool printed = o.kind == booking::PodOutcome::Kind::Printed;
            QCOMPARE(capture.jobs.size(), printed ? 1 : 0);
            // Only the closed window gives a message. A skipped local booking leaves the notice
            // empty, just as a printed one does.
            QCOMPARE(o.notice.message, o.kind == booking::PodOutcome::Kind::OutsideWindow
                                           ? QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date")
                                           : QString());
            QVERIFY(messages.texts().isEmpty());
            // The mark and the log row exclude each other. A reprint of a booking that was never
            // marked leaves the mark at 0 and is logged all the same.
            QCOMPARE(printStatus(main, r.ConsignmentNo), printed && !reprint ? 1 : 0);
            QCOMPARE(logRows(main, r.ConsignmentNo), printed && reprint ? 1 : 0);
            if (printed) {
                const QString page = capture.jobs.first().toText();
                QVERIFY2(page.contains(code), qPrintable(page));
                // Compared with the account flag itself, so the sign must be absent for the other
                // bookings as well as present for this one.
                QCOMPARE(page.contains(QLatin1String("*P*")), acct);
                QVERIFY(page.contains(QLatin1String("RWK12345678901234")));  // the bars' text: 14 digits, never cut
            }
        }
        db::close(QStringLiteral("podPremium"));
    }

    void failedJob_data() { testsupport::addEngineColumn(); }
    // A job that fails writes neither the mark nor a log row.
    void failedJob()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("podFail"), server.dbServer(), reprinttest::monthDb());
            booking::insertInvoice(main, sampleBooking(501, db::serverNow(main)));
            // No job capture is set up in this test. The job has to take the real way to the
            // printer, or it could not fail there.
            ui::MessageCapture messages;
            booking::PodContext ctx = podContext(main);
            // A directory can't be created under /proc, so the PDF has nowhere to go and the job
            // fails at the end, after the booking was found fit to print.
            ctx.printerName = QStringLiteral("pdf:/proc/no-such-folder");
            // The current printer is held for the whole program, which is why it is cleared again
            // at the end of the block; later tests would otherwise print to the broken path.
            print::currentPrinter() = ctx.printerName;
            const booking::PodOutcome o = booking::printPod(ctx, 501, PodVariant::Reprint);
            QCOMPARE(o.kind, booking::PodOutcome::Kind::PrinterFailed);
            QVERIFY(!messages.messages.isEmpty());
            // With the mark still at 0, the next attempt counts as a first print again and not as
            // a reprint.
            QCOMPARE(printStatus(main, 501), 0);
            QCOMPARE(logRows(main, 501), 0);
            print::currentPrinter().clear();
        }
        db::close(QStringLiteral("podFail"));
    }

    // Two first prints of one booking at once: one marks it, the other is logged as a
    // reprint, whether it read the booking before the other's mark or after (the reprint
    // screen then prints "RP", the counter's run "P").
    void twoFirstPrints_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("reprint screen") << int(PodVariant::Reprint);
        QTest::newRow("manual counter run") << int(PodVariant::ManualCounter);
    }
    void twoFirstPrints()
    {
        QFETCH(int, variant);
        // The engine is named here because the data rows carry the variant only.
        TEST_SERVER_ON(server, QStringLiteral("postgres"));
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("podRace"), server.dbServer(), reprinttest::monthDb());
            // The booking is stored and this connection closed before the workers start, so both
            // find the row unmarked and finished.
            booking::insertInvoice(main, sampleBooking(50470001, db::serverNow(main)));
        }
        db::close(QStringLiteral("podRace"));
        const QList<int> codes =
            testsupport::runWorkers(QStringLiteral("firstpod"), {server.dbServer().toString(), QString::number(variant)}, 2);
        // Both workers must print. The one that comes second isn't turned away; it only leaves a
        // different trace.
        QCOMPARE(codes, QList<int>({0, 0}));
        {
            QSqlDatabase main = db::open(QStringLiteral("podRace"), server.dbServer(), reprinttest::monthDb());
            // One mark and one log row must hold whichever worker was first. Two lost updates
            // would show as no log row, and a double log as two.
            QCOMPARE(printStatus(main, 50470001), 1);
            QCOMPARE(logRows(main, 50470001), 1);
        }
        db::close(QStringLiteral("podRace"));
    }
};

TAMSELL_TEST(TstPodPrint)
#include "tst_podprint.moc"
