#pragma once

#include "data/serversetting.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the timing programs share: the median and p99 of a series, and running
// one benchmark on SQLite and on a throw-away PostgreSQL database.
namespace bench {

struct Stats {
    double median = 0, p99 = 0;  // milliseconds
};
Stats stats(std::vector<qint64> nanoseconds);

// The anchor of a SQLite figure, timed in the same run: commits of one row each into a
// file of its own in the data folder (WAL, synchronous=FULL, as the program's files),
// timed once its log is written over as the month's is: the least a durable save can cost
// on that disk. Nothing on PostgreSQL (valid() false).
class RawCommit {
public:
    explicit RawCommit(const db::ServerSetting &dbServer);
    ~RawCommit();
    RawCommit(const RawCommit &) = delete;
    RawCommit &operator=(const RawCommit &) = delete;
    bool valid() const { return m_insert != nullptr; }
    qint64 once();  // one commit, in nanoseconds

private:
    static constexpr const char *kName = "bench anchor";
    QString m_file;
    std::unique_ptr<QSqlQuery> m_insert;
    int m_count = 0;
};
// n such commits in a row, printed (one line, the label's) and returned; none on PostgreSQL.
std::optional<Stats> rawCommit(const QString &label, const db::ServerSetting &dbServer, int n = 200);
// The anchor's line: "how" says how it was timed beside the figures (", one after each save").
void printAnchor(const QString &label, const char *how, int n, const Stats &s);
// "  median = 2.1x the raw commit" (a figure of the line named by `what`, against the
// anchor's median), or nothing without an anchor.
std::string timesRaw(double ms, const std::optional<Stats> &anchor, const char *what = "median");

// The machine's load over the last minute (/proc/loadavg's first field), or "?".
std::string loadNow();

using Run = std::function<void(const QString &label, const db::ServerSetting &dbServer, int n)>;
// Arguments (the application's, program name first): [N] [pg:host=... user=... dbname=<admin db>] (else TAMSELL_TEST_PG).
// Runs on a temporary SQLite folder, then on a database created on the
// PostgreSQL server and dropped afterwards (both kept under TAMSELL_BENCH_KEEP, the
// database then named "tamsell_bench_keep" or TAMSELL_BENCH_KEEP_DB;
// TAMSELL_BENCH_ENGINE=sqlite or postgres runs that engine alone).
// Returns the exit code.
int runOnEngines(const QStringList &arguments, int defaultN, const Run &run);

}  // namespace bench
