/*
 * Times a save many times and sets the engine's own commit cost beside it. The loop in timeBeside
 * prepares, times the run, then takes one anchor, so both series meet the same load. SaveAnchor
 * holds one of two anchors, chosen from the connection at construction, and printing uses up the
 * times collected.
 */
#include "besideanchor.h"

#include "data/database.h"

#include <QElapsedTimer>
#include <cstdio>

namespace bench {

SaveAnchor::SaveAnchor(QSqlDatabase cn, const db::ServerSetting &server)
{
    if (db::isSqlite(cn)) m_raw.emplace(server);
    else m_tpcb.emplace(cn, server);
}

void SaveAnchor::once()
{
    if (m_raw) m_rawTimes.push_back(m_raw->once());
    if (m_tpcb) m_tpcb->once();
}

void SaveAnchor::clear()
{
    m_rawTimes.clear();
    if (m_tpcb) m_tpcb->take();
}

void SaveAnchor::print(const QString &label, const QString &what, const std::vector<qint64> &samples)
{
    const Stats s = stats(samples);
    if (m_tpcb) {
        // besideTpcb empties the TPC-B list itself; the raw times wait for clear() below.
        std::printf("%-10s %s n=%d  median %.3f ms  p99 %.3f ms%s\n", qPrintable(label), qPrintable(what), int(samples.size()),
                    s.median, s.p99, besideTpcb(s.median, *m_tpcb).c_str());
    } else {
        const Stats a = stats(m_rawTimes);
        printAnchor(label, ", one after each save", int(m_rawTimes.size()), a);
        std::printf("%-10s %s n=%d  median %.3f ms  p99 %.3f ms%s | load %s\n", qPrintable(label), qPrintable(what),
                    int(samples.size()), s.median, s.p99, timesRaw(s.median, a).c_str(), loadNow().c_str());
    }
    std::fflush(stdout);
    clear();
}

Stats timeBeside(SaveAnchor *anchor, const QString &label, const QString &what, int n, const Step &step, int warm)
{
    std::vector<qint64> ns;
    ns.reserve(n);
    QElapsedTimer t;
    for (int i = 0; i < warm + n; ++i) {
        // With warm = 2 and n = 3, the anchors of runs 0 and 1 are dropped here and runs 2 to 4
        // count on both sides.
        if (i == warm && anchor) anchor->clear();
        if (step.prepare) step.prepare(i);
        t.start();
        step.run(i);
        // Read before the anchor runs, or its commit would be part of the figure.
        const qint64 elapsed = t.nsecsElapsed();
        if (i >= warm) ns.push_back(elapsed);
        if (anchor) anchor->once();
    }
    if (anchor) {
        anchor->print(label, what, ns);
        return stats(ns);
    }
    const Stats s = stats(ns);
    std::printf("%-10s %s n=%d  median %.3f ms  p99 %.3f ms | load %s\n", qPrintable(label), qPrintable(what), n, s.median, s.p99,
                loadNow().c_str());
    std::fflush(stdout);
    return s;
}

}  // namespace bench
