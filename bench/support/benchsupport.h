#pragma once

#include "data/serversetting.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

// What the timing programs share: the median and p99 of a series, and running
// one benchmark on SQLite and on a throw-away PostgreSQL database.
namespace bench {

struct Stats {
    double median = 0, p99 = 0;  // milliseconds
};
Stats stats(std::vector<qint64> nanoseconds);

using Run = std::function<void(const QString &label, const db::ServerSetting &dbServer, int n)>;
// Arguments (the application's, program name first): [N] [pg:host=... user=... dbname=<admin db>] (else TAMSELL_TEST_PG).
// Runs on a temporary SQLite folder, then on a database created on the
// PostgreSQL server and dropped afterwards (both kept under TAMSELL_BENCH_KEEP, the
// database then named "tamsell_bench_keep" or TAMSELL_BENCH_KEEP_DB;
// TAMSELL_BENCH_ENGINE=sqlite or postgres runs that engine alone).
// Returns the exit code.
int runOnEngines(const QStringList &arguments, int defaultN, const Run &run);

}  // namespace bench
