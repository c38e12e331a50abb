#include "data/transaction.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/logwrites.h"
#include "data/procedures/statementcache.h"

#include <QCoreApplication>
#include <QThread>

#include <QHash>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace db {

namespace {
QHash<QString, int> &depths()
{
    static QHash<QString, int> d;
    return d;
}

// Whether the connection reads through a memory map (readInBulk); kept on its driver,
// so a connection opened again starts without.
constexpr const char *kMapped = "tamsellMapped";

void setMapped(QSqlDatabase &db, bool on)
{
    if (db.driver()->property(kMapped).toBool() == on) return;
    // The most the library maps (a month of a million bookings and manifest rows is a file
    // of about 1.7 GB; what lies beyond the map is read by system calls).
    QSqlQuery(db).exec(on ? QStringLiteral("PRAGMA mmap_size=2147418112") : QStringLiteral("PRAGMA mmap_size=0"));
    db.driver()->setProperty(kMapped, on);
}

// Whether the connection's transaction statements are kept prepared: a SQLite connection
// used on the program's own thread (the kept statements are that thread's), where a save
// runs its begin and its commit each time.
bool keepsStatements(const QSqlDatabase &db)
{
    if (!isSqlite(db)) return false;
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A SQLite connection of another file than the configuration (which it attaches).
bool attachesConfig(const QSqlDatabase &db)
{
    if (!db.isOpen() || !isSqlite(db)) return false;
    try {
        return databaseOf(db).compare(kConfigDb, Qt::CaseInsensitive) != 0;
    } catch (const DbError &) {  // not opened through the layer
        return false;
    }
}

// How long a write transaction waits for its folder's turn before it goes on to SQLite's
// own wait for the lock (as long as that one).
constexpr std::chrono::milliseconds kTurnWait{20000};

// The folder's turn for a write transaction on a SQLite connection opened through the
// layer (none for another).
WriteTurn turnFor(const QSqlDatabase &db)
{
    if (!db.isOpen() || !isSqlite(db)) return {};
    QString folder;
    try {
        folder = serverOf(db).folder;
    } catch (const DbError &) {  // not opened through the layer
        return {};
    }
    return OneWriteTurn::keep(WriteTurn::take(folder, kTurnWait));
}

// The thread's innermost OneWriteTurn.
OneWriteTurn *&currentTurnGuard()
{
    thread_local OneWriteTurn *current = nullptr;
    return current;
}

// The configuration's commits' waits on the connection left out (or asked for again) in
// the connections' file layer: false when the layer has no log of the file open.
bool leaveConfigWaits(const QSqlDatabase &db, bool leave)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle) return false;
    static const QByteArray schema = kConfigDb.toUtf8();
    return leaveCommitWaits(handle, schema.constData(), leave);
}

void run(QSqlDatabase &db, const QString &sql)
{
    requireOpen(db);
    if (keepsStatements(db)) {
        proc::cachedExecCount(db, sql);
        return;
    }
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError::fromSqlError(q.lastError(), sql, db);
}
}  // namespace

OneWriteTurn::OneWriteTurn() : m_outer(currentTurnGuard())
{
    currentTurnGuard() = this;
}

OneWriteTurn::~OneWriteTurn()
{
    release();
    currentTurnGuard() = m_outer;
}

void OneWriteTurn::release()
{
    m_turn.release();
}

WriteTurn OneWriteTurn::keep(WriteTurn turn)
{
    OneWriteTurn *guard = currentTurnGuard();
    // An outer guard that keeps a turn of the folder: WriteTurn::take gave none here.
    if (!guard || !turn.held() || guard->m_turn.held()) return turn;
    guard->m_turn = std::move(turn);
    return {};
}

void readInBulk(QSqlDatabase db)
{
    if (db.isOpen() && isSqlite(db)) setMapped(db, true);
}

int Transaction::depth(const QSqlDatabase &db)
{
    return depths().value(db.connectionName(), 0);
}

Transaction::Transaction(QSqlDatabase db, Kind kind) : m_db(db)
{
    begin(kind);
}

void Transaction::beginOneByOne(const QList<Statement> &first, QList<StatementRows> &answers)
{
    begin(Kind::Write);
    answers.clear();
    try {
        answers = runEach(m_db, first);
    } catch (...) {
        try {
            rollback();
        } catch (...) {
        }
        throw;
    }
}

Transaction::Transaction(QSqlDatabase db, const QList<Statement> &first, QList<StatementRows> &answers) : m_db(db)
{
    const int level = depth(m_db) + 1;
    if (!canSendTogether(m_db, level > 1)) {
        beginOneByOne(first, answers);
        return;
    }
    const QString name = QStringLiteral("tsp_%1").arg(level);
    answers = level == 1 ? sendAfterBegin(m_db, dialect(m_db).begin(), QStringLiteral("ROLLBACK"), first)
                         : sendAfterBegin(m_db, QStringLiteral("SAVEPOINT ") + name,
                                          QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(name), first);
    m_level = level;
    depths()[m_db.connectionName()] = m_level;
    m_open = true;
}

Transaction::Transaction(QSqlDatabase db, const QList<Statement> &before, QList<StatementRows> &beforeAnswers,
                         const QList<Statement> &first, QList<StatementRows> &answers, bool *beforeFailed)
    : m_db(db)
{
    if (beforeFailed) *beforeFailed = false;
    const int level = depth(m_db) + 1;
    if (level == 1 || !canSendTogether(m_db, true)) {
        try {
            beforeAnswers = runEach(m_db, before);
        } catch (...) {
            if (beforeFailed) *beforeFailed = true;
            throw;
        }
        beginOneByOne(first, answers);
        return;
    }
    const QString name = QStringLiteral("tsp_%1").arg(level);
    answers = sendAfterBegin(m_db, before, beforeAnswers, QStringLiteral("SAVEPOINT ") + name,
                             QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(name), first, beforeFailed);
    m_level = level;
    depths()[m_db.connectionName()] = m_level;
    m_open = true;
}

void Transaction::begin(Kind kind)
{
    int &d = depths()[m_db.connectionName()];
    m_level = d + 1;
    if (kind == Kind::Snapshot) readInBulk(m_db);
    else if (m_level == 1 && m_db.isOpen() && isSqlite(m_db)) setMapped(m_db, false);
    if (m_level == 1 && kind == Kind::MonthDecides && attachesConfig(m_db))
        m_configRelaxed = leaveConfigWaits(m_db, true);  // the configuration's commits without their wait
    if (m_level == 1) {
        try {
            const bool reads = kind == Kind::Snapshot || kind == Kind::Reads;
            if (!reads) m_turn = turnFor(m_db);
            run(m_db, reads ? dialect(m_db).beginSnapshot() : dialect(m_db).begin());
        } catch (...) {
            m_turn.release();
            restoreConfigSync();
            throw;
        }
    }
    else
        run(m_db, QStringLiteral("SAVEPOINT tsp_%1").arg(m_level));
    d = m_level;
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open) {
        try {
            rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    if (!m_open) return;
    if (m_level == 1) {
        {
            const CommitWrites together;
            run(m_db, QStringLiteral("COMMIT"));
        }
        m_turn.release();
        restoreConfigSync();
    } else
        run(m_db, QStringLiteral("RELEASE SAVEPOINT tsp_%1").arg(m_level));
    m_open = false;
    depths()[m_db.connectionName()] = m_level - 1;
}

void Transaction::commitWithOuter()
{
    if (!m_open) return;
    if (m_level == 1) {
        commit();
        return;
    }
    m_open = false;
    depths()[m_db.connectionName()] = m_level - 1;
}

void Transaction::rollback()
{
    if (!m_open) return;
    m_open = false;
    depths()[m_db.connectionName()] = m_level - 1;
    if (m_level == 1) {
        try {
            run(m_db, QStringLiteral("ROLLBACK"));
        } catch (...) {
            m_turn.release();
            restoreConfigSync();
            throw;
        }
        m_turn.release();
        restoreConfigSync();
    } else {
        run(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT tsp_%1").arg(m_level));
        run(m_db, QStringLiteral("RELEASE SAVEPOINT tsp_%1").arg(m_level));
    }
}

void Transaction::restoreConfigSync()
{
    if (!m_configRelaxed) return;
    m_configRelaxed = false;
    if (m_db.isOpen()) leaveConfigWaits(m_db, false);
}

}  // namespace db
