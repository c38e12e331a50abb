#include "data/programclock.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace appclock {

namespace {

// The fixed time in milliseconds since 1970, or kNotFixed: read by the file layer's time
// calls in any thread, so one atomic value.
constexpr qint64 kNotFixed = std::numeric_limits<qint64>::min();
std::atomic<qint64> g_fixedMs{kNotFixed};

// A timer that falls due more often than this in one move fires this often (as a busy
// program's timers do: the ticks it could not serve are not made up).
constexpr int kMostFiringsInAMove = 100;

// The timers waiting on a fixed clock, and the listeners; the program's thread only.
QList<QPointer<Timer>> &waiting()
{
    static QList<QPointer<Timer>> timers;
    return timers;
}

// The timers started on the machine's clock (fireDueTimers); the program's thread only.
QList<QPointer<Timer>> &runningReal()
{
    static QList<QPointer<Timer>> timers;
    return timers;
}

std::vector<std::function<void()>> &listeners()
{
    static std::vector<std::function<void()>> l;
    return l;
}

void changed()
{
    for (const auto &l : listeners()) l();
}

void setFixed(qint64 ms)
{
    g_fixedMs.store(ms, std::memory_order_relaxed);
}

}  // namespace

bool isFixed()
{
    return g_fixedMs.load(std::memory_order_relaxed) != kNotFixed;
}

QDateTime now()
{
    const qint64 ms = g_fixedMs.load(std::memory_order_relaxed);
    return ms == kNotFixed ? QDateTime::currentDateTime() : QDateTime::fromMSecsSinceEpoch(ms);
}

qint64 epochMs()
{
    const qint64 ms = g_fixedMs.load(std::memory_order_relaxed);
    return ms == kNotFixed ? QDateTime::currentMSecsSinceEpoch() : ms;
}

void fix(const QDateTime &at)
{
    const qint64 target = at.toMSecsSinceEpoch();
    const bool wasFixed = isFixed();
    const qint64 from = wasFixed ? epochMs() : target;
    setFixed(target);
    changed();
    if (!wasFixed) return;
    // A jump: each timer that fell due meanwhile fires once; one set back waits at most its
    // interval from the new time.
    const QList<QPointer<Timer>> timers = waiting();
    for (const QPointer<Timer> &t : timers) {
        if (!t || !t->m_onFixed) continue;
        const qint64 due = t->m_due.toMSecsSinceEpoch();
        if (target >= from && due <= target) {
            t->fire();
            if (t && t->m_onFixed) t->m_due = QDateTime::fromMSecsSinceEpoch(target + std::max(t->m_interval, 1));
        } else if (target < from) t->m_due = QDateTime::fromMSecsSinceEpoch(std::min(due, target + t->m_interval));
    }
}

void advance(qint64 ms)
{
    if (!isFixed() || ms < 0) return;
    const qint64 target = epochMs() + ms;
    QHash<const Timer *, int> fired;
    for (;;) {
        Timer *next = nullptr;
        qint64 nextDue = 0;
        for (const QPointer<Timer> &t : waiting()) {
            if (!t || !t->m_onFixed || fired.value(t.data()) >= kMostFiringsInAMove) continue;
            const qint64 due = t->m_due.toMSecsSinceEpoch();
            if (due <= target && (!next || due < nextDue)) {
                next = t.data();
                nextDue = due;
            }
        }
        if (!next) break;
        if (nextDue > epochMs()) {
            setFixed(nextDue);
            changed();
        }
        ++fired[next];
        next->fire();
    }
    // the ticks a timer could not serve are not made up
    for (const QPointer<Timer> &t : waiting())
        if (t && t->m_onFixed && t->m_due.toMSecsSinceEpoch() <= target)
            t->m_due = QDateTime::fromMSecsSinceEpoch(target + std::max(t->m_interval, 1));
    setFixed(target);
    changed();
}

void release()
{
    if (!isFixed()) return;
    setFixed(kNotFixed);
    changed();
    const QList<QPointer<Timer>> timers = waiting();
    waiting().clear();
    for (const QPointer<Timer> &t : timers)
        if (t && t->m_onFixed) {
            t->m_onFixed = false;
            t->start();
        }
}

void onChange(std::function<void()> listener)
{
    listeners().push_back(std::move(listener));
}

Timer::Timer(QObject *parent, const QString &role) : QObject(parent), m_role(role) {}

Timer::~Timer()
{
    waiting().removeAll(QPointer<Timer>(this));
    runningReal().removeAll(QPointer<Timer>(this));
}

void fireDueTimers()
{
    if (isFixed()) return;  // a fixed clock does not move while the program waits
    const QList<QPointer<Timer>> timers = runningReal();
    for (const QPointer<Timer> &t : timers) {
        if (!t || !t->m_real || !t->m_real->isActive() || t->m_real->remainingTime() != 0) continue;
        if (t->m_singleShot) t->m_real->stop();
        else t->m_real->start();  // its next time one interval on, as a tick served late
        emit t->timeout();
    }
}

void Timer::setInterval(int ms)
{
    m_interval = std::max(ms, 0);
    if (m_real) m_real->setInterval(m_interval);
}

void Timer::start(int ms)
{
    setInterval(ms);
    start();
}

void Timer::start()
{
    stop();
    if (isFixed()) {
        m_onFixed = true;
        // a timer of no interval fires at the next move of the clock
        m_due = now().addMSecs(std::max(m_interval, 1));
        if (!waiting().contains(QPointer<Timer>(this))) waiting().append(this);
        return;
    }
    if (!m_real) {
        m_real = new QTimer(this);
        connect(m_real, &QTimer::timeout, this, [this] {
            if (m_singleShot) m_real->stop();
            emit timeout();
        });
    }
    m_real->setInterval(m_interval);
    m_real->start();
    if (!runningReal().contains(QPointer<Timer>(this))) runningReal().append(this);
}

void Timer::stop()
{
    m_onFixed = false;
    if (m_real) m_real->stop();
}

bool Timer::isActive() const
{
    return m_onFixed || (m_real && m_real->isActive());
}

void Timer::fire()
{
    if (m_singleShot) m_onFixed = false;
    else m_due = m_due.addMSecs(std::max(m_interval, 1));
    emit timeout();
}

QList<Timer *> Timer::running(const QObject *owner, const QString &role)
{
    QList<Timer *> found;
    if (!owner) return found;
    for (Timer *t : owner->findChildren<Timer *>())
        if (t->role() == role && t->isActive()) found << t;
    return found;
}

}  // namespace appclock
