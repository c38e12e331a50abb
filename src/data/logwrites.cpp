#include "data/logwrites.h"

#include "data/filelayer.h"
#include "data/programclock.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace db {

namespace {

// The connections' file layer: the library's own (the process's default when the first
// connection opens) with one change to the write-ahead logs. The library writes each page
// it logs as two writes, the frame's 24-byte header and then the page right behind it,
// each a system call of its own (a booking's commit logs some forty pages). Here a header
// waits for its page and both go to the file in one write; and during a commit made
// through db::Transaction (CommitWrites), its frames wait for the commit's own, the
// file's last, and go with it in as few writes as the library's file takes, a failure of
// which fails the commit with the code the frame's own write gave. Whatever waits is
// written before any other call of the file
// layer on the thread (a read, a wait for the disk, the log's index shown to the other
// connections, a close), so what is in the file whenever the library looks at it, syncs
// it or tells other connections of it is what it wrote, and a commit is whole in the file
// when it returns: a killed process leaves what it left before. A header the library
// writes over one it has just read (its checksums written again) goes at once.
//
// A log can also leave out the waits for the disk that end its connection's commits
// (leaveCommitWaits): the files stay at synchronous=FULL and the library asks for every
// wait it always does; the layer skips each wait of the log but one, the wait for the log's
// header after the log starts again from its beginning (the library waits for it at every
// setting but OFF). A checkpoint's wait for the log (the log on the disk before its pages
// are copied into the database file) is skipped too, and done before the first call that
// can change the database file: while a wait of the log is owed, the database file's
// checkpoint start, size hint, write, truncation or wait for the disk first waits for the
// log on its own. So the database file never holds a page whose log is not on the disk,
// as with synchronous=NORMAL, whose commits the library writes without their wait. Every
// other file and call is the library's own.
namespace logwrites {

constexpr int kLogHeader = 32;
constexpr int kFrameHeader = 24;
// The most one write takes: the library's own file writes no more than 128 KiB - 1 at once
// (it masks the length), so a commit of more goes in parts.
constexpr int kMostHeld = 0x1ffff;

struct File {
    sqlite3_file base;
    bool log = false;               // a write-ahead log
    bool endsInHeader = false;      // what waits ends in a frame header (its page next)
    bool commitNext = false;        // ... the header of the commit's own frame
    int failed = SQLITE_OK;         // a waiting write failed where it could not be told: told at the file's next call
    sqlite3_int64 heldAt = 0;       // where what waits goes
    int heldLen = 0;                // how much waits (0: nothing)
    sqlite3_int64 lastReadAt = -1;  // where the last read began (-1: a write since)
    bool leavesWaits = false;       // a log: its waits for the disk skipped (leaveCommitWaits) but the header's
    bool headerWritten = false;     // a log: its last write was its header (the log started again)
    std::atomic<bool> owed{false};  // a log: a wait skipped since its last own wait
    int owedFlags = 0;              // ... the flags the library asked it with
    File *logOf = nullptr;          // a database file: its connection's log whose waits are skipped
    File *databaseOf = nullptr;     // a log: the database file that knows it as logOf
    unsigned char *held = nullptr;
    int heldSize = 0;
    char *shm = nullptr;            // a database file: its shared index's file ("…-shm")
    sqlite3_vfs *below = nullptr;   // ... and the file layer that answers whether it can be written
    alignas(8) unsigned char realStart[1];
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(realStart); }
};
constexpr int kOwnPart = int(offsetof(File, realStart));

File *of(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
sqlite3_file *real(sqlite3_file *f) { return of(f)->real(); }

// The file whose writes wait, on this thread; the commits under way there (CommitWrites).
thread_local File *t_held = nullptr;
thread_local int t_committing = 0;

// A write given to the library's own file in parts it takes whole: it writes no more than
// kMostHeld at once and takes a longer write for a full disk (a savepoint's journal
// spilled from memory comes as blocks of the spill size, 4 MiB).
int writeReal(File *f, const void *p, int n, sqlite3_int64 at)
{
    const auto *bytes = static_cast<const unsigned char *>(p);
    for (;;) {
        const int part = std::min(n, kMostHeld);
        if (const int rc = f->real()->pMethods->xWrite(f->real(), bytes, part, at); rc != SQLITE_OK || part == n) return rc;
        bytes += part;
        n -= part;
        at += part;
    }
}

// What waits written; a failure kept for the file's next call.
void writeHeld(File *f)
{
    if (t_held == f) t_held = nullptr;
    if (f->heldLen == 0) return;
    const int len = std::exchange(f->heldLen, 0);
    f->endsInHeader = f->commitNext = false;
    const int rc = f->real()->pMethods->xWrite(f->real(), f->held, len, f->heldAt);
    if (rc != SQLITE_OK && f->failed == SQLITE_OK) f->failed = rc;
}

// What waits written, and its failure told.
int flush(File *f)
{
    writeHeld(f);
    return std::exchange(f->failed, SQLITE_OK);
}

// Appends a write to what waits (false: no memory for it).
bool hold(File *f, const void *p, int n)
{
    if (f->heldLen + n > f->heldSize) {
        const int size = std::max({f->heldLen + n, 2 * f->heldSize, 8 * 1024});
        auto *grown = static_cast<unsigned char *>(sqlite3_realloc(f->held, size));
        if (!grown) return false;
        f->held = grown;
        f->heldSize = size;
    }
    std::memcpy(f->held + f->heldLen, p, size_t(n));
    f->heldLen += n;
    const bool header = n == kFrameHeader;
    const auto *bytes = static_cast<const unsigned char *>(p);
    f->endsInHeader = header;
    f->commitNext = header && (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;  // the frame's size of the file after the commit
    return true;
}

// Before any call but the next part of what waits: what waits on the thread written.
void settle()
{
    if (File *f = t_held) writeHeld(f);
}

// As settle(), and the file's own (a call from another thread); a failure to tell.
int settle(sqlite3_file *file)
{
    settle();
    return flush(of(file));
}

// The log's own wait for the disk (what waits in the layer written first); a wait owed
// is then done.
int syncNow(File *log, int flags)
{
    if (const int rc = settle(&log->base)) return rc;
    const int rc = log->real()->pMethods->xSync(log->real(), flags);
    if (rc == SQLITE_OK) log->owed.store(false, std::memory_order_relaxed);
    return rc;
}

// Before a call that can change a database file: a wait skipped of its log done first.
int payOwed(File *f)
{
    File *log = f->logOf;
    if (!log || !log->owed.load(std::memory_order_relaxed)) return SQLITE_OK;
    return syncNow(log, log->owedFlags);
}

int xClose(sqlite3_file *file)
{
    settle(file);
    File *f = of(file);
    if (f->logOf) f->logOf->databaseOf = nullptr;
    if (f->databaseOf) f->databaseOf->logOf = nullptr;
    f->logOf = f->databaseOf = nullptr;
    sqlite3_free(f->held);
    f->held = nullptr;
    f->heldSize = 0;
    sqlite3_free(f->shm);
    f->shm = nullptr;
    const int rc = f->real()->pMethods ? f->real()->pMethods->xClose(f->real()) : SQLITE_OK;
    file->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file *file, void *p, int n, sqlite3_int64 at)
{
    if (const int rc = settle(file)) return rc;
    of(file)->lastReadAt = at;
    return real(file)->pMethods->xRead(real(file), p, n, at);
}
int xWrite(sqlite3_file *file, const void *p, int n, sqlite3_int64 at)
{
    File *f = of(file);
    f->headerWritten = f->log && at == 0 && n == kLogHeader;
    if (const int rc = payOwed(f)) return rc;
    if (f->heldLen > 0 && t_held == f && at == f->heldAt + f->heldLen && f->heldLen + n <= kMostHeld) {
        // The next part of what waits: a header's page, or in a commit the next frame.
        const bool pageOfHeader = f->endsInHeader, endsCommit = f->commitNext;
        f->lastReadAt = -1;
        if (!hold(f, p, n)) {
            if (const int rc = flush(f)) return rc;
            return writeReal(f, p, n, at);
        }
        if (endsCommit || (pageOfHeader && t_committing == 0)) return flush(f);
        return SQLITE_OK;
    }
    if (const int rc = settle(file)) return rc;
    const bool rewritten = at == f->lastReadAt;
    f->lastReadAt = -1;
    if (f->log && !rewritten && n <= kMostHeld && (n == kFrameHeader || t_committing > 0)) {
        f->heldAt = at;
        if (hold(f, p, n)) {
            t_held = f;
            return SQLITE_OK;
        }
    }
    return writeReal(f, p, n, at);
}
int xTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    of(file)->headerWritten = false;
    if (const int rc = payOwed(of(file))) return rc;
    if (const int rc = settle(file)) return rc;
    return real(file)->pMethods->xTruncate(real(file), size);
}
int xSync(sqlite3_file *file, int flags)
{
    File *f = of(file);
    const bool header = std::exchange(f->headerWritten, false);
    if (f->leavesWaits && !header) {
        // A commit's wait (or a checkpoint's, done before the database file changes): owed.
        if (const int rc = settle(file)) return rc;
        f->owedFlags = flags;
        f->owed.store(true, std::memory_order_relaxed);
        return SQLITE_OK;
    }
    if (const int rc = payOwed(f)) return rc;
    return syncNow(f, flags);
}
int xFileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    if (const int rc = settle(file)) return rc;
    return real(file)->pMethods->xFileSize(real(file), size);
}
bool indexWritable(File *f);
int xLock(sqlite3_file *file, int level)
{
    if (const int rc = settle(file)) return rc;
    // The file's exclusive lock lets the library write its shared index without the
    // index's own locks (a connection's last close checkpoints so): not taken while the
    // index cannot be written.
    if (level == SQLITE_LOCK_EXCLUSIVE && !indexWritable(of(file))) return SQLITE_BUSY;
    return real(file)->pMethods->xLock(real(file), level);
}
int xUnlock(sqlite3_file *file, int level)
{
    settle(file);
    return real(file)->pMethods->xUnlock(real(file), level);
}
int xCheckReservedLock(sqlite3_file *file, int *out)
{
    if (const int rc = settle(file)) return rc;
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int xFileControl(sqlite3_file *file, int op, void *arg)
{
    if (op == SQLITE_FCNTL_CKPT_START || op == SQLITE_FCNTL_SIZE_HINT)
        if (const int rc = payOwed(of(file))) return rc;
    settle();
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int xSectorSize(sqlite3_file *file)
{
    settle();
    return real(file)->pMethods->xSectorSize(real(file));
}
int xDeviceCharacteristics(sqlite3_file *file)
{
    settle();
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int xShmMap(sqlite3_file *file, int region, int size, int extend, void volatile **p)
{
    settle();
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, p);
}
// The library writes the shared index (the log's index, the readers' marks) straight into
// the file's pages it maps, and only under an exclusive lock of the index. A file that can
// no longer be written (made immutable, or its disk remounted read-only, since it was
// mapped) refuses such a write with a fault that ends the process (SIGBUS): that lock is
// refused instead while the file cannot be written, and the statement that asked for it
// fails as read-only (DbError names the folder).
bool indexWritable(File *f)
{
    if (!f->shm || !f->below) return true;
    int there = 0, writable = 1;
    if (f->below->xAccess(f->below, f->shm, SQLITE_ACCESS_EXISTS, &there) != SQLITE_OK || !there) return true;
    return f->below->xAccess(f->below, f->shm, SQLITE_ACCESS_READWRITE, &writable) != SQLITE_OK || writable != 0;
}
int xShmLock(sqlite3_file *file, int offset, int n, int flags)
{
    settle();
    if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && !indexWritable(of(file))) return SQLITE_READONLY;
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void xShmBarrier(sqlite3_file *file)
{
    settle();
    real(file)->pMethods->xShmBarrier(real(file));
}
int xShmUnmap(sqlite3_file *file, int deleteFlag)
{
    settle();
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
int xFetch(sqlite3_file *file, sqlite3_int64 at, int n, void **p)
{
    settle();
    return real(file)->pMethods->xFetch(real(file), at, n, p);
}
int xUnfetch(sqlite3_file *file, sqlite3_int64 at, void *p)
{
    settle();
    return real(file)->pMethods->xUnfetch(real(file), at, p);
}

// The methods, one set for each version of the library's own file (a file offers no more than it has).
constexpr sqlite3_io_methods methodsOf(int version)
{
    return {version,   xClose,    xRead,     xWrite,      xTruncate,  xSync,       xFileSize,
            xLock,     xUnlock,   xCheckReservedLock,     xFileControl, xSectorSize, xDeviceCharacteristics,
            xShmMap,   xShmLock,  xShmBarrier,            xShmUnmap,  xFetch,      xUnfetch};
}
const sqlite3_io_methods kMethods[3] = {methodsOf(1), methodsOf(2), methodsOf(3)};

bool isOwn(const sqlite3_file *file)
{
    return file && file->pMethods >= &kMethods[0] && file->pMethods <= &kMethods[2];
}

sqlite3_vfs g_layer;
// 1970-01-01 as a Julian day, in milliseconds (SQLite's clock counts from the Julian epoch)
constexpr sqlite3_int64 kJulianEpochMs = 210866760000000LL;
sqlite3_vfs *realVfs(sqlite3_vfs *layer) { return static_cast<sqlite3_vfs *>(layer->pAppData); }

int xOpen(sqlite3_vfs *layer, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    File *f = new (file) File;
    f->base.pMethods = nullptr;
    f->log = (flags & SQLITE_OPEN_WAL) != 0;
    if ((flags & SQLITE_OPEN_MAIN_DB) && name) {
        f->shm = sqlite3_mprintf("%s-shm", name);
        f->below = realVfs(layer);
    }
    const int rc = realVfs(layer)->xOpen(realVfs(layer), name, f->real(), flags, outFlags);
    if (f->real()->pMethods) f->base.pMethods = &kMethods[std::clamp(f->real()->pMethods->iVersion, 1, 3) - 1];
    else sqlite3_free(std::exchange(f->shm, nullptr));  // never opened: no close frees it
    return rc;
}

// Made the default once, over the default of the time (a file layer of the tests is then
// over this one or under it).
bool install()
{
    sqlite3_vfs *below = sqlite3_vfs_find(nullptr);
    if (!below) return false;
    initForwardingVfs(g_layer, below, "tamsell-logwrites", kOwnPart);
    g_layer.xOpen = xOpen;
    // 'now' in a statement is the program's clock (the machine's, unless a test fixed it)
    g_layer.xCurrentTime = [](sqlite3_vfs *, double *t) {
        *t = double(appclock::epochMs()) / 86400000.0 + 2440587.5;
        return SQLITE_OK;
    };
    if (g_layer.iVersion >= 2)
        g_layer.xCurrentTimeInt64 = [](sqlite3_vfs *, sqlite3_int64 *t) {
            *t = appclock::epochMs() + kJulianEpochMs;
            return SQLITE_OK;
        };
    return sqlite3_vfs_register(&g_layer, 1) == SQLITE_OK;
}

}  // namespace logwrites

}  // namespace

namespace {
// The layers to go under the connections' one; made on first use (given by static objects).
std::vector<void (*)()> &layersUnder()
{
    static std::vector<void (*)()> layers;
    return layers;
}
}  // namespace

void installUnderLogWrites(void (*install)())
{
    layersUnder().push_back(install);
}

void installLogWrites()
{
    static const bool installed = [] {
        for (void (*install)() : layersUnder()) install();
        return logwrites::install();
    }();
    (void)installed;
}

bool leaveCommitWaits(sqlite3 *connection, const char *schema, bool leave)
{
    using namespace logwrites;
    sqlite3_file *database = nullptr, *log = nullptr;
    if (!connection || sqlite3_file_control(connection, schema, SQLITE_FCNTL_FILE_POINTER, &database) != SQLITE_OK
        || !isOwn(database))
        return false;
    if (sqlite3_file_control(connection, schema, SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !isOwn(log) || !of(log)->log)
        return false;
    File *d = of(database), *l = of(log);
    if (l->databaseOf) l->databaseOf->logOf = nullptr;
    if (d->logOf) d->logOf->databaseOf = nullptr;
    l->databaseOf = leave ? d : nullptr;
    d->logOf = leave ? l : nullptr;
    l->leavesWaits = leave;
    return true;
}

int syncLog(sqlite3_file *log)
{
    if (logwrites::isOwn(log)) return logwrites::syncNow(logwrites::of(log), SQLITE_SYNC_NORMAL);
    return log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
}

CommitWrites::CommitWrites()
{
    ++logwrites::t_committing;
}

CommitWrites::~CommitWrites()
{
    if (--logwrites::t_committing == 0) logwrites::settle();
}

}  // namespace db
