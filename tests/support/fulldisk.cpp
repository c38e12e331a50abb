#include "support/fulldisk.h"

#include "data/logwrites.h"
#include "support/passthroughfile.h"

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

// The layer: the writes, truncations and waits for the disk of the files named fail,
// the shared index's pages it maps are followed, and its access check answers that an
// unwritable file cannot be written.
struct FullDiskLayer : PassThroughFile<FullDiskLayer> {
    static constexpr const char *kName = "tamsell-fulldisk";
    static int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 at)
    {
        if (full(of(f)->path)) {
            ++g_refused;
            return SQLITE_FULL;
        }
        if (unwritable(of(f)->path)) return SQLITE_IOERR_WRITE;  // the system's "operation not permitted"
        return PassThroughFile::xWrite(f, p, n, at);
    }
    static int xTruncate(sqlite3_file *f, sqlite3_int64 size)
    {
        if (unwritable(of(f)->path)) return SQLITE_IOERR_TRUNCATE;
        return PassThroughFile::xTruncate(f, size);
    }
    static int xSync(sqlite3_file *f, int flags)
    {
        if (endsWith(of(f)->path, g_syncEnd)) return SQLITE_IOERR_FSYNC;
        return PassThroughFile::xSync(f, flags);
    }
    static int xShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **p)
    {
        const int rc = PassThroughFile::xShmMap(f, region, size, extend, p);
        if (rc != SQLITE_OK || !*p) return rc;
        const QMutexLocker locker(&g_lock);
        void *at = const_cast<void *>(*p);
        const bool known = std::any_of(g_mapped.begin(), g_mapped.end(), [&](const Mapped &m) { return m.at == at; });
        if (!known) g_mapped.push_back({f, at, size_t(size)});
        if (unwritableLocked(of(f)->path)) protect({f, at, size_t(size)}, false);
        return rc;
    }
    static int xShmUnmap(sqlite3_file *f, int deleteFlag)
    {
        {
            const QMutexLocker locker(&g_lock);
            g_mapped.erase(std::remove_if(g_mapped.begin(), g_mapped.end(), [&](const Mapped &m) { return m.file == f; }),
                           g_mapped.end());
        }
        return PassThroughFile::xShmUnmap(f, deleteFlag);
    }

    static void ownCalls(sqlite3_vfs &layer)
    {
        layer.xAccess = [](sqlite3_vfs *, const char *n, int flags, int *out) {
            const int rc = below->xAccess(below, n, flags, out);
            if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && unwritable(n)) *out = 0;
            return rc;
        };
    }
};

// Installed just before the connections' own file layer (at the program's first
// connection), which goes over this one: what reaches it is what the disk is asked for
// (not a commit's wait that layer leaves out).
const bool g_installedUnder = (db::installUnderLogWrites(FullDiskLayer::install), true);

}  // namespace

FullDisk::FullDisk()
{
    FullDiskLayer::install();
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
        if (unwritableLocked(static_cast<const LayerFile *>(m.file)->path)) protect(m, false);
}

void FullDisk::clear()
{
    const QMutexLocker locker(&g_lock);
    g_pathEnd.clear();
    g_syncEnd.clear();
    for (const Mapped &m : g_mapped)
        if (unwritableLocked(static_cast<const LayerFile *>(m.file)->path)) protect(m, true);
    g_unwritable.clear();
}

int FullDisk::refused() const { return g_refused; }

}  // namespace testsupport
