#include "data/pipeline.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/pgvalues.h"
#include "data/pgwait.h"
#include "data/guarddepth.h"
#include "data/statementwatch.h"

#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <libpq-fe.h>

namespace db {

using pg::numberedMarks;
using pg::PgValues;

namespace {
// The connection's libpq session made idle: what a finished statement of the driver left
// unread (a forward read leaves the rest of its answer on the session) is dropped, as the
// driver itself drops it before its next statement. Nothing when it is not PostgreSQL's
// or not connected.
PGconn *idleSession(const QSqlDatabase &cn)
{
    if (isSqlite(cn) || !cn.driver()) return nullptr;
    const QVariant h = cn.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)) return nullptr;
    PGconn *conn = *static_cast<PGconn *const *>(h.data());
    if (!conn || PQstatus(conn) != CONNECTION_OK || PQpipelineStatus(conn) != PQ_PIPELINE_OFF || pg::waitedOn(conn)) return nullptr;
    pg::drain(conn, pg::waitingFor(cn));
    return PQstatus(conn) == CONNECTION_OK ? conn : nullptr;
}
}  // namespace

bool canSendTogether(const QSqlDatabase &cn, bool inTransaction)
{
    PGconn *conn = idleSession(cn);
    if (!conn) return false;
    return inTransaction ? guardDepth(cn) > 0 && PQtransactionStatus(conn) == PQTRANS_INTRANS
                         : guardDepth(cn) == 0 && PQtransactionStatus(conn) == PQTRANS_IDLE;
}

namespace {

// The statements sendTogether keeps prepared, per connection: a statement is parsed and
// planned once on a session (its first runs are planned for their values, as the
// driver's prepared statements are), not on every save. The session is told apart by its
// libpq handle and server process, so a connection opened again prepares anew.
struct KeptStatements {
    const void *conn = nullptr;
    int backend = 0;
    QHash<QString, QByteArray> names;  // statement text -> its name on the session
    int made = 0;                      // names given out on the session
};
QMutex keptLock;
QHash<QString, KeptStatements> kept;  // by connection name

// The names of `statements` on this session; `fresh` marks those to prepare first.
QList<QByteArray> keptNames(const QSqlDatabase &cn, PGconn *conn, const QList<Statement> &statements, QList<bool> &fresh)
{
    QMutexLocker lock(&keptLock);
    KeptStatements &k = kept[cn.connectionName()];
    if (k.conn != conn || k.backend != PQbackendPID(conn)) k = KeptStatements{conn, PQbackendPID(conn), {}};
    QList<QByteArray> out;
    for (const Statement &s : statements) {
        auto it = k.names.constFind(s.sql);
        fresh << (it == k.names.constEnd());
        out << (it != k.names.constEnd() ? *it : QByteArray("tamsell_together_") + QByteArray::number(k.made++));
    }
    return out;
}

void keepName(const QSqlDatabase &cn, PGconn *conn, const QString &sql, const QByteArray &name)
{
    QMutexLocker lock(&keptLock);
    KeptStatements &k = kept[cn.connectionName()];
    if (k.conn == conn && k.backend == PQbackendPID(conn)) k.names.insert(sql, name);
}

// Forgets the statements kept prepared for the named connection (when it is closed or
// opened again): the session it has next prepares its own.
void forgetTogether(const QString &connectionName)
{
    QMutexLocker lock(&keptLock);
    kept.remove(connectionName);
}
const bool g_togetherDropped = (dropWithConnection(forgetTogether), true);

void forgetKept(const QSqlDatabase &cn)
{
    forgetTogether(cn.connectionName());
}

// `beginAt`: the statement at that place is a transaction's begin (or a savepoint), sent
// as it stands (never kept: a begin that failed as no longer prepared could not be taken
// back); -1 none.
QList<StatementRows> sendTogetherOnce(QSqlDatabase cn, const QList<Statement> &statements, int *failedAt,
                                      qsizetype beginAt = -1)
{
    requireOpen(cn);  // a connection found lost outside a transaction is opened again first
    PGconn *conn = idleSession(cn);
    const pg::Waiting waiting = pg::waitingFor(cn);
    QString all;
    for (const Statement &s : statements) {
        watchStatement(s.sql, s.values);
        all += s.sql + QStringLiteral(";\n");
    }
    const auto failWith = [&](PGresult *r) {
        const QString code = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
        const QString text = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(conn));
        return DbError::fromSqlError(QSqlError(QStringLiteral("QPSQL: Unable to create query"),
                                               code.isEmpty() ? text : text + QLatin1Char('(') + code + QLatin1Char(')'),
                                               QSqlError::StatementError, code),
                                     all, cn);
    };
    if (!conn || !PQenterPipelineMode(conn)) throw failWith(nullptr);
    // Leaves pipeline mode whatever happens: every answer up to the sync point is read first.
    bool synced = false;
    const auto finish = [&] {
        for (int guard = 0; guard < 10000 && PQpipelineStatus(conn) != PQ_PIPELINE_OFF && !PQexitPipelineMode(conn); ++guard) {
            if (!synced || PQstatus(conn) != CONNECTION_OK) break;
            PQclear(pg::nextResult(conn, waiting));
        }
    };
    QList<bool> fresh;
    QList<Statement> keptOnes = statements;
    if (beginAt >= 0) keptOnes.removeAt(beginAt);
    QList<QByteArray> names = keptNames(cn, conn, keptOnes, fresh);
    if (beginAt >= 0) {
        fresh.insert(beginAt, false);
        names.insert(beginAt, QByteArray());
    }
    bool sent = true;
    for (qsizetype i = 0; i < statements.size() && sent; ++i) {
        const Statement &s = statements.at(i);
        const PgValues p(cn, s.values);
        if (i == beginAt) {
            sent = PQsendQueryParams(conn, numberedMarks(s.sql).constData(), p.count(), nullptr, p.pointers.data(),
                                     p.lengths.data(), p.formats.data(), 0) == 1;
            continue;
        }
        const QByteArray &name = names.at(i);
        if (fresh.at(i)) sent = PQsendPrepare(conn, name.constData(), numberedMarks(s.sql).constData(), 0, nullptr) == 1;
        sent = sent && PQsendQueryPrepared(conn, name.constData(), p.count(), p.pointers.data(), p.lengths.data(),
                                           p.formats.data(), 0) == 1;
    }
    if (!sent) {
        const DbError e = failWith(nullptr);
        // What was queued cannot be taken back: a sync point ends it (a failure before it
        // rolls back whatever ran), and its answers are read away.
        synced = PQpipelineSync(conn) == 1;
        finish();
        throw e;
    }
    if (!PQpipelineSync(conn) || PQflush(conn) != 0) {
        const DbError e = failWith(nullptr);
        finish();
        throw e;
    }
    synced = true;
    QList<StatementRows> out;
    std::optional<DbError> error;
    // One answer: its results up to the end mark; the rows of a statement, or a prepare's.
    qsizetype at = 0;  // the statement whose answer is read
    const QSql::NumericalPrecisionPolicy policy = cn.numericalPrecisionPolicy();
    const auto readAnswer = [&](StatementRows *rows) {
        bool ok = true;
        while (PGresult *r = pg::nextResult(conn, waiting)) {
            const ExecStatusType status = PQresultStatus(r);
            // A row a result when the driver left the session in single-row mode.
            if ((status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE) && rows && rows->columns.isEmpty())
                for (int c = 0, m = PQnfields(r); c < m; ++c) rows->columns << QString::fromUtf8(PQfname(r, c));
            if ((status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE) && rows && statements.at(at).typed) {
                *rows << pg::typedRows(r, policy);  // clears the result
                continue;
            }
            if (status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE) {
                for (int row = 0, n = PQntuples(r); rows && row < n; ++row) {
                    QList<QVariant> values;
                    for (int c = 0, m = PQnfields(r); c < m; ++c)
                        values << (PQgetisnull(r, row, c) ? QVariant()
                                                          : QVariant(QString::fromUtf8(PQgetvalue(r, row, c), PQgetlength(r, row, c))));
                    *rows << values;
                }
            } else if (status != PGRES_COMMAND_OK) {
                ok = false;
                if (status != PGRES_PIPELINE_ABORTED && !error) {
                    error = failWith(r);
                    if (failedAt) *failedAt = int(at);
                }
            }
            PQclear(r);
        }
        if (PQstatus(conn) != CONNECTION_OK && !error) error = failWith(nullptr);
        return ok;
    };
    for (qsizetype i = 0; i < statements.size() && PQstatus(conn) == CONNECTION_OK; ++i) {
        at = i;
        if (fresh.at(i) && readAnswer(nullptr)) keepName(cn, conn, statements.at(i).sql, names.at(i));
        StatementRows rows;
        readAnswer(&rows);
        out << rows;
    }
    // The sync point's own answer.
    if (PQstatus(conn) == CONNECTION_OK)
        if (PGresult *r = pg::nextResult(conn, waiting)) PQclear(r);
    finish();
    if (error) throw *error;
    return out;
}

}  // namespace

QList<StatementRows> sendTogether(QSqlDatabase cn, const QList<Statement> &statements, int *failedAt)
{
    if (failedAt) *failedAt = -1;
    try {
        return sendTogetherOnce(cn, statements, failedAt);
    } catch (const DbError &e) {
        // A statement kept on a session that is no longer the one it was prepared on
        // (26000: no such prepared statement): prepared anew, once. Nothing ran.
        if (e.nativeCode() != QLatin1String("26000")) throw;
        // Not inside a transaction: the failed statement has left it aborted.
        if (PGconn *conn = idleSession(cn); !conn || PQtransactionStatus(conn) != PQTRANS_IDLE) throw;
        forgetKept(cn);
        return sendTogetherOnce(cn, statements, failedAt);
    }
}

QList<StatementRows> sendAfterBegin(QSqlDatabase cn, const QString &begin, const QString &undo,
                                    const QList<Statement> &statements)
{
    QList<StatementRows> none;
    return sendAfterBegin(cn, {}, none, begin, undo, statements, nullptr);
}

QList<StatementRows> sendAfterBegin(QSqlDatabase cn, const QList<Statement> &before, QList<StatementRows> &beforeRows,
                                    const QString &begin, const QString &undo, const QList<Statement> &statements,
                                    bool *beforeFailed)
{
    if (beforeFailed) *beforeFailed = false;
    const qsizetype at = before.size();  // the begin's place
    QList<Statement> all = before;
    all << Statement{begin, {}};
    all << statements;
    for (int attempt = 0;; ++attempt) {
        int failedAt = -1;
        try {
            QList<StatementRows> rows = sendTogetherOnce(cn, all, &failedAt, at);
            beforeRows = rows.mid(0, at);
            return rows.mid(at + 1);
        } catch (const DbError &e) {
            // A statement before the begin failed, or the begin itself, or the answers were
            // lost: the begin is not known to stand, and the open transaction is left failed
            // for its guard.
            if (at > 0 && failedAt <= at) {
                if (beforeFailed) *beforeFailed = true;
                throw;
            }
            // The begin ran (a statement after it failed, or the answers were lost): taken back.
            if (failedAt != at)
                if (PGconn *conn = idleSession(cn)) PQclear(pg::exec(conn, undo.toUtf8().constData(), pg::waitingFor(cn)));
            // A statement kept on a session that is no longer the one it was prepared on:
            // prepared anew, once (not when statements ran before the begin: they would run
            // twice).
            if (e.nativeCode() != QLatin1String("26000") || attempt > 0 || at > 0) throw;
            forgetKept(cn);
        }
    }
}

QList<StatementRows> runEach(QSqlDatabase cn, const QList<Statement> &statements)
{
    QList<StatementRows> answers;
    for (const Statement &s : statements) {
        QSqlQuery q = exec(cn, s.sql, s.values);
        StatementRows rows;
        const QSqlRecord r = q.record();
        for (int c = 0; c < r.count(); ++c) rows.columns << r.fieldName(c);
        while (q.next()) {
            QList<QVariant> values;
            for (int c = 0; c < r.count(); ++c) values << q.value(c);
            rows << values;
        }
        answers << rows;
    }
    return answers;
}

QSqlRecord recordOf(const StatementRows &rows, int row)
{
    QSqlRecord r;
    if (row < 0 || row >= rows.size()) return r;
    const QList<QVariant> &values = rows.at(row);
    for (qsizetype c = 0; c < rows.columns.size(); ++c) {
        const QVariant v = values.value(c);
        QSqlField f(rows.columns.at(c), v.metaType());
        f.setValue(v);
        r.append(f);
    }
    return r;
}

}  // namespace db
