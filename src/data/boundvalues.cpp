#include "data/boundvalues.h"

#include "data/database.h"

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
    // Read only (utf16() writes a literal's text anew: a value may be bound on several threads).
    const auto *u = reinterpret_cast<const char16_t *>(text.constData());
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

// A text as bindSqlite binds a text value: a null text as NULL.
int bindString(sqlite3_stmt *stmt, int at, const QString &text, BoundTexts *texts)
{
    return text.isNull() ? sqlite3_bind_null(stmt, at) : bindText(stmt, at, text, texts);
}

// The digits of n, `count` of them with leading zeros, at `out`.
char *putDigits(char *out, int n, int count)
{
    for (int i = count - 1; i >= 0; --i, n /= 10) out[i] = char('0' + n % 10);
    return out + count;
}

// "yyyy-MM-dd" at `out` (the years 1000 to 9999).
char *putDay(char *out, int year, int month, int day)
{
    out = putDigits(out, year, 4);
    *out++ = '-';
    out = putDigits(out, month, 2);
    *out++ = '-';
    return putDigits(out, day, 2);
}

// `n` ASCII bytes that `write` puts at a place, bound as bindText binds such a text: kept in
// `texts` (when it has room) and bound by reference, else copied by the library.
template <qsizetype n, typename Write>
int bindAscii(sqlite3_stmt *stmt, int at, BoundTexts *texts, Write write)
{
    char local[n];
    char *kept = texts ? texts->take(n) : nullptr;
    write(kept ? kept : local);
    return sqlite3_bind_text(stmt, at, kept ? kept : local, int(n), kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

}  // namespace

int bindSqliteStored(sqlite3_stmt *stmt, int at, const QVariant &v, BoundTexts *texts)
{
    // A null date or date and time (of the type without a value, or a null one) comes out
    // of either way as NULL; a null bool must not become 0.
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        // stampText's text (with milliseconds), without the QString; the day read once.
        const QDateTime &dt = *static_cast<const QDateTime *>(v.constData());
        int year = 0, month = 0, day = 0;
        dt.date().getDate(&year, &month, &day);
        const QTime t = dt.time();
        if (year < 1000 || year > 9999 || !t.isValid()) return bindString(stmt, at, stampText(dt), texts);
        return bindAscii<23>(stmt, at, texts, [&](char *out) {
            out = putDay(out, year, month, day);
            *out++ = ' ';
            out = putDigits(out, t.hour(), 2);
            *out++ = ':';
            out = putDigits(out, t.minute(), 2);
            *out++ = ':';
            out = putDigits(out, t.second(), 2);
            *out++ = '.';
            putDigits(out, t.msec(), 3);
        });
    }
    case QMetaType::QDate: {
        const QDate &d = *static_cast<const QDate *>(v.constData());
        int year = 0, month = 0, day = 0;
        d.getDate(&year, &month, &day);
        if (year < 1000 || year > 9999) return bindString(stmt, at, d.toString(QStringLiteral("yyyy-MM-dd")), texts);
        return bindAscii<10>(stmt, at, texts, [&](char *out) { putDay(out, year, month, day); });
    }
    case QMetaType::Bool:
        if (v.isNull()) break;
        return sqlite3_bind_int(stmt, at, v.toBool() ? 1 : 0);
    default: break;
    }
    return bindSqlite(stmt, at, v, texts);
}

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
