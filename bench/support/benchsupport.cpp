/*
 * Gives the benches their common ground: reducing timings to a median and a p99, measuring the
 * bare cost of one durable SQLite commit to compare them with, and running one bench body on
 * SQLite and then on PostgreSQL. The engine runner picks or creates the database, hands its
 * setting to the bench's callback and clears up afterwards unless the data are kept. Timings are
 * taken in nanoseconds and turned into milliseconds only when they are reduced.
 */
#include "benchsupport.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/localzone.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>

namespace bench {

Stats stats(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    // Must come before the lambda is used: on an empty vector size() - 1 would wrap to a huge
    // index.
    if (ns.empty()) return {};
    // Nearest rank on the sorted list. With 40 readings the median is index 0.5 * 39 + 0.5 = 20,
    // and p99 is 39.11, cut to 39, the slowest reading; so on short runs p99 is simply the
    // maximum.
    auto at = [&](double q) { return ns[std::min(ns.size() - 1, static_cast<size_t>(q * (ns.size() - 1) + 0.5))] / 1e6; };
    return {at(0.5), at(0.99)};
}

// For any engine but SQLite the object stays empty: m_file is blank, which the destructor checks,
// and m_insert is null, so once() must not be called. The connection name is fixed, so only one of
// these may live at a time.
RawCommit::RawCommit(const db::ServerSetting &dbServer)
{
    if (dbServer.engine != db::Engine::SQLite) return;
    m_file = QDir(dbServer.folder).filePath(QStringLiteral("bench-anchor.sqlite"));
    QSqlDatabase cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
    cn.setDatabaseName(m_file);
    if (!cn.open()) throw db::DbError(db::ErrorKind::Other, cn.lastError().text());
    QSqlQuery q(cn);
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // In WAL mode FULL syncs the log at each commit; with NORMAL the commit would return without
    // waiting for the disk.
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS anchor (id INTEGER PRIMARY KEY, t TEXT)"));
    m_insert = std::make_unique<QSqlQuery>(cn);
    m_insert->prepare(QStringLiteral("INSERT INTO anchor (t) VALUES (?)"));
    // Not timed: the log taken past a checkpoint (1000 pages), so it is written over as
    // the month's is, not grown (a commit that grows the file waits for its size too).
    for (int i = 0; i < 1100; ++i) once();
}

RawCommit::~RawCommit()
{
    if (m_file.isEmpty()) return;
    // The query goes first, since Qt wants no query left on a connection being removed. The false
    // below keeps database() from reopening the connection just to close it.
    m_insert.reset();
    QSqlDatabase::database(kName, false).close();
    QSqlDatabase::removeDatabase(kName);
    for (const char *end : {"", "-wal", "-shm"}) QFile::remove(m_file + QLatin1String(end));
}

// No transaction is open, so SQLite commits each insert by itself and the time of one exec
// includes its commit. The text is built and bound inside the timed span too.
qint64 RawCommit::once()
{
    QElapsedTimer t;
    t.start();
    m_insert->addBindValue(QStringLiteral("one row of a booking's size, more or less: %1").arg(++m_count));
    if (!m_insert->exec()) throw db::DbError(db::ErrorKind::Other, m_insert->lastError().text());
    return t.nsecsElapsed();
}

std::optional<Stats> rawCommit(const QString &label, const db::ServerSetting &dbServer, int n)
{
    if (dbServer.engine != db::Engine::SQLite) return std::nullopt;
    std::vector<qint64> ns;
    {
        // The inner block ends the connection and deletes the anchor file before anything is
        // printed.
        RawCommit raw(dbServer);
        for (int i = 0; i < n; ++i) ns.push_back(raw.once());
    }
    const Stats s = stats(ns);
    printAnchor(label, "", n, s);
    return s;
}

void printAnchor(const QString &label, const char *how, int n, const Stats &s)
{
    std::printf("%-10s anchor: raw one-row commit (WAL, synchronous=FULL, same folder%s) n=%d  median %.3f ms  p99 %.3f ms\n",
                qPrintable(label), how, n, s.median, s.p99);
}

// With ms = 12 and an anchor median of 4 the text ends "= 3.0x the raw commit". Without an anchor,
// or with a median of zero, it is empty, so callers can append it unconditionally.
std::string timesRaw(double ms, const std::optional<Stats> &anchor, const char *what)
{
    if (!anchor || anchor->median <= 0) return {};
    char text[96];
    std::snprintf(text, sizeof text, "  %s = %.1fx the raw commit", what, ms / anchor->median);
    return text;
}

std::string loadNow()
{
    // The first field is the one-minute load average: "0.42 0.35 0.30 1/123 456" gives "0.42".
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly)) return "?";
    return load.readLine().split(' ').value(0).toStdString();
}

// Returns 0 when the wanted engines ran or PostgreSQL was skipped for want of a setting, 1 on a
// failure. A DbError in the SQLite run ends everything before PostgreSQL is tried.
int runOnEngines(const QStringList &arguments, int defaultN, const Run &run)
{
    db::nameLocalZone();  // as the program does
    int n = defaultN;
    QString pg = qEnvironmentVariable("TAMSELL_TEST_PG");
    // The program's name is skipped. A word that is no positive number, such as "demo", converts
    // to 0 and leaves n alone; a pg: argument overrides the environment.
    for (const QString &a : arguments.mid(1)) {
        if (a.startsWith(QLatin1String("pg:"))) pg = a;
        else if (a.toInt() > 0) n = a.toInt();
    }
    // TAMSELL_BENCH_KEEP=<folder>: the SQLite data stay in that folder and the
    // PostgreSQL database is "tamsell_bench_keep", neither removed afterwards, so a
    // benchmark that finds its data already there can skip generating them.
    const QString keep = qEnvironmentVariable("TAMSELL_BENCH_KEEP");
    // TAMSELL_BENCH_ENGINE=sqlite or postgres: only that engine is timed.
    const QString only = qEnvironmentVariable("TAMSELL_BENCH_ENGINE").toLower();
    try {
        QTemporaryDir dir;
        db::ServerSetting lite;
        lite.engine = db::Engine::SQLite;
        lite.folder = keep.isEmpty() ? dir.path() : keep;
        if (!keep.isEmpty()) QDir().mkpath(keep);
        if (only != QLatin1String("postgres")) run(QStringLiteral("SQLite"), lite, n);

        if (only == QLatin1String("sqlite")) return 0;
        if (pg.isEmpty()) {
            std::printf("PostgreSQL: skipped (no pg: argument, TAMSELL_TEST_PG unset)\n");
            return 0;
        }
        QString err;
        auto admin = db::ServerSetting::parse(pg, &err);
        if (!admin) {
            std::fprintf(stderr, "%s\n", qPrintable(err));
            return 1;
        }
        // TAMSELL_BENCH_KEEP_DB=<name>: the kept PostgreSQL database's own name (benches
        // of several worktrees on one server keep theirs apart).
        const QString keptName = qEnvironmentVariable("TAMSELL_BENCH_KEEP_DB", QStringLiteral("tamsell_bench_keep"));
        // The name is joined into the SQL text below, as CREATE DATABASE takes no bound values, so
        // it is checked before any statement is built.
        if (!db::isValidName(keptName)) {
            std::fprintf(stderr, "TAMSELL_BENCH_KEEP_DB: not a database name\n");
            return 1;
        }
        const QString dbName = keep.isEmpty() ? QStringLiteral("tamsell_bench_") + QUuid::createUuid().toString(QUuid::Id128).left(12)
                                              : keptName;
        {
            QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_admin"));
            const auto &p = admin->pgParams;
            a.setHostName(p.value(QStringLiteral("host")));
            if (p.contains(QStringLiteral("port"))) a.setPort(p.value(QStringLiteral("port")).toInt());
            // CREATE DATABASE has to be sent from a database that already exists.
            a.setDatabaseName(p.value(QStringLiteral("dbname"), QStringLiteral("postgres")));
            if (p.contains(QStringLiteral("user"))) a.setUserName(p.value(QStringLiteral("user")));
            bool exists = false;
            // Only a kept database can be there already; a random name is always created.
            if (a.open() && !keep.isEmpty()) {
                QSqlQuery q(a);
                exists = q.exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '") + dbName + QStringLiteral("'")) && q.next();
            }
            if (!a.isOpen() || (!exists && !QSqlQuery(a).exec(QStringLiteral("CREATE DATABASE ") + dbName))) {
                std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(a.lastError().text()));
                return 1;
            }
            db::ServerSetting dbServer = *admin;
            dbServer.pgParams.insert(QStringLiteral("dbname"), dbName);
            const auto drop = [&] {
                // FORCE ends sessions still connected to the database, which would otherwise make
                // the drop fail.
                if (keep.isEmpty()) QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + dbName + QStringLiteral(" WITH (FORCE)"));
            };
            try {
                run(QStringLiteral("PostgreSQL"), dbServer, n);
            } catch (...) {
                // Dropped here as well, so a failed run leaves no temporary database behind; the
                // exception then goes on to the handler below.
                drop();
                throw;
            }
            drop();
            a.close();
        }
        // Stands outside the block because the handle a must be gone before its connection is
        // removed.
        QSqlDatabase::removeDatabase(QStringLiteral("bench_admin"));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

}  // namespace bench
