#include "data/pgwait.h"

#include "data/answerwait.h"
#include "data/pgvalues.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <libpq-fe.h>

#include <atomic>
#include <vector>

// The driver's queries of a PostgreSQL connection, through libpq here: a statement is sent
// without waiting and its answer awaited up to its deadline (pgwait.h). The driver's own
// query sends its statement and then waits in libpq for the answer for as long as the
// connection lives; it also prepares a statement with values in a round trip of its own,
// runs it in a second and frees it in a third (here: one, the values sent with the text).
namespace db::pg {

namespace {

const QString kCreateQuery = QStringLiteral("QPSQL: Unable to create query");

// One statement's answer: its rows typed as the driver types them, its columns.
struct Answer {
    QList<QList<QVariant>> rows;
    QSqlRecord record;
    int affected = 0;
    bool select = false;
};

QSqlRecord recordOf(const PGresult *result)
{
    QSqlRecord record;
    for (int i = 0, n = PQnfields(result); i < n; ++i) {
        const Oid type = PQftype(result, i);
        QSqlField f(QString::fromUtf8(PQfname(result, i)), columnType(type));
        f.setValue(QVariant(f.metaType()));
        // The length and precision as the driver reads them from the column's size and modifier.
        int length = PQfsize(result, i), precision = PQfmod(result, i);
        constexpr int kHeader = 4;  // a modifier's own bytes
        if (type == 1114 || type == 1184) {
            precision = 3;
        } else if (type == 1700) {
            if (precision != -1) {
                length = precision >> 16;
                precision = (precision - kHeader) & 0xffff;
            }
        } else if (type == 1560 || type == 1562) {
            length = precision;
            precision = -1;
        } else if (length == -1 && precision >= kHeader) {
            length = precision - kHeader;
            precision = -1;
        }
        f.setLength(length);
        f.setPrecision(precision);
        f.setSqlType(int(type));
        record.append(f);
    }
    return record;
}

class Query final : public QSqlResult {
public:
    Query(const QSqlDatabase &cn, bool kept) : QSqlResult(cn.driver()), m_connection(cn.connectionName()), m_kept(kept) {}
    ~Query() override { deallocate(); }

protected:
    QVariant data(int i) override
    {
        const QList<QVariant> *row = current();
        return row && i >= 0 && i < row->size() ? row->at(i) : QVariant();
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &sql) override { return run(sql, false); }
    bool prepare(const QString &sql) override
    {
        m_sql = sql;
        m_statement = numberedMarks(sql);
        m_name.clear();
        return !m_kept || prepareOnSession();
    }
    bool exec() override { return run(m_sql, true); }
    bool fetch(int i) override
    {
        if (!answer() || i < 0 || i >= answer()->rows.size()) return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return answer() && fetch(int(answer()->rows.size()) - 1); }
    int size() override { return answer() && answer()->select ? int(answer()->rows.size()) : -1; }
    int numRowsAffected() override { return answer() ? answer()->affected : -1; }
    QSqlRecord record() const override { return m_at < m_answers.size() ? m_answers.at(m_at).record : QSqlRecord(); }
    void detachFromResultSet() override
    {
        m_answers.clear();
        m_at = 0;
    }
    // The answer of the text's next statement (a text of several sent as it stands).
    bool nextResult() override
    {
        if (m_at + 1 >= m_answers.size()) return false;
        ++m_at;
        setAt(QSql::BeforeFirstRow);
        setSelect(m_answers.at(m_at).select);
        return true;
    }

private:
    const Answer *answer() const { return m_at < m_answers.size() ? &m_answers.at(m_at) : nullptr; }
    const QList<QVariant> *current() const
    {
        const Answer *a = answer();
        return a && at() >= 0 && at() < a->rows.size() ? &a->rows.at(at()) : nullptr;
    }

    Waiting waiting() const { return {m_connection, AnswerWait::current()}; }

    bool fail(PGconn *conn, PGresult *result = nullptr, const QString &text = {})
    {
        const QString code = result ? QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QString();
        QString message = !text.isEmpty() ? text
            : result                      ? QString::fromUtf8(PQresultErrorMessage(result))
            : conn                        ? QString::fromUtf8(PQerrorMessage(conn))
                                          : QStringLiteral("no connection to the server");
        if (message.trimmed().isEmpty() && conn) message = QString::fromUtf8(PQerrorMessage(conn));
        if (!code.isEmpty()) message += QLatin1Char('(') + code + QLatin1Char(')');
        setLastError(QSqlError(kCreateQuery, message, QSqlError::StatementError, code));
        return false;
    }

    // The session now, idle: what the driver's own query left unread dropped first. Null
    // (the failure set) when there is none, or the thread waits for its answer already.
    PGconn *idleSession()
    {
        PGconn *conn = sessionOf(driver());
        if (!conn || PQstatus(conn) != CONNECTION_OK) {
            fail(conn);
            return nullptr;
        }
        if (waitedOn(conn)) {
            fail(conn, nullptr, QStringLiteral("the connection is waiting for the server's answer to another statement"));
            return nullptr;
        }
        drain(conn, waiting());
        if (PQstatus(conn) != CONNECTION_OK) {
            fail(conn);
            return nullptr;
        }
        return conn;
    }

    // A kept statement prepared on the connection's session (named once a session).
    bool prepareOnSession()
    {
        PGconn *conn = idleSession();
        if (!conn) return false;
        static std::atomic<int> made{0};
        const QByteArray name = "tamsell_kept_" + QByteArray::number(++made);
        PGresult *r = pg::prepare(conn, name.constData(), m_statement.constData(), waiting());
        const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok) {
            fail(conn, r);
            PQclear(r);
            return false;
        }
        PQclear(r);
        m_name = name;
        m_session = conn;
        m_backend = PQbackendPID(conn);
        return true;
    }

    void deallocate()
    {
        if (m_name.isEmpty()) return;
        PGconn *conn = sessionOf(driver());
        if (conn && conn == m_session && PQbackendPID(conn) == m_backend && PQstatus(conn) == CONNECTION_OK && !waitedOn(conn)
            && PQtransactionStatus(conn) != PQTRANS_ACTIVE)
            PQclear(pg::exec(conn, ("DEALLOCATE " + m_name).constData(), waiting()));
        m_name.clear();
    }

    bool run(const QString &sql, bool withValues)
    {
        m_answers.clear();
        m_at = 0;
        setActive(false);
        setSelect(false);
        setAt(QSql::BeforeFirstRow);
        if (m_kept && withValues) {
            PGconn *conn = sessionOf(driver());
            if ((m_name.isEmpty() || conn != m_session || (conn && PQbackendPID(conn) != m_backend)) && !prepareOnSession())
                return false;
        }
        PGconn *conn = idleSession();
        if (!conn) return false;
        int sent = 0;
        if (!withValues) {
            sent = PQsendQuery(conn, sql.toUtf8().constData());
        } else {
            const PgValues p(boundValues());
            sent = m_kept ? PQsendQueryPrepared(conn, m_name.constData(), p.count(), p.pointers.data(), p.lengths.data(),
                                                p.formats.data(), 0)
                          : PQsendQueryParams(conn, m_statement.constData(), p.count(), nullptr, p.pointers.data(),
                                              p.lengths.data(), p.formats.data(), 0);
        }
        if (!sent) return fail(conn);
        return take(conn);
    }

    // Every answer of the statement (or of each statement of a text), the first failure told.
    bool take(PGconn *conn)
    {
        const Waiting w = waiting();
        const QSql::NumericalPrecisionPolicy policy = numericalPrecisionPolicy();
        bool failed = false;
        while (PGresult *r = pg::nextResult(conn, w)) {
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_COPY_IN) PQputCopyEnd(conn, "no copy through a query");
            if (status == PGRES_COPY_OUT) {
                char *line = nullptr;
                while (copyData(conn, &line, w) > 0) PQfreemem(line);
            }
            if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY) {
                Answer a;
                a.select = status == PGRES_TUPLES_OK;
                a.affected = QByteArray(PQcmdTuples(r)).toInt();
                if (a.select) {
                    a.record = recordOf(r);
                    a.rows = typedRows(r, policy);  // clears the result
                } else {
                    PQclear(r);
                }
                if (!failed) m_answers << a;
                continue;
            }
            if (!failed) fail(conn, r);
            failed = true;
            PQclear(r);
            if (PQstatus(conn) == CONNECTION_BAD) break;
        }
        if (!failed && PQstatus(conn) == CONNECTION_BAD) {
            fail(conn);
            failed = true;
        }
        if (failed) {
            m_answers.clear();
            return false;
        }
        if (m_answers.isEmpty()) m_answers << Answer{};
        setSelect(m_answers.first().select);
        setActive(true);
        return true;
    }

    QString m_connection;
    bool m_kept = false;
    QString m_sql;
    QByteArray m_statement;  // the text with PostgreSQL's numbered marks
    QByteArray m_name;       // kept: its name on the session
    const PGconn *m_session = nullptr;
    int m_backend = 0;
    QList<Answer> m_answers;
    qsizetype m_at = 0;  // the answer handed out
};

}  // namespace

QSqlQuery newQuery(const QSqlDatabase &cn, bool kept)
{
    return QSqlQuery(new Query(cn, kept));
}

}  // namespace db::pg
