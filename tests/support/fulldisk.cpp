#include "support/fulldisk.h"

#include "data/filelayer.h"
#include "data/logwrites.h"

#include <QByteArray>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <sqlite3.h>
#include <sys/mman.h>
#include <vector>

namespace testsupport {

namespace {

QMutex g_lock;
QByteArray g_pathEnd;  // empty: every write goes through
QByteArray g_syncEnd;  // empty: every wait for the disk goes through
std::atomic<int> g_refused{0};
QByteArray g_unwritable;  // the start of the names of files that cannot be written (empty: none)

// The shared index's pages the library mapped, each with the database file it belongs to.
struct Mapped {
    const void *file;
    void *at;
    size_t size;
};
std::vector<Mapped> g_mapped;

sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_vfs;

// A file of the layer: its path and the library's own file right after it.
struct File {
    sqlite3_file base;
    const char *path;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *of(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
sqlite3_file *real(sqlite3_file *f) { return of(f)->real(); }

bool endsWith(const char *path, const QByteArray &end)
{
    if (!path) return false;
    const QMutexLocker locker(&g_lock);
    if (end.isEmpty()) return false;
    const size_t n = std::strlen(path), m = size_t(end.size());
    return n >= m && std::memcmp(path + n - m, end.constData(), m) == 0;
}

bool full(const char *path)
{
    return endsWith(path, g_pathEnd);
}

// The file's name starts with the unwritable ones' (locked by the caller).
bool unwritableLocked(const char *path)
{
    if (!path || g_unwritable.isEmpty()) return false;
    const char *name = std::strrchr(path, '/');
    return std::strncmp(name ? name + 1 : path, g_unwritable.constData(), size_t(g_unwritable.size())) == 0;
}

bool unwritable(const char *path)
{
    const QMutexLocker locker(&g_lock);
    return unwritableLocked(path);
}

void protect(const Mapped &m, bool writable)
{
    ::mprotect(m.at, m.size, writable ? PROT_READ | PROT_WRITE : PROT_READ);
}

int xClose(sqlite3_file *f)
{
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file *f, void *p, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), p, n, at); }
int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 at)
{
    if (full(of(f)->path)) {
        ++g_refused;
        return SQLITE_FULL;
    }
    if (unwritable(of(f)->path)) return SQLITE_IOERR_WRITE;  // the system's "operation not permitted"
    return real(f)->pMethods->xWrite(real(f), p, n, at);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    if (unwritable(of(f)->path)) return SQLITE_IOERR_TRUNCATE;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file *f, int flags)
{
    if (endsWith(of(f)->path, g_syncEnd)) return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file *f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file *f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file *f, int *out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file *f, int op, void *arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **p)
{
    const int rc = real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
    if (rc != SQLITE_OK || !*p) return rc;
    const QMutexLocker locker(&g_lock);
    void *at = const_cast<void *>(*p);
    const bool known = std::any_of(g_mapped.begin(), g_mapped.end(), [&](const Mapped &m) { return m.at == at; });
    if (!known) g_mapped.push_back({f, at, size_t(size)});
    if (unwritableLocked(of(f)->path)) protect({f, at, size_t(size)}, false);
    return rc;
}
int xShmLock(sqlite3_file *f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); }
void xShmBarrier(sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file *f, int deleteFlag)
{
    {
        const QMutexLocker locker(&g_lock);
        g_mapped.erase(std::remove_if(g_mapped.begin(), g_mapped.end(), [&](const Mapped &m) { return m.file == f; }),
                       g_mapped.end());
    }
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int xFetch(sqlite3_file *f, sqlite3_int64 at, int n, void **p) { return real(f)->pMethods->xFetch(real(f), at, n, p); }
int xUnfetch(sqlite3_file *f, sqlite3_int64 at, void *p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

const sqlite3_io_methods kMethods = {3,           xClose,    xRead,       xWrite,       xTruncate,         xSync,
                                     xFileSize,   xLock,     xUnlock,     xCheckReservedLock, xFileControl, xSectorSize,
                                     xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = of(f);
    file->path = name;
    file->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &kMethods;
    return rc;
}

void install()
{
    static const bool done = [] {
        g_real = sqlite3_vfs_find(nullptr);
        db::initForwardingVfs(g_vfs, g_real, "tamsell-fulldisk", int(sizeof(File)));
        g_vfs.xOpen = xOpen;
        // Delete is the library's own.
        g_vfs.xDelete = [](sqlite3_vfs *, const char *n, int sync) { return g_real->xDelete(g_real, n, sync); };
        g_vfs.xAccess = [](sqlite3_vfs *, const char *n, int flags, int *out) {
            const int rc = g_real->xAccess(g_real, n, flags, out);
            if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && unwritable(n)) *out = 0;
            return rc;
        };
        sqlite3_vfs_register(&g_vfs, 1);  // stays for the process: open connections use it
        return true;
    }();
    (void)done;
}

// Installed just before the connections' own file layer (at the program's first
// connection), which goes over this one: what reaches it is what the disk is asked for
// (not a commit's wait that layer leaves out).
const bool g_installedUnder = (db::installUnderLogWrites(install), true);

}  // namespace

FullDisk::FullDisk()
{
    install();
    clear();
}

FullDisk::~FullDisk() { clear(); }

void FullDisk::fill(const QString &pathEnd)
{
    const QMutexLocker locker(&g_lock);
    g_pathEnd = pathEnd.toUtf8();
    g_refused = 0;
}

void FullDisk::failSyncs(const QString &pathEnd)
{
    const QMutexLocker locker(&g_lock);
    g_syncEnd = pathEnd.toUtf8();
}

void FullDisk::makeUnwritable(const QString &name)
{
    const QMutexLocker locker(&g_lock);
    g_unwritable = name.toUtf8();
    for (const Mapped &m : g_mapped)
        if (unwritableLocked(static_cast<const File *>(m.file)->path)) protect(m, false);
}

void FullDisk::clear()
{
    const QMutexLocker locker(&g_lock);
    g_pathEnd.clear();
    g_syncEnd.clear();
    for (const Mapped &m : g_mapped)
        if (unwritableLocked(static_cast<const File *>(m.file)->path)) protect(m, true);
    g_unwritable.clear();
}

int FullDisk::refused() const { return g_refused; }

}  // namespace testsupport
