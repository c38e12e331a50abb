#pragma once

#include <QString>

// The program's log: every line the program writes to standard error (its warnings, the
// data layer's statement failures, a start that failed and why, each refused login) goes
// also, with its date and time on the program's clock, to a file. The file is capped: once
// it passes its size, it becomes the one before ("tamsell.log.1", the older one dropped)
// and a new one starts.
namespace app {

inline constexpr qint64 kProgramLogSize = 2 * 1024 * 1024;

// Where the program writes its log: "tamsell.log" in the user's data folder
// (~/.local/share/tamsell, or $XDG_DATA_HOME/tamsell).
QString defaultProgramLogPath();

// Writes the log to `path` from now on (the folder made when missing), capped at
// `maxSize` bytes; false when the file cannot be written (the log stays on standard error
// only, which says so).
bool openProgramLog(const QString &path, qint64 maxSize = kProgramLogSize);
// Stops writing the file (standard error goes on).
void closeProgramLog();
// The file written to, empty when none.
QString programLogPath();

// A text typed at the counter, fit for one log line: control characters shown as "?" and
// cut to `width` characters.
QString logSafe(const QString &typed, int width = 40);

}  // namespace app
