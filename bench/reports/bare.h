#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>

// A report's anchor: the statements it sends to the engine, run bare on the same month
// (SQLite through the sqlite3 library, PostgreSQL through libpq: each statement prepared,
// its values bound, every row stepped and every value taken as the engine gives it, no
// program code around them), one after the other on one connection.
namespace benchreports {

struct Statement {
    QString sql;
    QVariantList values;
};

// The statements `body` runs (db::exec and db::BulkRead, on every thread), in order,
// without the program's transaction statements (BEGIN, COMMIT, SET TRANSACTION …) and
// the tables it makes once a connection (CREATE).
QList<Statement> statementsOf(const std::function<void()> &body);

// Runs them bare on `cn`, in one transaction (so the settings a report's reads make for
// their transaction hold for them here too, and what they write is rolled back);
// returns the nanoseconds taken.
qint64 runBare(QSqlDatabase cn, const QList<Statement> &statements);

}  // namespace benchreports
