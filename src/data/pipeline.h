#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// Statements sent to PostgreSQL together, in one round trip (libpq's pipeline mode), on
// the connection's own session. They run in order as one transaction of the server's: it
// commits after the last one; a failing statement rolls back the ones before it and the
// ones after it do not run. Every value is bound ("?" marks, as db::exec binds them); each
// statement is planned for its values. For a save whose checks and writes would otherwise
// wait for an answer each.
namespace db {

struct Statement {
    QString sql;
    QVariantList values;
    // Its rows' values typed as the driver types them (a date a QDate, a NUMERIC a double,
    // NULL a null value of its column's type), so they read as the driver's rows do.
    bool typed = false;
};

// One statement's rows: each value the server's text (a QString), NULL a null QVariant
// (a typed statement's: as the driver types them); `columns` their names.
struct StatementRows : QList<QList<QVariant>> {
    QStringList columns;
};

// Row `row` of a statement's rows as a record (its columns by name), or an empty record.
QSqlRecord recordOf(const StatementRows &rows, int row = 0);

// True when the statements can go together: PostgreSQL, and no transaction open on the
// connection; with inTransaction, inside a transaction of this program's guards
// (db::Transaction) instead. What a finished statement of the driver left unread on the
// session is dropped first, as the driver drops it before its next statement (so no
// forward read may still be handing out rows on the connection).
bool canSendTogether(const QSqlDatabase &cn, bool inTransaction = false);
// The statements' rows, in their order. Throws DbError (the first failure; `failedAt`,
// when given, is set to its statement's place). Outside a transaction nothing of the
// statements then stands; inside one (inTransaction) the transaction is left failed, for
// the guard that holds it to roll back (a savepoint's guard: back to the savepoint).
// Call only when canSendTogether.
QList<StatementRows> sendTogether(QSqlDatabase cn, const QList<Statement> &statements, int *failedAt = nullptr);

// The statements sent together right after `begin` (the BEGIN of a transaction, or a
// SAVEPOINT inside one), in the same round trip: how db::Transaction begins with its
// first statements. Their rows, in their order. On a failure the begin is taken back
// (`undo`: the ROLLBACK, or the rollback to the savepoint and its release) before the
// failure is thrown. Call only when canSendTogether (inTransaction for a savepoint).
QList<StatementRows> sendAfterBegin(QSqlDatabase cn, const QString &begin, const QString &undo,
                                    const QList<Statement> &statements);
// The same inside an open transaction (canSendTogether with inTransaction), `begin` a
// savepoint, with `before` (statements of the open transaction) sent ahead of it in the
// same round trip: `beforeRows` their rows. A failing statement of `before` throws with
// `*beforeFailed` set: the savepoint is not begun and the open transaction is left failed,
// for its guard to roll back. A failing statement after the begin throws with the begin
// taken back, the work of `before` standing.
QList<StatementRows> sendAfterBegin(QSqlDatabase cn, const QList<Statement> &before, QList<StatementRows> &beforeRows,
                                    const QString &begin, const QString &undo, const QList<Statement> &statements,
                                    bool *beforeFailed);

// Each statement run by the driver, one after another (on any engine), its rows as
// sendTogether gives them (each value as the driver gives it). Throws DbError.
QList<StatementRows> runEach(QSqlDatabase cn, const QList<Statement> &statements);

}  // namespace db
