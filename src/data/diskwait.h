#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <functional>
#include <future>
#include <optional>

struct sqlite3;
struct sqlite3_file;

namespace db {

// A save's waits for the disk on its connection's own SQLite file (the month), taken out
// of its commits: while one of the guards below lives, the connection's commits to that
// file go without their own wait (the file stays at synchronous=FULL; its log in the
// connections' file layer skips the commits' waits, as synchronous=NORMAL would: each
// commit is written to the log, not waited for, and the log is on the disk before a
// checkpoint copies it into the file), and the guard syncs the log itself (the file the
// library has open, through its file layer) before the save tells the operator anything. The log is written
// in order, so that one wait makes every commit before it durable. Nothing committed since
// the guard was made (no row changed): no wait. Other files (the configuration, another
// month attached) keep their setting. Made inside a transaction (the commit is then the
// caller's) or on PostgreSQL: nothing changes, each commit waits as always.

namespace detail {

// The connection's own file with its commits' waits left to syncer(): what both guards share.
class RelaxedFile {
public:
    // Whether the commits now go without their wait (SQLite, no open transaction, a file
    // whose log is open in the connections' file layer).
    bool relax(QSqlDatabase db);
    bool active() const { return !m_schema.isEmpty(); }
    // A row changed on the connection since relax().
    bool changed() const;
    // The log's wait for the disk, as the library's own commit does it, to be run here or on
    // another thread: the library's code (SQLITE_OK when done). Found on the connection's
    // thread; a connection closed or opened again since relax() (a lost connection): the
    // log synced by its name.
    std::function<int()> syncer() const;
    // The commits wait again; ends active().
    void restore();
    const QString &schema() const { return m_schema; }

private:
    QSqlDatabase m_db;
    QString m_schema;             // the own file's name on the connection; empty: nothing to wait for
    QByteArray m_schemaName;      // ... as the library takes it
    QByteArray m_log;             // its log's path
    sqlite3 *m_handle = nullptr;  // the library's connection when relaxed
    std::int64_t m_changes = 0;   // the connection's changed rows when relaxed
    sqlite3_file *logFile() const;
};

}  // namespace detail

// One wait at the save's end: made before the save's first write, settle() (or the guard's
// end, however the save ends: a refusal, a failed step, an exception) waits once. The
// booking and its after-commit steps on the month (the pincode log, the manifest row, the
// e-invoice queue) wait together once, where each commit waited before. A power cut before
// the wait loses what the save wrote to the month, never a row it told stored.
class OneDiskWait {
public:
    explicit OneDiskWait(QSqlDatabase db);
    ~OneDiskWait();  // settles; a failed wait is only logged here
    OneDiskWait(const OneDiskWait &) = delete;
    OneDiskWait &operator=(const OneDiskWait &) = delete;

    // Waits for the disk when a commit went without; throws DbError when the disk
    // refused the wait (what was committed may then not be on the disk).
    void settle();

    // Whether the own file's commits go without their own wait (SQLite, no outer transaction).
    bool active() const { return m_file.active(); }

private:
    detail::RelaxedFile m_file;
};

// Two files' waits side by side, for a save that writes one file and then another, each
// commit with its own wait (a booking in the month file, then the customer's records in
// the configuration file). Made on the first file's connection before its commit; start(),
// once the first file's writes are done, has its log's wait run on a thread kept for it,
// while the caller goes on with the other file, whose commit waits for its own disk as
// always; finish() returns once that wait has ended. The save returns only when both files
// are on the disk, and each commit is made where it was: a killed process leaves the same
// as with a wait at each commit. While the two waits run, a power cut can keep the second
// file's commit and lose the first's (the save has not returned yet); once finish() has
// returned, nothing is lost.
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
    bool active() const { return m_file.active(); }

private:
    detail::RelaxedFile m_file;
    bool m_started = false;
    std::future<int> m_wait;
};

}  // namespace db
