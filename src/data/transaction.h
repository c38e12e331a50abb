#pragma once

#include <QSqlDatabase>

namespace db {

// A write transaction on one connection. The outermost guard begins it
// (BEGIN IMMEDIATE on SQLite, so two counters never both hold a read lock and
// then race for the write lock); a guard inside another becomes a savepoint.
// A guard that is not committed rolls back when it goes out of scope, so every
// failure path, exceptions included, leaves nothing half-written.
class Transaction {
public:
    enum class Kind { Write, Snapshot };
    // Snapshot: a read-only transaction whose statements all see one state of the
    // database (PostgreSQL REPEATABLE READ; on SQLite a deferred read transaction);
    // a report reading several tables takes one so its totals match its lines.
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
