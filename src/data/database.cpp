#include "data/database.h"

#include "data/answerwait.h"
#include "data/servertext.h"
#include "data/guarddepth.h"
#include "data/logwrites.h"
#include "data/pgwait.h"
#include "data/programclock.h"
#include "data/sidebyside.h"
#include "data/statementwatch.h"

#include <QLoggingCategory>


#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSysInfo>
#include <QThread>

#include <atomic>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace db {

// The database layer's log: a failed statement is written here with its text, never
// shown to the operator.
Q_LOGGING_CATEGORY(lcDb, "tamsell.db")

namespace {

// The pages a savepoint or a statement inside a transaction would put back (the library's
// statement journal, one per file of a connection) stay in memory up to this size, then go
// to a temporary file. The library's own threshold, 64 KiB, is outgrown by a save's
// after-commit steps: a step's savepoint with a manifest row touches the Manifest table
// and its ten indexes, the weight row's table and indexes (about sixteen pages of 4 KiB),
// so every manifesting save wrote and read a temporary file. 4 MiB holds any save's steps;
// a longer transaction of many rows spills as before. The library takes the setting only
// before it is first initialised: set while the program's static objects are made, before
// any connection opens (too late, the library keeps its own and nothing else changes).
// Sorts and temporary tables keep their own way to the disk (temp_store is not touched).
constexpr int kJournalInMemory = 4 * 1024 * 1024;
const bool g_journalInMemory = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kJournalInMemory) == SQLITE_OK;

// No count of the library's memory in use: the system's library is built without its
// own small-block pools (lookaside), so its allocations go to the C library, some twelve
// thousand in a concession save, and with the count on each one and each free also took
// the library's memory lock and updated its totals (about 35,000 of the save's million
// instructions). Nothing here reads the totals or sets a heap limit by them. Set before
// the library is first initialised, as the journal's threshold.
const bool g_noMemoryCount = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// The library keeps such a journal in one block of the spill size, taken at its first
// write and freed at the transaction's end: with the C library's own thresholds the
// block was served from the heap's top, and its free gave the top back to the system
// (a brk each save, and another to take it again at the next). Blocks up to a little
// more than one journal come from the heap, and a free top of up to four journals (the
// files of a connection) is kept for the next save; untouched pages of it cost nothing.
#ifdef __GLIBC__
const bool g_journalHeapKept = mallopt(M_MMAP_THRESHOLD, kJournalInMemory + 1024 * 1024) == 1
                               && mallopt(M_TRIM_THRESHOLD, 4 * kJournalInMemory) == 1;
#endif


struct ConnInfo {
    ServerSetting dbServer;
    QString database;
    QSet<QString> reachable;  // lower-case names of databases reachable by qualified names
    QByteArray fileId;        // SQLite: device and inode of the own file when it was attached
    std::optional<DbError> lost;  // why the connection is closed: its opening again failed
    bool lostAfterWaiting = false;  // that try waited for a server that did not answer
    quint64 lostInTurn = 0;         // the program's turn it ended in (pg::idleTurns)
};

// Device and inode of a file: a file removed and put back, or replaced, is another file.
QByteArray fileIdentity(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

std::atomic<quint64> &listings()
{
    static std::atomic<quint64> n{0};
    return n;
}

// Moves listingChanges(): after every change of a connection's listing or its driver's session.
void listingChanged()
{
    listings().fetch_add(1, std::memory_order_relaxed);
}

// Moves listingChanges() when it ends, however the change it guards ends.
struct ListingChange {
    ~ListingChange() { listingChanged(); }
};

QHash<QString, ConnInfo> &registry()
{
    static QHash<QString, ConnInfo> r;
    return r;
}

// What the layer's parts keep for a connection (dropWithConnection), dropped in the order
// they were given.
std::vector<void (*)(const QString &)> &drops()
{
    static std::vector<void (*)(const QString &)> d;
    return d;
}

void dropKept(const QString &connectionName)
{
    for (const auto drop : drops()) drop(connectionName);
}

ConnInfo &infoOf(const QSqlDatabase &db)
{
    auto it = registry().find(db.connectionName());
    if (it == registry().end())
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Connection %1 was not opened through the database layer.")
                          .arg(db.connectionName()));
    return *it;
}

QString sqliteFile(const ServerSetting &dbServer, const QString &database)
{
    return QDir(dbServer.folder).filePath(database + QStringLiteral(".sqlite"));
}

const QStringList &fixedDatabases()
{
    static const QStringList l = {kConfigDb, kMobAppsDb, kInventoryDb};
    return l;
}

void sqliteAttach(QSqlDatabase &db, ConnInfo &info, const QString &database)
{
    const QString file = sqliteFile(info.dbServer, database);
    if (!QFileInfo::exists(file))
        throw DbError(ErrorKind::DatabaseNotFound,
                      QStringLiteral("Database %1 not found.").arg(database));
    refuseEmptyDatabaseFile(file);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + database);
    q.addBindValue(file);
    if (!q.exec())
        throw DbError::fromSqlError(q.lastError(), QStringLiteral("attach ") + database);
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA ") + database + QStringLiteral(".journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA ") + database + QStringLiteral(".synchronous=FULL"));
    info.reachable.insert(database.toLower());
    if (database.compare(info.database, Qt::CaseInsensitive) == 0) info.fileId = fileIdentity(file);
}

// The configuration file first, then the connection's own, then the other fixed ones.
// A transaction over several files commits them one after the other in this order (WAL
// keeps each file atomic, not the set): a save that takes a number or keeps a series in
// the configuration and stores its row in the month, cut short between the two files (a
// full disk, a killed process), has moved the number on and stored no row: a number is
// skipped, and no booking is stored that its save reported as failed.
void attachAll(QSqlDatabase &db, ConnInfo &info)
{
    const bool own = info.database.compare(kConfigDb, Qt::CaseInsensitive) == 0;
    if (!own && QFileInfo::exists(sqliteFile(info.dbServer, kConfigDb))) sqliteAttach(db, info, kConfigDb);
    sqliteAttach(db, info, info.database);
    for (const QString &other : fixedDatabases()) {
        if (other.compare(info.database, Qt::CaseInsensitive) == 0 || other == kConfigDb) continue;
        if (QFileInfo::exists(sqliteFile(info.dbServer, other))) sqliteAttach(db, info, other);
    }
}

DbError classifyOpenError(const QSqlError &e, const ServerSetting &dbServer, const QString &database)
{
    const QString text = plainServerText(e.text());
    const QString where = dbServer.describe();
    DbError err = [&] {
        if (text.contains(QLatin1String("does not exist"), Qt::CaseInsensitive))
            return DbError(ErrorKind::DatabaseNotFound, QStringLiteral("Database %1 not found on %2: %3").arg(database, where, echoed(text)));
        if (text.contains(QLatin1String("authentication"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("password"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("permission"), Qt::CaseInsensitive))
            return DbError(ErrorKind::Other, QStringLiteral("%1 refused the login: %2").arg(where, echoed(text)));
        return DbError(ErrorKind::ServerUnreachable, QStringLiteral("%1 does not answer: %2.").arg(where, plainReason(text)));
    }();
    if (err.kind() == ErrorKind::ServerUnreachable) qCInfo(lcDb).noquote() << "the server's own words:" << echoed(text);
    return err;
}

void connectPostgres(QSqlDatabase &db, const ServerSetting &dbServer, const QString &database);

// A PostgreSQL connection's clock (Dialect::now()): the program's fixed clock in the session
// setting tamsell.clock, or none (the server's clock).
void tellClock(QSqlDatabase &db)
{
    const QString at = appclock::isFixed() ? stampText(appclock::now()) : QString();
    QSqlQuery set(db);
    set.prepare(QStringLiteral("SELECT set_config('tamsell.clock', ?, false)"));
    set.addBindValue(at);
    if (!set.exec()) throw DbError::fromSqlError(set.lastError(), QStringLiteral("tamsell.clock"));
}

// Every PostgreSQL connection the program's thread opened follows the program's clock as
// it is fixed, moves or is released.
void followClock()
{
    static const bool following = [] {
        appclock::onChange([] {
            for (auto it = registry().cbegin(); it != registry().cend(); ++it) {
                if (it.value().dbServer.engine != Engine::Postgres || !QSqlDatabase::contains(it.key())) continue;
                QSqlDatabase db = QSqlDatabase::database(it.key(), false);
                if (db.isOpen() && db.driver()->thread() == QThread::currentThread()) tellClock(db);
            }
        });
        return true;
    }();
    (void)following;
}

QSqlDatabase openPostgres(const QString &name, const ServerSetting &dbServer, const QString &database)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    const auto &p = dbServer.pgParams;
    if (p.contains(QStringLiteral("host"))) db.setHostName(p.value(QStringLiteral("host")));
    if (p.contains(QStringLiteral("port"))) db.setPort(p.value(QStringLiteral("port")).toInt());
    if (p.contains(QStringLiteral("dbname"))) db.setDatabaseName(p.value(QStringLiteral("dbname")));
    if (p.contains(QStringLiteral("user"))) db.setUserName(p.value(QStringLiteral("user")));
    QStringList options;
    for (const char *key : {"service", "sslmode", "application_name"})
        if (p.contains(QLatin1String(key)))
            options << QLatin1String(key) + QLatin1Char('=') + p.value(QLatin1String(key));
    options << QStringLiteral("connect_timeout=") + p.value(QStringLiteral("connect_timeout"), QStringLiteral("5"));
    // A connection whose server or network went away is found out by the system too: an
    // idle one by its probes (after 5 s, three more 2 s apart), one whose sent data is not
    // acknowledged within 10 s ends (TCP; the machine's own socket has neither). A server
    // that still acknowledges and does not answer is left to the statements' deadline.
    options << QStringLiteral("keepalives=1") << QStringLiteral("keepalives_idle=5") << QStringLiteral("keepalives_interval=2")
            << QStringLiteral("keepalives_count=3") << QStringLiteral("tcp_user_timeout=10000");
    db.setConnectOptions(options.join(QLatin1Char(';')));
    try {
        connectPostgres(db, dbServer, database);
    } catch (const DbError &) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw;
    }
    return db;
}

// Connects a PostgreSQL connection whose parameters are set: the schema must be there,
// and becomes the first of the search path. Throws as open(); the connection is closed then.
void connectPostgres(QSqlDatabase &db, const ServerSetting &dbServer, const QString &database)
{
    if (!db.open()) {
        const DbError err = classifyOpenError(db.lastError(), dbServer, database);
        db.close();
        throw err;
    }
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    QSqlQuery q(db);
    q.prepare(kPgSchemaVisible);
    q.addBindValue(database.toLower());
    if (!q.exec() || !q.next()) {
        q = QSqlQuery();
        db.close();
        throw DbError(ErrorKind::DatabaseNotFound,
                      QStringLiteral("Database %1 not found on %2.").arg(database, dbServer.describe()));
    }
    QStringList path = {database.toLower()};
    for (const QString &other : fixedDatabases())
        if (other.compare(database, Qt::CaseInsensitive) != 0)
            path << other.toLower();
    path << QStringLiteral("public");
    QSqlQuery set(db);
    if (!set.exec(QStringLiteral("SET search_path TO ") + path.join(QLatin1Char(','))))
        throw DbError::fromSqlError(set.lastError(), QStringLiteral("search_path"));
    // No compiling of statements to machine code: the compiling (half a second when the
    // planner overrates a range join, as a report's books against the bookings) costs the
    // reports more than it saves them; the rows are the same.
    if (!set.exec(QStringLiteral("SET jit = off"))) throw DbError::fromSqlError(set.lastError(), QStringLiteral("jit"));
    tellClock(db);
}

// The folder and the connection's own file must be there (never created).
void requireSqliteFiles(const ServerSetting &dbServer, const QString &database)
{
    if (!QFileInfo(dbServer.folder).isDir())
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("Data folder %1 not found.").arg(echoed(dbServer.folder)));
    if (!QFileInfo::exists(sqliteFile(dbServer, database)))
        throw DbError(ErrorKind::DatabaseNotFound,
                      QStringLiteral("Database %1 not found: no file %2.").arg(database, echoed(sqliteFile(dbServer, database))));
}

// How long a statement waits for another connection's lock before it fails (busy).
constexpr std::chrono::milliseconds kBusyWait{20000};

// Waits for a lock another connection holds, in short steps that grow shorter the longer
// it has waited. The counters of one data folder queue on the write lock, each holding it
// for one commit (a few milliseconds); whoever asks first once it is free gets it. The
// library's own wait sleeps ever longer steps (up to 100 ms), so the save that had waited
// longest was the least likely to get the lock next: one in a hundred waited for dozens
// of others. Here the longest waiters ask most often, so the lock goes round nearly in
// turn.
int waitForLock(void *, int tries)
{
    using namespace std::chrono;
    using Clock = steady_clock;
    thread_local Clock::time_point since;
    const Clock::time_point now = Clock::now();
    if (tries == 0) since = now;
    const auto waited = now - since;
    if (waited >= kBusyWait) return 0;
    const microseconds step = waited < 5ms ? 2000us : waited < 20ms ? 500us : waited < 40ms ? 100us : 50us;
    std::this_thread::sleep_for(step);
    return 1;
}

// What every SQLite connection is set to when it opens (and opens again).
void setUpSqlite(QSqlDatabase &db)
{
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (sqlite3 *handle = sqliteHandle(db)) sqlite3_busy_handler(handle, waitForLock, nullptr);
}

QSqlDatabase openSqlite(const QString &name, const ServerSetting &dbServer, const QString &database, ConnInfo &info)
{
    requireSqliteFiles(dbServer, database);
    installLogWrites();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // The main database is private to the connection; every real database is
    // attached under its own name and "DB.Table" reaches it. Unqualified names resolve
    // to the first attached file that holds the table: no table of the configuration is
    // named as one of another database (schema_version, in every file, is read by its
    // qualified name), so they resolve to the connection's own file.
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    if (!db.open()) {
        const QString text = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(ErrorKind::Other, text);
    }
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    setUpSqlite(db);
    attachAll(db, info);
    return db;
}

}  // namespace

sqlite3 *sqliteHandle(const QSqlDriver *driver)
{
    if (!driver) return nullptr;
    const QVariant h = driver->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(h.data());
}

bool isValidName(const QString &name)
{
    // ^[A-Za-z_][A-Za-z0-9_]{0,62}$ (whose "$" lets one line break at the end through),
    // checked character by character: a qualified name is checked at each statement.
    qsizetype n = name.size();
    if (n > 0 && name.at(n - 1) == u'\n') --n;
    if (n < 1 || n > 63) return false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!letter && (i == 0 || c < u'0' || c > u'9')) return false;
    }
    return true;
}

bool isMonthDatabaseName(const QString &name)
{
    static const QRegularExpression re(
        QStringLiteral("^[A-Z]{3}(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)[0-9]{2}$"));
    return re.match(name).hasMatch();
}

QString monthDatabaseName(const QDate &date, const QString &region)
{
    static const char *const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return region + QLatin1String(months[date.month() - 1])
        + QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

Engine engineOf(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? Engine::Postgres : Engine::SQLite;
}

QSqlDatabase open(const QString &connectionName, const ServerSetting &dbServer, const QString &database)
{
    if (!isValidName(database))
        throw DbError(ErrorKind::Other, QStringLiteral("Invalid database name: %1").arg(database));
    close(connectionName);
    const ListingChange change;
    ConnInfo info{dbServer, database, {}, {}, {}, false, 0};
    QSqlDatabase db;
    try {
        db = dbServer.engine == Engine::SQLite ? openSqlite(connectionName, dbServer, database, info)
                                               : openPostgres(connectionName, dbServer, database);
    } catch (const DbError &e) {
        qCWarning(lcDb).noquote() << "open of" << database << "failed:" << e.message();
        throw;
    }
    if (dbServer.engine == Engine::Postgres) {
        info.reachable.insert(database.toLower());
        for (const QString &other : fixedDatabases()) info.reachable.insert(other.toLower());
    }
    registry().insert(connectionName, info);
    if (dbServer.engine == Engine::Postgres) followClock();
    return db;
}

QSqlDatabase openUnlisted(const QString &connectionName, const ServerSetting &dbServer, const QString &database)
{
    const ListingChange change;
    ConnInfo info{dbServer, database, {}, {}, {}, false, 0};  // the name is that of a connection open() made
    return dbServer.engine == Engine::SQLite ? openSqlite(connectionName, dbServer, database, info)
                                             : openPostgres(connectionName, dbServer, database);
}

void dropWithConnection(void (*drop)(const QString &connectionName))
{
    drops().push_back(drop);
}

void close(const QString &connectionName)
{
    const ListingChange change;
    dropKept(connectionName);  // freed while their connection is open
    pg::forgetGivenUp(connectionName);
    registry().remove(connectionName);
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        // SQLite keeps its planner statistics fresh when asked at the end of a connection.
        if (db.isOpen() && engineOf(db) == Engine::SQLite) QSqlQuery(db).exec(QStringLiteral("PRAGMA optimize"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

namespace {

constexpr const char *kGeneration = "tamsellGeneration";

// How long reopenIfLost waits for a connection's answer to its probe, or for its server
// to take a new connection (as long as a connection's own connect_timeout, 5 s).
constexpr std::chrono::milliseconds kProbeWait{5000};

// Opens a lost connection again on its own driver, so every handle of it (a save's
// context, a screen's copy) works again; statements kept prepared are prepared anew
// (connectionGeneration).
void reconnect(QSqlDatabase &db, ConnInfo &info, std::chrono::milliseconds within)
{
    const ListingChange change;
    dropKept(db.connectionName());  // freed on the old session, not in the new one's next transaction
    db.close();
    QSqlDriver *driver = db.driver();
    driver->setProperty(kGeneration, driver->property(kGeneration).toInt() + 1);
    driver->setProperty("tamsellMapped", QVariant());  // readInBulk's mark: a new connection reads without the map
    info.reachable.clear();
    info.fileId.clear();
    pg::forgetGivenUp(db.connectionName());
    if (info.dbServer.engine == Engine::Postgres) {
        // The driver's connect waits for the server without a window painted meanwhile:
        // first a connection of its own is waited for here (the windows painting), and the
        // driver connects once the server takes one.
        if (const QString reason = pg::serverAnswers(db, within); !reason.isEmpty())
            throw classifyOpenError(QSqlError(QStringLiteral("QPSQL: Unable to connect"), reason, QSqlError::ConnectionError),
                                    info.dbServer, info.database);
        connectPostgres(db, info.dbServer, info.database);
        info.reachable.insert(info.database.toLower());
        for (const QString &other : fixedDatabases()) info.reachable.insert(other.toLower());
        return;
    }
    requireSqliteFiles(info.dbServer, info.database);
    if (!db.open()) throw DbError(ErrorKind::Other, db.lastError().text());
    setUpSqlite(db);
    try {
        attachAll(db, info);
    } catch (const DbError &) {
        db.close();
        throw;
    }
}

}  // namespace

bool reopenIfLost(const QString &connectionName)
{
    return reopenIfLost(connectionName, kProbeWait);
}

bool reopenIfLost(const QString &connectionName, std::chrono::milliseconds within)
{
    const auto it = registry().find(connectionName);
    if (it == registry().end()) return false;
    ConnInfo &info = *it;
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    bool alive = false;
    if (db.isOpen()) {
        const AnswerWait probeWait(std::min(within, kProbeWait));
        QSqlQuery probe = newQuery(db);
        alive = probe.exec(QStringLiteral("SELECT 1")) && probe.next();
    }
    if (alive && info.dbServer.engine == Engine::SQLite)
        alive = fileIdentity(sqliteFile(info.dbServer, info.database)) == info.fileId;
    if (alive) return true;
    QElapsedTimer tried;
    tried.start();
    try {
        if (!db.isValid()) throw DbError(ErrorKind::Other, QStringLiteral("Connection %1 is gone.").arg(connectionName));
        reconnect(db, info, within);
        info.lost.reset();
        qCInfo(lcDb).noquote() << "connection" << connectionName << "to" << info.database << "on" << info.dbServer.describe()
                               << "opened again";
        return true;
    } catch (const DbError &e) {
        if (!info.lost || info.lost->message() != e.message())  // once, not at every try
            qCWarning(lcDb).noquote() << "connection" << connectionName << "to" << info.database << "lost, not opened again:"
                                      << e.message();
        info.lost = e;  // stays known: a later call tries again
        info.lostAfterWaiting = tried.elapsed() >= 1000;
        info.lostInTurn = pg::idleTurns();
        return false;
    }
}

namespace {

thread_local bool t_reopening = false;

// A statement of a connection the program opened, with no transaction open on it, that
// finds the connection lost or closed opens it again first (reopenIfLost: its probe and
// its wait for the server), as a save does before it begins. Not in the program's turn
// (one action: a screen's load, a save, a report's read) in which the connection was given
// up by a deadline, or an opening again waited for its server in vain: a server that does
// not answer is waited for once an action, and the statements after fail at once with
// the reason; one that refuses at once is asked again by every statement.
void reopenFoundLost(const QSqlDatabase &db)
{
    if (t_reopening || !db.driver() || db.driver()->thread() != QThread::currentThread()) return;
    const auto it = registry().find(db.connectionName());
    if (it == registry().end() || guardDepth(db) > 0) return;
    if (it->lost && it->lostAfterWaiting && it->lostInTurn == pg::idleTurns()) return;
    if (pg::givenUpThisTurn(db.connectionName())) return;
    t_reopening = true;
    try {
        reopenIfLost(db.connectionName());
    } catch (...) {
        t_reopening = false;
        throw;
    }
    t_reopening = false;
}

}  // namespace

quint64 listingChanges()
{
    return listings().load(std::memory_order_relaxed);
}

int connectionGeneration(const QSqlDatabase &db)
{
    return db.driver() ? db.driver()->property(kGeneration).toInt() : 0;
}

void requireOpen(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    const bool open = db.isOpen();
    if (open && !(driver->dbmsType() == QSqlDriver::PostgreSQL && pg::sessionEnded(db))) return;
    if (driver) reopenFoundLost(db);
    if (db.isOpen()) return;
    const auto it = registry().constFind(db.connectionName());
    if (it != registry().constEnd() && it->lost) throw *it->lost;
    const QString what = it != registry().constEnd()
        ? QStringLiteral("The connection to %1 on %2 is closed.").arg(it->database, it->dbServer.describe())
        : QStringLiteral("The connection %1 is not open.").arg(db.connectionName());
    throw DbError(ErrorKind::ServerUnreachable, what);
}

QSqlDatabase connection(const QString &connectionName)
{
    return QSqlDatabase::database(connectionName, false);
}

bool isListed(const QSqlDatabase &db)
{
    return registry().contains(db.connectionName());
}

ServerSetting serverOf(const QSqlDatabase &db)
{
    return infoOf(db).dbServer;
}

QString databaseOf(const QSqlDatabase &db)
{
    return infoOf(db).database;
}

void refuseEmptyDatabaseFile(const QString &file)
{
    const QFileInfo f(file);
    if (!f.isFile() || f.size() > 0) return;
    const QString text = QStringLiteral("The database file %1 is damaged: it is empty (0 bytes). Nothing is read from it or made"
                                        " in it; restore it from a copy, or remove it and make the database again with"
                                        " tamsell-admin.").arg(echoed(file));
    throw DbError(ErrorKind::Other, text);
}

bool databaseExists(const ServerSetting &dbServer, const QString &database)
{
    if (!isValidName(database)) return false;
    if (dbServer.engine == Engine::SQLite)
        return QFileInfo::exists(sqliteFile(dbServer, database));
    const QString probe = QStringLiteral("tamsell_probe_%1").arg(quintptr(&dbServer));
    bool found = false;
    try {
        open(probe, dbServer, database);
        found = true;
    } catch (const DbError &) {
    }
    close(probe);
    return found;
}

QString qualified(QSqlDatabase db, const QString &database, const QString &table)
{
    if (!isValidName(database) || !isValidName(table))
        throw DbError(ErrorKind::Other, QStringLiteral("Invalid name: %1.%2").arg(database, table));
    ConnInfo &info = infoOf(db);
    // A connection found lost or closed is opened again first (the databases it reaches
    // made reachable again); one still closed fails with its reason, never as a database
    // that is not there.
    if (!info.reachable.contains(database.toLower())) requireOpen(db);
    if (!info.reachable.contains(database.toLower())) {
        if (info.dbServer.engine == Engine::SQLite) {
            sqliteAttach(db, info, database);
        } else {
            QSqlQuery q = newQuery(db);
            q.prepare(kPgSchemaVisible);
            q.addBindValue(database.toLower());
            if (!q.exec() || !q.next())
                throw DbError(ErrorKind::DatabaseNotFound,
                              QStringLiteral("Database %1 not found.").arg(database));
            info.reachable.insert(database.toLower());
        }
    }
    return database + QLatin1Char('.') + table;
}

DbError DbError::fromSqlError(const QSqlError &e, const QString &statement, const QSqlDatabase &db)
{
    if (pg::cancelledByOperator(db.connectionName())) {
        // a statement the operator cancelled while its server was slow to answer (a thread
        // reading beside the program's names no server: its connection is not listed here)
        const bool beside = db.connectionName().startsWith(kSideReaderPrefix);
        const auto it = beside ? registry().constEnd() : registry().constFind(db.connectionName());
        const QString server = it != registry().constEnd() ? it->dbServer.describe() : QStringLiteral("the database server");
        qCInfo(lcDb).noquote() << "statement cancelled:" << plainServerText(e.text()) << "|" << statement;
        return DbError(ErrorKind::Other, QStringLiteral("The statement was cancelled: %1 was slow to answer.").arg(server),
                       QString::fromLatin1(kCancelledCode));
    }
    DbError err = fromSqlError(e, statement);
    const QString place = err.kind() == ErrorKind::ServerUnreachable ? QStringLiteral("the database server")
                                                                      : QStringLiteral("the data folder");
    if (err.kind() == ErrorKind::Duplicate || !err.message().contains(place)) return err;
    const auto it = registry().constFind(db.connectionName());
    if (it == registry().constEnd() || (place != u"the database server" && it->dbServer.engine != Engine::SQLite)) return err;
    QString message = err.message();
    // given up by the statement's deadline: said so
    if (const auto unanswered = err.kind() == ErrorKind::ServerUnreachable ? pg::givenUpBy(db.connectionName())
                                                                           : std::chrono::milliseconds{0};
        unanswered.count() > 0)
        message = QStringLiteral("The connection to the database server was lost: it did not answer within %1 s.")
                      .arg(std::chrono::duration_cast<std::chrono::seconds>(unanswered).count());
    message.replace(place, it->dbServer.describe());  // names it
    return DbError(err.kind(), message, err.nativeCode());
}

}  // namespace db
