/*
 * Turns dates, times and booleans into the form each engine stores, reads them back, and runs SQL
 * with its values bound by position. Running goes through exec: it tells the watch, checks the
 * connection, prepares, converts each value with toSqlValue and throws DbError on failure;
 * execCount, selectIn, texts, scalar and firstRow are thin layers over it that differ in how they
 * read the result. Reading goes the other way, from a strict digit-by-digit parse to the slower Qt
 * formats when the text has another shape. The watch is the one piece of state shared between
 * calls, apart from the clock's SQL text, which is made once.
 */
#include "data/database.h"

#include "data/dialect.h"
#include "data/pgwait.h"
#include "data/statementcache.h"
#include "data/statementwatch.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlRecord>
#include <QSysInfo>
#include <QThread>

// The statements of database.h: values as the engines store them, dates and times read
// back from them, running a statement with its bound values, and the server's clock.
namespace db {

namespace {

// The digits of n, `count` of them with leading zeros, at `out`.
char16_t *putDigits(char16_t *out, int n, int count)
{
    // Filled from the last place backwards, so 7 with a count of 3 gives "007". Digits beyond the
    // count are dropped, and n must not be negative.
    for (int i = count - 1; i >= 0; --i, n /= 10) out[i] = char16_t(u'0' + n % 10);
    return out + count;
}

// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss.zzz" as QDate's and QDateTime's toString give them,
// written digit by digit for the years 1000 to 9999 (a save binds several; the format
// reader took about as long as the rest of the binding); other years through toString.
QString dayText(const QDate &d)
{
    // An invalid date has year 0 and so also takes this way, giving an empty text. The fixed
    // buffer below relies on a four-digit year.
    if (d.year() < 1000 || d.year() > 9999) return d.toString(QStringLiteral("yyyy-MM-dd"));
    char16_t text[10];
    char16_t *at = putDigits(text, d.year(), 4);
    *at++ = u'-';
    at = putDigits(at, d.month(), 2);
    *at++ = u'-';
    putDigits(at, d.day(), 2);
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

// Writes the eight characters of "HH:mm:ss" and returns the place after them, so the caller can go
// on with the milliseconds. The time must be valid.
char16_t *putClock(char16_t *at, const QTime &t)
{
    at = putDigits(at, t.hour(), 2);
    *at++ = u':';
    at = putDigits(at, t.minute(), 2);
    *at++ = u':';
    return putDigits(at, t.second(), 2);
}

}  // namespace

// The milliseconds follow a colon here, not the dot that stampText writes; the two forms are not
// interchangeable.
QString clockText(const QTime &t, bool withMilliseconds)
{
    if (!t.isValid()) return t.toString(withMilliseconds ? QStringLiteral("HH:mm:ss:zzz") : QStringLiteral("HH:mm:ss"));
    char16_t text[12];
    char16_t *at = putClock(text, t);
    if (withMilliseconds) {
        *at++ = u':';
        at = putDigits(at, t.msec(), 3);
    }
    // The length comes from how far the writing got: 8 characters without milliseconds, 12 with
    // them.
    return QString(reinterpret_cast<const QChar *>(text), at - text);
}

QString stampText(const QDateTime &dt, bool withMilliseconds)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // The fast path needs both parts valid: an invalid date has year 0, an invalid time would give
    // negative parts that putDigits cannot write.
    if (d.year() < 1000 || d.year() > 9999 || !t.isValid())
        return dt.toString(withMilliseconds ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Exactly the longest form: 10 for the day, a blank, 8 for the clock, a dot and 3 for the
    // milliseconds. No terminator is written, so the length is given when the QString is made.
    char16_t text[23];
    char16_t *at = putDigits(text, d.year(), 4);
    *at++ = u'-';
    at = putDigits(at, d.month(), 2);
    *at++ = u'-';
    at = putDigits(at, d.day(), 2);
    *at++ = u' ';
    at = putClock(at, t);
    if (!withMilliseconds) return QString(reinterpret_cast<const QChar *>(text), 19);
    *at++ = u'.';
    putDigits(at, t.msec(), 3);
    return QString(reinterpret_cast<const QChar *>(text), 23);
}

QVariant toSqlValue(const QSqlDatabase &db, const QVariant &v)
{
    return toSqlValue(engineOf(db), v);
}

// exec calls this form with the engine it has already looked up, so the connection is not asked
// again for each value.
QVariant toSqlValue(Engine engine, const QVariant &v)
{
    if (v.isNull()) return v;
    const int type = v.metaType().id();
    if (engine == Engine::SQLite) {
        // The cast reads the value in place without a copy; it is valid only because the type id
        // was compared exactly. Texts of fixed width with the largest unit first sort in time
        // order, so SQLite can compare them as plain text.
        if (type == QMetaType::QDateTime)
            return stampText(*static_cast<const QDateTime *>(v.constData()));
        if (type == QMetaType::QDate)
            return dayText(*static_cast<const QDate *>(v.constData()));
        if (type == QMetaType::Bool)
            return v.toBool() ? 1 : 0;
    } else {
        // A QDate is not converted in this branch: it goes to the driver as it is, while SQLite
        // gets it as text.
        if (type == QMetaType::QDateTime)
            return stampText(*static_cast<const QDateTime *>(v.constData()));
        if (type == QMetaType::Bool)
            return v.toBool() ? 1 : 0;
    }
    return v;
}

namespace {
// The stored forms "yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss" and
// "yyyy-MM-dd HH:mm:ss.zzz" (more digits dropped; a "T" for the blank) read directly, as
// the formats of toDateTime() read them (reports read them by the hundred thousand).
// `s` is trimmed. False for any other text.
bool plainStamp(QStringView s, QDate &day, QTime &time)
{
    // Gives -1 as soon as a character is not an ASCII digit; the caller has checked the length, so
    // the index stays inside the text.
    const auto digits = [&](int at, int count) {
        int n = 0;
        for (int i = at; i < at + count; ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const auto at = [&](int i, char c) { return s[i] == QLatin1Char(c); };
    const qsizetype n = s.size();
    // The length picks the form, and the separators are looked at only when the text is long
    // enough to have them. Lengths such as 20 to 22 are refused here and left to the formats.
    bool plain = (n == 10 || n == 16 || n == 19 || n >= 23) && at(4, '-') && at(7, '-');
    if (plain && n >= 16) plain = (at(10, ' ') || at(10, 'T')) && at(13, ':');
    if (plain && n >= 19) plain = at(16, ':');
    if (plain && n >= 23) {
        plain = at(19, '.');
        for (int i = 20; plain && i < n; ++i) plain = digits(i, 1) >= 0;
    }
    if (!plain) return false;
    const int y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2);
    // Parts the form does not have count as zero, so "2024-05-03" reads as midnight.
    const int h = n >= 16 ? digits(11, 2) : 0, mi = n >= 16 ? digits(14, 2) : 0, sec = n >= 19 ? digits(17, 2) : 0;
    const int ms = n >= 23 ? digits(20, 3) : 0;
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0) return false;
    day = QDate(y, mo, d);
    time = QTime(h, mi, sec, ms);
    // Rejects texts of the right shape but with no such day or time, such as "2024-02-30". Both
    // outputs are already written by then, so they mean something only when the result is true.
    return day.isValid() && time.isValid();
}
}  // namespace

QDateTime toDateTime(const QVariant &v)
{
    if (v.isNull() || !v.isValid()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    QString s = v.toString().trimmed();
    QDate day;
    QTime time;
    if (plainStamp(s, day, time)) return QDateTime(day, time);
    // Anything else through the formats.
    s.replace(QLatin1Char('T'), QLatin1Char(' '));
    for (const char *fmt : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        // The text is cut to the format's length, so the longest format must come first and a tail
        // is dropped. "2024-05-03 10:20:30Z" fails the first format and is read by the second from
        // its first 19 characters.
        const QDateTime dt = QDateTime::fromString(s.left(QString::fromLatin1(fmt).size()), QLatin1String(fmt));
        if (dt.isValid()) return dt;
    }
    return {};
}

// Gives the two parts without building a QDateTime when the text is in a plain form. On false the
// outputs must not be used, as a failed attempt may have changed them.
bool toDayAndTime(const QVariant &v, QDate &day, QTime &time)
{
    if (v.metaType().id() == QMetaType::QString && !v.isNull()) {
        const QString &text = *static_cast<const QString *>(v.constData());
        if (plainStamp(QStringView(text).trimmed(), day, time)) return true;
    }
    const QDateTime dt = toDateTime(v);
    if (!dt.isValid()) return false;
    day = dt.date();
    time = dt.time();
    return true;
}

QDate toDate(const QVariant &v)
{
    // A stored text starts with its day as "yyyy-MM-dd" (SQLite keeps dates as text): read
    // it directly, as every format of toDateTime() would, without a parse per format.
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        auto digits = [&s](int from, int n) {
            int value = 0;
            for (int i = from; i < from + n; ++i) {
                if (!s.at(i).isDigit()) return -1;
                value = value * 10 + s.at(i).digitValue();
            }
            return value;
        };
        // Only the day and the character after it are checked; what follows in the clock part is
        // not looked at, so it cannot make the day fail.
        if (s.size() >= 10 && s.at(4) == u'-' && s.at(7) == u'-' && (s.size() == 10 || s.at(10) == u' ' || s.at(10) == u'T')) {
            const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
            if (y >= 0 && m >= 0 && d >= 0) return QDate(y, m, d);  // invalid when no such day
        }
    }
    return toDateTime(v).date();
}

namespace {
// Made at first use and shared by the setter and the callers on every thread.
StatementWatch &statementWatch()
{
    static StatementWatch watch;
    return watch;
}
}  // namespace

void setStatementWatch(StatementWatch watch) { statementWatch() = std::move(watch); }

void watchStatement(const QString &sql, const QVariantList &values)
{
    // An empty function tests false, so without a watch a statement costs just this check.
    if (const StatementWatch &watch = statementWatch()) watch(sql, values);
}

QSqlQuery newQuery(QSqlDatabase db)
{
    return engineOf(db) == Engine::SQLite ? QSqlQuery(db) : pg::newQuery(db);
}

QSqlQuery exec(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    // Told before the connection is checked, so the watch also sees statements that then fail.
    watchStatement(sql, values);
    requireOpen(db);
    const Engine engine = engineOf(db);
    QSqlQuery q = engine == Engine::SQLite ? QSqlQuery(db) : pg::newQuery(db);
    // Must be set before the statement runs. Rows are then read once, in order, with no stepping
    // back.
    q.setForwardOnly(true);
    if (values.isEmpty()) {
        // Run as it stands: PostgreSQL cannot prepare statements such as DDL.
        if (!q.exec(sql))
            throw DbError::fromSqlError(q.lastError(), sql, db);
        return q;
    }
    if (!q.prepare(sql))
        throw DbError::fromSqlError(q.lastError(), sql, db);
    // Bound by position: the values must stand in the order of the placeholders in the text.
    for (const QVariant &v : values)
        q.addBindValue(toSqlValue(engine, v));
    if (!q.exec())
        throw DbError::fromSqlError(q.lastError(), sql, db);
    return q;
}

int execCount(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = exec(db, sql, values);
    // Read before finish(), since an inactive query no longer knows its count.
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

// Puts the placeholders in place of the statement's "%1" and runs it once per 400 keys: 1000 keys
// make runs of 400, 400 and 200, and no keys make none. Ordering or grouping in the statement
// therefore holds within one run only, and a key that falls in two runs gives its rows twice.
void selectIn(QSqlDatabase db, const QString &sql, const QVariantList &keys, const std::function<void(const QSqlQuery &)> &take)
{
    constexpr qsizetype kPart = 400;
    for (qsizetype at = 0; at < keys.size(); at += kPart) {
        const QVariantList part = keys.mid(at, kPart);
        QStringList marks;
        marks.reserve(part.size());
        for (qsizetype i = 0; i < part.size(); ++i) marks << QStringLiteral("?");
        QSqlQuery q = exec(db, sql.arg(marks.join(QLatin1Char(','))), part);
        while (q.next()) take(q);
    }
}

QStringList texts(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = exec(db, sql, values);
    QStringList out;
    while (q.next()) out << q.value(0).toString().trimmed();
    return out;
}

// The statement must already have its WHERE, and the condition must take one placeholder that
// comes after those already in the text, because the value is appended last. A blank value leaves
// both untouched.
void andWhenGiven(QString &sql, QVariantList &values, const QString &condition, const QString &value)
{
    if (value.trimmed().isEmpty()) return;
    sql += QStringLiteral(" AND ") + condition;
    values << value.trimmed();
}

// Makes the prefix match literally: "5%_a" becomes "5\%\_a%". PostgreSQL takes the backslash as
// escape by default; on SQLite the statement has to say ESCAPE '\'.
QString likePrefix(const QString &prefix)
{
    QString out;
    out.reserve(prefix.size() + 1);
    for (const QChar c : prefix) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('%');
}

// No row and a NULL in the first column both give a null value; firstRow tells them apart.
QVariant scalar(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = exec(db, sql, values);
    QVariant v;
    if (q.next()) v = q.value(0);
    q.finish();
    return v;
}

std::optional<QSqlRecord> firstRow(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = exec(db, sql, values);
    std::optional<QSqlRecord> r;
    // The record is a copy of the row's values, so it stays usable after finish().
    if (q.next()) r = q.record();
    q.finish();
    return r;
}

QDateTime serverClockTime(const QString &text)
{
    const auto digits = [&text](int at, int n) {
        int v = 0;
        for (int i = at; i < at + n; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    // The exact length is checked first, which keeps the fixed positions below inside the text.
    if (text.size() == 23 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u' ' && text.at(13) == u':'
        && text.at(16) == u':' && text.at(19) == u'.') {
        const QDate day(digits(0, 4), digits(5, 2), digits(8, 2));
        const int h = digits(11, 2), m = digits(14, 2), sec = digits(17, 2), ms = digits(20, 3);
        if (day.isValid() && QTime::isValid(h, m, sec, ms)) return QDateTime(day, QTime(h, m, sec, ms));
    }
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QDateTime serverNow(QSqlDatabase db)
{
    // Kept prepared on the program's own thread, where the saves ask the clock (the kept
    // statements are that thread's); prepared each time on another.
    // The statement's text made once an engine (a save asks the clock several times).
    const Engine engine = engineOf(db);
    static const QString texts[] = {QStringLiteral("SELECT ") + Dialect(Engine::SQLite).nowText(),
                                    QStringLiteral("SELECT ") + Dialect(Engine::Postgres).nowText()};
    const QString &sql = texts[engine == Engine::SQLite ? 0 : 1];
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no thread to compare with, so the statement is
    // prepared for this call.
    const bool kept = app && QThread::currentThread() == app->thread();
    const QString text = (kept ? proc::cachedScalar(db, sql) : scalar(db, sql)).toString();
    QDateTime dt = serverClockTime(text);
    // An unreadable or missing answer ends in an error here, so callers never get an invalid time.
    if (!dt.isValid())
        throw DbError(ErrorKind::Other, QStringLiteral("The server clock gave %1").arg(text));
    return dt;
}

// The connection is not used: the name is that of the machine this program runs on, not of the
// database server.
QString clientHostName(QSqlDatabase)
{
    return QSysInfo::machineHostName();
}

}  // namespace db
