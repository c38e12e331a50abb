#pragma once

#include "data/serversetting.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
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

// The anchor of a SQLite figure, timed in the same run: n commits of one row each into
// a file of its own in the data folder (WAL, synchronous=FULL, as the program's files):
// the least a durable save can cost on that disk. Prints it (one line, the label's) and
// returns it; none on PostgreSQL.
std::optional<Stats> rawCommit(const QString &label, const db::ServerSetting &dbServer, int n = 200);
// "  median = 2.1x the raw commit" (a figure of the line named by `what`, against the
// anchor's median), or nothing without an anchor.
std::string timesRaw(double ms, const std::optional<Stats> &anchor, const char *what = "median");

using Run = std::function<void(const QString &label, const db::ServerSetting &dbServer, int n)>;
// Arguments (the application's, program name first): [N] [pg:host=... user=... dbname=<admin db>] (else TAMSELL_TEST_PG).
// Runs on a temporary SQLite folder, then on a database created on the
// PostgreSQL server and dropped afterwards (both kept under TAMSELL_BENCH_KEEP;
// TAMSELL_BENCH_ENGINE=sqlite or postgres runs that engine alone).
// Returns the exit code.
int runOnEngines(const QStringList &arguments, int defaultN, const Run &run);

}  // namespace bench
