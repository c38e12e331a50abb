#include "data/boundvalues.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <sqlite3.h>

namespace db {

bool boundNull(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate *>(v.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime *>(v.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime *>(v.constData())->isNull();
    default: return !v.isValid() || v.isNull();
    }
}

namespace {

int bindText(sqlite3_stmt *stmt, int at, const QString &text)
{
    return sqlite3_bind_text16(stmt, at, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

}  // namespace

int bindSqlite(sqlite3_stmt *stmt, int at, const QVariant &v)
{
    if (boundNull(v)) return sqlite3_bind_null(stmt, at);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray &bytes = *static_cast<const QByteArray *>(v.constData());
        return sqlite3_bind_blob(stmt, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(stmt, at, v.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(stmt, at, v.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(stmt, at, v.toDouble());
    case QMetaType::QDateTime: return bindText(stmt, at, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return bindText(stmt, at, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    case QMetaType::QString: return bindText(stmt, at, *static_cast<const QString *>(v.constData()));
    default: return bindText(stmt, at, v.toString());
    }
}

}  // namespace db
