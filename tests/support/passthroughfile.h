#pragma once

#include "data/filelayer.h"

#include <sqlite3.h>

// What the tests' SQLite file layers (a power cut, a full disk, a kill test's hold) share:
// put before the library's own file layer, such a layer passes every call of a file on to
// the library's own file but the few it changes. A layer is a type `L` derived from
// PassThroughFile<L> that holds its name (kName) and declares only the calls it changes,
// as static functions of the same name and type, which pass on with
// PassThroughFile::xWrite and the like where they do; the table of calls the library is
// given takes those of L. Its xOpen, where it has one, does its part and passes on to
// PassThroughFile::xOpen; a call of the file layer it takes itself (a delete, an access)
// it sets in its ownCalls.
namespace testsupport {

// A file of such a layer: the path the library opened it by (null for a temporary file)
// and the library's own file right after it.
struct LayerFile {
    sqlite3_file base;
    const char *path;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

template <typename Layer>
struct PassThroughFile {
    static LayerFile *of(sqlite3_file *f) { return reinterpret_cast<LayerFile *>(f); }
    static sqlite3_file *real(sqlite3_file *f) { return of(f)->real(); }

    static int xClose(sqlite3_file *f)
    {
        const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
        f->pMethods = nullptr;
        return rc;
    }
    static int xRead(sqlite3_file *f, void *p, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), p, n, at); }
    static int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 at)
    {
        return real(f)->pMethods->xWrite(real(f), p, n, at);
    }
    static int xTruncate(sqlite3_file *f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
    static int xSync(sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
    static int xFileSize(sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); }
    static int xLock(sqlite3_file *f, int l) { return real(f)->pMethods->xLock(real(f), l); }
    static int xUnlock(sqlite3_file *f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
    static int xCheckReservedLock(sqlite3_file *f, int *out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
    static int xFileControl(sqlite3_file *f, int op, void *arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
    static int xSectorSize(sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int xDeviceCharacteristics(sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
    static int xShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **p)
    {
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
    }
    static int xShmLock(sqlite3_file *f, int offset, int n, int flags)
    {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    }
    static void xShmBarrier(sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int xShmUnmap(sqlite3_file *f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
    static int xFetch(sqlite3_file *f, sqlite3_int64 at, int n, void **p) { return real(f)->pMethods->xFetch(real(f), at, n, p); }
    static int xUnfetch(sqlite3_file *f, sqlite3_int64 at, void *p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

    // The calls of the layer's files: the layer's own where it declares them, else the above.
    static const sqlite3_io_methods *fileCalls()
    {
        static const sqlite3_io_methods calls = {3,
                                                 Layer::xClose,
                                                 Layer::xRead,
                                                 Layer::xWrite,
                                                 Layer::xTruncate,
                                                 Layer::xSync,
                                                 Layer::xFileSize,
                                                 Layer::xLock,
                                                 Layer::xUnlock,
                                                 Layer::xCheckReservedLock,
                                                 Layer::xFileControl,
                                                 Layer::xSectorSize,
                                                 Layer::xDeviceCharacteristics,
                                                 Layer::xShmMap,
                                                 Layer::xShmLock,
                                                 Layer::xShmBarrier,
                                                 Layer::xShmUnmap,
                                                 Layer::xFetch,
                                                 Layer::xUnfetch};
        return &calls;
    }

    // The library's file layer under this one (the default one when it was installed).
    static inline sqlite3_vfs *below = nullptr;

    // The library's own file opened under the layer's, whose calls then go through the layer.
    static int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
    {
        LayerFile *file = of(f);
        file->path = name;
        file->base.pMethods = nullptr;
        const int rc = below->xOpen(below, name, file->real(), flags, outFlags);
        if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = fileCalls();
        return rc;
    }

    // The calls of the file layer the layer takes itself besides xOpen (none: every other
    // one is the library's own, db::initForwardingVfs).
    static void ownCalls(sqlite3_vfs &) {}

    // Registers the layer as the process's default file layer over the default one (once;
    // it stays for the process, as open connections use it).
    static void install()
    {
        static const bool done = [] {
            static sqlite3_vfs layer;
            below = sqlite3_vfs_find(nullptr);
            db::initForwardingVfs(layer, below, Layer::kName, int(sizeof(LayerFile)));
            layer.xOpen = Layer::xOpen;
            Layer::ownCalls(layer);
            sqlite3_vfs_register(&layer, 1);
            return true;
        }();
        (void)done;
    }
};

}  // namespace testsupport
