#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;

// What a test process fixes for all its tests, and workers a test talks to.
namespace testsupport {

// The day the tests of this process run on, taken once: the demo months are loaded for
// it and tests name months by it, so a run across midnight at a month's end still finds
// the databases it made.
QDate today();

// Starts one copy of this executable running the named worker (TAMSELL_WORKER, index 0)
// and returns it running: the test talks to it through its standard input and output.
std::unique_ptr<QProcess> startWorker(const QString &name, const QStringList &args);

}  // namespace testsupport
