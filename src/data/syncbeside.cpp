#include "data/syncbeside.h"

#include "data/database.h"
#include "data/procedures/statementcache.h"
#include "data/transaction.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <sqlite3.h>
#include <thread>

namespace db {

namespace {

Q_LOGGING_CATEGORY(lcSyncBeside, "tamsell.data.sync")

// The thread kept for the waits beside a save: one wait at a time, in the order asked.
// Kept for the process (a thread made for each save would cost a tenth of the wait).
class SideWaits {
public:
    static SideWaits &instance()
    {
        static SideWaits w;
        return w;
    }

    std::future<int> post(std::function<int()> wait)
    {
        std::packaged_task<int()> task(std::move(wait));
        std::future<int> done = task.get_future();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Started before the wait is queued: when no thread can be had, nothing is left queued.
            if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_one();
        return done;
    }

    ~SideWaits()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable()) m_thread.join();
    }

private:
    SideWaits() = default;

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty()) return;  // stopping, nothing left to wait for
            std::packaged_task<int()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<int()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

sqlite3 *sqliteHandleOf(const QSqlDatabase &db)
{
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(h.data());
}

// The file's wait for the disk, as the library's own commit does it (its file layer's sync).
int syncFile(sqlite3_file *file)
{
    return file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
}

// The library's words for the failed wait ("disk I/O error").
QString failureText(int rc)
{
    return QString::fromUtf8(sqlite3_errstr(rc));
}

}  // namespace

SyncBeside::SyncBeside(QSqlDatabase first) : m_db(first)
{
    if (!m_db.isOpen() || !isSqlite(m_db) || Transaction::depth(m_db) > 0) return;
    sqlite3 *handle = sqliteHandleOf(m_db);
    if (!handle) return;
    try {
        m_schema = databaseOf(m_db);
    } catch (const DbError &) {  // not opened through the layer
        return;
    }
    m_changesBefore = sqlite3_total_changes64(handle);
    try {
        setFull(false);
    } catch (const DbError &) {  // the commit waits as always
        return;
    }
    m_active = true;
}

SyncBeside::~SyncBeside()
{
    if (!m_active) return;
    if (!m_started) {
        // Written without its wait (a step failed before start()): waited for here.
        sqlite3 *handle = sqliteHandleOf(m_db);
        if (handle && sqlite3_total_changes64(handle) != m_changesBefore) start();
    }
    if (const std::optional<QString> failed = finish())
        qCWarning(lcSyncBeside).noquote() << m_schema << failed.value();
}

sqlite3_file *SyncBeside::logFile() const
{
    sqlite3 *handle = sqliteHandleOf(m_db);
    if (!handle) return nullptr;
    const QByteArray schema = m_schema.toUtf8();
    sqlite3_file *file = nullptr;
    // The log when the file has one open (WAL), else its rollback journal; the file itself
    // when neither is open.
    if (sqlite3_file_control(handle, schema.constData(), SQLITE_FCNTL_JOURNAL_POINTER, &file) == SQLITE_OK && file
        && file->pMethods)
        return file;
    file = nullptr;
    if (sqlite3_file_control(handle, schema.constData(), SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods)
        return file;
    return nullptr;
}

void SyncBeside::start()
{
    if (!m_active || m_started) return;
    m_started = true;
    sqlite3_file *file = logFile();
    if (!file) {
        std::promise<int> none;
        none.set_value(SQLITE_OK);
        m_wait = none.get_future();
        return;
    }
    try {
        m_wait = SideWaits::instance().post([file] { return syncFile(file); });
    } catch (const std::system_error &) {  // no thread to be had: waited for here instead
        std::promise<int> here;
        here.set_value(syncFile(file));
        m_wait = here.get_future();
    }
}

std::optional<QString> SyncBeside::finish()
{
    if (!m_active) return std::nullopt;
    int rc = SQLITE_OK;
    if (m_started && m_wait.valid()) rc = m_wait.get();
    m_active = false;
    try {
        setFull(true);
    } catch (const DbError &err) {  // the next commit on it would not wait: told
        qCWarning(lcSyncBeside).noquote() << m_schema << "kept without its wait for the disk:" << err.message();
    }
    if (rc != SQLITE_OK) return failureText(rc);
    return std::nullopt;
}

void SyncBeside::setFull(bool full)
{
    const QString sql =
        QStringLiteral("PRAGMA ") + m_schema + (full ? QStringLiteral(".synchronous=FULL") : QStringLiteral(".synchronous=NORMAL"));
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {  // kept prepared on the program's thread
        proc::cachedExecCount(m_db, sql);
        return;
    }
    QSqlQuery q(m_db);
    if (!q.exec(sql)) throw DbError::fromSqlError(q.lastError(), sql, m_db);
}

}  // namespace db
