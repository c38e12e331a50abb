#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

// How long a statement waits for the PostgreSQL server's answer. A server stopped by a
// signal, or a network that drops every packet, answers nothing and closes nothing: libpq
// would wait until the system gives the connection up (a quarter of an hour, or for ever
// on the machine's own socket). Every statement's answer is waited for by the data layer
// instead (the statement sent without waiting, its answer polled for), up to a deadline;
// past it the server is asked to cancel the statement and the connection is given up:
// the statement fails at once as a lost connection ("it did not answer within 10 s"), a
// save goes on into the look-up of what it stored, and the connection is opened again by
// the next statement (db::requireOpen). On the program's own thread the windows keep
// painting while an answer is waited for longer than a second, and the program clock's
// timers keep running (no key, click or other timer is taken meanwhile): ServerWait below.
namespace db {

// The deadline of a statement of the counters' work: a save's, a screen's read, a look-up.
// A statement waiting on another counter's lock waits milliseconds; the screens' reads of
// a month of a million bookings take well under a second.
inline constexpr std::chrono::milliseconds kAnswerWait{10000};
// The deadline of a report's reads (a connection reading in bulk, db::readInBulk, and every
// snapshot transaction) and of the databases' set-up (schema, demo, months): a report of a
// month takes seconds on a loaded server, an index of such a month longer.
inline constexpr std::chrono::milliseconds kLongAnswerWait{15 * 60 * 1000};

// While one lives, the statements of its thread wait up to `deadline` for their answers
// (the one made last counts; made and ended in nested scopes).
class AnswerWait {
public:
    explicit AnswerWait(std::chrono::milliseconds deadline);
    ~AnswerWait();
    AnswerWait(const AnswerWait &) = delete;
    AnswerWait &operator=(const AnswerWait &) = delete;

    // The deadline of the thread's statements now (kAnswerWait when no scope lives).
    static std::chrono::milliseconds current();

private:
    std::chrono::milliseconds m_outer;
};

// A pause of `pause`; on the program's own thread its windows keep painting meanwhile.
void pauseKeepingWindows(std::chrono::milliseconds pause);

// While the program's own thread waits for the server (an answer, a connection, the reads
// of other threads), its windows paint after a second and the timers of the program's
// clock (appclock::Timer: the screens' clock captions, the scale's polling) keep running.
// Within a SlowAnswerNotice's scope a wait that has lasted its delay shows the notice's
// view, which may let the operator cancel: the statement is then given up at once, as at
// its deadline (its cancel asked of the server, the connection shut and opened again by
// the next statement), and fails with the server's "query_canceled" code (57014), named
// so (isCancelled). The reads beside it in other threads (readSideBySide) are given up too.
inline constexpr std::chrono::milliseconds kSlowAnswerAfter{3000};

// What the screens show (common::SlowServerNotice); called on the program's thread.
class SlowAnswerView {
public:
    virtual ~SlowAnswerView() = default;
    // The notice appears: the server of the connection waited for (described) is slow.
    virtual void showSlow(const QString &connectionName) = 0;
    // Asked at each round of the wait once shown: true once the operator cancelled.
    virtual bool cancelled() const = 0;
    // The wait ended (answered, cancelled or given up).
    virtual void hideSlow() = 0;
};

// The operator's cancel, shared with the threads reading beside the program's.
using CancelToken = std::shared_ptr<std::atomic<bool>>;

class SlowAnswerNotice {
public:
    explicit SlowAnswerNotice(SlowAnswerView &view, std::chrono::milliseconds after = kSlowAnswerAfter);
    ~SlowAnswerNotice();
    SlowAnswerNotice(const SlowAnswerNotice &) = delete;
    SlowAnswerNotice &operator=(const SlowAnswerNotice &) = delete;

    SlowAnswerView &view() const { return m_view; }
    std::chrono::milliseconds after() const { return m_after; }
    const CancelToken &token() const { return m_token; }
    // The one in scope on this thread, or null.
    static SlowAnswerNotice *current();

private:
    SlowAnswerView &m_view;
    std::chrono::milliseconds m_after;
    CancelToken m_token;
    SlowAnswerNotice *m_outer;
};

// The cancel the thread's waits obey (a SlowAnswerNotice's on the program's thread, the one
// a CancelScope gives in a thread reading beside it), or null.
CancelToken currentCancel();
class CancelScope {
public:
    explicit CancelScope(CancelToken token);
    ~CancelScope();
    CancelScope(const CancelScope &) = delete;
    CancelScope &operator=(const CancelScope &) = delete;

private:
    CancelToken m_outer;
};

// One wait of the program's thread, round by round (the other threads' waits only obey
// their cancel): round() paints, runs the clock's timers and shows the notice as above, and
// gives how long the caller may then block before its next round (at most `left` ms).
class ServerWait {
public:
    explicit ServerWait(const QString &connectionName = {});
    ~ServerWait();
    ServerWait(const ServerWait &) = delete;
    ServerWait &operator=(const ServerWait &) = delete;

    int round(qint64 left);
    // The operator cancelled this wait (or, in another thread, the cancel it obeys was given).
    bool cancelled() const;

private:
    QString m_connection;
    qint64 m_start = 0;
    bool m_onProgramThread = false, m_shown = false;
    mutable bool m_cancelled = false;
    SlowAnswerNotice *m_notice = nullptr;
    CancelToken m_token;
};

}  // namespace db
