// Manifest numbering and print timings on SQLite and PostgreSQL.
//
//   manifest [N] [pg:host=... user=... dbname=<admin db>]
//
// With 100,000 manifest rows in the month: N packets numbered through
// NextManifestNo (both procedures, one transaction), and N prints of a 100-row
// manifest from the query to the recorded pages (print::JobCapture). Prints the
// median and p99 of each. Then N scans from Enter to the saved row through the
// scan core (checks, HOTC and booking look-ups, sp_Manifest, the refill of the
// open packet), into IXZ's packets of ten on the base screen, and as many under
// pre-printed labels' numbers (sp_Manifest_BarCodeMFNo) on the barcode-number screen,
// and as many typed-weight HOTC scans (with their weight rows), typed entries (typed
// consignments, manual HOTC under typed numbers) and premium scans, with 200,000 bookings
// in the month; then N saves of the HOTC weight register; then All Destination of 100
// open packets of ten rows (each numbered, printed to the recording target, marked).
// Last: N app piece saves (number, piece row, Invoice row, app booking marks, then the
// packet; the day's app bookings and 2,000 pieces weighed earlier in the day, analysed)
// and N branch scans (check, packet, queue mark).
// Each figure is printed beside a TPC-B transaction (pgbench's) on the same server, one
// timed before each timed step, and beside pgbench itself run right after the figure
// where it is installed (PostgreSQL), each with the figure's ratio to it.
#include "benchsupport.h"
#include "tpcb.h"
#include "data/answerwait.h"
#include "data/database.h"
#include "data/transaction.h"
#include "data/procedures/manifest.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/core/manifestview.h"
#include "manifest/prints/packetprints.h"
#include "manifest/core/scannercore.h"
#include "manifest/core/weightregister.h"
#include "manifest/core/weightentry.h"
#include "print/printjob.h"
#include "setup/setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const int kBulk = 100000;

// 100,000 numbered rows of 1,000 manifests of 100 rows (numbers 900001 up).
void bulkInsert(QSqlDatabase cn)
{
    const db::AnswerWait setUp(db::kLongAnswerWait);  // the month's set-up: the deadline of a database's set-up
    const QString cols = QStringLiteral(
        "ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,"
        " Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus");
    const QString select = QStringLiteral(
        " SELECT ?, 'COK', 40000000000 + x, 'RWK', 1 + x % 100, 1000 + x / 100, 900001 + x / 100, 'Computer', 'Normal',"
        " 1.25, 'FWD', 'BULK', 'MO', '09:30:00', 'CLERK', '2026-01-01 09:30:00', 'BULK-PC', 1");
    if (db::isSqlite(cn))
        db::exec(cn, QStringLiteral("INSERT INTO Manifest (") + cols + QStringLiteral(")")
                         + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM seq WHERE x < ?)")
                         + select + QStringLiteral(" FROM seq"),
                 {kBulk - 1, QDate::currentDate()});
    else
        db::exec(cn, QStringLiteral("INSERT INTO Manifest (") + cols + QStringLiteral(")") + select
                         + QStringLiteral(" FROM generate_series(0, ?) AS seq(x)"),
                 {QDate::currentDate(), kBulk - 1});
    db::exec(cn, QStringLiteral("ANALYZE Manifest"));  // as a counter's closes keep the month analysed
}

// 200,000 booking rows (numbers 30000000000 up), so the number and booking look-ups
// search a full month.
void bulkBookings(QSqlDatabase cn)
{
    const db::AnswerWait setUp(db::kLongAnswerWait);  // the month's set-up: the deadline of a database's set-up
    const QString head = QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Weight, Pieces, BranchCode, CityCode)");
    const QString select = QStringLiteral(" SELECT 30000000000 + x, ?, 1.5, '1', 'MO', 'COK'");
    if (db::isSqlite(cn))
        db::exec(cn, head + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM seq WHERE x < ?)")
                         + select + QStringLiteral(" FROM seq"),
                 {199999, QDate::currentDate()});
    else
        db::exec(cn, head + select + QStringLiteral(" FROM generate_series(0, ?) AS seq(x)"), {QDate::currentDate(), 199999});
    db::exec(cn, QStringLiteral("ANALYZE Invoice"));
}

void weightEntryRuns(const QString &label, QSqlDatabase main, QSqlDatabase config, int n, bench::TpcbAnchor &anchor)
{
    using namespace manifest::weight;
    const QDate today = db::serverNow(main).date();
    const Station st{QStringLiteral("CLERK"), QStringLiteral("WEIGH-PC"), QStringLiteral("MO"), QStringLiteral("RWK"),
                     QDate::currentDate(), QTime::currentTime(), true};
    std::vector<qint64> saves, scans;
    // The day's app bookings are in the month before their parcels come to be weighed,
    // beside the pieces weighed earlier in the day, and both tables are analysed as the
    // server's autovacuum keeps them: rows put one by one into a table never analysed
    // would keep the session's plans of an empty table (whole-table scans) for the run.
    {
        db::Transaction tx(main);
        for (int i = 0; i < n + 50; ++i)
            db::exec(main, QStringLiteral("INSERT INTO Apps_Invoice (REF_NO, BookingDate, PartyCode, Region, Pieces, BOOKING_TYPE,"
                                          " MF_CityCode, BookingStatus) VALUES (?, ?, 'MO002', 'KERALA', 1, 'Normal', 'IXZ', 1)"),
                     {QStringLiteral("BENCH%1").arg(i), today});
        for (int i = 0; i < 2000; ++i)
            db::exec(main, QStringLiteral("INSERT INTO TBL_APPS_NO_PCS_ENTRY (EntryDate, Ref_No, Consign_No, Weight, ScanDate,"
                                          " ScanMachine, WeightFlag, ScanStatus, POD_Type) VALUES (?, ?, ?, 1.25, ?, 'WEIGH-PC',"
                                          " 'One2One', 0, 'Multiple POD-MI')"),
                     {QDateTime(today, QTime(8, 0)), QStringLiteral("EARLIER%1").arg(i / 2), 50000000000LL + i,
                      QDateTime(today, QTime(8, 0))});
        tx.commit();
        db::exec(main, QStringLiteral("ANALYZE Apps_Invoice"));
        db::exec(main, QStringLiteral("ANALYZE TBL_APPS_NO_PCS_ENTRY"));
    }
    for (int i = 0; i < n + 50; ++i) {
        const QString ref = QStringLiteral("BENCH%1").arg(i);
        AppBooking b;
        b.refNo = ref;
        b.partyCode = QStringLiteral("MO002");
        b.region = QStringLiteral("KERALA");
        b.bookingType = QStringLiteral("Normal");
        b.mfCityCode = QStringLiteral("IXZ");
        b.pieces = 1;
        b.podType = kMultiplePod;
        if (i >= 50) anchor.once();
        QElapsedTimer t;
        t.start();
        const PieceSave s = saveAppsPiece(main, config, b, 1.25, false, st);
        if (i >= 50) saves.push_back(t.nsecsElapsed());
        if (!s.written || !s.manifested) {
            std::printf("app piece %d not saved: %s\n", i, qPrintable(s.refusal + s.notices.join(u' ')));
            break;
        }
    }
    bench::printBeside(label, QStringLiteral("app piece save, number to packet"), saves, anchor);
    for (int i = 0; i < n + 50; ++i) {
        const qint64 no = 30000000000LL + i;
        db::exec(main, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (ConsignmentNo, MF_CityCode, MF_Destination)"
                                      " VALUES (?, 'IXZ', 'BENCH')"),
                 {no});
        if (i >= 50) anchor.once();
        QElapsedTimer t;
        t.start();
        const BranchCheck c = CheckBranchBooking(main, QStringLiteral("RWK%1").arg(no), QStringLiteral("RWK"));
        const BranchSave s = c.refusal == 0 ? saveBranchBooking(main, config, c.booking, st) : BranchSave{};
        if (i >= 50) scans.push_back(t.nsecsElapsed());
        if (!s.manifested) {
            std::printf("branch scan %d not saved: %s\n", i, qPrintable(c.message + s.notices.join(u' ')));
            break;
        }
    }
    bench::printBeside(label, QStringLiteral("branch scan, check to marked row"), scans, anchor);
}

// All Destination of the print-and-view screen: 100 open packets of ten rows of one
// counter, each numbered, printed to the recording target and marked, timed as one run.
void allDestinationRun(const QString &label, manifest::ScanContext ctx, bench::TpcbAnchor &anchor)
{
    QSqlDatabase cn = ctx.main;
    const QString cols = QStringLiteral(
        "ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,"
        " Weight, Remarks, ManifestBy, BranchCode, MachineID, PrintStatus");
    const QString select = QStringLiteral(
        " SELECT ?, 'COK', 41000000000 + x, 'RWK', 1 + x % 10, 5001 + x / 10, 0, 'Computer', 'Normal',"
        " 0.5, 'FWD', 'BENCH', 'MO', 'PRINT-PC', 0");
    if (db::isSqlite(cn))
        db::exec(cn, QStringLiteral("INSERT INTO Manifest (") + cols + QStringLiteral(")")
                         + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM seq WHERE x < 999)")
                         + select + QStringLiteral(" FROM seq"),
                 {QDate::currentDate()});
    else
        db::exec(cn, QStringLiteral("INSERT INTO Manifest (") + cols + QStringLiteral(")") + select
                         + QStringLiteral(" FROM generate_series(0, 999) AS seq(x)"),
                 {QDate::currentDate()});
    ctx.hostName = QStringLiteral("PRINT-PC");
    ctx.manifestMode = QStringLiteral("Computer");
    ctx.manifestType = QStringLiteral("Normal");
    const manifest::PrintViewVariant &v = manifest::manifestViewVariant();
    const QDate today = QDate::currentDate();
    print::JobCapture jobs;
    for (int i = 0; i < 100; ++i) anchor.once();  // one transaction a packet, just before the run
    QElapsedTimer t;
    t.start();
    const QList<manifest::ViewPacket> packets =
        manifest::viewPackets(ctx, today, v.runQuery(), manifest::viewDestinations(ctx, today, v.runQuery()));
    const print::RunResult r = manifest::printViewPackets(ctx, today, packets, v);
    const double ms = t.nsecsElapsed() / 1e6;
    const bench::Stats a = bench::stats(anchor.take());
    std::printf("%-10s All Destination, %d open packets of 10 rows, lists to marked rows  printed=%d  total %.1f ms"
                " | TPC-B here %.3f ms (a packet x%.2f)\n",
                qPrintable(label), int(packets.size()), r.printed, ms, a.median,
                a.median > 0 && !packets.isEmpty() ? ms / packets.size() / a.median : 0.0);
    std::fflush(stdout);
}

void run(const QString &label, const db::ServerSetting &dbServer, int n)
{
    setup::loadDemo(dbServer, QDate::currentDate());
    {
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), dbServer, db::monthDatabaseName(QDate::currentDate()));
        QSqlDatabase config = db::open(QStringLiteral("gcnConfig"), dbServer, db::kConfigDb);
        bulkInsert(main);
        bench::TpcbAnchor anchor(main, dbServer);
        const QDate today = QDate::currentDate();
        db::proc::ManifestEntry e;
        e.manifestDate = today;
        e.destination = QStringLiteral("IXZ");
        e.manifestMode = QStringLiteral("Computer");
        e.manifestType = QStringLiteral("Normal");
        e.originCode = QStringLiteral("RWK");
        e.machineId = QStringLiteral("BENCH-PC");
        std::vector<qint64> numbering;
        for (int i = 0; i < n + 50; ++i) {
            e.consignmentNo = 70000000 + i;
            const int packet = db::proc::sp_Manifest_ManualClose(main, e).packetNo;
            if (i >= 50) anchor.once();
            QElapsedTimer t;
            t.start();
            db::proc::NextManifestNo(main, config, QStringLiteral("MO"), today, e.destination, e.manifestMode,
                                     e.manifestType, packet);
            if (i >= 50) numbering.push_back(t.nsecsElapsed());  // the first 50 warm up
        }
        bench::printBeside(label, QStringLiteral("NextManifestNo, %1 rows in the month").arg(kBulk), numbering, anchor);

        print::JobCapture jobs;
        std::vector<qint64> prints;
        for (int i = 0; i < n + 20; ++i) {
            const qint64 number = 900001 + (i % 900);
            if (i >= 20) anchor.once();
            QElapsedTimer t;
            t.start();
            manifest::printManifest(main, manifest::printManifestLongLayout(), today, QStringLiteral("COK"), 1, number);
            if (i >= 20) prints.push_back(t.nsecsElapsed());
            jobs.jobs.clear();
        }
        bench::printBeside(label, QStringLiteral("100-row manifest, query to recorded pages"), prints, anchor);

        manifest::ScanContext ctx;
        ctx.main = main;
        ctx.config = config;
        ctx.regionCode = QStringLiteral("RWK");
        ctx.hostName = QStringLiteral("SCAN-PC");
        ctx.loginUser = QStringLiteral("CLERK");
        ctx.branchCode = ctx.workBranchCode = QStringLiteral("MO");
        ctx.manifestMode = QStringLiteral("Computer");
        ctx.manifestType = QStringLiteral("Normal");
        bulkBookings(main);  // the booking look-ups of the scans search a full month
        // Scans of ten a packet: issued numbers (the base screen) or a new label's number
        // every ten rows (the barcode-number screen).
        const auto scanRun = [&](const char *what, const manifest::ManifestScreenVariant &variant, qint64 firstLabel,
                                 qint64 firstConsign, const QString &mode = QStringLiteral("Computer"),
                                 const QString &prefix = QStringLiteral("RWK")) {
            ctx.manifestMode = mode;
            manifest::ManifestHeader header{db::serverNow(main).date(), QStringLiteral("IXZ"), QStringLiteral("BENCH"), 10};
            std::vector<qint64> scans;
            for (int i = 0; i < n + 50; ++i) {
                if (firstLabel > 0) header.manifestNo = firstLabel + i / 10;
                const manifest::ScanInput in{prefix + QString::number(firstConsign + i), QString(),
                                             QStringLiteral("0.250"), std::nullopt};
                if (i >= 50) anchor.once();
                QElapsedTimer t;
                t.start();
                const manifest::ScanOutcome o = manifest::scanConsignment(ctx, header, in, variant);
                if (i >= 50) scans.push_back(t.nsecsElapsed());
                if (o.result != manifest::ScanResult::Stored) {
                    std::printf("scan %d not stored: %s\n", i, qPrintable(o.message));
                    break;
                }
                if (o.completed) manifest::numberPacket(ctx, header, o.packetNo, true);  // outside the timing
            }
            bench::printBeside(label, QLatin1String(what) + QStringLiteral(", Enter to saved row and refill"), scans, anchor);
        };
        scanRun("scan", manifest::scannerManifestVariant(), 0, 60000000);
        scanRun("barcode-number scan", manifest::manifestBarCodeNoVariant(), 500001, 61000000);
        // The typed HOTC scan: the hand-over weight, the row and its weight row in one transaction.
        scanRun("typed HOTC scan", manifest::hotcScanVariant(), 0, 62000000, QStringLiteral("HOTC"));
        // Typed entries (the remarks' Enter stores; the checks run again) and the premium scan
        // (the weight's Enter stores; the premium booking looked up by its number).
        scanRun("typed entry", manifest::mcManifestVariant(), 0, 63000000, QStringLiteral("HOTC"));
        scanRun("manual HOTC typed number", manifest::manualHotcVariant(), 700001, 64000000, QStringLiteral("Manual"));
        scanRun("premium scan", manifest::orvManifestVariant(), 800001, 65000000, QStringLiteral("Computer"),
                QStringLiteral("ORV"));

        // The HOTC register's save: serial under the date's lock, the row, the manifests'
        // weight, the commit (the stickers are printed after it, outside the timing).
        std::vector<qint64> saves;
        const manifest::registers::Writer who{QStringLiteral("CLERK"), QStringLiteral("PC-1"), QStringLiteral("MO"),
                                              QStringLiteral("BLRH")};
        for (int i = 0; i < n; ++i) {
            manifest::registers::RegisterEntry r{today, {QStringLiteral("RWK"), 66000000 + i}, 1.5, 2,
                                                 QStringLiteral("BOX"), QStringLiteral("BLR")};
            anchor.once();
            QElapsedTimer t;
            t.start();
            const auto saved = manifest::registers::saveEntry(main, manifest::registers::hotcRegister(), r, {}, who,
                                                              QDateTime(today, QTime(10, 0)));
            saves.push_back(t.nsecsElapsed());
            if (!saved.saved()) {
                std::printf("register save %d not saved: %s\n", i, qPrintable(saved.error));
                break;
            }
        }
        bench::printBeside(label, QStringLiteral("HOTC register save"), saves, anchor);
        allDestinationRun(label, ctx, anchor);
        weightEntryRuns(label, main, config, n, anchor);
    }
    db::close(QStringLiteral("gcnMain"));
    db::close(QStringLiteral("gcnConfig"));
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return bench::runOnEngines(app.arguments(), 500, run);
}
