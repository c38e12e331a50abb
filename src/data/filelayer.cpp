/*
 * Fills in a SQLite file layer that hands its calls on to the layer beneath it. Each forwarder
 * finds that layer through pAppData, so the pointer must stay as set and the layer beneath must
 * outlive this one.
 */
#include "data/filelayer.h"

#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

sqlite3_vfs *belowOf(sqlite3_vfs *layer) { return static_cast<sqlite3_vfs *>(layer->pAppData); }

}  // namespace

void initForwardingVfs(sqlite3_vfs &v, sqlite3_vfs *real, const char *name, int ownFileSize)
{
    // The copy brings over the remaining fields, such as the longest path name; xOpen too stays
    // the lower layer's until the caller replaces it.
    v = *real;
    v.iVersion = std::min(real->iVersion, 3);
    // SQLite allocates this many bytes per open file: with an own part of 100 and 120 below, 220.
    v.szOsFile = ownFileSize + real->szOsFile;
    v.zName = name;
    v.pAppData = real;
    v.pNext = nullptr;
    // The lower layer gets its own pointer, not this one, because it may read its own pAppData
    // from it.
    v.xDelete = [](sqlite3_vfs *s, const char *n, int syncDir) { return belowOf(s)->xDelete(belowOf(s), n, syncDir); };
    v.xAccess = [](sqlite3_vfs *s, const char *n, int flags, int *out) { return belowOf(s)->xAccess(belowOf(s), n, flags, out); };
    v.xFullPathname = [](sqlite3_vfs *s, const char *n, int size, char *out) {
        return belowOf(s)->xFullPathname(belowOf(s), n, size, out);
    };
    v.xDlOpen = [](sqlite3_vfs *s, const char *n) { return belowOf(s)->xDlOpen(belowOf(s), n); };
    v.xDlError = [](sqlite3_vfs *s, int n, char *out) { belowOf(s)->xDlError(belowOf(s), n, out); };
    v.xDlSym = [](sqlite3_vfs *s, void *h, const char *n) { return belowOf(s)->xDlSym(belowOf(s), h, n); };
    v.xDlClose = [](sqlite3_vfs *s, void *h) { belowOf(s)->xDlClose(belowOf(s), h); };
    v.xRandomness = [](sqlite3_vfs *s, int n, char *out) { return belowOf(s)->xRandomness(belowOf(s), n, out); };
    v.xSleep = [](sqlite3_vfs *s, int us) { return belowOf(s)->xSleep(belowOf(s), us); };
    v.xCurrentTime = [](sqlite3_vfs *s, double *t) { return belowOf(s)->xCurrentTime(belowOf(s), t); };
    v.xGetLastError = [](sqlite3_vfs *s, int n, char *out) { return belowOf(s)->xGetLastError(belowOf(s), n, out); };
    // When the lower layer has no such call, the copied null stays and SQLite uses xCurrentTime
    // instead.
    if (v.iVersion >= 2 && real->xCurrentTimeInt64)
        v.xCurrentTimeInt64 = [](sqlite3_vfs *s, sqlite3_int64 *t) { return belowOf(s)->xCurrentTimeInt64(belowOf(s), t); };
    // The system call methods exist only from version 3 on; for a lower version SQLite does not
    // look at them.
    if (v.iVersion >= 3) {
        v.xSetSystemCall = [](sqlite3_vfs *s, const char *n, sqlite3_syscall_ptr p) { return belowOf(s)->xSetSystemCall(belowOf(s), n, p); };
        v.xGetSystemCall = [](sqlite3_vfs *s, const char *n) { return belowOf(s)->xGetSystemCall(belowOf(s), n); };
        v.xNextSystemCall = [](sqlite3_vfs *s, const char *n) { return belowOf(s)->xNextSystemCall(belowOf(s), n); };
    }
}

}  // namespace db
