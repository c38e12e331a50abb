#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace db {

// With TZ unset, the C library looks at /etc/localtime again on every local time
// conversion (a file system call per date a report reads); naming that same zone once,
// before the first conversion, keeps the program's dates as they are without it.
inline void nameLocalZone()
{
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
}

}  // namespace db
