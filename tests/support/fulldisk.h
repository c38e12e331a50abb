#pragma once

#include <QString>

// A disk that fills up under SQLite, for tests of what a save tells when its files cannot
// be written: while a FullDisk is armed, every write of the database library to a file
// whose path ends with the given text fails as a full disk does ("database or disk is
// full"). The files are written through a layer put before the library's own file layer
// at the program's first connection (under the connections' own layer, so it sees the waits
// for the disk that reach the disk), which passes everything else through.
// Reads, locks and the other files are untouched, so a commit over several files can be
// cut between two of them.
namespace testsupport {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();  // the disk has room again
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Writes to files whose path ends with `pathEnd` fail from now on ("RWKAdminConfig.sqlite-wal").
    void fill(const QString &pathEnd);
    // The waits for the disk (fsync) of files whose path ends with `pathEnd` fail from now
    // on, as a disk's I/O error does ("disk I/O error"); their writes go through.
    void failSyncs(const QString &pathEnd);
    // Files whose name starts with `name` ("RWKDEC26.sqlite": a database, its log and its
    // shared index) can no longer be written from now on, as files made immutable or a
    // disk remounted read-only: their writes fail as such a file's do, the file layer
    // answers that they cannot be written, and the pages of the shared index the library
    // maps are read-only (its write into one ends the process, as the kernel's fault on
    // such a file does).
    void makeUnwritable(const QString &name);
    // Writes and waits succeed again (and the shared index's pages are writable again).
    void clear();
    // Writes refused since the last fill.
    int refused() const;
};

}  // namespace testsupport
