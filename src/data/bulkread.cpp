#include "data/bulkread.h"
#include "data/statementwatch.h"

#include "data/database.h"
#include "data/dberror.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QHash>
#include <vector>
#include <sqlite3.h>

namespace db {

struct BulkRead::Source {
    virtual ~Source() = default;
    virtual int indexOf(const QString &name) const = 0;
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
};

namespace {

// A column's texts shared between rows while it holds few distinct ones (branch codes,
// modes, destinations): a month's statement then keeps one copy of "MO" instead of
// 290,000, which is most of what building and dropping its grid costs.
class ColumnTexts {
public:
    // The text of these UTF-8 bytes.
    QVariant fromUtf8(const char *bytes, int size)
    {
        if (!m_open) return QString::fromUtf8(bytes, size);
        const auto it = m_bytes.constFind(QByteArray::fromRawData(bytes, size));
        if (it != m_bytes.constEnd()) return *it;
        const QVariant v = QString::fromUtf8(bytes, size);
        keep(m_bytes, QByteArray(bytes, size), v);
        return v;
    }
    // The value, or an equal text read before.
    QVariant shared(const QVariant &v)
    {
        if (!m_open || v.isNull() || v.typeId() != QMetaType::QString) return v;
        const QString &text = *static_cast<const QString *>(v.constData());
        const auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd()) return *it;
        keep(m_texts, text, v);
        return v;
    }

private:
    template <typename Key>
    void keep(QHash<Key, QVariant> &seen, const Key &key, const QVariant &v)
    {
        if (seen.size() < 512) seen.insert(key, v);
        else m_open = false;
    }

    QHash<QByteArray, QVariant> m_bytes;
    QHash<QString, QVariant> m_texts;
    bool m_open = true;
};

class QueryRows : public BulkRead::Source {
public:
    QueryRows(QSqlDatabase cn, const QString &sql, const QVariantList &values)
        : m_query(exec(cn, sql, values)), m_record(m_query.record())
    {
    }
    int indexOf(const QString &name) const override { return m_record.indexOf(name); }
    bool next() override { return m_query.next(); }
    QVariant value(int column) const override { return m_texts[column].shared(m_query.value(column)); }

private:
    QSqlQuery m_query;
    QSqlRecord m_record;
    mutable std::vector<ColumnTexts> m_texts = std::vector<ColumnTexts>(size_t(m_record.count()));
};

class SqliteRows : public BulkRead::Source {
public:
    SqliteRows(sqlite3 *handle, QSqlDatabase cn, const QString &sql, const QVariantList &values)
        : m_handle(handle), m_sql(sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
            fail();
        for (int i = 0; i < values.size(); ++i) bind(i + 1, toSqlValue(cn, values[i]));
        m_texts.resize(size_t(sqlite3_column_count(m_stmt)));
    }
    ~SqliteRows() override { sqlite3_finalize(m_stmt); }

    int indexOf(const QString &name) const override
    {
        for (int i = 0, n = sqlite3_column_count(m_stmt); i < n; ++i)
            if (name.compare(QString::fromUtf8(sqlite3_column_name(m_stmt, i)), Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

    bool next() override
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail();
        return false;
    }

    QVariant value(int column) const override
    {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_stmt, column));
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)),
                              sqlite3_column_bytes(m_stmt, column));
        default: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
            return m_texts[size_t(column)].fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
        }
        }
    }

private:
    void bind(int at, const QVariant &v)
    {
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, at);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(m_stmt, at, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, at, v.toDouble());
                break;
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK) fail();
    }

    [[noreturn]] void fail() const
    {
        const QSqlError e(QString(), QString::fromUtf8(sqlite3_errmsg(m_handle)), QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(m_handle)));
        throw DbError::fromSqlError(e, m_sql);
    }

    sqlite3 *m_handle;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    mutable std::vector<ColumnTexts> m_texts;
};

sqlite3 *sqliteHandle(const QSqlDatabase &cn)
{
    if (!isSqlite(cn) || !cn.driver()) return nullptr;
    const QVariant h = cn.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(h.data());
}

}  // namespace

BulkRead::BulkRead(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    watchStatement(sql, values);
    if (sqlite3 *handle = sqliteHandle(cn))
        m_source = std::make_unique<SqliteRows>(handle, cn, sql, values);
    else
        m_source = std::make_unique<QueryRows>(cn, sql, values);
}

BulkRead::~BulkRead() = default;

int BulkRead::indexOf(const QString &name) const
{
    return m_source->indexOf(name);
}

bool BulkRead::next()
{
    return m_source->next();
}

QVariant BulkRead::value(int column) const
{
    return m_source->value(column);
}

}  // namespace db
