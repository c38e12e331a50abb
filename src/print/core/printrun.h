#pragma once

#include "common/core/check.h"

#include <QList>
#include <functional>

// A run of prints over a list of consignments (account-party PODs, dummy PODs, range
// notes): progress while it runs; a printer or database failure stops it, saying how
// many were printed.
namespace print {

struct RunStep {
    bool printed = false;
    bool stop = false;  // a printer or database failure: the run ends here
    ui::Notice failure;  // why it stopped (empty after a printer failure: already told)
};

struct RunResult {
    int total = 0;
    int printed = 0;
    int handled = 0;       // consignments gone through
    bool stopped = false;
    ui::Notice notice;     // the stop message ("…: n of m printed")
};

using RunProgress = std::function<void(int done, int total)>;

RunResult runPrints(const QList<qint64> &numbers, const std::function<RunStep(qint64)> &printOne,
                    const RunProgress &progress = {});

}  // namespace print
