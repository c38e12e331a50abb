#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <future>
#include <optional>

struct sqlite3_file;

namespace db {

// Two files' waits for the disk side by side, for a save that writes one file and then
// another, each commit with its own wait (a booking in the month file, then the
// customer's records in the configuration file). Made on the first file's connection
// before its commit, a SyncBeside has that commit write its log without waiting
// (SQLite synchronous=NORMAL on the connection's own file); start(), once the first
// file's writes are done, has the log's wait (its fsync, through the file layer the
// connection writes through) run on a thread kept for it, while the caller goes on with
// the other file, whose commit waits for its own disk as always; finish() returns once
// that wait has ended. The save returns only when both files are on the disk, and each
// commit is made where it was: a killed process leaves the same as with a wait at each
// commit. While the two waits run, a power cut can keep the second file's commit and lose
// the first's (the save has not returned yet); once finish() has returned, nothing is lost.
// Nothing changes (each commit waits as always) on PostgreSQL, or when the connection is
// inside a transaction when the SyncBeside is made (the outer commit decides).
class SyncBeside {
public:
    explicit SyncBeside(QSqlDatabase first);
    // A wait not yet ended is waited for here (also when start() was never called and the
    // connection wrote since it was made); the connection's own wait is restored.
    ~SyncBeside();
    SyncBeside(const SyncBeside &) = delete;
    SyncBeside &operator=(const SyncBeside &) = delete;

    // The first file's writes are done: its log's wait starts on the side thread. The
    // caller writes no more on the first connection until finish().
    void start();
    // Waits until the side wait has ended and restores the connection's own wait. The
    // library's words for the failure when the wait failed ("disk I/O error"): the
    // commits stand (every connection sees them) but the disk did not confirm them.
    std::optional<QString> finish();

    // Whether the first file's commits go without their own wait (SQLite, no outer transaction).
    bool active() const { return m_active; }

private:
    QSqlDatabase m_db;
    QString m_schema;
    bool m_active = false;
    bool m_started = false;
    std::int64_t m_changesBefore = 0;
    std::future<int> m_wait;
    sqlite3_file *logFile() const;
    void setFull(bool full);
};

}  // namespace db
