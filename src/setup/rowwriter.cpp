#include "setup/rowwriter.h"

#include "data/database.h"
#include "data/dberror.h"

#include <QSqlError>
#include <QStringList>
#include <exception>

namespace setup {

RowWriter::RowWriter(QSqlDatabase cn, QString head, QString marks, int perStatement)
    : m_cn(cn), m_head(std::move(head)), m_marks(std::move(marks)),
      m_perStatement(db::isSqlite(cn) ? 1 : qMax(1, perStatement)), m_full(cn)
{
    m_full.setForwardOnly(true);
}

RowWriter::~RowWriter() noexcept(false)
{
    if (!std::uncaught_exceptions()) flush();
}

void RowWriter::add(const QVariantList &row)
{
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
    if (!m_rows) return;
    const QString sql = m_head + QStringList(m_rows, m_marks).join(QLatin1Char(','));
    QSqlQuery q(m_cn);
    if (!q.prepare(sql)) throw db::DbError::fromSqlError(q.lastError(), sql, m_cn);
    run(q, sql);
}

void RowWriter::run(QSqlQuery &q, const QString &sql)
{
    for (qsizetype k = 0; k < m_values.size(); ++k) q.bindValue(int(k), db::toSqlValue(m_cn, m_values[k]));
    if (!q.exec()) throw db::DbError::fromSqlError(q.lastError(), sql, m_cn);
    m_values.clear();
    m_rows = 0;
}

}  // namespace setup
