#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;
class QRandomGenerator;

// What a test process fixes for all its tests, and workers a test talks to.
namespace testsupport {

// The day the tests of this process run on, taken once: the demo months are loaded for
// it and tests name months by it, so a run across midnight at a month's end still finds
// the databases it made.
QDate today();

// Starts one copy of this executable running the named worker (TAMSELL_WORKER, index 0)
// and returns it running: the test talks to it through its standard input and output.
std::unique_ptr<QProcess> startWorker(const QString &name, const QStringList &args);

// The password checks (libsodium's Argon2id verify) this process has asked for, those
// answered from a kept verdict included (tests/support/passwordverdicts.cpp).
int passwordChecks();
// The stored hash the last of them checked against.
QString lastCheckedHash();

// Whether a worker that has ended was ended by SIGKILL (a crash by another signal, or an
// exit, is not a kill).
bool endedByKill(const QProcess &p);

// A kill test (killAtRandom) runs the named worker (index 0) again and again and kills it
// (SIGKILL) until it has killed the runs it asks for; a run counts as killed only when it
// ended by the signal. Every other run is killed at a random moment up to `maxDelayUs` after
// the worker says "ready"; in the runs between, the worker is held at a step the test chose
// at random (the k-th after "ready", of its saves where it marks them with SaveUnderway: a
// statement it runs or sends, a write to a SQLite file or a wait for the disk) and killed
// there, so those kills cut a save short whatever the machine's load. A worker never runs
// out of work before its kill: one whose work is used up asks for more (askForMore), and
// `more` gives it fresh work (numbers, rows, a series); a worker the test has none for
// waits there for its kill. A run that ends by itself, or that fails (an exit code, a crash
// by another signal, a run that does not end), ends the loop with `killed` -1 and a line on
// the standard error. TAMSELL_TEST_READY_STALL_MS (./test.sh) holds the test process after
// each "ready", as a loaded machine may: the kills land all the same.
struct KillPlan {
    int kills = 0;
    int maxDelayUs = 20000;
    std::function<bool()> more = {};
    // Whether the worker's save log ends with a save begun and not told stored
    // (saveUnderway): a killed run it says so of counts as cut short.
    std::function<bool()> underway = {};
    // Called after each run has ended, with the worker's "ready" line (the words after it).
    std::function<void(const QByteArray &readyLine)> afterRun = {};
};
struct KillTally {
    int killed = 0;    // -1: a run failed or ended by itself
    int cutShort = 0;  // killed runs whose save was still under way (with `underway`)
};
KillTally killAtRandom(const QString &name, const QStringList &args, QRandomGenerator &random, const KillPlan &plan);

// The worker's side of a kill test. Says "ready" (then `words`) to the test after the
// worker's first step, so that the kills fall on the steps after it; in a held run the
// hold counts the steps from here on.
void sayReady(const QByteArray &words = {});
// While one lives the worker is inside a save: a worker that marks its saves is held only
// at a step of one (one that marks none, at any step after "ready").
class SaveUnderway {
public:
    SaveUnderway();
    ~SaveUnderway();
    SaveUnderway(const SaveUnderway &) = delete;
    SaveUnderway &operator=(const SaveUnderway &) = delete;
};
// A worker whose work is used up asks the test for more: true once the test has given it
// fresh work; false at once when no kill test runs it (runWorkers, startWorker). When the
// test has none it never answers, and the worker waits there for its kill.
bool askForMore();

}  // namespace testsupport
