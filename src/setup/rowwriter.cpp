#include "setup/rowwriter.h"

#include "data/boundvalues.h"
#include "data/database.h"
#include "data/dberror.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QTime>
#include <exception>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace setup {

namespace {

// A value's text in COPY's text form: backslash, tab, newline and carriage return
// escaped (the column and row separators and the escape itself); nothing else is special.
void appendCopyText(QByteArray &out, const QByteArray &text)
{
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

// A bound value as the driver sends it (null for NULL, by the drivers' rule:
// db::boundNull): toSqlValue's form, days as ISO dates, times with their milliseconds,
// every other value as its text; a byte array is told apart (`bytes`).
QByteArray boundText(const QSqlDatabase &cn, const QVariant &raw, bool &null, bool &bytes)
{
    const QVariant v = db::toSqlValue(cn, raw);
    null = db::boundNull(v);
    bytes = v.typeId() == QMetaType::QByteArray;
    if (null || bytes) return QByteArray();
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString *>(v.constData())->toUtf8();
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QTime: return v.toTime().toString(Qt::ISODateWithMs).toLatin1();
    default: return v.toString().toUtf8();
    }
}

}  // namespace

RowWriter::RowWriter(QSqlDatabase cn, QString head, QString marks, int perStatement)
    : m_cn(cn), m_head(std::move(head)), m_marks(std::move(marks)),
      m_perStatement(db::isSqlite(cn) ? 1 : qMax(1, perStatement)), m_full(cn)
{
    m_full.setForwardOnly(true);
    if (db::isSqlite(cn) && cn.driver()) {
        m_handle = db::sqliteHandle(cn);
    } else if (cn.driver() && planCopy()) {
        const QVariant h = cn.driver()->handle();
        if (h.isValid() && (qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0))
            m_pg = *static_cast<pg_conn *const *>(h.data());
    }
}

// The insert as a COPY: "INSERT INTO t [(a, b)] VALUES " and marks of "?" and constants
// (a quoted text, a number, NULL). False, and the rows go as inserts, for anything else.
bool RowWriter::planCopy()
{
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\s+([A-Za-z_][A-Za-z0-9_.]*)\\s*(\\([A-Za-z0-9_,\\s]*\\))?\\s*VALUES\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    const QRegularExpressionMatch m = insert.match(m_head);
    const QString marks = m_marks.trimmed();
    if (!m.hasMatch() || !marks.startsWith(QLatin1Char('(')) || !marks.endsWith(QLatin1Char(')'))) return false;
    // The marks split at the commas outside quotes.
    QStringList items;
    QString item;
    bool quoted = false;
    for (const QChar c : QStringView(marks).mid(1, marks.size() - 2)) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (c == QLatin1Char(',') && !quoted) {
            items << item.trimmed();
            item.clear();
        } else {
            item += c;
        }
    }
    if (quoted) return false;
    items << item.trimmed();
    int bound = 0;
    for (const QString &it : items) {
        if (it == QLatin1String("?")) {
            m_slots.push_back(bound++);
            continue;
        }
        QByteArray constant;
        if (it.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
            constant = "\\N";
        } else if (it.size() >= 2 && it.startsWith(QLatin1Char('\'')) && it.endsWith(QLatin1Char('\''))) {
            const QString inner = it.mid(1, it.size() - 2);
            if (QString(inner).remove(QStringLiteral("''")).contains(QLatin1Char('\''))) return false;
            appendCopyText(constant, QString(inner).replace(QStringLiteral("''"), QStringLiteral("'")).toUtf8());
        } else if (number.match(it).hasMatch()) {
            constant = it.toLatin1();
        } else {
            return false;
        }
        m_slots.push_back(-1 - int(m_constants.size()));
        m_constants.push_back(constant);
    }
    // An insert without its columns fills the table's first ones (the rest take their
    // defaults); a COPY without them wants every column: they are named.
    QString columns = m.captured(2);
    if (columns.isEmpty()) {
        const QStringList names =
            db::texts(m_cn, QStringLiteral("SELECT quote_ident(attname) FROM pg_attribute WHERE attrelid = to_regclass(?) AND attnum > 0 "
                                           "AND NOT attisdropped ORDER BY attnum LIMIT %1").arg(items.size()),
                      {m.captured(1)});
        if (names.size() != items.size()) return false;
        columns = QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    m_copySql = (QStringLiteral("COPY ") + m.captured(1) + QLatin1Char(' ') + columns + QStringLiteral(" FROM STDIN")).toUtf8();
    return true;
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
    if (m_pg) {
        addCopy(row);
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
    if (m_pg) {
        runCopy();
        return;
    }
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

void RowWriter::addCopy(const QVariantList &row)
{
    for (size_t k = 0; k < m_slots.size(); ++k) {
        if (k) m_copyRows += '\t';
        const int slot = m_slots[k];
        if (slot < 0) {
            m_copyRows += m_constants[size_t(-1 - slot)];
            continue;
        }
        bool null = true, bytes = false;
        const QByteArray text = slot < row.size() ? boundText(m_cn, row[slot], null, bytes) : QByteArray();
        if (bytes) {
            // A byte array as bytea's hex text.
            const QByteArray b = db::toSqlValue(m_cn, row[slot]).toByteArray();
            if (b.isNull()) m_copyRows += "\\N";
            else m_copyRows += "\\\\x" + b.toHex();
        } else if (null) {
            m_copyRows += "\\N";
        } else {
            appendCopyText(m_copyRows, text);
        }
    }
    m_copyRows += '\n';
    if (++m_rows >= m_perStatement) runCopy();
}

void RowWriter::runCopy()
{
    const QString sql = QString::fromUtf8(m_copySql);
    // What the server still has to tell is read, a copy it still waits on ended (a lost
    // session ends the reading).
    const auto drain = [this] {
        while (PGresult *more = PQgetResult(m_pg)) {
            const ExecStatusType status = PQresultStatus(more);
            PQclear(more);
            if (status == PGRES_COPY_IN) {
                if (PQputCopyEnd(m_pg, "the rows could not be sent") != 1) break;
            } else if (status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) {
                break;
            }
        }
    };
    const auto fail = [&](PGresult *r) {
        const QString code = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
        const QString text = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(m_pg));
        PQclear(r);
        drain();
        throw db::DbError::fromSqlError(QSqlError(QStringLiteral("QPSQL: Unable to create query"),
                                                  code.isEmpty() ? text : text + QLatin1Char('(') + code + QLatin1Char(')'),
                                                  QSqlError::StatementError, code),
                                        sql, m_cn);
    };
    // The batch goes whether or not the server takes it: a refused one is not sent again.
    const QByteArray rows = std::move(m_copyRows);
    m_copyRows.clear();
    m_rows = 0;
    PGresult *r = PQexec(m_pg, m_copySql.constData());
    if (PQresultStatus(r) != PGRES_COPY_IN) fail(r);
    PQclear(r);
    if (PQputCopyData(m_pg, rows.constData(), int(rows.size())) != 1 || PQputCopyEnd(m_pg, nullptr) != 1) fail(nullptr);
    r = PQgetResult(m_pg);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) fail(r);
    PQclear(r);
    drain();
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
