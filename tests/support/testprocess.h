#pragma once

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

// Runs the named worker (index 0) again and again and kills it (SIGKILL) at a random
// moment, up to `maxDelayUs` after it writes "ready", until `kills` runs were killed. A
// run counts as killed only when it ended by the signal. A run that ends by itself with
// exit code 0 has nothing left to do: `usedUp` gives it more (false: the loop ends).
// With `underway`, every other run is killed, after its random delay, once `underway`
// says a step worth cutting is under way (waited for up to 2 s): a worker whose steps
// leave short gaps between them is then cut inside a step, not only in a gap; `cutShort`
// counts the killed runs whose step was still under way when they ended.
// Returns the runs killed, or -1 after a run that failed (an exit code other than 0, a
// crash by another signal, a run that did not end).
int killAtRandom(const QString &name, const QStringList &args, int kills, QRandomGenerator &random, int maxDelayUs,
                 const std::function<bool()> &usedUp = {}, const std::function<bool()> &underway = {},
                 int *cutShort = nullptr);

// Waits, up to 2 s, until `underway` says so (a worker's step has begun).
void awaitUnderway(const std::function<bool()> &underway);

}  // namespace testsupport
