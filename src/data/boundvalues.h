#pragma once

#include <QVariant>

struct sqlite3_stmt;

// Values bound by the data layer itself, past the driver (the bulk reads, the statements
// sent together, the generated rows' writer), by the rules Qt's drivers bind them by, so
// such a statement stores and compares exactly what the same statement would through
// QSqlQuery.
namespace db {

// A bound value that the drivers send as NULL: no value, a null of any type, or a null
// text, byte array, date, time or date and time.
bool boundNull(const QVariant &v);

// Binds `v` at place `at` (from 1) of a statement prepared with SQLite's own library, as
// Qt's SQLite driver binds it: NULL as above; bytes as a blob; an int or bool as a 32-bit
// whole number, an unsigned int or a signed 64-bit one as a 64-bit one; a double as a real;
// a time as "hh:mm:ss.zzz", a date and time as its ISO text with milliseconds; every other
// value (a date, a short or an unsigned 64-bit number among them) as its text. The value
// reaches here as the driver would receive it (`toSqlValue` applied by the caller).
// Returns SQLite's result code.
int bindSqlite(sqlite3_stmt *stmt, int at, const QVariant &v);

// Room for the bytes of the short ASCII texts of a statement's values, bound by reference
// (SQLITE_STATIC) instead of copied by the library (a copy is an allocation and a free
// each). Whoever binds into it clears the statement's bindings before giving its part of
// the room back (release), so no statement refers to bytes that are written again.
class BoundTexts {
public:
    // A place for `n` bytes, kept till release() of a mark taken before; null without room.
    char *take(qsizetype n)
    {
        if (n > kRoom - m_used) return nullptr;
        char *at = m_bytes + m_used;
        m_used += n;
        return at;
    }
    qsizetype mark() const { return m_used; }
    void release(qsizetype mark) { m_used = mark; }

private:
    static constexpr qsizetype kRoom = 16384;
    char m_bytes[kRoom];
    qsizetype m_used = 0;
};

// bindSqlite with a short ASCII text's bytes kept in `texts` (when it has room) and bound
// by reference: the same value bound.
int bindSqlite(sqlite3_stmt *stmt, int at, const QVariant &v, BoundTexts *texts);

// The value as a SQLite connection stores it, bound without the converted copy: the same as
// bindSqlite(stmt, at, toSqlValue(Engine::SQLite, v), texts) (a date and time as
// "yyyy-MM-dd HH:mm:ss.zzz", a date as "yyyy-MM-dd", written straight into `texts`; a bool
// as 0 or 1).
int bindSqliteStored(sqlite3_stmt *stmt, int at, const QVariant &v, BoundTexts *texts);

}  // namespace db
