/*
 * Runs the program from the single-instance lock to the exit code, and gives other code a way to
 * end it. runProgram takes the lock before it opens the log or a database, runs the start, then
 * shows the login window, whose loggedIn signal creates the main window. endProgram makes the
 * event loop return, and runProgram then cleans up.
 */
#include "app/shell.h"

#include "app/login.h"
#include "app/mainwindow.h"
#include "app/programlog.h"
#include "app/startup.h"
#include "common/enterkey.h"
#include "common/windowfocus.h"
#include "common/message.h"
#include "common/programstyle.h"
#include "data/database.h"
#include "data/localzone.h"
#include "session/session.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <memory>

namespace app {

namespace {
std::function<void()> g_endHook;
std::unique_ptr<QLockFile> g_lock;
bool g_ending = false;
}  // namespace

void setEndProgramHook(std::function<void()> hook)
{
    g_endHook = std::move(hook);
}

void endProgram(const QStringList &closeConnections)
{
    for (const QString &name : closeConnections) db::close(name);
    // With a hook set the connections are still closed, but the event loop runs on and g_ending
    // stays false, so the hook answers every call.
    if (g_endHook) {
        g_endHook();
        return;
    }
    if (g_ending) return;
    g_ending = true;
    // Leaves every event loop, also those of modal windows, and ends the run.
    QCoreApplication::exit(0);
}

bool acquireSingleInstance(const QString &lockDirIn)
{
    QString dir = lockDirIn;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    auto lock = std::make_unique<QLockFile>(QDir(dir).filePath(QStringLiteral("tamsell.lock")));
    lock->setStaleLockTime(0);  // a lock whose process has ended is taken over
    if (!lock->tryLock(0)) return false;
    // QLockFile unlocks when destroyed, so the lock has to outlive this function.
    g_lock = std::move(lock);
    return true;
}

void releaseSingleInstance()
{
    g_lock.reset();
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

int runProgram(int argc, char **argv)
{
    db::nameLocalZone();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tamsell"));
    QApplication::setStyle(common::programStyle());  // one look for every window
    common::installEnterPressesButtons(app);
    common::installFocusAcrossMessages(app);
    // Dates are always formatted explicitly; the user's settings stay untouched.
    if (!acquireSingleInstance()) {
        // The log file is the running copy's: this refusal goes to standard error alone.
        qWarning("The start is refused: Tamsell Already Opened. Please Check Task Manager.");
        ui::showMessage(QStringLiteral("Tamsell Already Opened. Please Check Task Manager."));
        return 0;
    }
    openProgramLog(defaultProgramLogPath());
    qInfo("Tamsell %s starts", qPrintable(session().gstrVersion));
    Session &s = session();
    if (!RunStart(s, settingsFolder(app.arguments()))) {
        releaseSingleInstance();
        return 1;
    }
    // Closing the last window does not end the event loop; endProgram does.
    QApplication::setQuitOnLastWindowClosed(false);
    auto *login = new LoginWindow;
    QPointer<MainWindow> main;
    // The lambda holds main by reference; that works because login is deleted before main leaves
    // scope.
    QObject::connect(login, &LoginWindow::loggedIn, login, [&main] {
        main = new MainWindow;
        main->showMaximized();
    });
    login->show();
    const int rc = app.exec();
    // Windows go first, then the connections, then the lock, so another copy cannot start while
    // this one is still closing. main is null when nobody logged in, and deleting null does
    // nothing.
    delete main.data();
    delete login;
    db::close(QStringLiteral("gcnMain"));
    db::close(QStringLiteral("gcnConfig"));
    db::close(QStringLiteral("gcnStartup"));
    releaseSingleInstance();
    return rc;
}

}  // namespace app
