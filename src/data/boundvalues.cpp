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

// A text all of whose characters are ASCII goes in as the library's own UTF-8 (the same
// bytes the library would make of it): bound as UTF-16 it was copied, then translated to
// UTF-8 again where a statement compares or stores it. Any other text goes in as UTF-16.
// With `texts`, the ASCII bytes are kept there and bound by reference when it has room.
int bindText(sqlite3_stmt *stmt, int at, const QString &text, BoundTexts *texts)
{
    constexpr qsizetype kShort = 256;
    const qsizetype n = text.size();
    const auto *u = reinterpret_cast<const char16_t *>(text.utf16());
    if (n <= kShort) {
        char local[kShort];
        const qsizetype mark = texts ? texts->mark() : 0;
        char *kept = texts ? texts->take(n) : nullptr;
        char *ascii = kept ? kept : local;
        qsizetype i = 0;
        for (; i < n && u[i] < 0x80; ++i) ascii[i] = char(u[i]);
        if (i == n) return sqlite3_bind_text(stmt, at, ascii, int(n), kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
        if (kept) texts->release(mark);
    }
    return sqlite3_bind_text16(stmt, at, u, int(n * sizeof(char16_t)), SQLITE_TRANSIENT);
}

}  // namespace

int bindSqlite(sqlite3_stmt *stmt, int at, const QVariant &v)
{
    return bindSqlite(stmt, at, v, nullptr);
}

int bindSqlite(sqlite3_stmt *stmt, int at, const QVariant &v, BoundTexts *texts)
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
    case QMetaType::QDateTime: return bindText(stmt, at, v.toDateTime().toString(Qt::ISODateWithMs), texts);
    case QMetaType::QTime: return bindText(stmt, at, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")), texts);
    case QMetaType::QString: return bindText(stmt, at, *static_cast<const QString *>(v.constData()), texts);
    default: return bindText(stmt, at, v.toString(), texts);
    }
}

}  // namespace db
