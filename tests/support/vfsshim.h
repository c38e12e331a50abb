#pragma once

#include <sqlite3.h>

namespace testsupport {

// A test file layer over the library's own (`real`): its name, the size of its file
// object (`fileSize`, its own part before the real file's) and every call it does not
// take itself (access, names, libraries, randomness, time, system calls) passed to
// `real`, which it keeps in pAppData. The caller sets xOpen and xDelete, then registers it.
void initShimVfs(sqlite3_vfs &shim, sqlite3_vfs *real, const char *name, int fileSize);

}  // namespace testsupport
