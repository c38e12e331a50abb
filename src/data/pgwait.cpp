#include "data/pgwait.h"

#include "data/answerwait.h"
#include "data/programclock.h"

#include <QAbstractEventDispatcher>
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
#include <utility>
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
// How often a wait of another thread looks at the cancel it obeys.
constexpr int kCancelLookEveryMs = 100;

// What the windows owe the screen drawn (their updates, what the window system uncovered),
// and the program clock's timers that fell due: no key, click or event loop's timer is
// taken, and no socket is read (they wait for the next round). `withInput`: the keys and
// clicks too, while the slow-answer notice is up (it is modal: the other windows take none).
void paintWindows(bool withInput = false)
{
    QCoreApplication::processEvents((withInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents)
                                    | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    appclock::fireDueTimers();
}

thread_local SlowAnswerNotice *t_notice = nullptr;
thread_local CancelToken t_cancel;

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The connections given up by a statement's deadline, by name (a thread reading beside the
// program's gives up its own): pg::givenUpBy.
QMutex &givenUpLock()
{
    static QMutex m;
    return m;
}
struct GivenUp {
    std::chrono::milliseconds deadline{0};
    bool byOperator = false;  // cancelled from the slow-answer notice
    quint64 turn = 0;         // the program's turn then (idleTurns)
};

std::atomic<quint64> g_idleTurns{0};

// Counts the program event loop's idle moments, from the first wait or look on.
void countIdleTurns()
{
    static const bool counting = [] {
        QCoreApplication *app = QCoreApplication::instance();
        QAbstractEventDispatcher *loop = app ? QAbstractEventDispatcher::instance(app->thread()) : nullptr;
        if (!loop) return false;
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, loop,
                         [] { g_idleTurns.fetch_add(1, std::memory_order_relaxed); });
        return true;
    }();
    (void)counting;
}
QHash<QString, GivenUp> &givenUp()
{
    static QHash<QString, GivenUp> g;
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
void giveUp(PGconn *conn, const pg::Waiting &waiting, bool byOperator = false)
{
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(waiting.deadline).count();
    if (byOperator)
        qCWarning(lcDb).noquote().nospace() << "connection " << waiting.connection
                                            << ": cancelled while the server was slow to answer; the statement's cancel asked"
                                               " for and the connection given up";
    else
        qCWarning(lcDb).noquote().nospace() << "connection " << waiting.connection << ": no answer within " << seconds
                                            << " s; the statement's cancel asked for and the connection given up";
    // The socket is shut before the cancel goes, so the session's end is what its statement
    // reads, never the server's answer to the cancel.
    PGcancel *cancel = PQgetCancel(conn);
    {
        const QMutexLocker lock(&givenUpLock());
        givenUp().insert(waiting.connection, GivenUp{waiting.deadline, byOperator, pg::idleTurns()});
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

enum class Awaited { Ready, Deadline, Cancelled };

// Waits for the socket to be ready for `events` (an answer, a part of it, or its end)
// while it has been quiet for less than `deadline` ms (`quiet`: since its last bytes came),
// in the rounds of `wait` (the windows painting on the program's thread, the notice, the
// operator's cancel).
Awaited awaitSocket(int socket, short events, qint64 deadline, const QElapsedTimer &quiet, ServerWait &wait)
{
    if (socket < 0) return Awaited::Ready;  // no session: libpq fails at once
    for (;;) {
        const qint64 left = deadline - quiet.elapsed();
        if (left <= 0) return Awaited::Deadline;
        const int slice = wait.round(left);
        if (wait.cancelled()) return Awaited::Cancelled;
        pollfd p{socket, events, 0};
        const int rc = ::poll(&p, 1, std::max(slice, 1));
        if (rc > 0 || (rc < 0 && errno != EINTR)) return Awaited::Ready;
    }
}

Awaited awaitReadable(PGconn *conn, const pg::Waiting &waiting, const QElapsedTimer &quiet, ServerWait &wait)
{
    return awaitSocket(PQsocket(conn), POLLIN, qint64(waiting.deadline.count()), quiet, wait);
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

SlowAnswerNotice::SlowAnswerNotice(SlowAnswerView &view, std::chrono::milliseconds after)
    : m_view(view), m_after(after), m_token(std::make_shared<std::atomic<bool>>(false)), m_outer(t_notice)
{
    t_notice = this;
}

SlowAnswerNotice::~SlowAnswerNotice()
{
    t_notice = m_outer;
}

SlowAnswerNotice *SlowAnswerNotice::current()
{
    return t_notice;
}

CancelToken currentCancel()
{
    if (t_notice) return t_notice->token();
    return t_cancel;
}

CancelScope::CancelScope(CancelToken token) : m_outer(std::exchange(t_cancel, std::move(token))) {}

CancelScope::~CancelScope()
{
    t_cancel = std::move(m_outer);
}

ServerWait::ServerWait(const QString &connectionName)
    : m_connection(connectionName), m_start(steadyMs()), m_onProgramThread(onProgramThread()),
      m_notice(m_onProgramThread ? t_notice : nullptr), m_token(currentCancel())
{
}

ServerWait::~ServerWait()
{
    if (m_shown) m_notice->view().hideSlow();
}

int ServerWait::round(qint64 left)
{
    const qint64 ms = steadyMs() - m_start;
    qint64 slice = std::min<qint64>(std::max<qint64>(left, 0), 1000);
    if (!m_onProgramThread) return int(m_token ? std::min<qint64>(slice, kCancelLookEveryMs) : slice);
    if (ms >= kPaintAfter.count()) paintWindows(m_shown);
    if (m_notice && !m_shown && ms >= m_notice->after().count()) {
        m_shown = true;
        m_notice->view().showSlow(m_connection);
    }
    if (m_shown && !m_cancelled && m_notice->view().cancelled()) {
        m_cancelled = true;
        if (m_token) m_token->store(true);
    }
    slice = std::min<qint64>(slice, ms >= kPaintAfter.count() ? kPaintEveryMs : kPaintAfter.count() - ms);
    if (m_notice && !m_shown) slice = std::min<qint64>(slice, std::max<qint64>(m_notice->after().count() - ms, 1));
    return int(slice);
}

bool ServerWait::cancelled() const
{
    if (!m_cancelled && m_token && m_token->load()) m_cancelled = true;
    return m_cancelled;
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
        paintWindows();  // from the start: a pause follows a wait
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(left, 20)));
    }
}

namespace pg {

std::chrono::milliseconds givenUpBy(const QString &connectionName)
{
    const QMutexLocker lock(&givenUpLock());
    return givenUp().value(connectionName).deadline;
}

quint64 idleTurns()
{
    if (onProgramThread()) countIdleTurns();
    return g_idleTurns.load(std::memory_order_relaxed);
}

bool givenUpThisTurn(const QString &connectionName)
{
    const QMutexLocker lock(&givenUpLock());
    const auto it = givenUp().constFind(connectionName);
    return it != givenUp().constEnd() && !it->byOperator && it->turn == idleTurns();
}

bool cancelledByOperator(const QString &connectionName)
{
    const QMutexLocker lock(&givenUpLock());
    return givenUp().value(connectionName).byOperator;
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
    ServerWait wait(waiting.connection);
    QElapsedTimer quiet;
    quiet.start();
    for (;;) {
        if (const Awaited a = awaitReadable(conn, waiting, quiet, wait); a != Awaited::Ready) {
            giveUp(conn, waiting, a == Awaited::Cancelled);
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
    ServerWait wait(waiting.connection);
    QElapsedTimer quiet;
    quiet.start();
    for (;;) {
        if (const Awaited a = awaitReadable(conn, waiting, quiet, wait); a != Awaited::Ready) {
            giveUp(conn, waiting, a == Awaited::Cancelled);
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
    ServerWait wait(cn.connectionName());
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    QString reason;
    while (PQstatus(probe) != CONNECTION_BAD && status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
        if (awaitSocket(PQsocket(probe), status == PGRES_POLLING_READING ? POLLIN : POLLOUT, qint64(within.count()), waited,
                        wait)
            != Awaited::Ready) {
            reason = QStringLiteral("timeout expired");
            break;
        }
        status = PQconnectPoll(probe);
    }
    if (reason.isEmpty() && status != PGRES_POLLING_OK) reason = QString::fromUtf8(PQerrorMessage(probe)).trimmed();
    PQfinish(probe);
    return reason;
}

bool sessionEnded(const QSqlDatabase &cn)
{
    if (!cn.isOpen()) return false;
    PGconn *conn = sessionOf(cn.driver());
    if (!conn) return cn.driverName() == QLatin1String("QPSQL");  // open, and no session
    if (waitedOn(conn)) return false;
    if (PQstatus(conn) == CONNECTION_BAD) return true;
    if (PQtransactionStatus(conn) != PQTRANS_IDLE || PQpipelineStatus(conn) != PQ_PIPELINE_OFF || PQisBusy(conn)) return false;
    // An idle session reads nothing but what its server sends of itself: a notice, or the
    // message it ended the session with and the end of the stream.
    for (int i = 0; i < 3; ++i) {
        pollfd p{PQsocket(conn), POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return false;
        PQconsumeInput(conn);
        if (PQstatus(conn) == CONNECTION_BAD) return true;
    }
    return false;
}

bool waitedOn(const PGconn *conn)
{
    return std::find(t_waitedOn.begin(), t_waitedOn.end(), conn) != t_waitedOn.end();
}

}  // namespace pg

}  // namespace db
