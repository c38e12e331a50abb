#include "data/sidebyside.h"

#include "data/answerwait.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/pgwait.h"
#include "data/transaction.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace db {

namespace {

// A thread with a connection of its own to the database of a caller's connection, kept
// between reads: a fresh SQLite connection maps the file anew, which costs more than a
// part of a month's read itself. A PostgreSQL connection is let go after a minute
// without work, so counters hold no idle server connections.
class SideReader {
public:
    SideReader(const ServerSetting &server, const QString &database)
        : m_server(server), m_database(database), m_thread([this] { loop(); })
    {
    }
    ~SideReader()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // Runs the read on this reader's connection. The future holds false when the
    // connection could not be opened, and any failure of the read.
    // `unread` runs in the reader's thread when no connection can be opened or the read
    // fails. A read submitted while the one before still waits to start takes its place.
    std::future<bool> submit(std::function<void(QSqlDatabase)> read, std::function<void()> unread = {})
    {
        std::promise<bool> done;
        std::future<bool> result = done.get_future();
        {
            std::lock_guard lock(m_mutex);
            m_read = std::move(read);
            m_unread = std::move(unread);
            m_done = std::move(done);
            m_pending = true;
        }
        m_wake.notify_all();
        return result;
    }

private:
    void loop()
    {
        static std::atomic<int> serial{0};
        const QString name = kSideReaderPrefix + QString::number(++serial);
        const auto idle = m_server.engine == Engine::Postgres ? std::chrono::seconds(60) : std::chrono::hours(24 * 365);
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_wake.wait_for(lock, idle, [this] { return m_pending || m_stopping; })) {
                close(name);  // idle: the server gets its connection back
                continue;
            }
            if (m_stopping) break;
            auto read = std::move(m_read);
            auto unread = std::move(m_unread);
            auto done = std::move(m_done);
            m_pending = false;
            lock.unlock();
            run(name, read, unread, done);
            lock.lock();
        }
        lock.unlock();
        close(name);
    }

    // A kept connection the server has since dropped (a restart) fails its next read:
    // the read is tried once more on a connection opened anew.
    void run(const QString &name, const std::function<void(QSqlDatabase)> &read, const std::function<void()> &unread,
             std::promise<bool> &done)
    {
        for (bool kept = QSqlDatabase::contains(name);; kept = false) {
            QSqlDatabase cn = QSqlDatabase::database(name, false);
            if (!cn.isOpen()) {
                cn = QSqlDatabase();
                close(name);
                try {
                    cn = openUnlisted(name, m_server, m_database);
                } catch (const DbError &) {
                    cn = QSqlDatabase();
                    close(name);
                    if (unread) unread();
                    done.set_value(false);
                    return;
                }
            }
            try {
                read(cn);
                done.set_value(true);
                return;
            } catch (...) {
                cn = QSqlDatabase();
                close(name);
                if (!kept || cancelled(std::current_exception())) {
                    if (unread) unread();
                    done.set_exception(std::current_exception());
                    return;
                }
            }
        }
    }

    // A read the operator cancelled is not read again.
    static bool cancelled(const std::exception_ptr &failure)
    {
        try {
            std::rethrow_exception(failure);
        } catch (const DbError &e) {
            return e.isCancelled();
        } catch (...) {
            return false;
        }
    }

    static void close(const QString &name)
    {
        pg::forgetGivenUp(name);  // the next connection of the name starts afresh
        if (!QSqlDatabase::contains(name)) return;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }

    const ServerSetting m_server;
    const QString m_database;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void(QSqlDatabase)> m_read;
    std::function<void()> m_unread;
    std::promise<bool> m_done;
    bool m_pending = false;
    bool m_stopping = false;
    std::thread m_thread;  // last: starts once the rest is set
};

// PostgreSQL, inside a part's transaction: each part reads a run of days of a month the
// server keeps in memory. Costed as for a disk, a page read out of the file's order
// looks dear enough that every part scans the whole month and sorts its days, four times
// over; read along the day's index, a part reads only its own rows, in their order, and
// hands them out from the first. The setting ends with the part's transaction.
void readInIndexOrder(QSqlDatabase cn)
{
    exec(cn, QStringLiteral("SET LOCAL random_page_cost = 1.1"));
}

// The readers beside each caller's connection, by its name (used on the callers' thread).
using Readers = std::vector<std::unique_ptr<SideReader>>;
std::map<QString, Readers> &readers()
{
    static std::map<QString, Readers> r;
    return r;
}

Readers &readersOf(const QSqlDatabase &cn, int count)
{
    static bool cleanup = false;
    if (!cleanup && QCoreApplication::instance()) {
        qAddPostRoutine([] { readers().clear(); });  // before QtSql's own ends
        cleanup = true;
    }
    Readers &list = readers()[cn.connectionName()];
    while (int(list.size()) < count) list.push_back(std::make_unique<SideReader>(serverOf(cn), databaseOf(cn)));
    return list;
}

// The reader kept beside each caller's connection for reads that the caller does not
// wait for (readBeside), and the last read asked of it.
struct BesideReader {
    std::unique_ptr<SideReader> reader;
    std::shared_future<bool> last;
};
std::map<QString, BesideReader> &besideReaders()
{
    static std::map<QString, BesideReader> r;
    return r;
}

// Ends the threads and connections kept beside the named connection (when it is closed or
// opened again).
void closeSideReaders(const QString &connectionName)
{
    readers().erase(connectionName);
    besideReaders().erase(connectionName);
}
const bool g_sideReadersDropped = (dropWithConnection(closeSideReaders), true);

}  // namespace

void readBeside(QSqlDatabase cn, std::function<void(QSqlDatabase)> read, std::function<void()> unread)
{
    static bool cleanup = false;
    if (!cleanup && QCoreApplication::instance()) {
        qAddPostRoutine([] { besideReaders().clear(); });  // before QtSql's own ends
        cleanup = true;
    }
    BesideReader &beside = besideReaders()[cn.connectionName()];
    if (!beside.reader) beside.reader = std::make_unique<SideReader>(serverOf(cn), databaseOf(cn));
    beside.last = beside.reader->submit(std::move(read), std::move(unread)).share();
}

bool waitForBesideReads()
{
    bool waited = false;
    for (auto &[name, beside] : besideReaders()) {
        if (!beside.last.valid()) continue;
        beside.last.wait();
        beside.last = {};
        waited = true;
    }
    return waited;
}

void readSideBySide(QSqlDatabase cn, int parts, const PartRead &read, const std::function<void()> &poll)
{
    if (parts <= 1 || Transaction::depth(cn) > 0) {
        for (int i = 0; i < parts; ++i) read(i, cn);
        return;
    }
    Readers &side = readersOf(cn, parts - 1);
    Transaction snapshot(cn, Transaction::Kind::Snapshot);
    QString snapshotId;
    if (!isSqlite(cn)) {
        // The name goes into the statement as it stands (SET takes no parameter): the
        // server's own, checked to be one.
        snapshotId = scalar(cn, QStringLiteral("SELECT pg_export_snapshot()")).toString();
        readInIndexOrder(cn);
        static const QRegularExpression shape(QStringLiteral("^[0-9A-Fa-f-]+$"));
        if (!shape.match(snapshotId).hasMatch())
            throw DbError(ErrorKind::Other, QStringLiteral("Unexpected snapshot name %1").arg(snapshotId));
    }
    std::vector<std::future<bool>> others;
    // The operator's cancel of the program's read (a slow-answer notice) gives up the parts too.
    const CancelToken cancel = currentCancel();
    for (int i = 1; i < parts; ++i)
        others.push_back(side[size_t(i - 1)]->submit([i, &read, snapshotId, cancel](QSqlDatabase partCn) {
            const CancelScope obeys(cancel);
            if (snapshotId.isEmpty()) {
                read(i, partCn);
                return;
            }
            exec(partCn, dialect(partCn).beginSnapshot());
            try {
                exec(partCn, QStringLiteral("SET TRANSACTION SNAPSHOT '%1'").arg(snapshotId));
                readInIndexOrder(partCn);
                read(i, partCn);
            } catch (...) {
                newQuery(partCn).exec(QStringLiteral("ROLLBACK"));
                throw;
            }
            exec(partCn, QStringLiteral("COMMIT"));
        }));
    std::exception_ptr failure;
    try {
        read(0, cn);
    } catch (...) {
        failure = std::current_exception();
    }
    // A server's parts waited for as an answer is: the windows paint, the notice shows and
    // may cancel (a file's parts are not the server's: they end as they read).
    std::optional<ServerWait> wait;
    if (!isSqlite(cn)) wait.emplace(cn.connectionName());
    for (int i = 1; i < parts; ++i) {
        std::future<bool> &other = others[size_t(i - 1)];
        // Every part ends before this returns: the parts use `read` and the snapshot.
        while (other.wait_for(std::chrono::milliseconds(wait ? wait->round(50) : 50)) != std::future_status::ready) {
            try {
                if (poll) poll();
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        try {
            if (!other.get() && !failure) read(i, cn);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    snapshot.commit();
}

}  // namespace db
