#pragma once

#include "data/serversetting.h"

#include <QSqlDatabase>
#include <QString>

// Where the two engines differ in what the program writes, in one place. Statements
// elsewhere are the same text on both engines; a statement that needs one of these
// takes it from here, never from a hand-written engine test.
//
//     db::exec(cn, "INSERT INTO t (No, EntryDate) VALUES (?, " + db::dialect(cn).now() + ")", {no});
namespace db {

class Dialect {
public:
    explicit Dialect(Engine engine) : m_engine(engine) {}
    Engine engine() const { return m_engine; }

    // The server's local date and time at the moment the statement runs (not the
    // transaction's start), to the millisecond, as a timestamp expression; the program's
    // clock when it is fixed (data/programclock.h).
    QString now() const;
    // The same moment as text "yyyy-MM-dd HH:mm:ss.zzz".
    QString nowText() const;
    // Starts a transaction that holds the write lock from its first statement, so two
    // writers never both read first and then wait on each other.
    QString begin() const;
    // Starts a read-only transaction whose statements all read one snapshot.
    QString beginSnapshot() const;
    // Makes other writers of `table` wait until the transaction ends (readers go on);
    // empty where the transaction's own lock already does it (SQLite).
    QString lockTable(const QString &table) const;
    // `condition`, marked as holding for about `share` (0 to 1) of the table's rows.
    // SQLite's planner takes a range on a nearly unique column (a booking's date and
    // time) for a narrow one, and for a whole month walks that index into every page of
    // the file; PostgreSQL estimates ranges from its statistics and gets the condition as is.
    QString likely(const QString &condition, double share) const;
    // `expression` compared as the case-insensitive text columns compare (a column made
    // "@CI@" in the schema), whatever the columns it is made of.
    QString caseless(const QString &expression) const;
    // A case-insensitive text column ("@CI@") as a sort key, in the order the column
    // itself sorts: on SQLite the column (its index may give the order); on PostgreSQL its
    // lower-cased text, the order citext gives, sorted as plain text (citext lower-cases
    // both texts at every comparison: a day's sort of 30,000 rows took 3-4x as long).
    QString caselessOrder(const QString &column) const;
    // `column` as a GROUP BY or ORDER BY key whose order the planner is not to take from
    // an index led by the column: on SQLite "+column". Grouping a day's rows by such a
    // column (the transaction mode) through its index skips through that index once for
    // each of the column's values, and each skip reads the day's table pages again (a
    // million-booking day's 8 MB, five times); read once in the day index's order and
    // grouped after, they are read once. On PostgreSQL the column.
    QString keyNotFromIndex(const QString &column) const;
    // Whether an UPDATE can lead an INSERT in a WITH, so both run as one statement
    // (PostgreSQL); on SQLite the two run in one transaction.
    bool updatesInWith() const { return m_engine != Engine::SQLite; }

private:
    Engine m_engine;
};

Dialect dialect(const QSqlDatabase &db);

}  // namespace db
