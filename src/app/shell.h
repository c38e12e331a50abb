#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Start and end of the counter program.
namespace app {

// Runs the program: single-instance check, start, login window, main window.
// Returns the process exit code.
int runProgram(int argc, char **argv);

// Ends the program at once: closes the named connections that are open (in that
// order) and leaves the event loop. Tests replace it with setEndProgramHook.
void endProgram(const QStringList &closeConnections = {});
void setEndProgramHook(std::function<void()> hook);

// The single-instance lock ("Tamsell Already Opened..."): true when this copy
// holds it. The lock lives in the user's runtime folder.
bool acquireSingleInstance(const QString &lockDir = {});
void releaseSingleInstance();

// The folder of the program (pictures, the about program).
QString programFolder();

}  // namespace app
