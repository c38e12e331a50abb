// Reprint timings on SQLite and PostgreSQL.
//
//   reprint [N] [pg:host=... user=... dbname=<admin db>]
//
// An account-party POD run of N bookings through the one POD road (read, checks, page,
// print mark) to the recording target, the POD page layout alone, and N range notes.
// Prints the run's total, median and p99 per page.
#include "benchsupport.h"
#include "booking/save/invoicerow.h"
#include "booking/prints/podprint.h"
#include "booking/prints/reprintnotes.h"
#include "data/database.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "reprint/acctpod.h"
#include "reprint/rangenotes.h"
#include "setup/setup.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

void insertBookings(QSqlDatabase main, qint64 first, int n)
{
    const QDateTime now = db::serverNow(main);
    for (int i = 0; i < n; ++i) {
        booking::InvoiceRow r;
        r.ConsignmentNo = first + i;
        r.BookingDate = QDateTime(now.date(), QTime(0, 0));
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

void run(const QString &label, const db::ServerSetting &dbServer, int n)
{
    setup::loadDemo(dbServer, QDate::currentDate());
    {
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
        const reprint::RunResult r = reprint::printPodRun(
            ctx, numbers, booking::PodVariant::AccountRun,
            [&](const booking::PodOutcome &) { ns.push_back(page.nsecsElapsed()); },
            [&](int, int) { page.start(); });
        const double runMs = total.nsecsElapsed() / 1e6;
        bench::Stats s = bench::stats(ns);
        std::printf("%-10s account-party POD run of %d (printed %d): %.0f ms  page median %.3f ms  p99 %.3f ms\n",
                    qPrintable(label), n, r.printed, runMs, s.median, s.p99);

        // The page layout alone, from one stored row.
        const auto row = db::firstRow(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {first});
        ns.clear();
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            clsMultiPgPreview pg;
            pg.setTarget(std::make_unique<print::RecordingTarget>(QSizeF(7.6, 4.0)));
            pg.pStartDoc();
            booking::drawPodPage(pg, booking::podPage(*row, booking::PodVariant::AccountRun, {}), booking::PodVariant::AccountRun);
            pg.pEndDoc();
            ns.push_back(t.nsecsElapsed());
        }
        s = bench::stats(ns);
        std::printf("%-10s POD page layout alone: median %.3f ms  p99 %.3f ms\n", qPrintable(label), s.median, s.p99);

        capture.jobs.clear();
        total.restart();
        const reprint::RunResult notes = reprint::printRangeNotes(main, numbers);
        std::printf("%-10s %d range notes: %.0f ms (printed %d)\n", qPrintable(label), n, total.nsecsElapsed() / 1e6,
                    notes.printed);
        std::fflush(stdout);
    }
    db::close(QStringLiteral("gcnMain"));
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runOnEngines(app.arguments(), 1000,
                               [](const QString &label, const db::ServerSetting &dbServer, int n) { run(label, dbServer, n); });
}
