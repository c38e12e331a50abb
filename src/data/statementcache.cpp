#include "data/statementcache.h"

#include "data/boundvalues.h"
#include "data/database.h"
#include "data/driverkept.h"
#include "data/pgwait.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QThread>
#include <sqlite3.h>

#include <unordered_map>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace db::proc {

namespace {

struct Entry {
    QPointer<QSqlDriver> driver;  // null once the connection it was prepared on is gone
    int generation = 0;           // the connection opened again since: prepared anew
    quint64 checkedAt = ~quint64(0);  // forgettings() when `generation` was last found to hold
    std::unique_ptr<QSqlQuery> query;
    sqlite3_stmt *own = nullptr;  // cachedExecCount's statement of SQLite's own library
    sqlite3 *ownHandle = nullptr;  // the library's connection it was prepared on
    bool lent = false;             // a kept read's statement handed out (keptSqlite)
    quint64 used = 0;              // a kept read's: when it was last handed out
    // An own read's columns as the driver names and types them (read once a preparing),
    // and the record of the last first row's kinds of value, its values to be set.
    struct Column {
        QString name;
        QString table;
        int declared = QMetaType::UnknownType;  // the declared type's; none: the value's kind decides
    };
    std::vector<Column> columns;
    int reprepared = -1;            // the library's count of its own re-preparings they were read at
    std::vector<int> shapeKinds;    // each column's kind of value the record was built for
    QSqlRecord shape;
    Entry() = default;
    Entry(const Entry &) = delete;
    Entry &operator=(const Entry &) = delete;
    ~Entry() { dropOwn(); }
    void dropOwn();
};


// The library cannot close a connection while a statement of it is left (the driver's
// close then only lets go of it): one closed past close() (which forgets its statements
// first) is closed here once its last kept statement is finalized.
void Entry::dropOwn()
{
    if (!own) return;
    sqlite3_finalize(own);
    own = nullptr;
    columns.clear();
    reprepared = -1;
    shapeKinds.clear();
    shape = QSqlRecord();
    if (sqliteHandle(driver.data()) != ownHandle && !sqlite3_next_stmt(ownHandle, nullptr)) sqlite3_close(ownHandle);
    ownHandle = nullptr;
}

// A kept statement's key: its connection, the kind of statement (kDriver: the driver's
// query of cachedExec; else one of the library's own) and its text. Looked up as three
// values, so a call builds no joined text to hash.
constexpr char16_t kDriver = 0;
struct Key {
    QString connection;
    char16_t kind = kDriver;
    QString sql;
    bool operator==(const Key &) const = default;
};
struct KeyHash {
    size_t operator()(const Key &k) const noexcept { return qHashMulti(0, k.connection, k.kind, k.sql); }
};
using Cache = std::unordered_map<Key, Entry, KeyHash>;
Cache &cache();

// How often statements were forgotten. A connection's generation changes only when it is
// opened again, which forgets its statements first and runs none before the change: while
// this count holds, a generation read earlier still holds (read once, not per statement:
// it is a property of the driver, looked up by name).
std::atomic<quint64> &forgettings()
{
    static std::atomic<quint64> n{0};
    return n;
}

// Whether the entry was prepared on this very connection as it is open now: its driver
// (not another connection of the same name), not opened again since.
bool sameSession(Entry &e, const QSqlDatabase &cn)
{
    if (e.driver.isNull() || e.driver != cn.driver()) return false;
    const quint64 now = forgettings().load(std::memory_order_relaxed);
    if (e.checkedAt == now) return true;
    if (e.generation != connectionGeneration(cn)) return false;
    e.checkedAt = now;
    return true;
}

// Marks the entry as prepared on the connection as it is open now.
void setSession(Entry &e, const QSqlDatabase &cn, int generation, quint64 checkedAt)
{
    e.driver = cn.driver();
    e.generation = generation;
    e.checkedAt = checkedAt;
}

// The entries of the texts looked up last, each in a set of slots chosen by a few of its
// characters and its length: a save runs a few dozen statements, most of them the same
// text each time (a literal, or a text made again at each call), so a look-up compares
// two texts instead of hashing a long one. Any text is found all the same (a slot's key
// is compared whole); every erase of the cache forgets them (an entry's place holds until
// its erase).
struct Recent {
    Key key;
    Entry *entry = nullptr;
};
constexpr size_t kRecentWays = 4;  // the slots of a set
constexpr size_t kRecentSlots = 64 * kRecentWays;
std::array<Recent, kRecentSlots> &recent()
{
    static std::array<Recent, kRecentSlots> r;
    return r;
}
void forgetRecent()
{
    for (Recent &r : recent()) r = Recent();
}

// A connection's name mixed for recentSlot (a listed connection's is kept mixed).
size_t nameMix(const QString &name)
{
    size_t h = 0;
    for (const QChar c : name) h = (h ^ c.unicode()) * 0x01000193u;
    return h;
}

// The first of a key's set of slots: by its statement's length and characters at six
// places, its connection's name (mixed: nameMix) and its kind.
size_t recentSlot(char16_t kind, const QString &sql, size_t connectionMix)
{
    const auto at = [](const QString &t, qsizetype i) { return i >= 0 && i < t.size() ? size_t(t.at(i).unicode()) : 0; };
    const qsizetype n = sql.size();
    size_t h = (size_t(n) ^ (size_t(kind) << 16)) * 0x9E3779B1u;
    for (const qsizetype i : {n - 1, n - 2, n - 3, n / 2, n / 3, (n * 3) / 4}) h = (h ^ at(sql, i)) * 0x01000193u;
    h = (h ^ connectionMix) * 0x01000193u;
    return ((h ^ (h >> 15)) % (kRecentSlots / kRecentWays)) * kRecentWays;
}

// Two texts alike, the same text's data found at once.
bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// The cache's entry of a key (made when there is none), the key given in its parts (a
// look-up that finds it copies none of them). A set's slots hold the keys found or made
// there, the last first.
Entry &entryOf(const QString &connection, char16_t kind, const QString &sql, size_t connectionMix)
{
    Recent *set = recent().data() + recentSlot(kind, sql, connectionMix);
    size_t way = 0;
    const auto holds = [&](const Recent &r) {
        return r.entry && r.key.kind == kind && sameText(r.key.sql, sql) && sameText(r.key.connection, connection);
    };
    while (way < kRecentWays && !holds(set[way])) ++way;
    if (way == kRecentWays) {
        way = kRecentWays - 1;
        Key key{connection, kind, sql};
        Entry *entry = &cache()[key];
        set[way] = Recent{std::move(key), entry};
    }
    std::rotate(set, set + way, set + way + 1);
    return *set[0].entry;
}

Entry &entryOf(const Key &key)
{
    return entryOf(key.connection, key.kind, key.sql, nameMix(key.connection));
}

// Erases a key's entry of the cache.
void eraseEntry(const Key &key)
{
    forgetRecent();
    cache().erase(key);
}

// An open listed SQLite connection as its statements find it (listedSqlite).
struct Listed {
    sqlite3 *handle = nullptr;
    QString name;  // the connection's
    size_t nameMix = 0;
};

// The SQLite library's handle of a connection open() made and close() has not closed
// (close() and a reopen forget its statements first), with the connection's name; null
// for another. What a driver gives is kept for the thread's last few drivers
// (KeptPerDriver): its engine, its listing, its name and its handle hold then, but for a
// close past the layer, which leaves the driver closed (no handle: null then).
const Listed *listedSqlite(const QSqlDatabase &cn)
{
    const QSqlDriver *driver = cn.driver();
    if (!driver) return nullptr;
    thread_local KeptPerDriver<Listed> kept;
    if (const Listed *k = kept.find(driver)) return driver->isOpen() ? k : nullptr;
    sqlite3 *handle = isSqlite(cn) && isListed(cn) ? sqliteHandle(driver) : nullptr;
    if (!handle) return nullptr;  // only an open listed connection's is kept (the layer alone opens one again)
    const QString name = cn.connectionName();
    return &kept.keep(driver, Listed{handle, name, nameMix(name)});
}

// A failure of SQLite's own library, in the words Qt's driver gives it.
QSqlError sqliteError(sqlite3 *handle, const char *what, QSqlError::ErrorType type, int code)
{
    return QSqlError(QCoreApplication::translate("QSQLiteResult", what),
                     QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(handle))), type, QString::number(code));
}

// A statement's text as Qt's SQLite driver prepares it: each `?` outside quotes (', ", `
// and [ ]) named by its place (":0", ":1", ...), as a column named after its expression
// and the library's words of a failure show it.
QString driverText(const QString &sql)
{
    QString out;
    out.reserve(sql.size() + sql.size() / 4);
    QChar closing;
    int count = 0;
    for (qsizetype i = 0, n = sql.size(); i < n; ++i) {
        const QChar ch = sql.at(i);
        if (!closing.isNull()) {
            if (ch == closing) {
                if (closing == u']' && i + 1 < n && sql.at(i + 1) == closing) {
                    ++i;  // "]]" inside brackets: a bracket of the name
                    out += ch;
                } else {
                    closing = QChar();
                }
            }
            out += ch;
        } else if (ch == u'?') {
            out += QLatin1Char(':') + QString::number(count++);
        } else {
            if (ch == u'\'' || ch == u'"' || ch == u'`') closing = ch;
            else if (ch == u'[') closing = QLatin1Char(']');
            out += ch;
        }
    }
    return out;
}

// The entry's statement of the library's own, prepared on `handle` for `sql` unless it was
// already, on this very connection as it is open now (the entry under `key` goes when the
// text does not prepare).
void prepareOwn(Entry &e, sqlite3 *handle, const QSqlDatabase &cn, const QString &connection, char16_t kind, const QString &sql,
                bool asTheDriver = false)
{
    if (e.own && e.ownHandle == handle && sameSession(e, cn)) return;
    const quint64 checkedAt = forgettings().load(std::memory_order_relaxed);
    const int generation = connectionGeneration(cn);
    e.dropOwn();
    sqlite3_stmt *stmt = nullptr;
    const QString text = asTheDriver ? driverText(sql) : sql;
    const int rc = sqlite3_prepare16_v3(handle, text.utf16(), int((text.size() + 1) * sizeof(char16_t)), SQLITE_PREPARE_PERSISTENT,
                                        &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        const QSqlError err = sqliteError(handle, "Unable to execute statement", QSqlError::StatementError, rc);
        if (stmt) sqlite3_finalize(stmt);
        eraseEntry(Key{connection, kind, sql});
        throw DbError::fromSqlError(err, sql, cn);
    }
    e.own = stmt;
    e.ownHandle = handle;
    setSession(e, cn, generation, checkedAt);
}

// The room of the texts the own statements bind by reference (this thread's).
BoundTexts &boundTexts()
{
    thread_local BoundTexts texts;
    return texts;
}

// Ends the use of an own statement stepped by stepOwn: reset (it holds no lock or
// snapshot), its bindings cleared (no reference is left to the texts' room) and the room
// it took given back (`mark`, from stepOwn).
void endOwn(sqlite3_stmt *stmt, qsizetype mark)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    boundTexts().release(mark);
}

// A statement run on a listed SQLite connection with the library's own calls (binding
// through the driver took a tenth of a booking's work: a text key and a hash look-up a
// value), as the driver runs it: prepared once under `marker`, its values bound, one step.
// Returns the entry standing on its first row (SQLITE_ROW in `rc`) or past its end
// (SQLITE_DONE); the caller ends its use with endOwn(statement, mark). A failure is told
// in the driver's words and codes, the statement's use ended.
Entry &stepOwn(const QSqlDatabase &cn, const Listed &listed, const QString &sql, const QVariantList &values, char16_t kind, int &rc,
               qsizetype &mark, bool asTheDriver = false)
{
    sqlite3 *handle = listed.handle;
    Entry &e = entryOf(listed.name, kind, sql, listed.nameMix);
    prepareOwn(e, handle, cn, listed.name, kind, sql, asTheDriver);
    sqlite3_stmt *stmt = e.own;
    // Every use ends reset, its bindings cleared (endOwn): only a statement stepped past that
    // is made so here.
    if (sqlite3_stmt_busy(stmt)) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (sqlite3_bind_parameter_count(stmt) != values.size())
        throw DbError::fromSqlError(QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"), QString(),
                                              QSqlError::StatementError),
                                    sql, cn);
    BoundTexts &texts = boundTexts();
    mark = texts.mark();
    for (int i = 0; i < values.size(); ++i) {
        const int bound = bindSqliteStored(stmt, i + 1, values.at(i), &texts);
        if (bound != SQLITE_OK) {
            const QSqlError err = sqliteError(handle, "Unable to bind parameters", QSqlError::StatementError, bound);
            endOwn(stmt, mark);
            throw DbError::fromSqlError(err, sql, cn);
        }
    }
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        if (rc == SQLITE_ERROR) rc = sqlite3_reset(stmt);  // the specific code, as the driver asks it
        const QSqlError err = sqliteError(handle, "Unable to fetch row", QSqlError::ConnectionError, rc);
        endOwn(stmt, mark);
        throw DbError::fromSqlError(err, sql, cn);
    }
    return e;
}

// cachedExecCount's statements, apart from the own reads of the same text.
constexpr char16_t kOwnCount = u'\x1e';

// cachedExecCount on a listed SQLite connection: one step, the rows it changed, a reset.
int ownExecCount(const QSqlDatabase &cn, const Listed &listed, const QString &sql, const QVariantList &values)
{
    sqlite3 *handle = listed.handle;
    int rc = SQLITE_OK;
    qsizetype mark = 0;
    sqlite3_stmt *stmt = stepOwn(cn, listed, sql, values, kOwnCount, rc, mark).own;
    const int changed = sqlite3_changes(handle);
    endOwn(stmt, mark);
    return changed;
}

// Ends an own read's statement's use however its read ends.
struct ResetAtEnd {
    sqlite3_stmt *stmt;
    qsizetype mark;
    ~ResetAtEnd() { endOwn(stmt, mark); }
};

// A column of the row the statement stands on, as Qt's SQLite driver gives it: a whole
// number as a qlonglong, a real as a double (or a whole number, as the connection's
// precision policy asks), a blob as bytes, a NULL as a null text, anything else as text.
QVariant ownValue(sqlite3_stmt *stmt, int i, int kind, QSql::NumericalPrecisionPolicy policy)
{
    switch (kind) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        switch (policy) {
        case QSql::LowPrecisionInt32: return sqlite3_column_int(stmt, i);
        case QSql::LowPrecisionInt64: return qlonglong(sqlite3_column_int64(stmt, i));
        default: return sqlite3_column_double(stmt, i);
        }
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default: {
        const auto *text = reinterpret_cast<const QChar *>(sqlite3_column_text16(stmt, i));
        return QString(text, sqlite3_column_bytes16(stmt, i) / qsizetype(sizeof(QChar)));
    }
    }
}

// The field type the driver gives a column of a declared type.
int declaredFieldType(const QString &declared)
{
    const QString t = declared.toLower();
    if (t == QLatin1String("integer") || t == QLatin1String("int")) return QMetaType::Int;
    if (t == QLatin1String("double") || t == QLatin1String("float") || t == QLatin1String("real")
        || t.startsWith(QLatin1String("numeric")))
        return QMetaType::Double;
    if (t == QLatin1String("blob")) return QMetaType::QByteArray;
    if (t == QLatin1String("boolean") || t == QLatin1String("bool")) return QMetaType::Bool;
    return QMetaType::QString;
}

// The field type of a column of no declared type: its first row's value's kind decides.
int valueFieldType(int kind)
{
    switch (kind) {
    case SQLITE_INTEGER: return QMetaType::Int;
    case SQLITE_FLOAT: return QMetaType::Double;
    case SQLITE_BLOB: return QMetaType::QByteArray;
    case SQLITE_TEXT: return QMetaType::QString;
    default: return QMetaType::UnknownType;
    }
}

QString textOf(const void *utf16)
{
    return QString(reinterpret_cast<const QChar *>(utf16)).remove(QLatin1Char('"'));
}

// The record of the first row of an own read as the driver builds it: each column's name
// and table (double quotes dropped), its field type by its declared type or else by its
// value's kind, the kind as the field's SQL type, and the row's values.
QSqlRecord ownRecord(Entry &e, QSql::NumericalPrecisionPolicy policy)
{
    sqlite3_stmt *stmt = e.own;
    const int n = sqlite3_column_count(stmt);
    // The names and types are the statement's until the library prepares it anew (the
    // schema changed).
    const int reprepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (int(e.columns.size()) != n || e.reprepared != reprepared) {
        e.columns.clear();
        e.columns.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const auto *declared = sqlite3_column_decltype16(stmt, i);
            e.columns.push_back({textOf(sqlite3_column_name16(stmt, i)), textOf(sqlite3_column_table_name16(stmt, i)),
                                 declared && *static_cast<const char16_t *>(declared)
                                     ? declaredFieldType(QString(reinterpret_cast<const QChar *>(declared)))
                                     : int(QMetaType::UnknownType)});
        }
        e.reprepared = reprepared;
        e.shapeKinds.clear();
    }
    int kinds[16];
    std::vector<int> more;
    int *kind = n <= 16 ? kinds : (more.resize(size_t(n)), more.data());
    for (int i = 0; i < n; ++i) kind[i] = sqlite3_column_type(stmt, i);
    if (e.shapeKinds.size() != size_t(n) || !std::equal(kind, kind + n, e.shapeKinds.begin())) {
        QSqlRecord shape;
        for (int i = 0; i < n; ++i) {
            const Entry::Column &c = e.columns[size_t(i)];
            const int type = c.declared != QMetaType::UnknownType ? c.declared : valueFieldType(kind[i]);
            QSqlField field(c.name, QMetaType(type), c.table);
            field.setSqlType(kind[i]);
            shape.append(field);
        }
        e.shape = shape;
        e.shapeKinds.assign(kind, kind + n);
    }
    QSqlRecord r = e.shape;
    for (int i = 0; i < n; ++i) r.setValue(i, ownValue(stmt, i, kind[i], policy));
    return r;
}

Cache &cache()
{
    static Cache c;
    return c;
}

// Drops the statements kept for a connection when it is closed or opened again: a
// statement of the old session must not be freed on the new one, inside its next
// transaction.
void forgetStatements(const QString &connectionName)
{
    forgettings().fetch_add(1, std::memory_order_relaxed);
    forgetRecent();
    for (auto it = cache().begin(); it != cache().end();)
        it = it->first.connection == connectionName ? cache().erase(it) : std::next(it);
}
const bool g_statementsDropped = (dropWithConnection(forgetStatements), true);

}  // namespace

// The kept reads' statements (keptSqlite), apart from the own reads of the same text.
constexpr char16_t kKeptRead = u'\x1d';

// The kept reads' statements a connection holds at most.
constexpr int kMostKeptReads = 8;

sqlite3_stmt *keptSqlite(QSqlDatabase cn, const QString &sql)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    const Listed *listed = listedSqlite(cn);
    if (!listed) return nullptr;
    sqlite3 *handle = listed->handle;
    const Key key{listed->name, kKeptRead, sql};
    Entry &e = cache()[key];
    if (e.lent) return nullptr;
    if (!e.own || e.ownHandle != handle || !sameSession(e, cn)) {
        e.dropOwn();
        // A connection keeps the reads of its last few texts (each filter and range a
        // text of its own): the one used longest ago goes.
        int kept = 0;
        auto oldest = cache().end();
        for (auto it = cache().begin(); it != cache().end(); ++it)
            if (it->second.own && !it->second.lent && it->first.kind == kKeptRead && it->first.connection == key.connection) {
                ++kept;
                if (oldest == cache().end() || it->second.used < oldest->second.used) oldest = it;
            }
        if (kept >= kMostKeptReads && oldest != cache().end()) {
            forgetRecent();
            cache().erase(oldest);
        }
        prepareOwn(e, handle, cn, key.connection, key.kind, sql);
    }
    static quint64 uses = 0;
    sqlite3_reset(e.own);
    sqlite3_clear_bindings(e.own);
    e.lent = true;
    e.used = ++uses;
    return e.own;
}

void releaseKeptSqlite(sqlite3_stmt *statement)
{
    if (!statement) return;
    // Only a statement still kept is touched (one its connection's close let go is freed).
    for (auto &[key, e] : cache())
        if (e.own == statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            e.lent = false;
            return;
        }
}

QSqlQuery &cachedExec(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    const Key key{cn.connectionName(), kDriver, sql};
    requireOpen(cn);
    Entry &e = entryOf(key);
    if (!e.query || !sameSession(e, cn)) {
        const quint64 checkedAt = forgettings().load(std::memory_order_relaxed);
        const int generation = connectionGeneration(cn);
        e.query.reset();
        auto q = std::make_unique<QSqlQuery>(isSqlite(cn) ? QSqlQuery(cn) : pg::newQuery(cn, true));
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            const QSqlError err = q->lastError();
            eraseEntry(key);
            throw DbError::fromSqlError(err, sql, cn);
        }
        setSession(e, cn, generation, checkedAt);
        e.query = std::move(q);
    }
    QSqlQuery &q = *e.query;
    q.finish();
    const Engine engine = engineOf(cn);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, toSqlValue(engine, values.at(i)));
    if (!q.exec()) {
        const QSqlError err = q.lastError();
        q.finish();
        throw DbError::fromSqlError(err, sql, cn);
    }
    return q;
}

// The own reads' statements are kept apart from the driver's (cachedExec's) of the same text.
constexpr char16_t kOwnRead = u'\x1c';

QVariant cachedScalar(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    if (const Listed *listed = listedSqlite(cn)) {
        requireOpen(cn);
        int rc = SQLITE_OK;
        qsizetype mark = 0;
        sqlite3_stmt *stmt = stepOwn(cn, *listed, sql, values, kOwnRead, rc, mark, true).own;
        const ResetAtEnd reset{stmt, mark};
        if (rc != SQLITE_ROW || sqlite3_column_count(stmt) == 0) return {};
        return ownValue(stmt, 0, sqlite3_column_type(stmt, 0), cn.driver()->numericalPrecisionPolicy());
    }
    QSqlQuery &q = cachedExec(cn, sql, values);
    QVariant v;
    if (q.next()) v = q.value(0);
    q.finish();
    return v;
}

std::optional<QSqlRecord> cachedFirstRow(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    if (const Listed *listed = listedSqlite(cn)) {
        requireOpen(cn);
        int rc = SQLITE_OK;
        qsizetype mark = 0;
        Entry &e = stepOwn(cn, *listed, sql, values, kOwnRead, rc, mark, true);
        const ResetAtEnd reset{e.own, mark};
        if (rc != SQLITE_ROW || sqlite3_column_count(e.own) == 0) return std::nullopt;
        return ownRecord(e, cn.driver()->numericalPrecisionPolicy());
    }
    QSqlQuery &q = cachedExec(cn, sql, values);
    std::optional<QSqlRecord> r;
    if (q.next()) r = q.record();
    q.finish();
    return r;
}

int cachedExecCount(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    if (const Listed *listed = listedSqlite(cn)) {
        requireOpen(cn);
        return ownExecCount(cn, *listed, sql, values);
    }
    QSqlQuery &q = cachedExec(cn, sql, values);
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

void insertRows(QSqlDatabase cn, const QString &head, const QString &row, const QList<QVariantList> &rows)
{
    if (rows.isEmpty()) return;
    // SQLite binds each value by a walk of the statement's parameter list, so a statement
    // of many values costs more per value; PostgreSQL gains from fewer round trips.
    const qsizetype values = isSqlite(cn) ? 250 : 1000;
    const qsizetype perRow = std::max<qsizetype>(1, rows.first().size());
    const qsizetype perStatement = std::max<qsizetype>(1, values / perRow);
    const auto sqlOf = [&](qsizetype n) {
        QString sql = head;
        sql.reserve(head.size() + n * (row.size() + 2));
        for (qsizetype i = 0; i < n; ++i) sql += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + row;
        return sql;
    };
    const QString full = rows.size() >= perStatement ? sqlOf(perStatement) : QString();
    for (qsizetype at = 0; at < rows.size(); at += perStatement) {
        const qsizetype n = std::min(perStatement, rows.size() - at);
        QVariantList bound;
        bound.reserve(n * perRow);
        for (qsizetype i = 0; i < n; ++i) bound += rows.at(at + i);
        if (n == perStatement) cachedExec(cn, full, bound).finish();
        else exec(cn, sqlOf(n), bound);  // the last, shorter one
    }
}

}  // namespace db::proc
