/*
 * Runs the registered test classes, or a single worker function when the process was started as a
 * worker. Registrations fill the two maps before main reads them. A test starts workers by
 * launching this same executable with --worker, a name, an index and its arguments, and gets their
 * results back as exit codes.
 */
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QApplication>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace testsupport {

namespace {
QMap<QString, Factory> &tests()
{
    // Built at first use, because registrars in other source files run during static
    // initialisation, in no fixed order between files.
    static QMap<QString, Factory> t;
    return t;
}
QMap<QString, Worker> &workers()
{
    static QMap<QString, Worker> w;
    return w;
}
}  // namespace

void registerTest(const char *file, Factory factory)
{
    tests().insert(QFileInfo(QString::fromLocal8Bit(file)).completeBaseName(), std::move(factory));
}

void registerWorker(const QString &name, Worker worker)
{
    workers().insert(name, std::move(worker));
}

namespace {
std::unique_ptr<QProcess> startCopy(const QString &name, int index, const QStringList &args)
{
    auto p = std::make_unique<QProcess>();
    // Only the error output is passed through; standard output stays with the parent to read.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(),
             QStringList{QStringLiteral("--worker"), name, QString::number(index)} + args);
    return p;
}
}  // namespace

std::unique_ptr<QProcess> startWorker(const QString &name, const QStringList &args)
{
    return startCopy(name, 0, args);
}

bool endedByKill(const QProcess &p)
{
    // QProcess waits for its child itself (waitpid's status through its fork fd): a child a
    // signal ended is a crash whose exit code is the signal's number.
    return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::CrashExit && p.exitCode() == SIGKILL;
}

QList<int> runWorkers(const QString &name, const QStringList &args, int count, int timeoutMs)
{
    std::vector<std::unique_ptr<QProcess>> procs;
    // All are started before the first is waited for, so that they run side by side.
    for (int i = 0; i < count; ++i) procs.push_back(startCopy(name, i, args));
    QList<int> codes;
    for (auto &p : procs) {
        // The time limit counts anew for each process waited for. -1 stands for one that did not
        // finish in time, -2 for one that crashed.
        if (!p->waitForFinished(timeoutMs)) {
            p->kill();
            p->waitForFinished();
            codes << -1;
        } else {
            codes << (p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2);
        }
    }
    return codes;
}

}  // namespace testsupport

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--worker")) {
        auto w = testsupport::workers().value(args.at(2));
        if (!w) return 99;
        return w(args.mid(3));
    }
    int failed = 0;
    QStringList wanted;
    // qExec takes the first entry as the program's name, so it is kept ahead of the options.
    QStringList rest{args.value(0)};
    for (int i = 1; i < args.size(); ++i) {
        if (testsupport::tests().contains(args.at(i))) wanted << args.at(i);
        else rest << args.at(i);
    }
    if (wanted.isEmpty()) wanted = testsupport::tests().keys();
    for (const QString &name : wanted) {
        auto obj = testsupport::tests().value(name)();
        failed += QTest::qExec(obj.get(), rest);
    }
    // The failure count is not returned itself: an exit status keeps 8 bits on Unix, and 256
    // failures would read as 0.
    return failed == 0 ? 0 : 1;
}
