#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// One test executable per folder: each tst_*.cpp registers its test class under
// its file stem, and the executable runs the class it is named (ctest gives one
// entry per file). Worker functions let a test start copies of the executable
// as separate processes (for concurrency tests).
namespace testsupport {

using Factory = std::function<std::unique_ptr<QObject>()>;
using Worker = std::function<int(const QStringList &args)>;

void registerTest(const char *file, Factory factory);
void registerWorker(const QString &name, Worker worker);

// Starts `count` copies of this executable running the named worker and waits
// for all of them; returns their exit codes.
QList<int> runWorkers(const QString &name, const QStringList &args, int count, int timeoutMs = 300000);

template <typename T>
struct Registrar {
    explicit Registrar(const char *file)
    {
        registerTest(file, [] { return std::make_unique<T>(); });
    }
};

}  // namespace testsupport

#define TAMSELL_TEST(Class) static testsupport::Registrar<Class> s_registrar_##Class(__FILE__);
#define TAMSELL_WORKER(name, fn) \
    static const bool s_worker_##fn = (testsupport::registerWorker(QStringLiteral(name), fn), true);
