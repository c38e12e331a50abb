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

// True when the statements can go together: PostgreSQL, no transaction open on the
// connection, and no statement of the driver still handing out rows on it.
bool canSendTogether(const QSqlDatabase &cn);
// The statements' rows, in their order. Throws DbError (the first failure; nothing of the
// statements then stands); call only when canSendTogether.
QList<StatementRows> sendTogether(QSqlDatabase cn, const QList<Statement> &statements);

}  // namespace db
