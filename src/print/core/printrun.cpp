/*
 * Runs a caller-supplied print step over a list of numbers, keeping count as it goes, and ends
 * early with a ready-made notice when a step asks to stop.
 */
#include "print/core/printrun.h"

namespace print {

RunResult runPrints(const QList<qint64> &numbers, const std::function<RunStep(qint64)> &printOne,
                    const RunProgress &progress)
{
    RunResult r;
    r.total = int(numbers.size());
    for (const qint64 n : numbers) {
        if (progress) progress(r.handled, r.total);
        const RunStep step = printOne(n);
        if (step.printed) ++r.printed;
        if (step.stop) {
            r.stopped = true;
            const QString why = step.failure.message.isEmpty() ? QStringLiteral("The printer failed") : step.failure.message;
            // The reason is filled in last, so a percent sign in it cannot be taken for a
            // placeholder.
            r.notice = {QStringLiteral("Printing stopped at %1. %2 of %3 printed.\n%4").arg(n).arg(r.printed).arg(r.total).arg(why),
                        QStringLiteral("Print Error")};
            return r;
        }
        ++r.handled;
    }
    if (progress) progress(r.handled, r.total);
    return r;
}

}  // namespace print
