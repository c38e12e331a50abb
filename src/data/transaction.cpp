#include "data/transaction.h"

#include "data/answerwait.h"
#include "data/database.h"
#include "data/driverkept.h"
#include "data/guarddepth.h"
#include "data/dialect.h"
#include "data/logwrites.h"
#include "data/pgwait.h"
#include "data/statementcache.h"

#include <QCoreApplication>
#include <QThread>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace db {

namespace {
int &depthOf(const QSqlDatabase &db)
{
    return guardDepths()[db.connectionName()];
}

// Whether the connection reads through a memory map (readInBulk); kept on its driver,
// so a connection opened again starts without.
constexpr const char *kMapped = "tamsellMapped";

// What a transaction asks of its connection that only an open, a close or an opening
// again through the layer changes (listingChanges()), kept for the thread's last few
// listed connections (the layer alone makes and ends their drivers): each transaction
// looked it up by the connection's name, and read the map's mark as a property of the
// driver by its name. Another connection's (opened past the layer) is looked up each time.
struct Facts {
    bool sqlite = false;
    bool listed = false;          // opened through the layer
    bool attachesConfig = false;  // SQLite, listed: a connection of another file than the configuration
    QString folder;               // SQLite, listed: its data folder
    bool mapped = false;          // the driver's kMapped, as setMapped leaves it
};

Facts &factsOf(const QSqlDatabase &db)
{
    thread_local KeptPerDriver<Facts> kept;
    const QSqlDriver *driver = db.driver();
    if (Facts *f = kept.find(driver)) return *f;
    thread_local Facts other;
    other = Facts{};
    if (!driver) return other;
    other.sqlite = isSqlite(db);
    other.mapped = driver->property(kMapped).toBool();
    other.listed = isListed(db);
    if (!other.listed) return other;
    if (other.sqlite) {
        other.folder = serverOf(db).folder;
        other.attachesConfig = databaseOf(db).compare(kConfigDb, Qt::CaseInsensitive) != 0;
    }
    return kept.keep(driver, other);
}

void setMapped(QSqlDatabase &db, bool on)
{
    Facts &f = factsOf(db);
    if (f.mapped == on) return;
    // The most the library maps (a month of a million bookings and manifest rows is a file
    // of about 1.7 GB; what lies beyond the map is read by system calls). On PostgreSQL the
    // mark alone: the bulk reads' deadline (pg::waitingFor).
    if (f.sqlite) QSqlQuery(db).exec(on ? QStringLiteral("PRAGMA mmap_size=2147418112") : QStringLiteral("PRAGMA mmap_size=0"));
    db.driver()->setProperty(kMapped, on);
    f.mapped = on;
}

// Whether the connection's transaction statements are kept prepared: a SQLite connection
// used on the program's own thread (the kept statements are that thread's), where a save
// runs its begin and its commit each time.
bool keepsStatements(const QSqlDatabase &db)
{
    if (!factsOf(db).sqlite) return false;
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A SQLite connection of another file than the configuration (which it attaches).
bool attachesConfig(const QSqlDatabase &db)
{
    return db.isOpen() && factsOf(db).attachesConfig;
}

// How long a write transaction waits for its folder's turn before it goes on to SQLite's
// own wait for the lock (as long as that one).
constexpr std::chrono::milliseconds kTurnWait{20000};

// The folder's turn for a write transaction on a SQLite connection opened through the
// layer (none for another).
WriteTurn turnFor(const QSqlDatabase &db)
{
    if (!db.isOpen()) return {};
    const Facts &f = factsOf(db);
    if (!f.sqlite || !f.listed) return {};  // not opened through the layer
    return OneWriteTurn::keep(WriteTurn::take(f.folder, kTurnWait));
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

// A savepoint's statement of a guard's level ("SAVEPOINT tsp_2", "RELEASE SAVEPOINT tsp_2",
// "ROLLBACK TO SAVEPOINT tsp_2"), its text made once for the levels a save reaches (the
// number's text took as long as the rest of the guard's own work).
enum class Savepoint { Begin, Release, RollbackTo };
QString savepointText(Savepoint what, int level)
{
    static const char *const heads[] = {"SAVEPOINT tsp_", "RELEASE SAVEPOINT tsp_", "ROLLBACK TO SAVEPOINT tsp_"};
    const auto make = [](Savepoint w, int l) { return QLatin1String(heads[int(w)]) + QString::number(l); };
    constexpr int kKept = 8;
    if (level < 2 || level >= kKept + 2) return make(what, level);
    thread_local const auto texts = [&make] {
        std::array<std::array<QString, kKept>, 3> t;
        for (int w = 0; w < 3; ++w)
            for (int l = 0; l < kKept; ++l) t[size_t(w)][size_t(l)] = make(Savepoint(w), l + 2);
        return t;
    }();
    return texts[size_t(what)][size_t(level - 2)];
}

void run(QSqlDatabase &db, const QString &sql)
{
    requireOpen(db);
    if (keepsStatements(db)) {
        proc::cachedExecCount(db, sql);
        return;
    }
    QSqlQuery q = factsOf(db).sqlite ? QSqlQuery(db) : pg::newQuery(db);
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
    if (db.isOpen()) setMapped(db, true);
}

int Transaction::depth(const QSqlDatabase &db)
{
    return guardDepth(db);
}

Transaction::Transaction(QSqlDatabase db, Kind kind) : m_db(db), m_depth(&depthOf(db))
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

Transaction::Transaction(QSqlDatabase db, const QList<Statement> &first, QList<StatementRows> &answers)
    : m_db(db), m_depth(&depthOf(db))
{
    const int level = *m_depth + 1;
    if (!canSendTogether(m_db, level > 1)) {
        beginOneByOne(first, answers);
        return;
    }
    const QString name = QStringLiteral("tsp_%1").arg(level);
    if (level == 1) setMapped(m_db, false);  // a write transaction: the bulk reads' mark ends
    answers = level == 1 ? sendAfterBegin(m_db, dialect(m_db).begin(), QStringLiteral("ROLLBACK"), first)
                         : sendAfterBegin(m_db, QStringLiteral("SAVEPOINT ") + name,
                                          QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(name), first);
    m_level = level;
    *m_depth = m_level;
    m_open = true;
}

Transaction::Transaction(QSqlDatabase db, const QList<Statement> &before, QList<StatementRows> &beforeAnswers,
                         const QList<Statement> &first, QList<StatementRows> &answers, bool *beforeFailed)
    : m_db(db), m_depth(&depthOf(db))
{
    if (beforeFailed) *beforeFailed = false;
    const int level = *m_depth + 1;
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
    *m_depth = m_level;
    m_open = true;
}

void Transaction::begin(Kind kind)
{
    int &d = *m_depth;
    m_level = d + 1;
    if (kind == Kind::Snapshot) {
        readInBulk(m_db);
        m_reportWait = std::make_unique<AnswerWait>(std::max(kLongAnswerWait, AnswerWait::current()));
    } else if (m_level == 1 && m_db.isOpen()) {
        setMapped(m_db, false);
    }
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
        run(m_db, savepointText(Savepoint::Begin, m_level));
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
        run(m_db, savepointText(Savepoint::Release, m_level));
    m_open = false;
    *m_depth = m_level - 1;
}

void Transaction::commitWithOuter()
{
    if (!m_open) return;
    if (m_level == 1) {
        commit();
        return;
    }
    m_open = false;
    *m_depth = m_level - 1;
}

void Transaction::rollback()
{
    if (!m_open) return;
    m_open = false;
    *m_depth = m_level - 1;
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
        run(m_db, savepointText(Savepoint::RollbackTo, m_level));
        run(m_db, savepointText(Savepoint::Release, m_level));
    }
}

void Transaction::restoreConfigSync()
{
    if (!m_configRelaxed) return;
    m_configRelaxed = false;
    if (m_db.isOpen()) leaveConfigWaits(m_db, false);
}

}  // namespace db
