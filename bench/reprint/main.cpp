// Reprint timings on SQLite and PostgreSQL.
//
//   reprint [N] [pg:host=... user=... dbname=<admin db>]
//
// An account-party POD run of N bookings through the one POD road (read, checks, page,
// print mark) to the recording target, the POD page layout alone, and N range notes.
// Prints the run's total, median and p99 per page. Then the bulk label listings over
// 100,000 consignee rows of the month: the 400-row listing of a day, and Print of 400
// ticked labels on the label screen (a job and a mark each) to the recording target.
#include "benchsupport.h"
#include "booking/save/invoicerow.h"
#include "booking/prints/podprint.h"
#include "booking/prints/reprintnotes.h"
#include "data/database.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "reprint/acctpod.h"
#include "reprint/rangenotes.h"
#include "services/core/bulkcore.h"
#include "services/checkablegrid.h"
#include "services/frmbulklabels.h"
#include "session/session.h"
#include "setup/setup.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>

namespace {

// Writes n bookings numbered from `first` without gaps, one insert each. The caller builds its
// list of numbers by the same rule, so the two must stay in step.
void insertBookings(QSqlDatabase main, qint64 first, int n)
{
    const QDateTime now = db::serverNow(main);
    for (int i = 0; i < n; ++i) {
        booking::InvoiceRow r;
        r.ConsignmentNo = first + i;
        r.BookingDate = QDateTime(now.date(), QTime(0, 0));
        // The minutes go round from 10:00 to 10:59, and the weights below repeat every ten
        // bookings, from 0.25 to 2.95.
        r.BookingTime = QStringLiteral("10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        r.Destination = QStringLiteral("BENGALURU");
        r.CityCode = QStringLiteral("BLR");
        r.Region = QStringLiteral("SOUTH");
        r.FromAddress[0] = QStringLiteral("MALABAR SPICES EXPORTS");
        r.ToAddress[0] = QStringLiteral("BENCH RECEIVER %1").arg(i);
        r.ToAddress[4] = QStringLiteral("BENGALURU");
        r.Weight = 0.25 + (i % 10) * 0.3;
        r.TransactionMode = QStringLiteral("Acct. Party");
        r.PartyCode = QStringLiteral("MO001");
        r.Pieces = QStringLiteral("1");
        r.DocumentType = QStringLiteral("Doc");
        r.BranchCode = r.Booked_Branch = QStringLiteral("MO");
        r.MachineID = QStringLiteral("BENCH-PC");
        booking::insertInvoice(main, r);
    }
}

// 100,000 consignee rows over the 30 days before today, then the listing of one day
// (about 3,300 rows) cut to 400, and Print of 400 labels from the screen.
void bulkLabels(const QString &label, QSqlDatabase main)
{
    // The listing below takes its region from the session, so this must be set before it is
    // called.
    session().gstrRegionCode = QStringLiteral("RWK");
    const QDate today = db::serverNow(main).date();
    const QString table = QStringLiteral("TBL_BULK_BOOKING_ADDRESS_DET");
    // 30 days of 3,334 make 100,020 rows. The count must stay below 10,000, because the customer
    // reference is d * 10000 + i: day 2, row 15 is B20015, and a larger i would run into the next
    // day's references.
    const int perDay = 3334;
    QElapsedTimer fill;
    fill.start();
    for (int d = 0; d < 30; ++d) {
        // The recursive query counts i up inside the database, so a whole day is one statement and
        // no row crosses the connection. The values are bound in the order of the question marks:
        // the time stamp, one hour into the day, then d.
        db::exec(main,
                 QStringLiteral("INSERT INTO %1 (TRANDate, CUSTREF, TOADDRESS1, TOADDRESS2, STATE, DESTINATION, PINCODE, MOBILE, WEIGHT, "
                                "NOOFRUNDRA, CONSIGNNO, CourierName, PRINT_STATUS, PROCESSSTATUS) "
                                "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %2) "
                                "SELECT ?, 'B' || CAST(? * 10000 + i AS VARCHAR(12)), 'BENCH RECEIVER', 'MG ROAD', 'KERALA', 'KOCHI', "
                                "'682001', '9847000000', 1.5, '1', '0', 'ZAV', 0, 0 FROM s")
                     .arg(table)
                     .arg(perDay),
                 {today.addDays(-d).startOfDay().addSecs(3600), d});
    }
    // Refreshes the planner's statistics after the mass insert, so that the listing is not planned
    // as if the table were still small.
    db::exec(main, QStringLiteral("ANALYZE ") + table);
    std::printf("%-10s %d consignee rows written in %.0f ms\n", qPrintable(label), 30 * perDay, fill.nsecsElapsed() / 1e6);

    services::NonBookingFilter f;
    f.day = today;
    f.limit = 400;
    std::vector<qint64> ns;
    int rows = 0;
    // The whole call is timed, including the building of the row list. The targets in the printed
    // lines are for the reader; nothing fails when one is missed.
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        rows = services::listNonBooking(main, session().gstrRegionCode, f).rows.size();
        ns.push_back(t.nsecsElapsed());
    }
    const bench::Stats s = bench::stats(ns);
    std::printf("%-10s non-booking listing of %d rows (day of %d, month of %d): median %.1f ms  p99 %.1f ms (target 100 ms)\n",
                qPrintable(label), rows, perDay, 30 * perDay, s.median, s.p99);

    print::JobCapture capture;
    // Each run opens a new window, and three runs of 400 need at most 1,200 of the day's 3,334
    // rows, so rows remain even if earlier runs marked theirs as printed.
    for (int run = 0; run < 3; ++run) {
        services::BulkLabelsWindow w(services::BulkLabelsWindow::Kind::NonBooking);
        w.dtpTranDate->setDate(f.day);
        w.cboConPrint->setCurrentText(QStringLiteral("400"));
        // Date and row limit must be set before Show, which loads the list, and checkAll can tick
        // only rows that are loaded. All of this happens before the timer starts, so the time is
        // that of Print alone.
        w.cmdShow_Click();
        w.model()->checkAll(true);
        capture.jobs.clear();
        QElapsedTimer t;
        t.start();
        const int printed = w.cmdPrint_Click();
        std::printf("%-10s Print of %d bulk labels (a job and a mark each): %.0f ms (target 1000 ms)\n", qPrintable(label),
                    printed, t.nsecsElapsed() / 1e6);
    }
    std::fflush(stdout);
}

void run(const QString &label, const db::ServerSetting &dbServer, int n)
{
    setup::loadDemo(dbServer, QDate::currentDate());
    {
        // The inner block lets `main` and the copy in `ctx` go before db::close below. Qt wants no
        // QSqlDatabase object left on a connection when it is removed.
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), dbServer, db::monthDatabaseName(QDate::currentDate()));
        const qint64 first = 98000000000000LL;
        insertBookings(main, first, n);
        db::exec(main, QStringLiteral("ANALYZE Invoice"));
        print::JobCapture capture;

        booking::PodContext ctx;
        ctx.main = main;
        ctx.regionCode = QStringLiteral("RWK");
        ctx.workBranch = ctx.loginUser = QStringLiteral("MO");
        QList<qint64> numbers;
        for (int i = 0; i < n; ++i) numbers << first + i;
        std::vector<qint64> ns;
        QElapsedTimer page;
        QElapsedTimer total;
        total.start();
        // The second callback starts the page timer and the first one reads it, so the run has to
        // announce each page before it reports the outcome. Time spent between pages counts in
        // runMs but not in the page figures.
        const print::RunResult r = reprint::printPodRun(
            ctx, numbers, booking::PodVariant::AccountRun,
            [&](const booking::PodOutcome &) { ns.push_back(page.nsecsElapsed()); },
            [&](int, int) { page.start(); });
        const double runMs = total.nsecsElapsed() / 1e6;
        bench::Stats s = bench::stats(ns);
        std::printf("%-10s account-party POD run of %d (printed %d): %.0f ms  page median %.3f ms  p99 %.3f ms\n",
                    qPrintable(label), n, r.printed, runMs, s.median, s.p99);

        // The page layout alone, from one stored row.
        const auto row = db::firstRow(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {first});
        // Drops the run's samples so the next median is of the layout alone. The stored row is
        // read once, outside the timing, and must exist, as it is dereferenced without a check.
        ns.clear();
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            // Page object, recording target and page contents are made anew in each pass, so their
            // cost is part of the sample.
            clsMultiPgPreview pg;
            pg.setTarget(std::make_unique<print::RecordingTarget>(QSizeF(7.6, 4.0)));
            pg.pStartDoc();
            booking::drawPodPage(pg, booking::podPage(*row, booking::PodVariant::AccountRun, {}), booking::PodVariant::AccountRun);
            pg.pEndDoc();
            ns.push_back(t.nsecsElapsed());
        }
        s = bench::stats(ns);
        std::printf("%-10s POD page layout alone: median %.3f ms  p99 %.3f ms\n", qPrintable(label), s.median, s.p99);

        // Lets go of the jobs recorded by the POD run before the timer is restarted, so freeing
        // them is not counted in the notes.
        capture.jobs.clear();
        total.restart();
        const print::RunResult notes = reprint::printRangeNotes(main, numbers);
        std::printf("%-10s %d range notes: %.0f ms (printed %d)\n", qPrintable(label), n, total.nsecsElapsed() / 1e6,
                    notes.printed);
        std::fflush(stdout);
        bulkLabels(label, main);
    }
    db::close(QStringLiteral("gcnMain"));
}

}  // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when it is constructed; with
    // "offscreen" the label window works on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runOnEngines(app.arguments(), 1000,
                               [](const QString &label, const db::ServerSetting &dbServer, int n) { run(label, dbServer, n); });
}
