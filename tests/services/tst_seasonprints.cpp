/*
 * Checks the papers of a season booking, from the layout text up to the marks a print leaves in
 * the database. The layout tests turn a fixed booking into text and compare it with golden files,
 * while the box count and label tests call the core functions alone, with lambdas in place of
 * printers. The POD test writes invoice rows to a test server, prints them through
 * booking::printPod with the jobs captured, and reads the rows back. Its steps share one
 * PodContext and the same rows, so their order matters: an early print changes the window a later
 * call meets.
 */
#include "booking/prints/podroad.h"
#include "booking/prints/seasonpod.h"
#include "print/core/printfont.h"
#include "print/core/printtarget.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "services/core/seasoncore.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace services;

namespace {

// The group "services" is also used by the finish tests, so a new golden name must not repeat one
// of theirs.
void compareGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("services"), name, text);
}

// Date, time and number are fixed so that the golden text comes out the same on each run. Only the
// mode varies; the region code and document weight come from the SeasonPrintStyle instead.
SeasonBooking sampleSeason(const QString &mode)
{
    SeasonBooking b;
    b.consignmentNo = 50161001;
    b.bookingDate = QDate(2026, 12, 15);
    b.bookingTime = QStringLiteral("14:05:09");
    b.destination = QStringLiteral("THIRUVANANTHAPURAM");
    b.mode = mode;
    b.documentType = QStringLiteral("Non");
    b.branch = QStringLiteral("MO");
    b.pieces = QStringLiteral("4");
    b.from[0] = QStringLiteral("MANGO FARMS");
    b.from[1] = QStringLiteral("MUTHALAMADA");
    b.to[0] = QStringLiteral("SREEJA MENON");
    b.to[1] = QStringLiteral("PATTOM");
    b.weight = 20;
    return b;
}

// Writes one invoice row whose age and PrintStatus decide which print window applies. The booking
// date is midnight of the given day, so the age is counted in whole days and not by the hour of
// the test run.
void season(QSqlDatabase main, qint64 number, const QDate &day, const QVariant &printStatus, const QString &mode = QStringLiteral("Paid"))
{
    db::exec(main,
             QStringLiteral("INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate, BranchCode, CityCode, Weight, Amount, TransactionMode, "
                            "BookingMode, CancelStatus, Destination, FromAddress1, ToAddress1, Pieces, DocumentType, BookingTime, "
                            "MachineID, Booking_Type) VALUES (?, ?, 'MO', 'TRV', 10, 600, ?, 'Computer', 0, 'TRIVANDRUM', "
                            "'MANGO FARMS', 'SREEJA', 2, 'Non', '10:00:00', 'COUNTER-1', 'ALPHONSO')"),
             {number, day.startOfDay(), mode});
    db::exec(main, QStringLiteral("UPDATE tbl_MInvoice SET PrintStatus = ? WHERE ConsignmentNo = ?"), {printStatus, number});
}

}  // namespace

class TstSeasonPrints : public QObject {
    Q_OBJECT
private slots:
    void goldens()
    {
        // One style object serves the whole test and is changed on the way, so the golden compares
        // have to stay ahead of the switch to laser below.
        SeasonPrintStyle style;
        style.regionCode = QStringLiteral("RWK");
        style.docWeight = 5;
        compareGolden(QStringLiteral("season_label_to"), seasonConsigneeLabel(sampleSeason(QStringLiteral("Paid")), 7001, style).toText());
        compareGolden(QStringLiteral("season_label_from"), seasonSenderLabel(sampleSeason(QStringLiteral("Paid")), style).toText());
        compareGolden(QStringLiteral("season_credit_paid"), seasonCreditNote(sampleSeason(QStringLiteral("Paid")), style).toText());
        compareGolden(QStringLiteral("season_credit_acct"), seasonCreditNote(sampleSeason(QStringLiteral("Acct. Party")), style).toText());
        // The word is also checked apart from the golden file, so it stays required even when the
        // golden text is replaced.
        QVERIFY(seasonCreditNote(sampleSeason(QStringLiteral("Acct. Party")), style).toText().contains(QLatin1String("Parcel")));
        SeasonBooking noted = sampleSeason(QStringLiteral("Paid"));
        noted.cityCode = QStringLiteral("TVM");
        noted.contents = QStringLiteral("MANGOES");
        noted.contentValue = QStringLiteral("-");
        compareGolden(QStringLiteral("season_note"), seasonNote(noted, style).toText());
        style.laser = true;
        style.margin = QStringLiteral("  ");
        style.font = QStringLiteral("Courier New");
        const QString laser = seasonConsigneeLabel(sampleSeason(QStringLiteral("Paid")), 0, style).toText();
        // Two blanks of margin and ten of indent come before the text. The season number 0 passed
        // above is printed as a plain 0 and not left out.
        QVERIFY(laser.contains(QLatin1String("  ") + QString(10, QLatin1Char(' ')) + QStringLiteral("ZVN/RWK    RWK 0 ")));
    }

    // The count is typed text, so the rows cover what a clerk may leave in the field: empty and
    // negative entries give no boxes, and a fraction is rounded, 2.6 to 3, not cut to 2.
    void boxCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("boxes");
        QTest::newRow("four") << "4" << 4;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-2" << 0;
        QTest::newRow("rounded") << "2.6" << 3;
    }
    void boxCount()
    {
        QFETCH(QString, typed);
        QFETCH(int, boxes);
        // The namespace is needed because the test method of the same name hides the function
        // inside this class.
        QCOMPARE(services::boxCount(typed), boxes);
    }

    // Labels only after this booking's POD printed.
    void labelsFollowThePod()
    {
        bool podPrints = false;
        int labels = 0;
        // The first callback stands for the POD print and the second for one label. Both capture
        // by reference, so changing podPrints later changes what the same context answers.
        SeasonContext ctx{[&](qint64, qint64) { return podPrints; }, [&](qint64, qint64) {
                              ++labels;
                              return true;
                          }};
        // The returned count and the callback's own counter are compared separately: a refused POD
        // must report 0 boxes and also never reach the label callback. With the POD printed, 4
        // boxes mean 4 calls.
        QCOMPARE(finishSeason(1, 1, 4, ctx).boxesPrinted, 0);
        QCOMPARE(labels, 0);
        podPrints = true;
        QCOMPARE(finishSeason(1, 1, 4, ctx).boxesPrinted, 4);
        QCOMPARE(labels, 4);
    }

    // QtTest runs seasonPod once for each row added here.
    void seasonPod_data() { testsupport::addEngineColumn(); }
    // The window (4 days before a first print, 1 after), the first print's stamps each
    // time, a reprint's log row; the number is then in use.
    void seasonPod()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            // The inner block ends the life of this handle and of the copy in ctx before db::close
            // is called on the connection name; Qt expects no handle to be left when a connection
            // is removed.
            QSqlDatabase main = db::open(QStringLiteral("seasonMain"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
            // The ages are counted from the server's date, not from the clock of the machine
            // running the test.
            const QDate today = db::serverNow(main).date();
            season(main, 61001, today.addDays(-3), 0);  // never printed: 4 days
            season(main, 61002, today.addDays(-3), 1);                 // printed: 1 day
            season(main, 61003, today.addDays(-1), 1);
            season(main, 61004, today.addDays(-5), 0);
            booking::PodContext ctx;
            ctx.main = main;
            ctx.printerName = QStringLiteral("pdf:/tmp");
            // The trailing blank is deliberate: the stamp read back below must be "RWK" without
            // it.
            ctx.regionCode = QStringLiteral("RWK ");
            ctx.workBranch = QStringLiteral("MO");
            ctx.loginUser = QStringLiteral("CLERK");
            ctx.seasonNumber = 8001;
            // It is not handed to printPod, yet it receives the jobs, so it has to be alive before
            // the first print call.
            print::JobCapture capture;
            using Kind = booking::PodOutcome::Kind;
            // 61001 is 3 days old and unprinted, so it fits the 4 days; 61002 has the same age but
            // was printed, so 1 day applies. 61003 at 1 day still fits, and 61004 at 5 days is too
            // old even for a first print.
            QCOMPARE(booking::printPod(ctx, 61001, booking::PodVariant::Season).kind, Kind::Printed);
            QCOMPARE(booking::printPod(ctx, 61002, booking::PodVariant::Season).kind, Kind::OutsideWindow);
            QCOMPARE(booking::printPod(ctx, 61003, booking::PodVariant::Season).kind, Kind::Printed);
            QCOMPARE(booking::printPod(ctx, 61004, booking::PodVariant::Season).kind, Kind::OutsideWindow);
            QCOMPARE(booking::printPod(ctx, 69999, booking::PodVariant::Season).kind, Kind::NotFound);
            // Five calls leave two jobs, so a refused or unknown booking starts none.
            QCOMPARE(capture.jobs.size(), 2);
            QCOMPARE(capture.jobs.first().request.paperForm, QStringLiteral("ZVNN"));
            // The page is wider than form ZVNN: its stand-in page holds every field and
            // border whole, on one page, each text on its own line (nothing wrapped).
            const print::JobCapture::Job &pod = capture.jobs.first();
            QCOMPARE(pod.pages.size(), 1);
            QVERIFY(pod.pageSize.width() >= booking::kSeasonPodWidth);
            QStringList texts;
            for (const print::PrintItem &item : pod.pages.first().items) {
                QRectF r;
                if (const auto *t = std::get_if<print::TextItem>(&item)) {
                    // A text item carries only its position, so its box is measured from its own
                    // font and text.
                    r = QRectF(t->pos, QSizeF(print::textWidth(t->font, t->text), print::textHeight(t->font)));
                    texts << t->text.trimmed();
                } else if (const auto *b = std::get_if<print::RectItem>(&item)) {
                    r = b->rect;
                } else if (const auto *l = std::get_if<print::LineItem>(&item)) {
                    // A line may run leftwards or upwards; normalizing makes right() and bottom()
                    // the far edges in that case too.
                    r = QRectF(l->from, l->to).normalized();
                }
                QVERIFY2(r.right() <= pod.pageSize.width() && r.bottom() <= pod.pageSize.height(),
                         qPrintable(print::describeItem(item)));
            }
            // Each phrase must lie within a single text item. Had the page been too narrow and the
            // text wrapped, its parts would sit in separate items and none would contain the whole
            // phrase.
            for (const char *whole : {"No.of Pcs", "ALPHONSO", "Kg. Gms.", "Non-Doc"})
                QVERIFY2(std::any_of(texts.cbegin(), texts.cend(), [whole](const QString &t) { return t.contains(QLatin1String(whole)); }),
                         whole);
            const auto row = db::firstRow(main, QStringLiteral("SELECT PrintStatus, Orv_ConsignNo, Orv_Origin FROM tbl_MInvoice "
                                                               "WHERE ConsignmentNo = 61001"));
            QCOMPARE(row->value(0).toInt(), 1);
            QCOMPARE(row->value(1).toLongLong(), 8001);
            QCOMPARE(row->value(2).toString(), QStringLiteral("RWK"));
            QVERIFY(seasonNumberInUse(main, 8001));
            // Printed now, 3 days old: the 1-day window holds.
            QCOMPARE(booking::printPod(ctx, 61001, booking::PodVariant::Season).kind, Kind::OutsideWindow);
            // A reprint kind logs and keeps the stamps.
            const int logs = db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_BOOKING_CONSIGNMENT_PRINT_LOG WHERE CONSIGNMENT_NO = 61003")).toInt();
            // A new number makes the reprint check meaningful: had the reprint stamped the row,
            // 8002 would replace the 8001 read below.
            ctx.seasonNumber = 8002;
            QCOMPARE(booking::printPod(ctx, 61003, booking::PodVariant::Season, true).kind, Kind::Printed);
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_BOOKING_CONSIGNMENT_PRINT_LOG WHERE CONSIGNMENT_NO = 61003")).toInt(),
                     logs + 1);
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT Orv_ConsignNo FROM tbl_MInvoice WHERE ConsignmentNo = 61003")).toLongLong(), 8001);
            // A failed job marks nothing.
            ui::MessageCapture messages;
            // The job now fails at its end. The call below is no reprint, so a success would have
            // stamped 8003 just as the first print stamped 8001.
            capture.failFinish = true;
            ctx.seasonNumber = 8003;
            QCOMPARE(booking::printPod(ctx, 61003, booking::PodVariant::Season).kind, Kind::PrinterFailed);
            QVERIFY(!seasonNumberInUse(main, 8003));
        }
        db::close(QStringLiteral("seasonMain"));
    }
};

// The moc include after this is required because a class with Q_OBJECT is defined in a .cpp file.
TAMSELL_TEST(TstSeasonPrints)
#include "tst_seasonprints.moc"
