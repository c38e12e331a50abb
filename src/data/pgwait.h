#pragma once

#include <QSqlQuery>
#include <QString>
#include <chrono>

// The waits for a PostgreSQL server's answers (answerwait.h): the data layer's own, for
// its statements through libpq (the driver's queries of db::exec and the kept statements,
// the statements sent together, the bulk reads, the probe of a lost connection).
struct pg_conn;
struct pg_result;
class QSqlDatabase;
class QSqlDriver;

namespace db {

namespace pg {

// The deadline by which the named connection was given up (its statements' failures say
// so, DbError::fromSqlError, until it is opened again or closed: forgetGivenUp), or 0.
std::chrono::milliseconds givenUpBy(const QString &connectionName);
// Whether it was given up because the operator cancelled its statement (a slow-answer
// notice's Cancel, answerwait.h), until forgotten as above.
bool cancelledByOperator(const QString &connectionName);
void forgetGivenUp(const QString &connectionName);

// How often the program's event loop has gone idle (waited for the operator's next key,
// click or timer): a turn is one action of the program.
quint64 idleTurns();
// Whether the connection was given up by its statement's deadline (not the operator's
// cancel) in the program's present turn.
bool givenUpThisTurn(const QString &connectionName);

// Before a statement, with no transaction open on it: whether the connection's session is
// found ended, by its server (a restart, a crash: what the server sent before it closed
// its end is read now, without waiting) or given up by a deadline. False while the thread
// waits for its answer, and for a connection that is not PostgreSQL's or not open.
bool sessionEnded(const QSqlDatabase &cn);

// Whose answer is waited for: the connection's name (the log, the message) and how long.
struct Waiting {
    QString connection;
    std::chrono::milliseconds deadline{0};
};
// A statement's wait on this connection: the thread's deadline (AnswerWait); `bulk`, a
// bulk read's, the long one while the connection reads in bulk (readInBulk).
Waiting waitingFor(const QSqlDatabase &cn, bool bulk = false);

// The libpq session of a PostgreSQL driver (null for another driver, or none).
pg_conn *sessionOf(const QSqlDriver *driver);

// Waits until the connection's next answer is there to read (PQgetResult then returns at
// once). Past the deadline the statement's cancel is asked for and the connection given
// up: false, and PQgetResult then gives its failure at once.
bool awaitAnswer(pg_conn *conn, const Waiting &waiting);
// PQgetResult once its answer is there.
pg_result *nextResult(pg_conn *conn, const Waiting &waiting);
// PQexec's answer to a statement sent already (the last result; a copy's start ends it).
pg_result *lastResult(pg_conn *conn, const Waiting &waiting);
// As PQexec, PQexecParams (a statement with its values), PQprepare and PQdescribePrepared.
pg_result *exec(pg_conn *conn, const char *sql, const Waiting &waiting);
pg_result *execParams(pg_conn *conn, const char *sql, int count, const char *const *values, const int *lengths,
                      const int *formats, const Waiting &waiting);
pg_result *prepare(pg_conn *conn, const char *name, const char *sql, const Waiting &waiting);
pg_result *describePrepared(pg_conn *conn, const char *name, const Waiting &waiting);
// As PQgetCopyData waiting for its line.
int copyData(pg_conn *conn, char **line, const Waiting &waiting);
// Every answer still to come read and dropped (a driver's statement that left rows unread).
void drain(pg_conn *conn, const Waiting &waiting);
// The thread waits for this connection's answer now (a statement asked from inside the
// wait, while the windows paint, finds it busy).
bool waitedOn(const pg_conn *conn);

// A query of the connection whose statements run through libpq here, each answer awaited
// as above (in one reply: the rows are read whole), its values and rows as the driver's.
// Prepared statements are sent with their values in one round trip; `kept`: prepared once
// on the session and run again by name (db::proc::cachedExec).
QSqlQuery newQuery(const QSqlDatabase &cn, bool kept = false);

// Whether the server of the connection's parameters takes a new connection now, waited for
// up to `within` (the connection's own connect_timeout at most): empty when it does, else
// libpq's reason. The connection itself is not touched.
QString serverAnswers(const QSqlDatabase &cn, std::chrono::milliseconds within);

}  // namespace pg
}  // namespace db
