#include "support/powercut.h"

#include "data/filelayer.h"
#include "data/logwrites.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace testsupport {

namespace {

QMutex g_lock;
bool g_following = false;  // a PowerCut lives
bool g_cut = false;        // its power is gone
// What the disk holds of each file written since the PowerCut was made (none: no file).
QHash<QString, std::optional<QByteArray>> g_disk;
QHash<QString, int> g_syncs;
int g_journalFiles = 0;

sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_vfs;

struct File {
    sqlite3_file base;
    const char *path;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *of(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
sqlite3_file *real(sqlite3_file *f) { return of(f)->real(); }

std::optional<QByteArray> contentOf(const QString &path)
{
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// Before a file first changes: what the disk holds of it is what it holds now.
void keepBefore(const char *path)
{
    if (!path) return;
    const QMutexLocker locker(&g_lock);
    const QString p = QString::fromUtf8(path);
    if (g_following && !g_disk.contains(p)) g_disk.insert(p, contentOf(p));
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
    keepBefore(of(f)->path);
    return real(f)->pMethods->xWrite(real(f), p, n, at);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    keepBefore(of(f)->path);
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file *f, int flags)
{
    const int rc = real(f)->pMethods->xSync(real(f), flags);
    if (rc == SQLITE_OK && of(f)->path) {
        const QMutexLocker locker(&g_lock);
        const QString p = QString::fromUtf8(of(f)->path);
        if (g_following && !g_cut) {
            g_disk.insert(p, contentOf(p));
            ++g_syncs[p];
        }
    }
    return rc;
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
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
}
int xShmLock(sqlite3_file *f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); }
void xShmBarrier(sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file *f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
// No memory map of the files: every write goes through xWrite, where it is followed.
int xFetch(sqlite3_file *, sqlite3_int64, int, void **p)
{
    *p = nullptr;
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file *, sqlite3_int64, void *) { return SQLITE_OK; }

const sqlite3_io_methods kMethods = {3,           xClose,    xRead,       xWrite,       xTruncate,         xSync,
                                     xFileSize,   xLock,     xUnlock,     xCheckReservedLock, xFileControl, xSectorSize,
                                     xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = of(f);
    file->path = name;
    file->base.pMethods = nullptr;
    if (flags & SQLITE_OPEN_SUBJOURNAL) {
        const QMutexLocker locker(&g_lock);
        if (g_following) ++g_journalFiles;
    }
    keepBefore(name);  // a file the open makes did not exist on the disk before
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &kMethods;
    return rc;
}

int xDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    keepBefore(name);
    const int rc = g_real->xDelete(g_real, name, syncDir);
    if (rc == SQLITE_OK && name) {
        const QMutexLocker locker(&g_lock);
        if (g_following && !g_cut) g_disk.insert(QString::fromUtf8(name), std::nullopt);  // a file's removal is kept
    }
    return rc;
}

void install()
{
    static const bool done = [] {
        g_real = sqlite3_vfs_find(nullptr);
        db::initForwardingVfs(g_vfs, g_real, "tamsell-powercut", int(sizeof(File)));
        g_vfs.xOpen = xOpen;
        g_vfs.xDelete = xDelete;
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

PowerCut::PowerCut()
{
    install();
    const QMutexLocker locker(&g_lock);
    g_disk.clear();
    g_syncs.clear();
    g_journalFiles = 0;
    g_cut = false;
    g_following = true;
}

PowerCut::~PowerCut()
{
    const QMutexLocker locker(&g_lock);
    g_following = false;
    g_cut = false;
    g_disk.clear();
    g_syncs.clear();
}

void PowerCut::cut()
{
    const QMutexLocker locker(&g_lock);
    g_cut = true;
}

void PowerCut::restart()
{
    const QMutexLocker locker(&g_lock);
    for (auto it = g_disk.cbegin(); it != g_disk.cend(); ++it) {
        QFile file(it.key());
        if (!it.value()) {
            file.remove();
        } else if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(*it.value());
        }
        if (it.key().endsWith(QLatin1String(".sqlite"))) QFile::remove(it.key() + QStringLiteral("-shm"));
    }
    g_disk.clear();
    g_syncs.clear();
    g_cut = false;
}

int PowerCut::journalFiles() const
{
    const QMutexLocker locker(&g_lock);
    return g_journalFiles;
}

int PowerCut::syncs(const QString &pathEnd) const
{
    const QMutexLocker locker(&g_lock);
    int n = 0;
    for (auto it = g_syncs.cbegin(); it != g_syncs.cend(); ++it)
        if (it.key().endsWith(pathEnd)) n += it.value();
    return n;
}

}  // namespace testsupport
