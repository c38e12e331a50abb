#pragma once

#include <QString>

// A power cut under SQLite, for tests of what a save leaves when the machine stops: from
// the moment a PowerCut is made, the files the database library writes are followed
// through a layer put before the library's own file layer at the program's first connection
// (under the connections' own layer, so it sees the waits for the disk that reach the
// disk; everything passes through). restart() puts every such file back to
// what it held at its last wait for the disk (fsync) before cut(): the writes the library
// did not wait for are lost, as on a disk whose cache dies with the power. A file written
// but never waited for goes back to what it held before; one made and never waited for
// goes. The connections must be closed between cut() and restart().
namespace testsupport {

class PowerCut {
public:
    PowerCut();
    ~PowerCut();  // nothing followed any more
    PowerCut(const PowerCut &) = delete;
    PowerCut &operator=(const PowerCut &) = delete;

    // The power goes: nothing written or waited for from now on reaches the disk.
    void cut();
    // The machine starts again: the files as the disk held them at the cut (and no
    // shared-memory index, which the library builds again from the log).
    void restart();
    // Waits for the disk since the PowerCut was made on files whose path ends with `pathEnd`.
    int syncs(const QString &pathEnd) const;
    // Statement journals (a savepoint's or a statement's pages to put back) the library
    // wrote to a file of their own since the PowerCut was made, rather than keep in memory.
    int journalFiles() const;
};

}  // namespace testsupport
