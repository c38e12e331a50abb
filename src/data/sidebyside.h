#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace db {

// Reads the parts of one large read side by side (a month's rows a week at a time):
// part 0 on the connection itself, every other part in a thread of its own on a
// connection of its own to the same database, kept for the next read (see SideReader).
// - PostgreSQL: every part reads the one snapshot of a read-only transaction on the
//   connection, exported to the others, so the parts together are one read.
// - SQLite: each part sees the file as its own read starts.
// - When the connection is inside a transaction, or a part's connection cannot be
//   opened (the server's connection limit), that part is read on the connection itself
//   after its own, so every part is read and sees what the caller would see.
// read(part, connection) runs in the part's thread and uses only the connection it is
// given; it may be called again for a part whose read failed on a kept connection (then
// on one opened anew), so each call reads the part afresh. poll() runs on the calling
// thread, about every 50 ms while other parts are still being read. After every part
// has ended, the first failure is thrown (DbError).
using PartRead = std::function<void(int part, QSqlDatabase cn)>;
void readSideBySide(QSqlDatabase cn, int parts, const PartRead &read, const std::function<void()> &poll = {});

// Runs `read` in a thread kept beside the connection for such reads (one a connection), on
// a connection of its own to the same database, and returns at once: the caller goes on
// while it reads (a count shown after a save, so the next entry is not held up). `read`
// uses only the connection it is given and hands its result to the caller's thread
// itself (a queued call). A read asked while the one before it still waits to start
// takes its place: that one never runs. Where no connection can be opened there, or the
// read fails (on a kept connection: again on a new one first), `unread` runs in that
// thread after it.
void readBeside(QSqlDatabase cn, std::function<void(QSqlDatabase)> read, std::function<void()> unread = {});
// Waits until the last read asked beside each connection has ended (for a test, before
// it looks at what the read shows): true when there was one since the last wait.
bool waitForBesideReads();

// The connections kept beside others are named with this, and belong to their threads.
inline const QString kSideReaderPrefix = QStringLiteral("tamsellSideRead");

}  // namespace db
