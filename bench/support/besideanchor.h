#pragma once

#include "benchsupport.h"
#include "tpcb.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A save figure beside its engine's anchor, both timed in the same run: n runs of one save,
// the anchor taken right after each, the figure, the anchor and their ratio on one line.
namespace bench {

// A run's anchor: on SQLite a raw one-row commit into a file of the data folder
// (RawCommit: WAL, synchronous=FULL), on PostgreSQL one TPC-B transaction on the figure's
// connection (TpcbAnchor, and pgbench once after each figure where it is installed).
class SaveAnchor {
public:
    // `cn` is the connection the saves write through (the month's).
    SaveAnchor(QSqlDatabase cn, const db::ServerSetting &server);
    void once();   // one anchor after a save, timed
    void clear();  // forget the anchors timed so far (after the warm-up runs)
    // The figure's line (on SQLite after the anchor's own line): the samples' median and
    // p99, the anchor's, their ratio and the machine's load; the anchors are then cleared.
    void print(const QString &label, const QString &what, const std::vector<qint64> &samples);

private:
    std::optional<RawCommit> m_raw;
    std::optional<TpcbAnchor> m_tpcb;
    std::vector<qint64> m_rawTimes;
};

// One figure: `prepare` (untimed, may be empty) then `run` (timed), warm + n times; the index
// counts from 0 over the warm-up runs too. The first `warm` runs are not counted.
struct Step {
    std::function<void(int i)> prepare;
    std::function<void(int i)> run;
};

// Times the step n times (after `warm` uncounted runs) with `anchor` taken right after each
// run, and prints "LABEL WHAT n=N  median … ms  p99 … ms" with the anchor beside it. Without
// an anchor (a read-only step: nothing to commit) the line has the figure and the load alone.
Stats timeBeside(SaveAnchor *anchor, const QString &label, const QString &what, int n, const Step &step, int warm = 0);

}  // namespace bench
