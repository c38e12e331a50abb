#pragma once

#include <QString>

struct Session;

namespace app {

// After the settings files were read: a message naming the file and the step when the
// start cannot go on with what they gave (a file that cannot be read, no server named),
// else an empty text. The files are only read.
QString settingsFault(const Session &s);

}  // namespace app
