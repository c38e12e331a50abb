// The kill tests' loop (killAtRandom): a worker's "ready", its hold at a chosen step
// ("held", support/killhold.cpp), and fresh work on its ask ("more", answered "go").
#include "support/testprocess.h"

#include "support/killhold.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace testsupport {

namespace {

// A held run stops at one of the first steps after "ready" (statements, writes and waits for
// the disk, of its saves where the worker marks them): a save takes a handful to a few
// dozen, so the holds fall on every part of the first saves after "ready".
const int kHoldSpan = 48;

const int kLineWaitMs = 30000;

// A worker's run: its lines, and the answers to its asks for more.
class Run {
public:
    Run(QProcess &p, const KillPlan &plan) : m_p(p), m_plan(plan) {}

    // Reads lines until one starts with `word` (true, the line kept in `line`), the run
    // ends, the wait runs out, or the worker waits for work the test has none of.
    bool waitFor(const QByteArray &word, qint64 waitNs, QByteArray *line = nullptr)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (m_p.canReadLine()) {
                const QByteArray l = m_p.readLine().trimmed();
                if (l == "more") {
                    if (m_plan.more && m_plan.more()) {
                        m_p.write("go\n");
                        m_p.waitForBytesWritten(kLineWaitMs);
                    } else {
                        m_starved = true;
                    }
                    continue;
                }
                if (!word.isEmpty() && (l == word || l.startsWith(word + ' '))) {
                    if (line) *line = l;
                    return true;
                }
            }
            if (m_starved || m_p.state() != QProcess::Running) return false;
            const qint64 leftNs = waitNs - waited.nsecsElapsed();
            if (leftNs <= 0) return false;
            if (leftNs < 1000000) {
                QThread::usleep(static_cast<unsigned long>(leftNs / 1000));
                continue;
            }
            m_p.waitForReadyRead(static_cast<int>(leftNs / 1000000));
        }
    }
    // Waits `us` microseconds, answering the worker's asks for more meanwhile.
    void serveFor(qint64 us) { waitFor({}, us * 1000); }
    bool starved() const { return m_starved; }

private:
    QProcess &m_p;
    const KillPlan &m_plan;
    bool m_starved = false;
};

int failed(const QString &name, const char *what, const QProcess &p)
{
    if (p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::CrashExit)
        std::fprintf(stderr, "worker %s %s: ended by signal %d\n", qPrintable(name), what, p.exitCode());
    else if (p.state() == QProcess::NotRunning)
        std::fprintf(stderr, "worker %s %s: ended with %d\n", qPrintable(name), what, p.exitCode());
    else
        std::fprintf(stderr, "worker %s %s\n", qPrintable(name), what);
    return -1;
}

}  // namespace

KillTally killAtRandom(const QString &name, const QStringList &args, QRandomGenerator &random, const KillPlan &plan)
{
    KillTally tally;
    int heldKills = 0;
    for (int round = 0; tally.killed < plan.kills; ++round) {
        const bool held = round % 2 == 1;
        const int holdAt = held ? 1 + int(random.bounded(kHoldSpan)) : 0;
        const int delayUs = held ? 0 : int(random.bounded(plan.maxDelayUs));
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(killhold::kKillRun), QStringLiteral("1"));
        if (held) env.insert(QString::fromLatin1(killhold::kHoldAt), QString::number(holdAt));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--worker"), name, QStringLiteral("0")} + args);
        if (!p.waitForStarted(kLineWaitMs)) {
            tally.killed = failed(name, "did not start", p);
            return tally;
        }
        Run run(p, plan);
        QByteArray ready;
        if (!run.waitFor("ready", qint64(kLineWaitMs) * 1000000, &ready) && !run.starved()) {
            tally.killed = failed(name, "never said ready", p);
            return tally;
        }
        if (held) {
            if (!run.waitFor("held", qint64(kLineWaitMs) * 1000000) && !run.starved()) {
                tally.killed = failed(name, "was never held for its kill", p);
                return tally;
            }
        } else {
            run.serveFor(delayUs);
        }
        if (p.state() == QProcess::Running) ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(kLineWaitMs)) {
            tally.killed = failed(name, "did not end", p);
            return tally;
        }
        // A kill counts once the run has ended by it: a kill sent is not a run cut short.
        if (!endedByKill(p)) {
            tally.killed = failed(name, "ended by itself before its kill", p);
            return tally;
        }
        ++tally.killed;
        if (held) ++heldKills;
        if (plan.underway && plan.underway()) ++tally.cutShort;
        if (plan.afterRun) plan.afterRun(ready.mid(6));
    }
    qInfo("%s: %d kills of the %d asked, %d held at a step, %d cut a save short", qPrintable(name), tally.killed,
          plan.kills, heldKills, tally.cutShort);
    return tally;
}

}  // namespace testsupport
