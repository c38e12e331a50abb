#include "support/testmain.h"
#include "support/testprocess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace testsupport {

namespace {
QMap<QString, Factory> &tests()
{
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

void awaitUnderway(const std::function<bool()> &underway)
{
    QElapsedTimer waited;
    waited.start();
    while (!underway() && waited.elapsed() < 2000) {
    }
}

int killAtRandom(const QString &name, const QStringList &args, int kills, QRandomGenerator &random, int maxDelayUs,
                 const std::function<bool()> &usedUp, const std::function<bool()> &underway, int *cutShort)
{
    int killed = 0;
    for (int round = 0; killed < kills && round < 3 * kills; ++round) {
        const std::unique_ptr<QProcess> p = startCopy(name, 0, args);
        // Ready after its first step, or gone at once when it has nothing to do.
        if (p->waitForReadyRead(30000) && p->readLine().trimmed() == "ready") {
            QThread::usleep(random.bounded(maxDelayUs));
            if (underway && round % 2 == 1) awaitUnderway(underway);
        }
        if (p->state() == QProcess::Running) ::kill(static_cast<pid_t>(p->processId()), SIGKILL);
        if (p->state() != QProcess::NotRunning && !p->waitForFinished(30000)) return -1;
        // A kill counts once the run has ended by it: a kill sent is not a run cut short.
        if (endedByKill(*p)) {
            ++killed;
            if (underway && cutShort && underway()) ++*cutShort;
            continue;
        }
        if (p->exitStatus() != QProcess::NormalExit) {
            std::fprintf(stderr, "worker %s ended by signal %d\n", qPrintable(name), p->exitCode());
            return -1;
        }
        if (p->exitCode() != 0) {
            std::fprintf(stderr, "worker %s ended with %d\n", qPrintable(name), p->exitCode());
            return -1;
        }
        if (!usedUp || !usedUp()) break;
    }
    return killed;
}

QList<int> runWorkers(const QString &name, const QStringList &args, int count, int timeoutMs)
{
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < count; ++i) procs.push_back(startCopy(name, i, args));
    QList<int> codes;
    for (auto &p : procs) {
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
    return failed == 0 ? 0 : 1;
}
