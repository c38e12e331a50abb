#include "setup/rowwriter.h"

#include "data/boundvalues.h"
#include "data/database.h"
#include "data/dberror.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <exception>
#include <sqlite3.h>

namespace setup {

RowWriter::RowWriter(QSqlDatabase cn, QString head, QString marks, int perStatement)
    : m_cn(cn), m_head(std::move(head)), m_marks(std::move(marks)),
      m_perStatement(db::isSqlite(cn) ? 1 : qMax(1, perStatement)), m_full(cn)
{
    m_full.setForwardOnly(true);
    if (db::isSqlite(cn) && cn.driver()) {
        const QVariant h = cn.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) m_handle = *static_cast<sqlite3 *const *>(h.data());
    }
}

RowWriter::~RowWriter() noexcept(false)
{
    const auto finalize = [this] {
        if (m_stmt) sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    };
    if (!std::uncaught_exceptions()) {
        try {
            flush();
        } catch (...) {
            finalize();
            throw;
        }
    }
    finalize();
}

void RowWriter::add(const QVariantList &row)
{
    if (m_handle) {
        m_values = row;
        runSqlite();
        return;
    }
    m_values << row;
    if (++m_rows < m_perStatement) return;
    const QString sql = m_head + QStringList(m_rows, m_marks).join(QLatin1Char(','));
    if (!m_prepared) {
        if (!m_full.prepare(sql)) throw db::DbError::fromSqlError(m_full.lastError(), sql, m_cn);
        m_prepared = true;
    }
    run(m_full, sql);
}

void RowWriter::flush()
{
    if (!m_rows || m_handle) return;
    const QString sql = m_head + QStringList(m_rows, m_marks).join(QLatin1Char(','));
    QSqlQuery q(m_cn);
    if (!q.prepare(sql)) throw db::DbError::fromSqlError(q.lastError(), sql, m_cn);
    run(q, sql);
}

void RowWriter::run(QSqlQuery &q, const QString &sql)
{
    for (qsizetype k = 0; k < m_values.size(); ++k) q.bindValue(int(k), db::toSqlValue(m_cn, m_values[k]));
    // The batch goes whether or not the server takes it: a refused one is not sent again.
    m_values.clear();
    m_rows = 0;
    if (!q.exec()) throw db::DbError::fromSqlError(q.lastError(), sql, m_cn);
}

void RowWriter::runSqlite()
{
    const auto fail = [this](const QString &sql) {
        const QSqlError e(QString(), QString::fromUtf8(sqlite3_errmsg(m_handle)), QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(m_handle)));
        if (m_stmt) sqlite3_reset(m_stmt);
        m_values.clear();
        throw db::DbError::fromSqlError(e, sql, m_cn);
    };
    const QString sql = m_head + m_marks;
    if (!m_stmt) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
            m_stmt = nullptr;
            fail(sql);
        }
    }
    // Bound as the driver binds them (db::bindSqlite).
    for (qsizetype k = 0; k < m_values.size(); ++k)
        if (db::bindSqlite(m_stmt, int(k) + 1, db::toSqlValue(m_cn, m_values[k])) != SQLITE_OK) fail(sql);
    if (sqlite3_step(m_stmt) != SQLITE_DONE) fail(sql);
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_values.clear();
}

}  // namespace setup
