#include "data/diskwait.h"

#include "data/database.h"
#include "data/logwrites.h"
#include "data/transaction.h"

#include <QLoggingCategory>
#include <QSqlDriver>

#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sqlite3.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace db {

namespace {

Q_LOGGING_CATEGORY(lcDiskWait, "tamsell.data.sync")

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

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.isOpen() ? sqliteHandle(db) : nullptr;
}

QString failureText(const QString &file, int rc)
{
    return QStringLiteral("The disk did not confirm the writes to %1 (%2).").arg(file, QString::fromUtf8(sqlite3_errstr(rc)));
}

}  // namespace

namespace detail {

bool RelaxedFile::relax(QSqlDatabase db)
{
    if (!db.isOpen() || !isSqlite(db) || Transaction::depth(db) > 0) return false;
    sqlite3 *handle = handleOf(db);
    if (!handle) return false;
    QString file;
    try {
        file = databaseOf(db);
    } catch (const DbError &) {  // not opened through the layer
        return false;
    }
    const QByteArray schema = file.toUtf8();
    const char *path = sqlite3_db_filename(handle, schema.constData());
    if (!path || !*path) return false;
    if (!leaveCommitWaits(handle, schema.constData(), true)) return false;  // the commits keep their own wait
    m_db = db;
    m_schema = file;
    m_schemaName = schema;
    m_log = QByteArray(path) + "-wal";
    m_handle = handle;
    m_changes = sqlite3_total_changes64(handle);
    return true;
}

bool RelaxedFile::changed() const
{
    sqlite3 *handle = handleOf(m_db);
    return handle != m_handle || sqlite3_total_changes64(handle) != m_changes;
}

sqlite3_file *RelaxedFile::logFile() const
{
    const QByteArray &schema = m_schemaName;
    sqlite3_file *file = nullptr;
    // The log when the file has one open (WAL), else its rollback journal; the file itself
    // when neither is open.
    if (sqlite3_file_control(m_handle, schema.constData(), SQLITE_FCNTL_JOURNAL_POINTER, &file) == SQLITE_OK && file
        && file->pMethods)
        return file;
    file = nullptr;
    if (sqlite3_file_control(m_handle, schema.constData(), SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods)
        return file;
    return nullptr;
}

std::function<int()> RelaxedFile::syncer() const
{
    if (handleOf(m_db) != m_handle) {
        // Closed or opened again since (a lost connection): the log synced by its name.
        return [log = m_log] {
            const int fd = ::open(log.constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0) return SQLITE_OK;  // no log: the library's close put it into the file and waited
            const int rc = ::fdatasync(fd);
            ::close(fd);
            return rc == 0 ? SQLITE_OK : SQLITE_IOERR_FSYNC;
        };
    }
    sqlite3_file *file = logFile();
    if (!file) return [] { return SQLITE_OK; };
    return [file] { return syncLog(file); };
}

void RelaxedFile::restore()
{
    if (!active()) return;
    m_schema.clear();
    if (handleOf(m_db) != m_handle) return;  // a connection opened again starts with its wait
    // The log the library has open now (a log closed since: one opened again starts with its wait).
    leaveCommitWaits(m_handle, m_schemaName.constData(), false);
}

}  // namespace detail

OneDiskWait::OneDiskWait(QSqlDatabase db)
{
    m_file.relax(db);
}

OneDiskWait::~OneDiskWait()
{
    try {
        settle();
    } catch (const DbError &err) {
        qCWarning(lcDiskWait, "%s", qPrintable(err.message()));
    }
}

void OneDiskWait::settle()
{
    if (!m_file.active()) return;
    const QString file = m_file.schema();
    const bool changed = m_file.changed();
    const int rc = changed ? m_file.syncer()() : SQLITE_OK;
    m_file.restore();
    if (rc != SQLITE_OK) throw DbError(ErrorKind::Other, failureText(file, rc));
}

SyncBeside::SyncBeside(QSqlDatabase first)
{
    m_file.relax(first);
}

SyncBeside::~SyncBeside()
{
    if (!m_file.active()) return;
    // Written without its wait (a step failed before start()): waited for here.
    if (!m_started && m_file.changed()) start();
    const QString file = m_file.schema();
    if (const std::optional<QString> failed = finish()) qCWarning(lcDiskWait).noquote() << file << failed.value();
}

void SyncBeside::start()
{
    if (!m_file.active() || m_started) return;
    m_started = true;
    std::function<int()> sync = m_file.syncer();  // the file found here, on the connection's thread
    try {
        m_wait = SideWaits::instance().post(sync);
    } catch (const std::system_error &) {  // no thread to be had: waited for here instead
        std::promise<int> here;
        here.set_value(sync());
        m_wait = here.get_future();
    }
}

std::optional<QString> SyncBeside::finish()
{
    if (!m_file.active()) return std::nullopt;
    int rc = SQLITE_OK;
    if (m_started && m_wait.valid()) rc = m_wait.get();
    m_file.restore();
    if (rc != SQLITE_OK) return QString::fromUtf8(sqlite3_errstr(rc));
    return std::nullopt;
}

}  // namespace db
