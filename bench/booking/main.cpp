// Booking save and tariff timings on SQLite and PostgreSQL.
//
//   booking [N] [pg:host=... user=... dbname=<admin db>] [--pod] [only:PHASE,...]
//
// Saves N bookings through the same save the counter screen uses (checks, tariff,
// insert, series upkeep, series close), in an empty month and again with 200,000
// bookings already in it, and times the paid-tariff look-up alone. PostgreSQL is used
// when a pg: argument or TAMSELL_TEST_PG names an administrative connection (a
// throw-away database is created and dropped). Prints median and p99 per booking, each
// save figure beside its engine's anchor timed right after each save (bench::timeBeside).
// --pod runs only the POD runs of a machine's 500 bookings. only: runs the month's set-up
// and the named phases alone (saves, sheets, concession, older, manual, consign,
// correction, seasonal, premium, manifesting, pod, layouts). On SQLite each save figure is
// followed by its rows written bare (benchbooking::bareBeside): the engine's own cost of
// what the kind's last save stored, beside the same anchor, with the save's ratio to it.
#include "bare.h"
#include "benchsupport.h"
#include "besideanchor.h"
#include "bookingbench.h"
#include "tpcb.h"
#include "booking/prints/billprints.h"
#include "booking/prints/cashnotes.h"
#include "booking/save/bulksheets.h"
#include "booking/save/charges.h"
#include "booking/save/samepartysave.h"
#include "common/core/sheetread.h"
#include "booking/save/concessionsave.h"
#include "booking/save/consignentrysave.h"
#include "booking/save/correctiongrid.h"
#include "booking/save/olderconcessionsave.h"
#include "booking/save/manualsave.h"
#include "booking/save/premiumsave.h"
#include "booking/save/numbersource.h"
#include "booking/save/masssave.h"
#include "booking/prints/mangoslip.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/partybill.h"
#include "booking/form/podcontrols.h"
#include "booking/prints/podprint.h"
#include "booking/prints/premiumprints.h"
#include "booking/prints/rtfnote.h"
#include "booking/prints/upislip.h"
#include "booking/save/save.h"
#include "booking/save/scalemfsave.h"
#include "booking/save/scalesave.h"
#include "booking/save/seasonalsave.h"
#include "booking/save/tariffs.h"
#include "data/answerwait.h"
#include "data/database.h"
#include "data/serversetting.h"
#include "data/sidebyside.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "print/core/printtarget.h"
#include "setup/setup.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

const int kBulk = 200000;

QStringList &onlyPhases()
{
    static QStringList phases;
    return phases;
}

// Whether the phase runs: every phase without an only: argument.
bool wanted(const char *phase)
{
    return onlyPhases().isEmpty() || onlyPhases().contains(QLatin1String(phase));
}

using bench::Stats;
using bench::stats;
using bench::entry;
using bench::SaveAnchor;

// A save line's text before its count: "save, " and the phase in 26 columns.
QString saveLine(const char *phase)
{
    return QStringLiteral("save, %1").arg(QLatin1String(phase), -26);
}

const db::ServerSetting *g_sqlite = nullptr;  // the run's SQLite folder (none on PostgreSQL)

// After a kind's save figure `save`: the rows its last save (of `number`) stored, written
// bare n times beside the same anchor, on SQLite.
void bare(const QString &label, const booking::SaveContext &ctx, SaveAnchor &anchor, const QString &kind, qint64 number, int n,
          const Stats &save, const benchbooking::BareShape &shape = {})
{
    if (g_sqlite) benchbooking::bareBeside(*g_sqlite, ctx.monthDb, anchor, label, kind, number, n, save, shape);
}

// A save the bench expected stored and was told otherwise: the run stops.
[[noreturn]] void refused(const char *what, const QString &number, const QString &message, const QStringList &afterCommit = {})
{
    std::fprintf(stderr, "%s %s: %s %s\n", what, qPrintable(number), qPrintable(message), qPrintable(afterCommit.join(QLatin1Char('|'))));
    std::exit(2);
}

void bulkInsert(QSqlDatabase cn, qint64 base, int count, const QString &machine = QStringLiteral("BULK-PC"))
{
    const db::AnswerWait setUp(db::kLongAnswerWait);  // the month's set-up: the deadline of a database's set-up
    const QString cols = QStringLiteral(
        "ConsignmentNo, BookingDate, Destination, CityCode, Region, FromAddress1, ToAddress1, Weight, Amount, HubCode,"
        " TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, CreateUser, MachineID,"
        " Booked_Branch, Pincode");
    const QString select = QStringLiteral(
        " SELECT CAST(? AS BIGINT) + x, ?, 'KOCHI', 'COK', 'KERALA', 'BULK SENDER', 'BULK RECEIVER', 1.5, 80, 'COK', 'Paid', '1', 'Doc',"
        " 'MO', '09:30:00', ?, 'Computer', 'CLERK', ?, 'MO', 0");
    const QDateTime day(QDate::currentDate(), QTime(0, 0));
    if (db::isSqlite(cn))
        db::exec(cn, QStringLiteral("INSERT INTO Invoice (") + cols + QStringLiteral(")")
                         + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM seq WHERE x < ?)")
                         + select + QStringLiteral(" FROM seq"),
                 {count, base, day, QDateTime::currentDateTime(), machine});
    else
        db::exec(cn, QStringLiteral("INSERT INTO Invoice (") + cols + QStringLiteral(")") + select
                         + QStringLiteral(" FROM generate_series(1, ?) AS seq(x)"),
                 {base, day, QDateTime::currentDateTime(), machine, count});
}

void runWith(const QString &label, const db::ServerSetting &dbServer, int n);

// Closed packets of other counters: the month's manifest rows besides the bench's own.
void bulkManifest(QSqlDatabase cn, int count)
{
    const db::AnswerWait setUp(db::kLongAnswerWait);  // the month's set-up: the deadline of a database's set-up
    const QString cols = QStringLiteral("ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo,"
                                        " ManifestMode, ManifestType, BranchCode, MachineID, PrintStatus");
    const QString select = QStringLiteral(" SELECT ?, 'MAA', 70000000000000 + x, 'RWK', 1 + (x % 50), 1 + x / 50, 900000 + x / 50,"
                                          " 'HOTC', 'Normal', 'MO', 'BULK-PC', 1");
    const QDate day = QDate::currentDate();
    if (db::isSqlite(cn))
        db::exec(cn, QStringLiteral("INSERT INTO Manifest (") + cols + QStringLiteral(")")
                         + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM seq WHERE x < ?)")
                         + select + QStringLiteral(" FROM seq"),
                 {count, day});
    else
        db::exec(cn, QStringLiteral("INSERT INTO Manifest (") + cols + QStringLiteral(")") + select
                         + QStringLiteral(" FROM generate_series(1, ?) AS seq(x)"),
                 {day, count});
}

// The concession counter's save with the automatic manifest: n bookings, three to a
// packet of KTM, each packet numbered when it completes.
void concessionSaves(const QString &label, const booking::SaveContext &base, SaveAnchor &anchor, qint64 &next, int n)
{
    booking::ConcessionContext ctx;
    static_cast<booking::SaveContext &>(ctx) = base;
    ctx.volumetricSetting = QStringLiteral("FORMULA 5000");
    ctx.manifesting = true;
    booking::ConcessionEntry e;
    const auto prepare = [&](int i) {
        e = bench::kochiParcel(next++, i, ctx.branch);
        e.mfDestination = QStringLiteral("KTM");
        e.consignNoChecked = true;
        e.docWeightLimit = 0.25;
        e.postalCodeText = QStringLiteral("682016");
        e.payment = QStringLiteral("Cash");
        e.packingAmount = QStringLiteral("0");
        e.volumetric = {QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), e.weight};
        ctx.pcNow = QDateTime::currentDateTime();
    };
    qint64 last = 0;
    const auto save = [&](int) {
        const booking::ConcessionResult r = booking::saveConcessionBooking(e, ctx);
        if (r.kind != booking::SaveResult::Kind::Stored || !r.afterCommitFailures.isEmpty())
            refused("concession save", e.consignNo, r.msg.message, r.afterCommitFailures);
        last = r.row.ConsignmentNo;
    };
    const Stats s = bench::timeBeside(&anchor, label, saveLine("concession + manifest"), n, {prepare, save});
    bare(label, ctx, anchor, QStringLiteral("concession + manifest"), last, n, s);
}

// The older concession form's save with its automatic manifest: n "Paid" "Normal"
// documents, three to a packet of KTM.
void olderConcessionSaves(const QString &label, const booking::SaveContext &base, SaveAnchor &anchor, qint64 &next, int n)
{
    booking::ConcessionContext ctx;
    static_cast<booking::SaveContext &>(ctx) = base;
    ctx.regionCode = QStringLiteral("RWK");
    booking::OlderConcessionEntry e;
    const auto prepare = [&](int i) {
        e = booking::OlderConcessionEntry();
        static_cast<booking::BookingEntry &>(e) = entry(next++, i);
        e.documentType = QStringLiteral("Doc");
        e.weight = QStringLiteral("0.250");
        e.cityCode = e.hubCode = QStringLiteral("COK");
        e.destination = QStringLiteral("KOCHI");
        e.region = e.destRegion = QStringLiteral("KERALA");
        e.amountText = QStringLiteral("40.00");
        e.fromAddr[1] = e.toAddr[1] = QStringLiteral("MG ROAD");
        e.contain[0] = QStringLiteral("BOOKS");
        e.mfDestination = QStringLiteral("KTM");
        e.docWeightLimit = 0.5;
        e.bookingType = QStringLiteral("Normal");
        e.branchCode = ctx.branch;
        e.postalCode = 0;
        e.pinCode.clear();
        e.postId = 0;
        ctx.pcNow = QDateTime::currentDateTime();
    };
    qint64 last = 0;
    const auto save = [&](int) {
        const booking::ConcessionResult r = booking::saveOlderConcessionBooking(e, ctx);
        if (r.kind != booking::SaveResult::Kind::Stored || !r.afterCommitFailures.isEmpty())
            refused("older concession save", e.consignNo, r.msg.message, r.afterCommitFailures);
        last = r.row.ConsignmentNo;
    };
    const Stats s = bench::timeBeside(&anchor, label, saveLine("older concession + manifest"), n, {prepare, save});
    bare(label, ctx, anchor, QStringLiteral("older concession + manifest"), last, n, s);
}

// The seasonal (mango) save with 200,000 rows in tbl_MInvoice: checks, vendor amount,
// the number of the branch's "MANGO" range, the insert.
void seasonalSaves(const QString &label, const booking::SaveContext &ctx, SaveAnchor &anchor, int n)
{
    const QString cols = QStringLiteral("ConsignmentNo, BookingDate, Destination, CityCode, Region, Weight, Amount, TransactionMode,"
                                        " Pieces, BranchCode, BookingMode, Booking_Type, OBCShareAmount");
    const QString select = QStringLiteral(" SELECT CAST(? AS BIGINT) + x, ?, 'KOCHI', 'COK', 'KERALA', 15, 450, 'Paid', 3, 'MO',"
                                          " 'Computer', 'ALPHONSO', 5");
    const QDateTime day(QDate::currentDate(), QTime(0, 0));
    QElapsedTimer bulk;
    const db::AnswerWait setUp(db::kLongAnswerWait);  // the seasonal month's set-up: the deadline of a database's set-up
    bulk.start();
    if (db::isSqlite(ctx.main))
        db::exec(ctx.main, QStringLiteral("INSERT INTO tbl_MInvoice (") + cols + QStringLiteral(")")
                               + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM seq WHERE x < ?)")
                               + select + QStringLiteral(" FROM seq"),
                 {kBulk, 40000000, day});
    else
        db::exec(ctx.main, QStringLiteral("INSERT INTO tbl_MInvoice (") + cols + QStringLiteral(")") + select
                               + QStringLiteral(" FROM generate_series(1, ?) AS seq(x)"),
                 {40000000, day, kBulk});
    db::exec(ctx.main, QStringLiteral("ANALYZE tbl_MInvoice"));
    std::printf("%-10s bulk insert of %d seasonal bookings: %.1f s\n", qPrintable(label), kBulk, bulk.elapsed() / 1000.0);
    db::exec(ctx.config, QStringLiteral("UPDATE InvoiceNoMaster SET InvoiceEndNo = ? WHERE BookingType = 'MANGO' AND BranchCode = 'MO'"),
             {50700000LL + 10LL * n + 1000});
    booking::seasonal::SeasonalEntry e;
    e.cityCode = e.hubCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    e.region = e.destRegion = QStringLiteral("KERALA");
    e.regionEntries = {QStringLiteral("ANDAMAN"), QStringLiteral("KERALA"), QStringLiteral("SOUTH")};
    e.bookingMode = QStringLiteral("Paid");
    e.mangoType = QStringLiteral("ALPHONSO");
    e.boxWeight = QStringLiteral("5");
    for (int i = 0; i < 4; ++i) e.fromAddr[i] = e.toAddr[i] = QStringLiteral("ADDRESS LINE %1").arg(i + 1);
    e.fromAddr[4] = e.toAddr[4] = QStringLiteral("9847012345");
    e.pieces = QStringLiteral("4");
    e.weight = QStringLiteral("20.000");
    e.documentType = QStringLiteral("Non");
    e.amountText = QStringLiteral("500.00");
    booking::SaveContext c = ctx;
    const auto prepare = [&](int) {
        c.pcNow = QDateTime::currentDateTime();
        e.clock = QTime::currentTime();
    };
    qint64 last = 0;
    const auto save = [&](int) {
        const booking::SaveResult r = booking::seasonal::saveSeasonalBooking(e, c);
        if (r.kind != booking::SaveResult::Kind::Stored) refused("seasonal save", QStringLiteral("(MANGO range)"), r.msg.message);
        last = r.row.ConsignmentNo;
    };
    // the first 100 warm the caches
    const Stats s = bench::timeBeside(&anchor, label, saveLine("seasonal, 200,000"), n, {prepare, save}, 100);
    bare(label, ctx, anchor, QStringLiteral("seasonal, 200,000"), last, n, s, {QStringLiteral("tbl_MInvoice")});
}

// The manual consignment entry's two saves with the month holding the bulk bookings: an
// "Acct. Party" note saved from the weight field (checks, the party's tariff, the row) and
// a "Paid" note from the amount field (the weight save's checks first, then its own): once
// on the day that holds the 200,000 bulk bookings, once on another day of the month. The
// screen shows the branch's rows of the day after each save (Record_Count), read beside the
// next entry (countRecordsBeside): its line is the time from the save's end until the
// count is there to show, read alone (no save beside it), with no anchor (a read).
void consignEntrySaves(const QString &label, const booking::SaveContext &base, SaveAnchor &anchor, int n)
{
    booking::ConsignContext ctx;
    static_cast<booking::SaveContext &>(ctx) = base;
    ctx.workBranchName = QStringLiteral("Main Office Kochi");
    ctx.centreBranchCode = QStringLiteral("MOCC1");
    ctx.version = QStringLiteral("1.0.38");
    const QDate today = QDate::currentDate();
    const QDate otherDay = today.addDays(today.day() > 1 ? -1 : 1);
    auto note = [](qint64 number, bool account, const QDate &day) {
        booking::ConsignEntry e;
        e.bookingDate = day;
        e.consignNo = QString::number(number);
        e.bookingType = QStringLiteral("Normal");
        e.rateType = QStringLiteral("NORMAL");
        e.contValue = QStringLiteral("100");
        e.bookingMode = account ? QStringLiteral("Acct. Party") : QStringLiteral("Paid");
        e.partyCode = account ? QStringLiteral("MO001") : QString();
        e.empCode = account ? QStringLiteral("B1") : QString();
        e.weight = QStringLiteral("0.400");
        e.pickupCentre = booking::pickupCentreItem(QStringLiteral("Main Office Counter"), QStringLiteral("MO"));
        e.cityCode = e.hubCode = QStringLiteral("COK");
        e.destination = QStringLiteral("KOCHI");
        e.region = QStringLiteral("KERALA");
        e.fromAddr[0] = QStringLiteral("SENDER");
        e.toAddr[0] = QStringLiteral("RECEIVER");
        e.pieces = QStringLiteral("1");
        e.amountText = QStringLiteral("75.00");
        return e;
    };
    qint64 next = 31000000000LL;
    for (const bool busyDay : {true, false})
    for (const bool account : {true, false}) {
        booking::ConsignEntry e;
        const auto prepare = [&](int) {
            ctx.pcNow = QDateTime::currentDateTime();
            e = note(next++, account, busyDay ? today : otherDay);
        };
        qint64 last = 0;
        const auto save = [&](int) {
            const booking::ConsignResult r = account ? booking::saveConsignFromWeight(e, ctx) : booking::saveConsignFromAmount(e, ctx);
            if (r.kind != booking::SaveResult::Kind::Stored) refused("manual entry save", e.consignNo, r.msg.message);
            last = r.row.ConsignmentNo;
        };
        const QString what = QString::asprintf("save, manual entry from %-6s %-17s", account ? "weight" : "amount",
                                               busyDay ? "(day of 200,000)" : "(another day)");
        const Stats s = bench::timeBeside(&anchor, label, what, n, {prepare, save}, 100);  // the first 100 warm the caches
        bare(label, ctx, anchor, what.mid(6), last, n, s);
        if (!account) continue;
        const QDate day = busyDay ? today : otherDay;
        const qint64 expected = db::scalar(ctx.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE BranchCode = ? AND BookingDate = ?"),
                                           {QStringLiteral("MO"), QDateTime(day, QTime(0, 0))})
                                    .toLongLong();
        QObject shown;
        qint64 got = -1;
        const auto count = [&](int) {
            booking::countRecordsBeside(ctx.main, QStringLiteral("MO"), day, &shown, [&got](qint64 v) { got = v; });
            db::waitForBesideReads();
            QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        };
        bench::timeBeside(nullptr, label, QString::asprintf("record count beside, %-17s", busyDay ? "(day of 200,000)" : "(another day)"),
                          n, {{}, count}, 20);
        if (got != expected) refused("record count", QString::number(expected), QStringLiteral("counted %1").arg(got));
    }
}

// The billing correction's grid: 20,000 unbilled "Acct. Party" rows of the branch spread
// over the 31 days of a range (the month holding the bulk bookings besides), loaded as
// Edit loads them; then weight corrections in the grid, each re-rated and tagged.
void correctionRuns(const QString &label, QSqlDatabase main, SaveAnchor &anchor, int n)
{
    const int rows = 20000;
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QString cols = QStringLiteral("ConsignmentNo, BookingDate, Destination, CityCode, Region, FromAddress1, Weight, Amount, HubCode,"
                                        " TransactionMode, PartyCode, Pieces, DocumentType, BranchCode, BookingMode, BOOKING_TYPE,"
                                        " InvBillUpdate, CancelStatus, TOT_WEIGHT, VOL_METRIC_STATUS, VOL_WEIGHT");
    const QString select = QStringLiteral(" SELECT CAST(? AS BIGINT) + x, ?, 'KOCHI', 'COK', 'KERALA', 'MALABAR SPICES EXPORTS', 1, 350,"
                                          " 'COK', 'Acct. Party', 'MO001', '1', 'Non', 'MO', 'Manual', 'Normal', 0, 0, 0, 0, 0");
    QElapsedTimer bulk;
    bulk.start();
    // Day by day over 31 days from the first of the month.
    const int perDay = rows / 31 + 1;
    for (int d = 0; d < 31; ++d) {
        const QDateTime day(first.addDays(d), QTime(0, 0));
        const qint64 base = 32000000000LL + qint64(d) * perDay;
        if (db::isSqlite(main))
            db::exec(main, QStringLiteral("INSERT INTO Invoice (") + cols + QStringLiteral(")")
                               + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM seq WHERE x < ?)")
                               + select + QStringLiteral(" FROM seq"),
                     {std::min(perDay, rows - d * perDay), base, day});
        else
            db::exec(main, QStringLiteral("INSERT INTO Invoice (") + cols + QStringLiteral(")") + select
                               + QStringLiteral(" FROM generate_series(1, ?) AS seq(x)"),
                     {base, day, std::min(perDay, rows - d * perDay)});
    }
    db::exec(main, QStringLiteral("ANALYZE Invoice"));
    std::printf("%-10s bulk insert of %d account rows over 31 days: %.1f s\n", qPrintable(label), rows, bulk.elapsed() / 1000.0);

    booking::correction::Context ctx;
    ctx.main = main;
    ctx.workBranch = ctx.userBranch = QStringLiteral("MO");
    ctx.loginUser = QStringLiteral("CLERK");
    ctx.monthDb = db::monthDatabaseName(QDate::currentDate());
    ctx.userCategory = QStringLiteral("Super Administrator");
    // The load reads only: its line has no commit anchor. The first load warms the caches.
    std::vector<booking::correction::Row> grid = booking::correction::loadRows(ctx, first, first.addDays(30));
    const auto load = [&](int) { grid = booking::correction::loadRows(ctx, first, first.addDays(30)); };
    bench::timeBeside(nullptr, label, QStringLiteral("correction grid load, 31 days, rows=%1").arg(grid.size()), 5, {{}, load});
    const auto correct = [&](int i) {
        const booking::correction::Outcome o =
            booking::correction::correctCell(ctx, grid[i], booking::correction::ColWeight, QStringLiteral("2.5"));
        if (!o.written) refused("correction", QString::number(grid[i].consignNo), o.notice.message);
    };
    // the first 20 warm the caches; as many as the grid holds
    const int cells = std::max(0, std::min(n, int(grid.size()) - 20));
    bench::timeBeside(&anchor, label, QStringLiteral("correction, weight re-rated,"), cells, {{}, correct}, std::min(20, int(grid.size())));
}

// The manual-number counter's save on a hand-numbered book whose 1,000,000 notes are in
// the issued stock, the month holding the bulk bookings: n saves, and the number's Enter
// check (series, stock, month) alone on the notes that follow.
void manualSaves(const QString &label, const booking::SaveContext &base, SaveAnchor &anchor, int n)
{
    const qint64 start = 81000000;
    const int stock = 1000000;
    QElapsedTimer bulk;
    bulk.start();
    bench::addManualBook(base.config, base.branch, start, stock);
    std::printf("%-10s bulk insert of %d stock rows: %.1f s\n", qPrintable(label), stock, bulk.elapsed() / 1000.0);
    booking::ManualContext ctx;
    static_cast<booking::SaveContext &>(ctx) = base;
    booking::ManualEntry e;
    const auto prepare = [&](int i) {
        e = bench::manualEntry(start + i, i, ctx.branch);
        ctx.pcNow = QDateTime::currentDateTime();
    };
    qint64 last = 0;
    const auto save = [&](int) {
        const booking::ConcessionResult r = booking::saveManualBooking(e, ctx);
        if (r.kind != booking::SaveResult::Kind::Stored || !r.afterCommitFailures.isEmpty())
            refused("manual save", e.consignNo, r.msg.message, r.afterCommitFailures);
        last = r.row.ConsignmentNo;
    };
    const Stats s = bench::timeBeside(&anchor, label, saveLine("manual number"), n, {prepare, save});
    bare(label, ctx, anchor, QStringLiteral("manual number"), last, n, s);
    // The number's Enter on the notes that follow the saved ones reads only: its line has
    // no commit anchor.
    const booking::NumberQuery q{ctx.main, ctx.config, ctx.branch, ctx.userBranch, ctx.hostName, QStringLiteral("Paid")};
    const auto enter = [&](int i) { booking::prePrintedBooks().checkTyped(q, QString::number(start + n + i), 0); };
    bench::timeBeside(nullptr, label, QStringLiteral("number Enter, %1").arg(QLatin1String("manual number"), -18), n, {{}, enter});
}

// The premium counter's save: typed numbers checked against the month alone, the typed
// amount, the GST split; n saves of paid parcels with a sender and consignee mobile.
void premiumSaves(const QString &label, const booking::SaveContext &base, SaveAnchor &anchor, int n)
{
    const qint64 start = 88000000;
    booking::PremiumContext ctx;
    static_cast<booking::SaveContext &>(ctx) = base;
    ctx.gtaStatus = 1;
    booking::PremiumEntry e;
    const auto prepare = [&](int i) {
        e = booking::PremiumEntry();
        static_cast<booking::BookingEntry &>(e) = entry(start + i, i);
        e.partyCode.clear();
        e.documentType = QStringLiteral("Non");
        e.cityCode = e.hubCode = QStringLiteral("COK");
        e.destination = QStringLiteral("KOCHI");
        e.region = e.destRegion = QStringLiteral("KERALA");
        e.amountText = QStringLiteral("250.00");
        e.fromAddr[1] = e.toAddr[1] = QStringLiteral("MG ROAD");
        e.fromAddr[2] = e.toAddr[2] = QStringLiteral("ERNAKULAM");
        e.fromAddr[3] = e.toAddr[3] = QStringLiteral("KERALA");
        e.fromAddr[4] = QStringLiteral("9847012345");
        e.toAddr[4] = QStringLiteral("9123456789");
        e.contain[0] = QStringLiteral("BOOKS");
        e.contain[2] = QStringLiteral("FL%1").arg(i);
        e.containValue = QStringLiteral("450.00");
        e.bookingType = QStringLiteral("Orvane");
        e.payment = QStringLiteral("Cash");
        e.pickup = QStringLiteral("RAVI");
        e.branchCode = ctx.branch;
        e.ccPriority = e.packing = QStringLiteral("No");
        e.codInvAmount = QStringLiteral("0");
        e.docWeightLimit = 0.5;
        ctx.pcNow = QDateTime::currentDateTime();
    };
    qint64 last = 0;
    const auto save = [&](int) {
        const booking::ConcessionResult r = booking::savePremiumBooking(e, ctx);
        if (r.kind != booking::SaveResult::Kind::Stored || !r.afterCommitFailures.isEmpty())
            refused("premium save", e.consignNo, r.msg.message, r.afterCommitFailures);
        last = r.row.ConsignmentNo;
    };
    const Stats s = bench::timeBeside(&anchor, label, saveLine("premium number"), n, {prepare, save});
    bare(label, ctx, anchor, QStringLiteral("premium number"), last, n, s);
}

// A 2,000-row sheet of each spreadsheet screen read, checked and booked (one transaction
// each): rows a second of the whole run.
void sheetRuns(const QString &label, QSqlDatabase main)
{
    const QString dir = QStringLiteral(TAMSELL_SOURCE_DIR "/tests/fixtures/sheets/");
    const booking::SheetSaveContext ctx{main, db::serverNow(main).date(), QStringLiteral("MO"), QStringLiteral("CLERK"),
                                        QStringLiteral("BENCH-PC")};
    const auto run = [&](const char *what, const char *file, const auto &check, const auto &save) {
        QElapsedTimer t;
        t.start();
        const common::Sheet sheet = common::readSheet(dir + QLatin1String(file));
        const qint64 read = t.nsecsElapsed();
        const booking::SheetCheck c = check(sheet.rows);
        const qint64 checked = t.nsecsElapsed();
        const booking::SheetSaveOutcome o = save(c.rows);
        const double total = t.nsecsElapsed() / 1e9;
        if (!o.saved || c.anyRefused || c.rows.size() != 2000) {
            std::fprintf(stderr, "sheet %s: %s%s\n", what, qPrintable(o.error), c.anyRefused ? " (rows refused)" : "");
            std::exit(2);
        }
        std::printf("%-10s sheet %-22s rows=%lld  read %.0f ms  check %.0f ms  total %.2f s  %.0f rows/s\n", qPrintable(label), what,
                    static_cast<long long>(c.rows.size()), read / 1e6, (checked - read) / 1e6, total, c.rows.size() / total);
    };
    run("credit party", "credit_2000.xls", [&](const QList<QStringList> &rows) { return booking::checkCreditSheet(main, rows); },
        [&](const QList<booking::SheetResult> &rows) { return booking::saveCreditSheet(ctx, rows); });
    run("corporate customer", "new_2000.xls", [&](const QList<QStringList> &rows) { return booking::checkNewSheet(main, rows); },
        [&](const QList<booking::SheetResult> &rows) {
            return booking::saveNewSheet(ctx, QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"), rows);
        });
}

// The weigh-scale screen that manifests as it books (the save, then the packet after its
// commit, numbered at the city's MF_Docs) and the mass booking (the save and its packet
// in one transaction, each 35th numbering the packet): n bookings each, to Kottayam.
void manifestingSaves(const QString &label, const booking::SaveContext &ctx, SaveAnchor &anchor, qint64 &next, int n)
{
    booking::BookingEntry e;
    booking::SaveContext c = ctx;
    const auto scaleEntry = [&](int i) {
        e = entry(next++, i);
        e.documentType = QStringLiteral("Non");
        e.docWeightLimit = 0.25;
        e.mfDestination = QStringLiteral("KTM");
        c = ctx;
        c.pcNow = QDateTime::currentDateTime();
    };
    qint64 last = 0;
    const auto scaleSave = [&](int) {
        const booking::MassSaved r =
            booking::saveAndFileBooking(e, c, booking::weighScaleColumns(), booking::counterSeries(), QStringLiteral("RWK"));
        if (r.save.kind != booking::SaveResult::Kind::Stored) refused("scale-MF save", e.consignNo, r.save.msg.message);
        if (!r.save.afterCommitFailures.isEmpty()) refused("scale-MF packet", e.consignNo, r.save.afterCommitFailures.join(u' '));
        last = r.save.row.ConsignmentNo;
    };
    const Stats scale = bench::timeBeside(&anchor, label, saveLine("scale-MF + packet"), n, {scaleEntry, scaleSave});
    bare(label, ctx, anchor, QStringLiteral("scale-MF + packet"), last, n, scale);
    const auto massEntry = [&](int i) {
        e = entry(next++, i);
        e.cityCode = QStringLiteral("KTM");
        e.destination = QStringLiteral("KOTTAYAM");
        e.amountText = QStringLiteral("65.00");
        c = ctx;
        c.pcNow = QDateTime::currentDateTime();
    };
    const auto massSave = [&](int) {
        const booking::MassSaved r = booking::saveMassBooking(e, c, QStringLiteral("RWK"), QStringLiteral("Normal"), QStringLiteral("MOCC1"));
        if (r.save.kind != booking::SaveResult::Kind::Stored || r.packet.packetNo <= 0) refused("mass save", e.consignNo, r.save.msg.message);
        last = r.save.row.ConsignmentNo;
    };
    const Stats mass = bench::timeBeside(&anchor, label, saveLine("mass + packet"), n, {massEntry, massSave});
    // the save and its packet row in one transaction
    bare(label, ctx, anchor, QStringLiteral("mass + packet"), last, n, mass, {QStringLiteral("Invoice"), true});
}

// "POD Print" of one machine's day: its 500 unprinted bookings through the POD road
// (read, checks, page, print mark) to the recording target.
void podRun(const QString &label, QSqlDatabase main)
{
    const int count = 500;
    bulkInsert(main, 61000000000000LL, count, QStringLiteral("POD-PC"));
    print::JobCapture capture;
    booking::PodContext ctx;
    ctx.main = main;
    ctx.regionCode = QStringLiteral("RWK");
    ctx.workBranch = ctx.loginUser = QStringLiteral("MO");
    QElapsedTimer t;
    t.start();
    const booking::PodRunResult r = booking::runMachinePods(ctx, QStringLiteral("POD-PC"), QStringLiteral("MO"), QDate::currentDate());
    std::printf("%-10s POD run of a machine's %d bookings: %.0f ms (printed %d, %d jobs)\n", qPrintable(label), r.total,
                t.nsecsElapsed() / 1e6, r.printed, int(capture.jobs.size()));
    // The POD page alone, from one stored row.
    const auto row = db::firstRow(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {61000000000001LL});
    // The booking screen's page and the manual counter's.
    for (const auto &[variant, name] : {std::pair{booking::PodVariant::Booking, "page  "}, std::pair{booking::PodVariant::ManualCounter, "manual"},
                                        std::pair{booking::PodVariant::Premium, "premium"}}) {
        std::vector<qint64> ns;
        for (int i = 0; i < 2000; ++i) {
            t.start();
            clsMultiPgPreview pg;
            pg.setTarget(std::make_unique<print::RecordingTarget>(QSizeF(7.6, 4.0)));
            pg.pStartDoc();
            booking::drawPodPage(pg, booking::podPage(*row, variant, {}), variant);
            pg.pEndDoc();
            ns.push_back(t.nsecsElapsed());
        }
        const Stats s = stats(ns);
        std::printf("%-10s layout POD %-7s      median %.4f ms  p99 %.4f ms\n", qPrintable(label), name, s.median, s.p99);
    }
    // The premium screen's RTF note: its sections from the stored row.
    {
        std::vector<qint64> ns;
        booking::RtfNoteValues v;
        v.regionCode = QStringLiteral("RWK");
        v.workBranch = QStringLiteral("MO");
        v.now = QDateTime::currentDateTime();
        for (int i = 0; i < 2000; ++i) {
            t.start();
            booking::rtfNoteSections(*row, v);
            ns.push_back(t.nsecsElapsed());
        }
        const Stats s = stats(ns);
        std::printf("%-10s layout RTF note sections  median %.4f ms  p99 %.4f ms\n", qPrintable(label), s.median, s.p99);
    }
    // The manual counter's run.
    bulkInsert(main, 62000000000000LL, count, QStringLiteral("POD-MAN"));
    ctx.variant = booking::PodVariant::ManualCounter;
    t.start();
    const booking::PodRunResult mr = booking::runMachinePods(ctx, QStringLiteral("POD-MAN"), QStringLiteral("MO"), QDate::currentDate());
    std::printf("%-10s manual POD run of %d bookings: %.0f ms (printed %d)\n", qPrintable(label), mr.total, t.nsecsElapsed() / 1e6,
                mr.printed);
}

bool g_podOnly = false;  // --pod: the POD runs alone

void run(const QString &label, const db::ServerSetting &dbServer, int n)
{
    setup::loadDemo(dbServer, QDate::currentDate());
    if (g_podOnly) {
        podRun(label, db::open(QStringLiteral("gcnMain"), dbServer, db::monthDatabaseName(QDate::currentDate())));
        std::fflush(stdout);
    } else {
        runWith(label, dbServer, n);
    }
    db::close(QStringLiteral("gcnMain"));
    db::close(QStringLiteral("gcnConfig"));
}

void runWith(const QString &label, const db::ServerSetting &dbServer, int n)
{
    QSqlDatabase main = db::open(QStringLiteral("gcnMain"), dbServer, db::monthDatabaseName(QDate::currentDate()));
    QSqlDatabase config = db::open(QStringLiteral("gcnConfig"), dbServer, db::kConfigDb);
    g_sqlite = dbServer.engine == db::Engine::SQLite ? &dbServer : nullptr;
    const qint64 first = 99000000000000LL;
    db::exec(config, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType,"
                                    " BookingMode, ActiveStatus) VALUES ('MO', ?, ?, 'Computer', 'Paid', 0)"),
             {first, first + 8LL * n + 1000});

    booking::SaveContext ctx;
    ctx.main = main;
    ctx.config = config;
    ctx.monthDb = db::monthDatabaseName(QDate::currentDate());
    ctx.workBranch = ctx.branch = ctx.userBranch = QStringLiteral("MO");
    ctx.loginUser = QStringLiteral("CLERK");
    ctx.hostName = QStringLiteral("BENCH-PC");
    ctx.operatorName = QStringLiteral("BENCH");

    qint64 next = first;
    // Every save figure's anchor, taken right after each save (both see the disk alike): a
    // raw one-row commit on SQLite, one TPC-B transaction (pgbench's statements) on the
    // month's connection on PostgreSQL, and pgbench itself beside the figure where installed.
    SaveAnchor anchor(main, dbServer);
    auto saves = [&](const char *phase, const booking::SaveChecks &checks = booking::baseSaveChecks(),
                     const booking::InvoiceColumns &columns = booking::invoiceBaseColumnTable()) {
        booking::BookingEntry e;
        const auto prepare = [&](int i) {
            ctx.pcNow = QDateTime::currentDateTime();
            e = entry(next++, i);
            e.docWeightLimit = 100;  // the document check runs and refuses none of these weights
        };
        qint64 last = 0;
        const auto save = [&](int) {
            const booking::SaveResult r = booking::saveBooking(e, ctx, checks, columns);
            if (r.kind != booking::SaveResult::Kind::Stored) refused("save", e.consignNo, r.msg.message);
            last = r.row.ConsignmentNo;
        };
        const Stats s = bench::timeBeside(&anchor, label, saveLine(phase), n, {prepare, save});
        bare(label, ctx, anchor, QLatin1String(phase), last, n, s);
    };
    auto tariffs = [&](const char *phase) {
        std::vector<qint64> ns;
        ns.reserve(n);
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < n; ++i) {
            const booking::BookingEntry e = entry(0, i);
            QElapsedTimer t;
            t.start();
            booking::GetPaidPartyAmount(main, now, QStringLiteral("MO"), e.region, e.weight.toDouble(), QString(),
                                        QString(), QString(), 0);
            ns.push_back(t.nsecsElapsed());
        }
        const Stats s = stats(ns);
        std::printf("%-10s tariff, %-24s n=%d  median %.3f ms  p99 %.3f ms\n", qPrintable(label), phase, n, s.median, s.p99);
    };

    // The concession screen's amount at the weight's Enter: rate type, then the tariff of the mode.
    auto entryRule = [&](const char *phase) {
        std::vector<qint64> ns;
        ns.reserve(n);
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < n; ++i) {
            const booking::BookingEntry e = entry(0, i);
            booking::charges::TariffInputs in;
            in.mode = QStringLiteral("Paid");
            in.bookingType = QStringLiteral("Normal");
            in.documentType = e.documentType;
            in.region = e.region;
            in.bookingDate = now;
            in.workBranchCode = QStringLiteral("MO");
            QElapsedTimer t;
            t.start();
            in.rateType = booking::charges::rateTypeFor(main, in.mode, in.documentType, 0);
            booking::charges::entryAmountRule(main, in, e.weight.toDouble());
            ns.push_back(t.nsecsElapsed());
        }
        const Stats s = stats(ns);
        std::printf("%-10s entry amount, %-18s n=%d  median %.3f ms  p99 %.3f ms\n", qPrintable(label), phase, n, s.median,
                    s.p99);
    };

    for (int i = 0; i < 200; ++i) {  // warm-up: caches, prepared statements
        ctx.pcNow = QDateTime::currentDateTime();
        booking::saveBooking(entry(next++, i), ctx);
    }
    if (wanted("saves")) {
        tariffs("empty month");
        entryRule("empty month");
        saves("empty month");
    }
    QElapsedTimer bulk;
    bulk.start();
    bulkInsert(main, 60000000000000LL, kBulk);
    std::printf("%-10s bulk insert of %d bookings: %.1f s\n", qPrintable(label), kBulk, bulk.elapsed() / 1000.0);
    db::exec(main, QStringLiteral("ANALYZE Invoice"));  // as a counter's closes keep the month analysed
    if (wanted("saves")) {
        tariffs("200,000 in the month");
        entryRule("200,000 in the month");
        saves("200,000 in the month");
        saves("weigh-scale, 200,000", booking::weighScaleChecks(), booking::weighScaleColumns());
        saves("city rate, 200,000", booking::cityRateChecks(), booking::cityRateColumns());
        saves("same party, 200,000", booking::samePartyChecks(), booking::samePartyColumns());
    }
    if (wanted("sheets")) sheetRuns(label, main);
    bulk.restart();
    bulkManifest(main, 100000);
    std::printf("%-10s bulk insert of 100000 manifest rows: %.1f s\n", qPrintable(label), bulk.elapsed() / 1000.0);
    db::exec(main, QStringLiteral("ANALYZE Manifest"));
    if (wanted("concession")) concessionSaves(label, ctx, anchor, next, n);
    if (wanted("older")) olderConcessionSaves(label, ctx, anchor, next, n);
    if (wanted("manual")) manualSaves(label, ctx, anchor, n);
    if (wanted("consign")) consignEntrySaves(label, ctx, anchor, n);
    if (wanted("correction")) correctionRuns(label, main, anchor, n);
    if (wanted("seasonal")) seasonalSaves(label, ctx, anchor, n);
    if (wanted("premium")) premiumSaves(label, ctx, anchor, n);
    if (wanted("manifesting")) manifestingSaves(label, ctx, anchor, next, n);
    if (wanted("pod")) podRun(label, main);
    std::fflush(stdout);
    g_sqlite = nullptr;
}

}  // namespace

// Building each print layout of the booking family (pure, no printer): median and p99.
void layoutTimings()
{
    auto time = [](const char *name, const std::function<void()> &build) {
        std::vector<qint64> ns;
        QElapsedTimer t;
        for (int i = 0; i < 2000; ++i) {
            t.start();
            build();
            ns.push_back(t.nsecsElapsed());
        }
        const Stats s = stats(ns);
        std::printf("layout %-16s median %.4f ms  p99 %.4f ms\n", name, s.median, s.p99);
    };
    booking::NotePrintData d;
    d.consignNo = QStringLiteral("50101000");
    d.destination = QStringLiteral("THIRUVANANTHAPURAM");
    for (int i = 0; i < 5; ++i) d.fromAddr[i] = d.toAddr[i] = QStringLiteral("ADDRESS LINE %1").arg(i);
    d.pieces = QStringLiteral("1+2");
    d.weight = QStringLiteral("0.8");
    d.amountText = QStringLiteral("85.00");
    d.mode = QStringLiteral("Acct. Party");
    d.bookingTime = QStringLiteral("14:05:09");
    d.date = QDate::currentDate();
    d.sortingCode = QStringLiteral("TVM02");
    const char *notes[] = {"note counter", "note reissued", "note range", "note zvn1", "note zvnn", "note tvs", "note barcode"};
    for (int v = 0; v <= int(booking::NoteVariant::Barcode); ++v) {
        d.variant = booking::NoteVariant(v);
        time(notes[v], [&d] { booking::creditNoteLayout(d); });
    }
    d.variant = booking::NoteVariant::ZvnnCredit;
    time("note zvnn credit", [&d] { booking::creditNoteLayout(d); });
    d.variant = booking::NoteVariant::AutoBarcode;
    time("note auto barcode", [&d] { booking::creditNoteLayout(d); });
    d.variant = booking::NoteVariant::AutoLarge;
    time("note auto large", [&d] { booking::creditNoteLayout(d); });
    time("auto cash note", [&d] { booking::cashNoteLayout(booking::cashNoteForm(booking::CashNoteVariant::AutoNumber), d); });
    time("auto receipt", [&d] { booking::cashReceiptLayoutWith(d, booking::kAutoNumberReceipt); });
    time("receipt", [&d] { booking::cashReceiptLayout(d); });
    time("mango order slip", [&d] { booking::mangoOrderSlipLayout(d); });
    time("cash note", [&d] { booking::cashNoteLayout(booking::cashNoteForm(booking::CashNoteVariant::Concession), d); });
    time("premium cash note", [&d] { booking::cashNoteLayout(booking::cashNoteForm(booking::CashNoteVariant::Premium), d); });
    booking::PaidBill bill;
    bill.date = QDate::currentDate();
    bill.consignNo = d.consignNo;
    bill.total = 150;
    time("paid bill", [&bill] { booking::paidBillLayout(bill); });
    bill.form = booking::PaidBillForm::Gta;
    time("paid bill gta", [&bill] { booking::paidBillLayout(bill); });
    bill.form = booking::PaidBillForm::Thermal;
    time("thermal bill", [&bill] { booking::paidBillLayout(bill); });
    booking::PartyBill party;
    for (int i = 0; i < 20; ++i) party.rows << booking::PartyBillRow{i % 2 == 0, 50460001 + i, QStringLiteral("TRV"), QStringLiteral("X"), 0.5, 100};
    time("party bill (20)", [&party] { booking::partyBillLayout(party); });
    booking::PremiumBooking premium;
    premium.consignmentNo = 123456;
    time("premium note", [&premium] { booking::premiumNoteLayout(premium); });
    time("premium label", [&premium] { booking::premiumLabelLayout(premium, 123456); });
    booking::UpiSlip slip;
    slip.payment = QStringLiteral("UPI");
    slip.bookingDate = QDate::currentDate();
    slip.time = d.bookingTime;
    slip.from1 = slip.to1 = d.fromAddr[0];
    slip.consignNo = d.consignNo;
    slip.total = 150.5;
    slip.regionCode = QStringLiteral("RWK");
    slip.link = booking::fillPaymentLink(QStringLiteral("upi://pay?pa=x@bank&tr=#CONNO#&am=#AMOUNT#"), slip.regionCode,
                                         slip.consignNo, slip.total);
    time("UPI slip (QR)", [&slip] {
        clsMultiPgPreview pg;
        pg.setTarget(std::make_unique<print::RecordingTarget>(QSizeF(3.0, 6.0)));
        pg.pStartDoc();
        booking::drawUpiSlip(pg, slip);
        pg.pEndDoc();
    });
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_podOnly = app.arguments().contains(QStringLiteral("--pod"));
    for (const QString &a : app.arguments().mid(1))
        if (a.startsWith(QLatin1String("only:"))) onlyPhases() = a.mid(5).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!g_podOnly && wanted("layouts")) layoutTimings();
    return bench::runOnEngines(app.arguments(), 2000, run);
}
