#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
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
};

// One statement's rows: each value the server's text (a QString), NULL a null QVariant.
using StatementRows = QList<QList<QVariant>>;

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

}  // namespace db
