#include "data/pgwait.h"

#include "data/answerwait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <QThread>

#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace db {

Q_DECLARE_LOGGING_CATEGORY(lcDb)

namespace {

thread_local std::chrono::milliseconds t_deadline = kAnswerWait;

// The connections whose answers the thread waits for now (innermost last).
thread_local std::vector<const PGconn *> t_waitedOn;

bool onProgramThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// How long an answer is waited for before the windows paint meanwhile: a statement of a
// busy server's second does not let a queued call of the screens run in its middle.
constexpr std::chrono::milliseconds kPaintAfter{1000};
// How often they paint then.
constexpr int kPaintEveryMs = 50;

// What the windows owe the screen drawn (their updates, what the window system uncovered):
// no key, click or timer is taken, and no socket is read (they wait for the next round).
void paintWindows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
}

// The connections given up by a statement's deadline, by name (a thread reading beside the
// program's gives up its own): pg::givenUpBy.
QMutex &givenUpLock()
{
    static QMutex m;
    return m;
}
QHash<QString, std::chrono::milliseconds> &givenUp()
{
    static QHash<QString, std::chrono::milliseconds> g;
    return g;
}

struct WaitedOn {
    explicit WaitedOn(const PGconn *conn) { t_waitedOn.push_back(conn); }
    ~WaitedOn() { t_waitedOn.pop_back(); }
};

// Past the deadline: the server is asked to cancel the statement (from a thread of its
// own, as libpq's cancel waits for the server, which may never answer), and the
// connection is given up: its socket is shut, so libpq ends the session and the statement
// fails at once. A server that is only slow stops the statement and ends the session when
// it sees the socket shut.
void giveUp(PGconn *conn, const pg::Waiting &waiting)
{
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(waiting.deadline).count();
    qCWarning(lcDb).noquote().nospace() << "connection " << waiting.connection << ": no answer within " << seconds
                                        << " s; the statement's cancel asked for and the connection given up";
    // The socket is shut before the cancel goes, so the session's end is what its statement
    // reads, never the server's answer to the cancel.
    PGcancel *cancel = PQgetCancel(conn);
    {
        const QMutexLocker lock(&givenUpLock());
        givenUp().insert(waiting.connection, waiting.deadline);
    }
    ::shutdown(PQsocket(conn), SHUT_RDWR);
    if (cancel) {
        std::thread([cancel] {
            char error[256];
            PQcancel(cancel, error, int(sizeof error));
            PQfreeCancel(cancel);
        }).detach();
    }
    PQconsumeInput(conn);  // reads the end: the session is ended, the statement's result its failure
}

// Waits for the socket to be ready for `events` (an answer, a part of it, or its end)
// while it has been quiet for less than `deadline` ms (`quiet`: since its last bytes came);
// the windows paint meanwhile on the program's thread once `waited` (since the statement
// went) is a second. False at the deadline.
bool awaitSocket(int socket, short events, qint64 deadline, const QElapsedTimer &quiet, const QElapsedTimer &waited)
{
    if (socket < 0) return true;  // no session: libpq fails at once
    const bool paints = onProgramThread();
    for (;;) {
        const qint64 left = deadline - quiet.elapsed();
        if (left <= 0) return false;
        int slice = int(std::min<qint64>(left, 1000));
        if (paints) {
            const qint64 ms = waited.elapsed();
            if (ms >= kPaintAfter.count()) paintWindows();
            slice = std::min(slice, ms >= kPaintAfter.count() ? kPaintEveryMs : int(kPaintAfter.count() - ms));
        }
        pollfd p{socket, events, 0};
        const int rc = ::poll(&p, 1, std::max(slice, 1));
        if (rc > 0 || (rc < 0 && errno != EINTR)) return true;
    }
}

bool awaitReadable(PGconn *conn, const pg::Waiting &waiting, const QElapsedTimer &quiet, const QElapsedTimer &waited)
{
    return awaitSocket(PQsocket(conn), POLLIN, qint64(waiting.deadline.count()), quiet, waited);
}

}  // namespace

AnswerWait::AnswerWait(std::chrono::milliseconds deadline) : m_outer(t_deadline)
{
    t_deadline = deadline;
}

AnswerWait::~AnswerWait()
{
    t_deadline = m_outer;
}

std::chrono::milliseconds AnswerWait::current()
{
    return t_deadline;
}

void pauseKeepingWindows(std::chrono::milliseconds pause)
{
    if (!onProgramThread()) {
        std::this_thread::sleep_for(pause);
        return;
    }
    QElapsedTimer waited;
    waited.start();
    for (qint64 left = pause.count(); left > 0; left = pause.count() - waited.elapsed()) {
        paintWindows();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(left, 20)));
    }
}

namespace pg {

std::chrono::milliseconds givenUpBy(const QString &connectionName)
{
    const QMutexLocker lock(&givenUpLock());
    return givenUp().value(connectionName, std::chrono::milliseconds{0});
}

void forgetGivenUp(const QString &connectionName)
{
    const QMutexLocker lock(&givenUpLock());
    givenUp().remove(connectionName);
}

Waiting waitingFor(const QSqlDatabase &cn, bool bulk)
{
    const bool long_ = bulk && cn.driver() && cn.driver()->property("tamsellMapped").toBool();
    return {cn.connectionName(), long_ ? std::max(kLongAnswerWait, AnswerWait::current()) : AnswerWait::current()};
}

PGconn *sessionOf(const QSqlDriver *driver)
{
    if (!driver) return nullptr;
    const QVariant h = driver->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)) return nullptr;
    return *static_cast<PGconn *const *>(h.data());
}

bool awaitAnswer(PGconn *conn, const Waiting &waiting)
{
    if (!conn || !PQisBusy(conn)) return true;
    const WaitedOn mark(conn);
    QElapsedTimer waited, quiet;
    waited.start();
    quiet.start();
    for (;;) {
        if (!awaitReadable(conn, waiting, quiet, waited)) {
            giveUp(conn, waiting);
            return false;
        }
        if (!PQconsumeInput(conn) || !PQisBusy(conn)) return true;  // a failure is the result's to tell
        quiet.restart();  // a part came: the rest has its own deadline
    }
}

PGresult *nextResult(PGconn *conn, const Waiting &waiting)
{
    awaitAnswer(conn, waiting);
    return PQgetResult(conn);
}

PGresult *lastResult(PGconn *conn, const Waiting &waiting)
{
    PGresult *last = nullptr;
    while (PGresult *r = nextResult(conn, waiting)) {
        PQclear(last);
        last = r;
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH || PQstatus(conn) == CONNECTION_BAD)
            break;
    }
    return last;
}

namespace {
// As libpq's PQexec family, once the statement is sent (or a failed send told).
PGresult *sent(PGconn *conn, int ok, const Waiting &waiting)
{
    if (!ok) return nullptr;  // the connection's message tells why
    return lastResult(conn, waiting);
}
}  // namespace

PGresult *exec(PGconn *conn, const char *sql, const Waiting &waiting)
{
    drain(conn, waiting);
    return sent(conn, PQsendQuery(conn, sql), waiting);
}

PGresult *execParams(PGconn *conn, const char *sql, int count, const char *const *values, const int *lengths,
                     const int *formats, const Waiting &waiting)
{
    drain(conn, waiting);
    return sent(conn, PQsendQueryParams(conn, sql, count, nullptr, values, lengths, formats, 0), waiting);
}

PGresult *prepare(PGconn *conn, const char *name, const char *sql, const Waiting &waiting)
{
    drain(conn, waiting);
    return sent(conn, PQsendPrepare(conn, name, sql, 0, nullptr), waiting);
}

PGresult *describePrepared(PGconn *conn, const char *name, const Waiting &waiting)
{
    drain(conn, waiting);
    return sent(conn, PQsendDescribePrepared(conn, name), waiting);
}

int copyData(PGconn *conn, char **line, const Waiting &waiting)
{
    const int ready = PQgetCopyData(conn, line, 1);
    if (ready != 0) return ready;
    const WaitedOn mark(conn);
    QElapsedTimer waited, quiet;
    waited.start();
    quiet.start();
    for (;;) {
        if (!awaitReadable(conn, waiting, quiet, waited)) {
            giveUp(conn, waiting);
            return PQgetCopyData(conn, line, 1);
        }
        if (!PQconsumeInput(conn)) return PQgetCopyData(conn, line, 1);
        if (const int n = PQgetCopyData(conn, line, 1); n != 0) return n;
        quiet.restart();
    }
}

void drain(PGconn *conn, const Waiting &waiting)
{
    if (!conn || PQstatus(conn) != CONNECTION_OK || PQpipelineStatus(conn) != PQ_PIPELINE_OFF) return;
    while (PGresult *r = nextResult(conn, waiting)) {
        const ExecStatusType status = PQresultStatus(r);
        PQclear(r);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) break;
    }
}

QString serverAnswers(const QSqlDatabase &cn, std::chrono::milliseconds within)
{
    // The parameters as the driver gives them to libpq when it opens the connection.
    const auto quoted = [](QString text) {
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    };
    QStringList parts;
    if (!cn.hostName().isEmpty()) parts << QStringLiteral("host=") + quoted(cn.hostName());
    if (!cn.databaseName().isEmpty()) parts << QStringLiteral("dbname=") + quoted(cn.databaseName());
    if (!cn.userName().isEmpty()) parts << QStringLiteral("user=") + quoted(cn.userName());
    if (!cn.password().isEmpty()) parts << QStringLiteral("password=") + quoted(cn.password());
    if (cn.port() != -1) parts << QStringLiteral("port=") + QString::number(cn.port());
    QString options = cn.connectOptions();
    for (const QString &option : options.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        parts << option.trimmed();
        if (option.trimmed().startsWith(QLatin1String("connect_timeout=")))
            if (const int s = option.section(QLatin1Char('='), 1).toInt(); s > 0)
                within = std::min(within, std::chrono::milliseconds(s * 1000));
    }
    PGconn *probe = PQconnectStart(parts.join(QLatin1Char(' ')).toUtf8().constData());
    if (!probe) return QStringLiteral("out of memory");
    QElapsedTimer waited;
    waited.start();
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    QString reason;
    while (PQstatus(probe) != CONNECTION_BAD && status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
        if (!awaitSocket(PQsocket(probe), status == PGRES_POLLING_READING ? POLLIN : POLLOUT, qint64(within.count()), waited,
                         waited)) {
            reason = QStringLiteral("timeout expired");
            break;
        }
        status = PQconnectPoll(probe);
    }
    if (reason.isEmpty() && status != PGRES_POLLING_OK) reason = QString::fromUtf8(PQerrorMessage(probe)).trimmed();
    PQfinish(probe);
    return reason;
}

bool waitedOn(const PGconn *conn)
{
    return std::find(t_waitedOn.begin(), t_waitedOn.end(), conn) != t_waitedOn.end();
}

}  // namespace pg

}  // namespace db
