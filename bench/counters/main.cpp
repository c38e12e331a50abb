// Many counters booking at once, and the integrity of what they stored.
//
//   counters [pg:host=... user=... dbname=<admin db>] [P] [N]
//
// P processes (default 32; at most 8 on SQLite, one data folder on one machine) each
// save N bookings (default 500) through the save the counter screen uses, twice: first
// each on a series of its own (numbers typed one after another), then all on one shared
// "Computer" series (counter i types the series' numbers i, i + P, ...: every save
// updates that one series row, so they queue on it; the bench books the series' end last). Prints bookings per second, the
// median and p99 of a save beside the anchor timed right before (SQLite: a raw one-row
// commit; PostgreSQL: pgbench's TPC-B with P clients) and the integrity verdict: Invoice
// rows = saves reported stored, no number twice and none missing in the series,
// LAST_BOOKING_NO = the highest stored number, every series closed exactly once at its
// end. Without a pg: argument TAMSELL_TEST_PG is used, else SQLite only. Exits non-zero
// when a verdict is not clean.
//
//   counters --auto [pg:...] [P] [N]
//
// The automatic-number counter instead: P processes (default 8) each save N bookings
// whose numbers the server takes from the branch's one "AUTO" range inside each save;
// the verdict: numbers unique, Invoice rows = saves reported stored, and every number
// from the range's start to its LAST_BOOKING_NO booked once.
//
//   counters --queue [pg:...] [P] [N]
//
// The app booking work queue instead: 10,000 app bookings of the day wait; P processes
// (default 8; at most 2 on SQLite) each take the next job (New: the allotment and the
// take) and save it, N times (default 500). Prints the median and p99 of New and of a
// save; the verdict: every booking saved at most once and as often as reported, each job
// on one machine, every saved booking's job done and its app booking marked keyed, no
// job taken twice. Exits non-zero otherwise.
//
//   counters --manual [pg:...] [P] [N]
//
// The manual-number counter instead: P processes (default 8) type the notes of one shared
// "CPOD-Manual" book whose every note is in the issued stock (counter i the notes i, i + P,
// ...; the bench books the book's last note at the end), through the save of the
// manual-number screen; the verdict is the shared series' one.
//
//   counters [--auto | --manual] --fsync [P] [N]
//   counters [--auto | --manual] --lost-server [P] [N]
//
// PostgreSQL on a server of the bench's own (initdb in a temporary folder, as user
// postgres when run as root) with fsync on, each commit durable as on a branch's server,
// instead of the pg: argument. --lost-server (fsync on too) also stops that server as a
// crash does (pg_ctl -m immediate) a second into each run and starts it again 5 s later;
// SQLite is not run. The counters then open their connections again before each save when
// they were lost, as the program does, and save a number told "not saved" again (as a
// clerk would); the verdict adds that no save told "not saved" was stored (its next try
// refused as booked, or a row more than the saves told stored), and prints how many saves
// were told "not saved" and saved again, and how many were told "possibly saved".
#include "manifest/core/workqueue.h"
#include "booking/save/manualsave.h"
#include "booking/save/save.h"
#include "booking/save/invoicerow.h"
#include "booking/save/series.h"
#include "booking/screens/frminvbookingauto.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/transaction.h"
#include "setup/setup.h"
#include "support/bookingbench.h"
#include "support/privatepg.h"
#include "tpcb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString kMo = QStringLiteral("MO");
const qint64 kFirst = 91000000000000LL;
const qint64 kAutoFirst = 92000000000000LL;
const qint64 kManualFirst = 93000000000000LL;

enum class Kind { Typed, Auto, Manual };
const char *const kKindNames[] = {"typed", "auto", "manual"};

// One save of the counter: the typed number, one the server takes (auto), or the typed
// note of a hand-numbered book (manual).
booking::SaveResult saveOne(Kind kind, qint64 number, int i, const booking::SaveContext &ctx)
{
    if (kind == Kind::Manual) {
        booking::ManualContext m;
        static_cast<booking::SaveContext &>(m) = ctx;
        return booking::saveManualBooking(bench::manualEntry(number, i, ctx.branch), m);
    }
    if (kind == Kind::Typed) return booking::saveBooking(bench::entry(number, i), ctx);
    booking::BookingEntry e = bench::entry(0, i);
    e.consignNo.clear();
    e.amountText = QStringLiteral("75.00");
    return booking::saveBooking(e, ctx, booking::autoSaveChecks(), booking::invoiceBaseColumnTable(),
                                booking::autoInvoiceNumbers());
}

// A save's outcome as the counter tells it.
enum class Told { Stored, NotSaved, Possibly, Booked, Other };
Told toldOf(const booking::SaveResult &r)
{
    if (r.kind == booking::SaveResult::Kind::Stored) return Told::Stored;
    if (r.msg.message.startsWith(QLatin1String("The booking may have been saved"))) return Told::Possibly;
    if (r.msg.message.contains(QLatin1String("Already Exists"))) return Told::Booked;
    if (r.kind == booking::SaveResult::Kind::Failed) return Told::NotSaved;
    return Told::Other;
}

// One counter: waits for "go" on its input, books the numbers start, start + step, ...
// (N of them), then writes one line per stored booking ("S number nanoseconds closed")
// and one per failure ("F message"). With the lost server (7th argument "lost") its
// connections are opened again before each save when they were lost, and a save told
// "not saved" is made again ("R number" each time); a number refused as booked after it
// was told "not saved" is a fault ("X number"); one told "possibly saved" is looked up
// ("U number", then "S" or saved again: a typed number by the clerk, the automatic
// counter's by Retry, which looks its booking up again).
int worker(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(0));
    const int index = args.value(1).toInt();
    const qint64 start = args.value(2).toLongLong();
    const qint64 step = args.value(3).toLongLong();
    const int n = args.value(4).toInt();
    Kind kind = Kind::Typed;
    for (Kind k : {Kind::Auto, Kind::Manual})
        if (args.value(5) == QLatin1String(kKindNames[int(k)])) kind = k;
    const bool lost = args.value(6) == QLatin1String("lost");
    if (!dbServer) return 3;
    QSqlDatabase main = db::open(QStringLiteral("main"), *dbServer, db::monthDatabaseName(QDate::currentDate()));
    QSqlDatabase config = db::open(QStringLiteral("config"), *dbServer, db::kConfigDb);
    booking::SaveContext ctx = bench::context(main, config, QStringLiteral("COUNTER-") + QString::number(index));
    {
        // Warm-up: the statements prepared, nothing kept (a typed number 1 is refused, an
        // automatic number is taken and given back).
        db::Transaction warmUp(main);
        saveOne(kind, 1, 0, ctx);
        warmUp.rollback();
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);

    std::string out;
    out.reserve(static_cast<size_t>(n) * 40);
    int failures = 0;
    for (int i = 0; i < n; ++i) {
        const qint64 number = start + i * step;
        QElapsedTimer t;
        t.start();
        ctx.pcNow = QDateTime::currentDateTime();
        // As SaveContext::fromSession: the connections opened again when lost, taken by name.
        const auto reopen = [&] {
            db::reopenIfLost(QStringLiteral("main"));
            db::reopenIfLost(QStringLiteral("config"));
            ctx.main = main = db::connection(QStringLiteral("main"));
            ctx.config = config = db::connection(QStringLiteral("config"));
        };
        if (lost) reopen();
        booking::SaveResult r = saveOne(kind, number, index + i, ctx);
        for (Told told = toldOf(r); lost && told != Told::Stored && told != Told::Other; told = toldOf(r)) {
            if (told == Told::Booked) {
                out += "X " + std::to_string(number) + '\n';
                break;
            }
            if (told == Told::Possibly && r.lookAgain) {
                // A number the server took (not named): the clerk presses Retry until the
                // look-up answers, stored or not saved.
                out += "U " + std::to_string(number) + '\n';
                for (r = r.lookAgain(); r.lookAgain; r = r.lookAgain()) QThread::msleep(200);
                if (r.kind == booking::SaveResult::Kind::Stored) break;
                reopen();
                ctx.pcNow = QDateTime::currentDateTime();
                r = saveOne(kind, number, index + i, ctx);
                continue;
            }
            if (told == Told::Possibly) {
                out += "U " + std::to_string(number) + '\n';
                // The clerk looks the typed number up once the server answers.
                const qint64 taken = number;
                bool found = false;
                for (;; QThread::msleep(200)) {
                    try {
                        reopen();
                        if (!main.isOpen()) continue;
                        found = taken > 0 && booking::ConsignNoExists(main, taken);
                        break;
                    } catch (const db::DbError &) {
                    }
                }
                if (found) {
                    r.kind = booking::SaveResult::Kind::Stored;
                    r.row.ConsignmentNo = taken;
                    break;
                }
            } else {
                out += "R " + std::to_string(number) + '\n';
                QThread::msleep(200);
            }
            reopen();
            ctx.pcNow = QDateTime::currentDateTime();
            r = saveOne(kind, number, index + i, ctx);
        }
        if (r.kind == booking::SaveResult::Kind::Stored) {
            out += "S " + std::to_string(r.row.ConsignmentNo) + ' ' + std::to_string(t.nsecsElapsed())
                   + (r.seriesClosed ? " 1\n" : " 0\n");
        } else {
            out += "F " + std::to_string(number) + ' ' + r.msg.message.simplified().toStdString() + '\n';
            ++failures;
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return failures == 0 ? 0 : 5;
}

struct Outcome {
    QList<qint64> stored;
    std::vector<qint64> ns;
    int closes = 0;
    int failures = 0;
    int savedAgain = 0, possibly = 0, storedButTold = 0;  // the lost server's
    double seconds = 0;
};

// The bench's own server (--fsync, --lost-server), and whether the runs lose it.
testsupport::PrivatePg *g_ownServer = nullptr;
bool g_loseServer = false;

Outcome runCounters(const db::ServerSetting &dbServer, int p, int n, bool shared, qint64 first, Kind kind = Kind::Typed)
{
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < p; ++i) {
        auto proc = std::make_unique<QProcess>();
        proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--worker"), dbServer.toString(), QString::number(i),
                     QString::number(shared ? first + i : first + qint64(i) * n), QString::number(shared ? p : 1),
                     QString::number(n), QLatin1String(kKindNames[int(kind)]),
                     g_loseServer ? QStringLiteral("lost") : QStringLiteral("kept")});
        procs.push_back(std::move(proc));
    }
    for (auto &proc : procs)
        if (!proc->waitForReadyRead(60000) || !proc->readLine().startsWith("ready"))
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("a counter did not start"));
    QElapsedTimer wall;
    wall.start();
    // QProcess only sends what is written when its own wait runs: push "go" to every
    // counter before waiting for the first one to finish, or they would run one by one.
    for (auto &proc : procs) {
        proc->write("go\n");
        proc->waitForBytesWritten(10000);
        proc->closeWriteChannel();
    }
    if (g_loseServer && g_ownServer && dbServer.engine == db::Engine::Postgres) {
        QThread::msleep(1000);
        std::printf("  server stopped (pg_ctl -m immediate) with the counters saving; started again in 5 s\n");
        std::fflush(stdout);
        if (!g_ownServer->stop()) std::fprintf(stderr, "  the server did not stop\n");
        QThread::msleep(5000);
        if (!g_ownServer->start()) throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("the bench's server did not start again"));
    }
    Outcome o;
    for (auto &proc : procs) {
        proc->waitForFinished(-1);
        if (proc->exitStatus() != QProcess::NormalExit) ++o.failures;
    }
    o.seconds = wall.nsecsElapsed() / 1e9;
    for (auto &proc : procs) {
        for (const QByteArray &line : proc->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.value(0) == "S" && f.size() == 4) {
                o.stored << f.at(1).toLongLong();
                o.ns.push_back(f.at(2).toLongLong());
                o.closes += f.at(3) == "1";
            } else if (f.value(0) == "F") {
                ++o.failures;
                std::fprintf(stderr, "  failed: %s\n", line.constData() + 2);
            } else if (f.value(0) == "R") {
                ++o.savedAgain;
            } else if (f.value(0) == "U") {
                ++o.possibly;
            } else if (f.value(0) == "X") {
                ++o.storedButTold;
                std::fprintf(stderr, "  told \"not saved\", stored: %s\n", line.constData() + 2);
            }
        }
    }
    return o;
}

// The lost server's line of the verdict; false when a save told "not saved" was stored.
bool lostServerClean(const QString &label, const Outcome &o)
{
    if (!g_loseServer) return true;
    std::printf("%-10s lost server: %d saves told \"not saved\" and saved again, %d told \"possibly saved\","
                " %d stored though told \"not saved\"\n",
                qPrintable(label), o.savedAgain, o.possibly, o.storedButTold);
    return o.storedButTold == 0;
}

// Checks one series [start, end] against what the counters reported; prints what is wrong.
bool seriesClean(QSqlDatabase main, QSqlDatabase config, qint64 start, qint64 end, const QList<qint64> &reported, int closes)
{
    bool ok = true;
    auto fail = [&](const QString &what) {
        std::printf("    series %lld: %s\n", static_cast<long long>(start), qPrintable(what));
        ok = false;
    };
    const QSet<qint64> unique(reported.begin(), reported.end());
    const qint64 rows = db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"),
                                   {start, end}).toLongLong();
    if (rows != reported.size()) fail(QStringLiteral("%1 rows stored, %2 saves reported").arg(rows).arg(reported.size()));
    if (unique.size() != reported.size()) fail(QStringLiteral("%1 numbers stored twice").arg(reported.size() - unique.size()));
    for (qint64 x = start; x <= end; ++x)
        if (!unique.contains(x)) {
            fail(QStringLiteral("number %1 missing").arg(x));
            break;
        }
    const auto s = db::firstRow(config, QStringLiteral("SELECT LAST_BOOKING_NO, ActiveStatus FROM InvoiceNoMaster"
                                                       " WHERE InvoiceStartNo = ? AND InvoiceEndNo = ?"), {start, end});
    const qint64 highest = db::scalar(main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"),
                                      {start, end}).toLongLong();
    if (!s || s->value(0).toLongLong() != highest)
        fail(QStringLiteral("LAST_BOOKING_NO %1, highest stored %2").arg(s ? s->value(0).toString() : QString()).arg(highest));
    if (!s || s->value(1).toInt() != 1 || closes != 1) fail(QStringLiteral("closed %1 times").arg(closes));
    return ok;
}

// A figure's anchor, timed right before its counters start, on the same server or disk: on
// SQLite the raw one-row commit (bench::rawCommit), on PostgreSQL pgbench's TPC-B with as
// many clients as counters, each running as many transactions as a counter saves, at a scale
// of one branch row a client (pgbench's own advice: at scale 1 every client would queue on
// the one branch row, which the counters on their own series do not).
struct Anchor {
    std::optional<bench::Stats> raw;
    std::optional<bench::PgbenchRun> tpcb;
};

Anchor anchorBefore(const QString &label, const db::ServerSetting &dbServer, int p, int n)
{
    Anchor a;
    a.raw = bench::rawCommit(label, dbServer);
    if (dbServer.engine != db::Engine::Postgres) return a;
    a.tpcb = bench::pgbench(dbServer, p, n, p);
    if (a.tpcb)
        std::printf("%-10s anchor: pgbench TPC-B (prepared, scale %d), %d clients x %d transactions, right before"
                    "  %.0f transactions/s  latency average %.3f ms\n",
                    qPrintable(label), p, p, n, a.tpcb->tps, a.tpcb->latencyMs);
    else
        std::printf("%-10s anchor: none (pgbench not installed or failed)\n", qPrintable(label));
    return a;
}

// The anchor's part of a figure's line: the p99 against the raw commit on SQLite; on
// PostgreSQL the throughput against pgbench's and the median against its average latency.
std::string beside(const Anchor &a, const bench::Stats &s, double perSecond)
{
    if (!a.tpcb || a.tpcb->tps <= 0 || a.tpcb->latencyMs <= 0) return bench::timesRaw(s.p99, a.raw, "p99");
    char text[128];
    std::snprintf(text, sizeof text, "  = %.2fx pgbench's transactions/s, median %.2fx its latency", perSecond / a.tpcb->tps,
                  s.median / a.tpcb->latencyMs);
    return text;
}

bool scenario(const QString &label, const db::ServerSetting &dbServer, int p, int n, bool shared, qint64 first,
              Kind kind = Kind::Typed)
{
    {
        QSqlDatabase config = db::open(QStringLiteral("bench config"), dbServer, db::kConfigDb);
        db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET ActiveStatus = 1 WHERE BranchCode = 'MO'"));
        // The shared series holds one number more than the counters book: the series
        // closes when its end is booked, so the bench books the end itself once every
        // counter has finished (a counter running ahead would otherwise close it early).
        const int series = shared ? 1 : p, size = shared ? p * n + 1 : n;
        for (int i = 0; i < series; ++i) {
            if (kind == Kind::Manual) {
                bench::addManualBook(config, kMo, first + qint64(i) * size, size);
                continue;
            }
            db::exec(config, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType,"
                                            " BookingMode, ActiveStatus) VALUES ('MO', ?, ?, 'Computer', 'Paid', 0)"),
                     {first + qint64(i) * size, first + qint64(i + 1) * size - 1});
        }
    }
    db::close(QStringLiteral("bench config"));
    const Anchor anchor = anchorBefore(label, dbServer, p, n);  // the disk's or server's own cost, right before the counters
    Outcome o = runCounters(dbServer, p, n, shared, first, kind);
    if (shared) {
        const qint64 end = first + qint64(p) * n;
        QSqlDatabase main = db::open(QStringLiteral("bench main"), dbServer, db::monthDatabaseName(QDate::currentDate()));
        QSqlDatabase config = db::open(QStringLiteral("bench config"), dbServer, db::kConfigDb);
        booking::SaveContext ctx = bench::context(main, config, QStringLiteral("COUNTER-END"));
        const booking::SaveResult r = saveOne(kind, end, p, ctx);
        if (r.kind == booking::SaveResult::Kind::Stored) {
            o.stored << end;
            o.closes += r.seriesClosed ? 1 : 0;
        } else {
            ++o.failures;
            std::fprintf(stderr, "  failed: %lld %s\n", static_cast<long long>(end), qPrintable(r.msg.message.simplified()));
        }
    }
    db::close(QStringLiteral("bench main"));
    db::close(QStringLiteral("bench config"));
    const bench::Stats s = bench::stats(o.ns);
    std::printf("%-10s %2d counters x %d, %-13s %8.0f bookings/s  median %6.2f ms  p99 %6.2f ms%s\n", qPrintable(label), p, n,
                kind == Kind::Manual ? "manual book" : shared ? "shared series" : "own series", o.stored.size() / o.seconds,
                s.median, s.p99, beside(anchor, s, o.stored.size() / o.seconds).c_str());
    bool ok = o.failures == 0;
    ok = lostServerClean(label, o) && ok;
    {
        QSqlDatabase main = db::open(QStringLiteral("bench main"), dbServer, db::monthDatabaseName(QDate::currentDate()));
        QSqlDatabase config = db::open(QStringLiteral("bench config"), dbServer, db::kConfigDb);
        if (shared) {
            ok = seriesClean(main, config, first, first + qint64(p) * n, o.stored, o.closes) && ok;
        } else {
            for (int i = 0; i < p; ++i) {
                const qint64 start = first + qint64(i) * n, end = start + n - 1;
                QList<qint64> mine;
                for (qint64 x : o.stored)
                    if (x >= start && x <= end) mine << x;
                const int closes = mine.contains(end) ? 1 : 0;  // the counter that booked the end closed it
                ok = seriesClean(main, config, start, end, mine, closes) && ok;
            }
            int reportedCloses = o.closes;
            if (reportedCloses != p) {
                std::printf("    %d series closes reported for %d series\n", reportedCloses, p);
                ok = false;
            }
        }
    }
    db::close(QStringLiteral("bench main"));
    db::close(QStringLiteral("bench config"));
    std::printf("%-10s integrity: %s\n", qPrintable(label), ok ? "clean" : "NOT CLEAN");
    std::fflush(stdout);
    return ok;
}

// The automatic-number counters on one range of the demo branch, sized with room to spare.
bool autoScenario(const QString &label, const db::ServerSetting &dbServer, int p, int n)
{
    {
        QSqlDatabase config = db::open(QStringLiteral("bench config"), dbServer, db::kConfigDb);
        db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET InvoiceStartNo = ?, InvoiceEndNo = ?, LAST_BOOKING_NO = NULL"
                                        " WHERE BranchCode = 'MO' AND BookingType = 'AUTO'"),
                 {kAutoFirst, kAutoFirst + qint64(p) * n * 2});
    }
    db::close(QStringLiteral("bench config"));
    const Anchor anchor = anchorBefore(label, dbServer, p, n);
    const Outcome o = runCounters(dbServer, p, n, false, 0, Kind::Auto);
    const bench::Stats s = bench::stats(o.ns);
    std::printf("%-10s %2d counters x %d, %-13s %8.0f bookings/s  median %6.2f ms  p99 %6.2f ms%s\n", qPrintable(label), p, n,
                "auto numbers", o.stored.size() / o.seconds, s.median, s.p99,
                beside(anchor, s, o.stored.size() / o.seconds).c_str());
    bool ok = o.failures == 0;
    ok = lostServerClean(label, o) && ok;
    const auto fail = [&ok](const QString &what) {
        std::printf("    auto numbers: %s\n", qPrintable(what));
        ok = false;
    };
    {
        QSqlDatabase main = db::open(QStringLiteral("bench main"), dbServer, db::monthDatabaseName(QDate::currentDate()));
        QSqlDatabase config = db::open(QStringLiteral("bench config"), dbServer, db::kConfigDb);
        const QSet<qint64> unique(o.stored.begin(), o.stored.end());
        if (unique.size() != o.stored.size()) fail(QStringLiteral("%1 numbers reported twice").arg(o.stored.size() - unique.size()));
        const qint64 last = db::scalar(config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster"
                                                              " WHERE BranchCode = 'MO' AND BookingType = 'AUTO'"))
                                .toLongLong();
        const qint64 rows = db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo >= ?"), {kAutoFirst})
                                .toLongLong();
        const qint64 distinct = db::scalar(main, QStringLiteral("SELECT COUNT(DISTINCT ConsignmentNo) FROM Invoice"
                                                                " WHERE ConsignmentNo BETWEEN ? AND ?"),
                                           {kAutoFirst, last})
                                    .toLongLong();
        if (rows != o.stored.size()) fail(QStringLiteral("%1 rows stored, %2 saves reported").arg(rows).arg(o.stored.size()));
        if (last - kAutoFirst + 1 != distinct || distinct != rows)
            fail(QStringLiteral("LAST_BOOKING_NO %1: %2 numbers from the start, %3 booked").arg(last).arg(last - kAutoFirst + 1).arg(distinct));
    }
    db::close(QStringLiteral("bench main"));
    db::close(QStringLiteral("bench config"));
    std::printf("%-10s integrity: %s\n", qPrintable(label), ok ? "clean" : "NOT CLEAN");
    std::fflush(stdout);
    return ok;
}

// ---- The app booking work queue ------------------------------------------------------

const int kWaiting = 10000;

// One queue counter: waits for "go", then N times takes its next job and saves it; one
// line per job ("J ref newNs saveNs"), or "N" when there was none, or "F ref message".
int queueWorker(const QStringList &args)
{
    using namespace manifest::queue;
    const auto dbServer = db::ServerSetting::parse(args.value(0));
    const int index = args.value(1).toInt();
    const int n = args.value(2).toInt();
    if (!dbServer) return 3;
    QSqlDatabase main = db::open(QStringLiteral("main"), *dbServer, db::monthDatabaseName(QDate::currentDate()));
    const Who who{QStringLiteral("ADMIN"), QStringLiteral("COUNTER-") + QString::number(index), QStringLiteral("BENCH")};
    const QDate today = db::serverNow(main).date();
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    std::string out;
    int failures = 0;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        const auto job = takeNextJob(main, Queue::AppBooking, who, today);
        const qint64 newNs = t.nsecsElapsed();
        if (!job) {
            out += "N\n";
            continue;
        }
        const LoadedBooking b = loadJobBooking(main, Queue::AppBooking, *job);
        AppEntry e;
        e.mode = QStringLiteral("New");
        e.refNo = job->refNo;
        e.bookingType = QStringLiteral("Credit");
        e.bookingDate = today;
        e.partyCode = QStringLiteral("MO001");
        e.partyName = QStringLiteral("MALABAR SPICES EXPORTS");
        e.cityCode = e.mfCityCode = QStringLiteral("COK");
        e.destination = e.mfDestination = QStringLiteral("KOCHI");
        e.toAddress[0] = QStringLiteral("SREE AGENCIES");
        e.toAddress[1] = QStringLiteral("MG ROAD");
        e.contain1 = QStringLiteral("Parcel");
        e.contValue = QStringLiteral("100.00");
        e.pieces = QStringLiteral("1");
        e.appTranId = b.appTranId;
        e.jobBkTranId = job->bkTranId;
        t.restart();
        const manifest::queue::Outcome o = writeAppBooking(main, e, who);
        const qint64 saveNs = t.nsecsElapsed();
        if (o.saved()) {
            out += "J " + job->refNo.toStdString() + ' ' + std::to_string(newNs) + ' ' + std::to_string(saveNs) + '\n';
        } else {
            out += "F " + job->refNo.toStdString() + ' ' + o.notice.message.simplified().toStdString() + '\n';
            ++failures;
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return failures == 0 ? 0 : 5;
}

bool queueRun(const QString &label, const db::ServerSetting &dbServer, int p, int n)
{
    setup::loadDemo(dbServer, QDate::currentDate());
    {
        QSqlDatabase main = db::open(QStringLiteral("bench main"), dbServer, db::monthDatabaseName(QDate::currentDate()));
        const QDate today = db::serverNow(main).date();
        db::Transaction tx(main);
        db::exec(main, QStringLiteral("DELETE FROM Apps_Invoice"));  // the demo's keyed bookings of the query logs
        for (int i = 0; i < kWaiting; ++i)
            db::exec(main, QStringLiteral("INSERT INTO RWKMOB_APPS.tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE,"
                                          " CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Amount, Weight, IMG_DOWN_STATUS, DOWNLOAD_STATUS)"
                                          " VALUES (?, ?, 'Credit', 310001, 'E01', 1, 100, 1, 1, 0)"),
                     {QStringLiteral("Q%1").arg(i + 1, 6, 10, QLatin1Char('0')), today});
        tx.commit();
    }
    db::close(QStringLiteral("bench main"));
    db::schema::analyze(dbServer, db::kMobAppsDb);
    const Anchor anchor = anchorBefore(label, dbServer, p, n);
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < p; ++i) {
        auto proc = std::make_unique<QProcess>();
        proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--queue-worker"), dbServer.toString(), QString::number(i), QString::number(n)});
        procs.push_back(std::move(proc));
    }
    for (auto &proc : procs)
        if (!proc->waitForReadyRead(60000) || !proc->readLine().startsWith("ready"))
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("a counter did not start"));
    QElapsedTimer wall;
    wall.start();
    for (auto &proc : procs) {
        proc->write("go\n");
        proc->waitForBytesWritten(10000);
        proc->closeWriteChannel();
    }
    int failures = 0;
    for (auto &proc : procs) {
        proc->waitForFinished(-1);
        if (proc->exitStatus() != QProcess::NormalExit) ++failures;
    }
    const double seconds = wall.nsecsElapsed() / 1e9;
    QStringList saved;
    std::vector<qint64> newNs, saveNs;
    for (auto &proc : procs)
        for (const QByteArray &line : proc->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.value(0) == "J" && f.size() == 4) {
                saved << QString::fromLatin1(f.at(1));
                newNs.push_back(f.at(2).toLongLong());
                saveNs.push_back(f.at(3).toLongLong());
            } else if (f.value(0) == "F") {
                ++failures;
                std::fprintf(stderr, "  failed: %s\n", line.constData() + 2);
            }
        }
    const bench::Stats sn = bench::stats(newNs), ss = bench::stats(saveNs);
    std::printf("%-10s %2d counters x %d, app queue    %8.0f jobs/s  New median %6.2f ms  p99 %6.2f ms"
                "  Save median %6.2f ms  p99 %6.2f ms%s\n",
                qPrintable(label), p, n, saved.size() / seconds, sn.median, sn.p99, ss.median, ss.p99,
                beside(anchor, ss, saved.size() / seconds).c_str());
    bool ok = failures == 0;
    const auto fail = [&ok](const QString &what) {
        std::printf("    app queue: %s\n", qPrintable(what));
        ok = false;
    };
    {
        QSqlDatabase main = db::open(QStringLiteral("bench main"), dbServer, db::monthDatabaseName(QDate::currentDate()));
        const QSet<QString> unique(saved.begin(), saved.end());
        if (unique.size() != saved.size()) fail(QStringLiteral("%1 jobs taken twice").arg(saved.size() - unique.size()));
        const auto num = [&](const QString &sql) { return db::scalar(main, sql).toLongLong(); };
        const qint64 rows = num(QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice"));
        if (rows != saved.size()) fail(QStringLiteral("%1 rows stored, %2 saves reported").arg(rows).arg(saved.size()));
        if (num(QStringLiteral("SELECT COUNT(DISTINCT REF_NO) FROM Apps_Invoice")) != rows) fail(QStringLiteral("a booking keyed twice"));
        if (num(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT BK_TRANID) FROM TBL_JOB_ALLOCATE")) != 0)
            fail(QStringLiteral("a booking given to two machines"));
        if (num(QStringLiteral("SELECT COUNT(*) FROM TBL_JOB_ALLOCATE WHERE JOB_STATUS = 1")) != rows)
            fail(QStringLiteral("done jobs differ from the rows stored"));
        if (num(QStringLiteral("SELECT COUNT(*) FROM RWKMOB_APPS.tbl_apps_booking_details WHERE DOWNLOAD_STATUS = 1")) != rows)
            fail(QStringLiteral("bookings marked keyed differ from the rows stored"));
        if (num(QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice a JOIN TBL_JOB_ALLOCATE j ON j.REF_NO = a.REF_NO"
                               " WHERE j.JOB_STATUS = 1 AND j.LOGIN_SYSTEM <> a.MachineID")) != 0)
            fail(QStringLiteral("a booking saved on a machine its job was not given to"));
        if (sn.median >= 10.0) fail(QStringLiteral("New median %1 ms, not under 10 ms").arg(sn.median));
    }
    db::close(QStringLiteral("bench main"));
    std::printf("%-10s integrity: %s\n", qPrintable(label), ok ? "clean" : "NOT CLEAN");
    std::fflush(stdout);
    return ok;
}

bool run(const QString &label, const db::ServerSetting &dbServer, int p, int n, Kind kind)
{
    setup::loadDemo(dbServer, QDate::currentDate());
    if (kind == Kind::Auto) return autoScenario(label, dbServer, p, n);
    if (kind == Kind::Manual) return scenario(label, dbServer, p, n, true, kManualFirst, Kind::Manual);
    bool ok = scenario(label, dbServer, p, n, false, kFirst);
    ok = scenario(label, dbServer, p, n, true, kFirst + qint64(p) * n) && ok;
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--queue-worker")) {
        try {
            return queueWorker(args.mid(2));
        } catch (const db::DbError &e) {
            std::fprintf(stderr, "queue counter: %s\n", qPrintable(e.message()));
            return 4;
        }
    }
    if (args.value(1) == QLatin1String("--worker")) {
        // A counter's log (a lost server's failed statements, the look-ups after them) is
        // not the bench's output: its outcomes are.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "counter: %s\n", qPrintable(text));
        });
        try {
            return worker(args.mid(2));
        } catch (const db::DbError &e) {
            std::fprintf(stderr, "counter: %s\n", qPrintable(e.message()));
            return 4;
        }
    }
    QString pg = qEnvironmentVariable("TAMSELL_TEST_PG");
    QList<int> numbers;
    Kind kind = Kind::Typed;
    bool queue = false, ownServer = false;
    for (const QString &a : args.mid(1)) {
        if (a.startsWith(QLatin1String("pg:"))) pg = a;
        else if (a == QLatin1String("--queue")) queue = true;
        else if (a == QLatin1String("--auto")) kind = Kind::Auto;
        else if (a == QLatin1String("--manual")) kind = Kind::Manual;
        else if (a == QLatin1String("--fsync")) ownServer = true;
        else if (a == QLatin1String("--lost-server")) ownServer = g_loseServer = true;
        else if (a.toInt() > 0) numbers << a.toInt();
    }
    std::unique_ptr<testsupport::PrivatePg> own;
    if (ownServer) {
        own = std::make_unique<testsupport::PrivatePg>(true);
        if (!own->available()) {
            std::fprintf(stderr, "The bench's own PostgreSQL server: %s\n", qPrintable(own->reason()));
            return 1;
        }
        g_ownServer = own.get();
        pg = own->settingText();
        std::printf("PostgreSQL: a server of the bench's own, fsync on%s\n", g_loseServer ? ", lost mid-run" : "");
    }
    const int p = numbers.value(0, kind != Kind::Typed || queue ? 8 : 32), n = numbers.value(1, 500);
    bool ok = true;
    if (queue) {
        try {
            QTemporaryDir dir;
            db::ServerSetting lite;
            lite.engine = db::Engine::SQLite;
            lite.folder = dir.path();
            ok = queueRun(QStringLiteral("SQLite"), lite, std::min(p, 2), n);
            if (pg.isEmpty()) {
                std::printf("PostgreSQL: skipped (no pg: argument, TAMSELL_TEST_PG unset)\n");
            } else {
                const bench::PgDatabase pgDb(pg);
                ok = queueRun(QStringLiteral("PostgreSQL"), pgDb.dbServer(), p, n) && ok;
            }
        } catch (const db::DbError &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            return 1;
        }
        return ok ? 0 : 1;
    }
    try {
        QTemporaryDir dir;
        db::ServerSetting lite;
        lite.engine = db::Engine::SQLite;
        lite.folder = dir.path();
        if (g_loseServer) std::printf("SQLite: skipped (no server to lose)\n");
        else ok = run(QStringLiteral("SQLite"), lite, std::min(p, 8), n, kind) && ok;
        if (pg.isEmpty()) {
            std::printf("PostgreSQL: skipped (no pg: argument, TAMSELL_TEST_PG unset)\n");
        } else {
            const bench::PgDatabase pgDb(pg);
            ok = run(QStringLiteral("PostgreSQL"), pgDb.dbServer(), p, n, kind) && ok;
        }
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return ok ? 0 : 1;
}
