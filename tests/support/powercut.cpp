#include "support/powercut.h"

#include "data/logwrites.h"
#include "support/passthroughfile.h"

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

// The layer: what the disk holds of a file is kept before its first write, truncation,
// making or removal, and taken again at each of its waits for the disk.
struct PowerCutLayer : PassThroughFile<PowerCutLayer> {
    static constexpr const char *kName = "tamsell-powercut";
    static int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 at)
    {
        keepBefore(of(f)->path);
        return PassThroughFile::xWrite(f, p, n, at);
    }
    static int xTruncate(sqlite3_file *f, sqlite3_int64 size)
    {
        keepBefore(of(f)->path);
        return PassThroughFile::xTruncate(f, size);
    }
    static int xSync(sqlite3_file *f, int flags)
    {
        const int rc = PassThroughFile::xSync(f, flags);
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
    // No memory map of the files: every write goes through xWrite, where it is followed.
    static int xFetch(sqlite3_file *, sqlite3_int64, int, void **p)
    {
        *p = nullptr;
        return SQLITE_OK;
    }
    static int xUnfetch(sqlite3_file *, sqlite3_int64, void *) { return SQLITE_OK; }

    static int xOpen(sqlite3_vfs *layer, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
    {
        if (flags & SQLITE_OPEN_SUBJOURNAL) {
            const QMutexLocker locker(&g_lock);
            if (g_following) ++g_journalFiles;
        }
        keepBefore(name);  // a file the open makes did not exist on the disk before
        return PassThroughFile::xOpen(layer, name, f, flags, outFlags);
    }
    static int xDelete(sqlite3_vfs *, const char *name, int syncDir)
    {
        keepBefore(name);
        const int rc = below->xDelete(below, name, syncDir);
        if (rc == SQLITE_OK && name) {
            const QMutexLocker locker(&g_lock);
            if (g_following && !g_cut) g_disk.insert(QString::fromUtf8(name), std::nullopt);  // a file's removal is kept
        }
        return rc;
    }
    static void ownCalls(sqlite3_vfs &layer) { layer.xDelete = xDelete; }
};

// Installed just before the connections' own file layer (at the program's first
// connection), which goes over this one: what reaches it is what the disk is asked for
// (not a commit's wait that layer leaves out).
const bool g_installedUnder = (db::installUnderLogWrites(PowerCutLayer::install), true);

}  // namespace

PowerCut::PowerCut()
{
    PowerCutLayer::install();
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
