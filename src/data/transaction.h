#pragma once

#include <QSqlDatabase>

namespace db {

// A write transaction on one connection. The outermost guard begins it
// (BEGIN IMMEDIATE on SQLite, so two counters never both hold a read lock and
// then race for the write lock); a guard inside another becomes a savepoint.
// A guard that is not committed rolls back when it goes out of scope, so every
// failure path, exceptions included, leaves nothing half-written.
// Before reading much of a database's files (a month's statement, a day's collection):
// on SQLite the connection reads its files through a memory map from here until its next
// write transaction. Once a month file outgrows the page cache, one read call per page
// costs more than the query; saves read without the map, which slows them (it must
// follow the files as checkpoints grow them). Nothing on PostgreSQL.
void readInBulk(QSqlDatabase db);

class Transaction {
public:
    enum class Kind { Write, Snapshot };
    // Snapshot: a read-only transaction whose statements all see one state of the
    // database (PostgreSQL REPEATABLE READ; on SQLite a deferred read transaction);
    // a report reading several tables takes one so its totals match its lines, and
    // reads in bulk (readInBulk).
    explicit Transaction(QSqlDatabase db, Kind kind = Kind::Write);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isOpen() const { return m_open; }

    // Depth of open guards on a connection (0 = none).
    static int depth(const QSqlDatabase &db);

private:
    QSqlDatabase m_db;
    int m_level = 0;
    bool m_open = false;
};

}  // namespace db
