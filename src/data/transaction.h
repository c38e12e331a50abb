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
    enum class Kind { Write, Snapshot, MonthDecides };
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
    bool m_configRelaxed = false;  // MonthDecides: the configuration file's wait to restore
    void restoreConfigSync();
};

}  // namespace db
