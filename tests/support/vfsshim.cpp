/*
 * Fills in a SQLite file layer that hands calls on to another. The forwards capture nothing, as C
 * function pointers require, so each reaches the real layer through the pAppData of the layer it
 * is given.
 */
#include "support/vfsshim.h"

#include <algorithm>

namespace testsupport {

namespace {

sqlite3_vfs *realOf(sqlite3_vfs *shim) { return static_cast<sqlite3_vfs *>(shim->pAppData); }

}  // namespace

void initShimVfs(sqlite3_vfs &v, sqlite3_vfs *real, const char *name, int fileSize)
{
    // Copied first, as the lines below overwrite parts of it; xOpen and xDelete remain the real
    // layer's own here.
    v = *real;
    // Version 3 is the newest whose calls are forwarded below; an older real layer keeps its lower
    // number, so SQLite does not use forwards it cannot answer.
    v.iVersion = std::min(real->iVersion, 3);
    // SQLite allocates this many bytes per open file: 16 over a real 120 gives 136.
    v.szOsFile = fileSize + real->szOsFile;
    // Only the pointer is kept, so the name must outlive the layer.
    v.zName = name;
    v.pAppData = real;
    v.pNext = nullptr;
    // The real layer gets itself as first argument, since it may read its own pAppData.
    v.xAccess = [](sqlite3_vfs *s, const char *n, int flags, int *out) { return realOf(s)->xAccess(realOf(s), n, flags, out); };
    v.xFullPathname = [](sqlite3_vfs *s, const char *n, int size, char *out) {
        return realOf(s)->xFullPathname(realOf(s), n, size, out);
    };
    v.xDlOpen = [](sqlite3_vfs *s, const char *n) { return realOf(s)->xDlOpen(realOf(s), n); };
    v.xDlError = [](sqlite3_vfs *s, int n, char *out) { realOf(s)->xDlError(realOf(s), n, out); };
    v.xDlSym = [](sqlite3_vfs *s, void *h, const char *n) { return realOf(s)->xDlSym(realOf(s), h, n); };
    v.xDlClose = [](sqlite3_vfs *s, void *h) { realOf(s)->xDlClose(realOf(s), h); };
    v.xRandomness = [](sqlite3_vfs *s, int n, char *out) { return realOf(s)->xRandomness(realOf(s), n, out); };
    v.xSleep = [](sqlite3_vfs *s, int us) { return realOf(s)->xSleep(realOf(s), us); };
    v.xCurrentTime = [](sqlite3_vfs *s, double *t) { return realOf(s)->xCurrentTime(realOf(s), t); };
    v.xGetLastError = [](sqlite3_vfs *s, int n, char *out) { return realOf(s)->xGetLastError(realOf(s), n, out); };
    v.xCurrentTimeInt64 = [](sqlite3_vfs *s, sqlite3_int64 *t) { return realOf(s)->xCurrentTimeInt64(realOf(s), t); };
    v.xSetSystemCall = [](sqlite3_vfs *s, const char *n, sqlite3_syscall_ptr p) {
        return realOf(s)->xSetSystemCall(realOf(s), n, p);
    };
    v.xGetSystemCall = [](sqlite3_vfs *s, const char *n) { return realOf(s)->xGetSystemCall(realOf(s), n); };
    v.xNextSystemCall = [](sqlite3_vfs *s, const char *n) { return realOf(s)->xNextSystemCall(realOf(s), n); };
}

}  // namespace testsupport
