#pragma once

struct sqlite3;
struct sqlite3_file;

namespace db {

// The connections' file layer (see logwrites.cpp) made the process's default, once, over
// the default of the time: before the first SQLite connection opens.
void installLogWrites();

// A file layer to be installed just before the connections' layer is (`install` makes it
// the default; called once, from installLogWrites()), so that it lies under it and sees
// only what the layer passes on: the tests' layers that play the disk. Given while the
// program's static objects are made (the library is not touched then: its settings of
// that time still apply).
void installUnderLogWrites(void (*install)());

// The waits for the disk that end the commits to one file of a SQLite connection (`schema`,
// a name the connection knows it by), left out (`leave`) or asked for again: the file's log
// skips them (see logwrites.cpp; a wait for the log's header, or one owed before the
// database file changes, is still done). False when the file has no log of the layer open
// (not opened through it, or no write-ahead log yet): nothing changes.
bool leaveCommitWaits(sqlite3 *connection, const char *schema, bool leave);

// The log's wait for the disk (a file the library has open, as SQLITE_FCNTL_JOURNAL_POINTER
// gives it), done now even while its commits' waits are left out: the library's code
// (SQLITE_OK when done).
int syncLog(sqlite3_file *log);

// While one lives on a thread, each SQLite commit made there writes the pages it logs to a
// file's log in one write, with the commit's own frame, instead of one write a page (what
// is committed, and where and how a failure is told, stay as they were: made around a
// COMMIT by db::Transaction). Nothing on PostgreSQL.
class CommitWrites {
public:
    CommitWrites();
    ~CommitWrites();
    CommitWrites(const CommitWrites &) = delete;
    CommitWrites &operator=(const CommitWrites &) = delete;
};

}  // namespace db
