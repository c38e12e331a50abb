#pragma once

#include "data/pipeline.h"
#include "data/writequeue.h"

#include <QSqlDatabase>

#include <memory>

namespace db {

class AnswerWait;

// A write transaction on one connection. The outermost guard begins it
// (BEGIN IMMEDIATE on SQLite, so two counters never both hold a read lock and
// then race for the write lock, after the folder's turn: `WriteTurn`, so the folder's
// writers go one after another in the order they asked); a guard inside another becomes
// a savepoint.
// A guard that is not committed rolls back when it goes out of scope, so every
// failure path, exceptions included, leaves nothing half-written.
// Before reading much of a database's files (a month's statement, a day's collection):
// on SQLite the connection reads its files through a memory map from here until its next
// write transaction. Once a month file outgrows the page cache, one read call per page
// costs more than the query; saves read without the map, which slows them (it must
// follow the files as checkpoints grow them). On PostgreSQL the connection's bulk reads
// (db::BulkRead) wait for their answers as long as a report's may take (answerwait.h)
// from here until its next write transaction.
void readInBulk(QSqlDatabase db);

// One write turn for a save's write transactions one after another (the booking's commit,
// then its after-commit steps' commit): while a guard lives on a thread, the first write
// transaction there on a SQLite folder takes the folder's turn (`WriteTurn`) into the guard
// instead of holding it to its own end, and the write transactions after it on the folder go
// in that turn, where each took one of its own. release() (or the guard's end, however the
// save ends: a refusal, a failure, an exception) gives it back: the save gives it back after
// its last commit, before it waits for the disk or tells the operator anything. Nothing is
// taken until a write transaction begins, so the save's checks run outside the turn. A turn
// whose wait ran out is not kept (the next transaction asks again, as without the guard).
// A guard inside another on one thread: the transactions go in the outer's turn when it
// keeps one, else the inner keeps its own. Nothing on PostgreSQL.
class OneWriteTurn {
public:
    OneWriteTurn();
    ~OneWriteTurn();
    OneWriteTurn(const OneWriteTurn &) = delete;
    OneWriteTurn &operator=(const OneWriteTurn &) = delete;

    void release();
    // Whether a turn is kept (a write transaction began under the guard).
    bool held() const { return m_turn.held(); }

    // A turn just taken for a write transaction: kept by the innermost guard of the
    // thread when it keeps none yet (returned empty then), else returned as it is.
    static WriteTurn keep(WriteTurn turn);

private:
    WriteTurn m_turn;
    OneWriteTurn *m_outer = nullptr;
};

class Transaction {
public:
    enum class Kind { Write, Snapshot, MonthDecides, Reads };
    // MonthDecides: a write transaction whose writes to the configuration file only keep
    // what its writes to the month file prove again (a series' or range's last number,
    // repaired forward from the month's rows at the start, never issued again below
    // them). On SQLite the configuration file's part commits without its own wait for
    // the disk (synchronous=NORMAL; it still commits first), the month file's part waits
    // as always: one wait for the disk a save. A killed counter leaves the same as with
    // Write; a power cut can lose the configuration file's last such writes, never a row
    // of the month told stored. Inside another guard it is a savepoint: the outermost
    // guard's kind decides. Write elsewhere.
    // Snapshot: a read-only transaction whose statements all see one state of the
    // database (PostgreSQL REPEATABLE READ; on SQLite a deferred read transaction);
    // a report reading several tables takes one so its totals match its lines, and
    // reads in bulk (readInBulk); while the guard lives its thread's statements wait for
    // their answers as long as a report's may take (kLongAnswerWait).
    // Reads: a read transaction as Snapshot, without the memory map (as a save reads): a
    // save's checks take each file's read lock and snapshot once, not once a statement.
    // No write turn: nothing may write inside it.
    explicit Transaction(QSqlDatabase db, Kind kind = Kind::Write);
    // A write transaction (or savepoint) begun together with its first statements:
    // `answers` their rows, as db::sendTogether gives them. On PostgreSQL, when the
    // connection can send statements together, the begin and the statements go in one
    // round trip; else they run one after another once it has begun (each value then as
    // the driver gives it). A failing statement throws, and nothing is left begun.
    Transaction(QSqlDatabase db, const QList<Statement> &first, QList<StatementRows> &answers);
    // A savepoint inside the open transaction, begun in one round trip with `before` ahead
    // of it (writes of the open transaction that would otherwise wait for an answer of
    // their own) and its own first statements after it: `beforeAnswers` and `answers`
    // their rows. A failing statement of `before` throws with `*beforeFailed` set: nothing
    // is begun, and the open transaction is left to its guard to roll back. A failing
    // statement after the savepoint throws with the savepoint taken back and the work of
    // `before` standing. Without a round trip to share (SQLite), one after another.
    Transaction(QSqlDatabase db, const QList<Statement> &before, QList<StatementRows> &beforeAnswers,
                const QList<Statement> &first, QList<StatementRows> &answers, bool *beforeFailed);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    // A savepoint whose outer transaction ends next (its commit or rollback, nothing run
    // between): its work stays, and the savepoint is left for that end to release, without
    // a round trip of its own. The outermost guard commits.
    void commitWithOuter();
    bool isOpen() const { return m_open; }

    // Depth of open guards on a connection (0 = none).
    static int depth(const QSqlDatabase &db);

private:
    QSqlDatabase m_db;
    int *m_depth = nullptr;  // the connection's depth of open guards (depth())
    int m_level = 0;
    bool m_open = false;
    bool m_configRelaxed = false;  // MonthDecides: the configuration file's wait to restore
    WriteTurn m_turn;              // SQLite, a write transaction: the folder's turn, held to its end
    std::unique_ptr<AnswerWait> m_reportWait;  // Snapshot: the thread's statements' deadline while it lives
    void begin(Kind kind);
    void beginOneByOne(const QList<Statement> &first, QList<StatementRows> &answers);
    void restoreConfigSync();
};

}  // namespace db
