/*
 * Measures a TPC-B transaction as a yardstick for other figures, in two ways. TpcbAnchor runs the
 * statements on the caller's own connection and collects the times until take() hands them over.
 * The free pgbench function starts the external program and reads its report. besideTpcb joins
 * both into the tail of a figure's line, which uses up the collected times, so call it once per
 * figure.
 */
#include "tpcb.h"

#include "data/database.h"
#include "data/statementcache.h"
#include "data/transaction.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

namespace bench {

TpcbAnchor::TpcbAnchor(QSqlDatabase cn, const db::ServerSetting &server) : m_cn(cn), m_server(server)
{
    const bool lite = db::isSqlite(cn);
    // In the connection's own database (on SQLite its file, not the private main database).
    const QString in = db::databaseOf(cn) + QLatin1Char('.');
    // Clears tables left by an earlier anchor in the same database, so construction can be
    // repeated and starts from zero balances.
    for (const char *t : {"tpcb_history", "tpcb_accounts", "tpcb_tellers", "tpcb_branches"})
        db::exec(cn, QStringLiteral("DROP TABLE IF EXISTS %1%2").arg(in, QLatin1String(t)));
    db::exec(cn, QStringLiteral("CREATE TABLE %1tpcb_branches (bid INTEGER PRIMARY KEY, bbalance INTEGER, filler CHAR(88))").arg(in));
    db::exec(cn, QStringLiteral("CREATE TABLE %1tpcb_tellers (tid INTEGER PRIMARY KEY, bid INTEGER, tbalance INTEGER, filler CHAR(84))").arg(in));
    db::exec(cn, QStringLiteral("CREATE TABLE %1tpcb_accounts (aid INTEGER PRIMARY KEY, bid INTEGER, abalance INTEGER, filler CHAR(84))").arg(in));
    db::exec(cn, QStringLiteral("CREATE TABLE %1tpcb_history (tid INTEGER, bid INTEGER, aid INTEGER, delta INTEGER, mtime TIMESTAMP,"
                                " filler CHAR(22))").arg(in));
    db::exec(cn, QStringLiteral("INSERT INTO %1tpcb_branches VALUES (1, 0, '')").arg(in));
    // The row count goes into %1: 10 gives tellers 1 to 10, 100000 gives accounts 1 to 100000, all
    // in branch 1 with balance 0. once() draws its ids from these same ranges.
    const QString series = lite ? QStringLiteral(" WITH RECURSIVE s(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM s WHERE x < %1)"
                                                 " SELECT x, 1, 0, '' FROM s")
                                : QStringLiteral(" SELECT x, 1, 0, '' FROM generate_series(1, %1) AS s(x)");
    db::exec(cn, QStringLiteral("INSERT INTO %1tpcb_tellers (tid, bid, tbalance, filler)").arg(in) + series.arg(10));
    db::exec(cn, QStringLiteral("INSERT INTO %1tpcb_accounts (aid, bid, abalance, filler)").arg(in) + series.arg(100000));
    // PostgreSQL refuses VACUUM inside a transaction, so construct the anchor with none open on
    // the connection.
    for (const char *t : {"tpcb_branches", "tpcb_tellers", "tpcb_accounts"})
        db::exec(cn, (lite ? QStringLiteral("ANALYZE %1%2") : QStringLiteral("VACUUM ANALYZE %1%2")).arg(in, QLatin1String(t)));
}

void TpcbAnchor::once()
{
    // A linear congruential step that relies on unsigned wraparound, and repeats the same sequence
    // for each new anchor. From seed 1 it gives 1103527590, hence aid 27591, tid 5 and delta
    // -1422. It runs before the timer starts, so drawing the values costs the figure nothing.
    m_seed = m_seed * 1103515245u + 12345u;
    const int aid = 1 + int(m_seed % 100000u), tid = 1 + int((m_seed >> 8) % 10u);
    const int delta = int((m_seed >> 4) % 10001u) - 5000;
    QElapsedTimer t;
    t.start();
    {
        // The timed block spans the transaction from its start through the commit and the end of
        // tx. If a statement throws, no time is added.
        db::Transaction tx(m_cn);
        db::proc::cachedExecCount(m_cn, QStringLiteral("UPDATE tpcb_accounts SET abalance = abalance + ? WHERE aid = ?"), {delta, aid});
        db::proc::cachedScalar(m_cn, QStringLiteral("SELECT abalance FROM tpcb_accounts WHERE aid = ?"), {aid});
        db::proc::cachedExecCount(m_cn, QStringLiteral("UPDATE tpcb_tellers SET tbalance = tbalance + ? WHERE tid = ?"), {delta, tid});
        db::proc::cachedExecCount(m_cn, QStringLiteral("UPDATE tpcb_branches SET bbalance = bbalance + ? WHERE bid = 1"), {delta});
        db::proc::cachedExecCount(m_cn, QStringLiteral("INSERT INTO tpcb_history (tid, bid, aid, delta, mtime)"
                                                       " VALUES (?, 1, ?, ?, CURRENT_TIMESTAMP)"),
                                  {tid, aid, delta});
        tx.commit();
    }
    m_times.push_back(t.nsecsElapsed());
}

std::vector<qint64> TpcbAnchor::take()
{
    std::vector<qint64> out;
    out.swap(m_times);
    return out;
}

std::optional<double> TpcbAnchor::pgbench(int transactions)
{
    if (db::isSqlite(m_cn) || m_pgbenchMissing) return std::nullopt;
    const std::optional<PgbenchRun> r = bench::pgbench(m_server, 1, transactions);
    // An empty result of any kind sets the flag, not just a missing program, so this anchor does
    // not try again after one failed run.
    if (!r) m_pgbenchMissing = true;
    return r ? std::optional<double>(r->latencyMs) : std::nullopt;
}

std::optional<PgbenchRun> pgbench(const db::ServerSetting &server, int clients, int transactions, int scale)
{
    if (server.engine != db::Engine::Postgres) return std::nullopt;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pgbench"));
    if (program.isEmpty()) return std::nullopt;
    QStringList args;
    const auto &p = server.pgParams;
    if (p.contains(QStringLiteral("host"))) args << QStringLiteral("-h") << p.value(QStringLiteral("host"));
    if (p.contains(QStringLiteral("port"))) args << QStringLiteral("-p") << p.value(QStringLiteral("port"));
    if (p.contains(QStringLiteral("user"))) args << QStringLiteral("-U") << p.value(QStringLiteral("user"));
    const QString dbName = p.value(QStringLiteral("dbname"));
    // Runs the program to its end, waiting up to ten minutes, with the database name as last
    // argument. A non-zero exit code gives an empty string, which the patterns below then don't
    // match.
    const auto runPgbench = [&](const QStringList &more) {
        QProcess proc;
        proc.start(program, args + more + QStringList{dbName});
        proc.waitForFinished(600000);
        return proc.exitCode() == 0 ? QString::fromUtf8(proc.readAllStandardOutput()) : QString();
    };
    static QString ready;  // the database and scale its tables were last made for
    const QString where = server.toString() + QLatin1Char(' ') + QString::number(scale);
    // Initialising rebuilds pgbench's tables, so it is done only when server or scale differs from
    // the last call. Calls that alternate between two scales rebuild them each time.
    if (ready != where) {  // its own tables in the bench database's public schema (dropped with it)
        runPgbench({QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-s"), QString::number(scale)});
        ready = where;
    }
    // -t counts per client: 4 clients with 200 transactions run 800 in all. -n skips the vacuum
    // before the run, and -j gives each client a thread.
    const QString out = runPgbench({QStringLiteral("-n"), QStringLiteral("-M"), QStringLiteral("prepared"), QStringLiteral("-c"),
                                    QString::number(clients), QStringLiteral("-j"), QString::number(clients), QStringLiteral("-t"),
                                    QString::number(transactions)});
    static const QRegularExpression latency(QStringLiteral("latency average = ([0-9.]+) ms"));
    static const QRegularExpression tps(QStringLiteral("tps = ([0-9.]+)"));
    const auto l = latency.match(out), t = tps.match(out);
    // Both numbers must be found; "latency average = 0.512 ms" and "tps = 1953.1" give {1953.1,
    // 0.512}.
    if (!l.hasMatch() || !t.hasMatch()) return std::nullopt;
    return PgbenchRun{t.captured(1).toDouble(), l.captured(1).toDouble()};
}

std::string besideTpcb(double median, TpcbAnchor &anchor)
{
    const Stats a = stats(anchor.take());
    const std::optional<double> pg = anchor.pgbench(200);
    char text[160];
    // The ratio is figure over anchor: 6.0 ms against 2.5 ms prints x2.40, and a zero anchor
    // prints x0.00. The count returned is where the pgbench part is appended.
    int at = std::snprintf(text, sizeof text, " | TPC-B here %.3f ms (x%.2f)", a.median, a.median > 0 ? median / a.median : 0.0);
    if (pg) at += std::snprintf(text + at, sizeof text - at, " | pgbench %.3f ms (x%.2f)", *pg, *pg > 0 ? median / *pg : 0.0);
    return std::string(text) + " | load " + loadNow();
}

void printBeside(const QString &label, const QString &what, const std::vector<qint64> &samples, TpcbAnchor &anchor)
{
    const Stats s = stats(samples);
    // pgbench runs while this line's arguments are built, after the samples are complete, so it
    // can't disturb them.
    std::printf("%-10s %s  n=%d  median %.3f ms  p99 %.3f ms%s\n", qPrintable(label), qPrintable(what), int(samples.size()), s.median,
                s.p99, besideTpcb(s.median, anchor).c_str());
    std::fflush(stdout);
}

}  // namespace bench
