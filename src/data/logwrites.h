#pragma once

namespace db {

// The connections' file layer (see logwrites.cpp) made the process's default, once, over
// the default of the time: before the first SQLite connection opens.
void installLogWrites();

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
