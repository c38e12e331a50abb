#pragma once

#include <QString>

#include <chrono>
#include <sys/types.h>

namespace db {

// The queue of a SQLite data folder's write transactions: a save waits once, in the
// order it asked, and is woken by the kernel the moment the one before it is done.
//
// The folder's counters queue on SQLite's write lock, which a waiter can only poll for:
// one that sleeps misses the moment the lock frees, and another takes it first. Before
// its BEGIN IMMEDIATE, a write transaction takes a turn here instead: a ticket from a
// counter kept in the file "tamsell-writes.lock" beside the databases, a lock of its own
// on the ticket's byte of that file (held until the transaction ends), and a blocking wait
// for the bytes of every earlier ticket (open file description locks: between threads of
// one process too). A counter killed while it waits or writes loses its locks with its
// process, so the next in line goes on. SQLite's own lock still decides who writes: a
// writer outside the queue (an older program, tamsell-admin) is waited for as before.
//
// The wait is bounded: after `wait` the transaction goes on to SQLite's own wait (and
// its "database is locked" when that too runs out), so a turn never deadlocks, whatever
// holds it. A folder where the lock file cannot be made or locked (read-only, a file
// system without these locks) has no queue: its writers wait on SQLite's lock alone.
// A thread keeps the lock file of its last folder open between its turns, with no lock
// on it: its next turn there opens it again only when the folder's path names another
// file (removed and made again, or replaced).
class WriteTurn {
public:
    WriteTurn() = default;
    WriteTurn(WriteTurn &&other) noexcept;
    WriteTurn &operator=(WriteTurn &&other) noexcept;
    WriteTurn(const WriteTurn &) = delete;
    WriteTurn &operator=(const WriteTurn &) = delete;
    ~WriteTurn();

    // Waits for the folder's turn, at most `wait`. A thread that holds a turn of the folder
    // already (a write transaction on another connection of it) takes none: it would
    // wait for itself.
    static WriteTurn take(const QString &folder, std::chrono::milliseconds wait);

    // Whether the turn is held (false: no queue, or the wait ran out).
    bool held() const { return m_held; }
    // Ends the turn: the next in line goes on.
    void release();

private:
    int m_fd = -1;
    bool m_held = false;
    dev_t m_dev = 0;  // the lock file's device and inode
    ino_t m_ino = 0;
    QString m_folder;
};

}  // namespace db
