#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

class QTimer;

// The program's clock: every date and time the program reads (its captions, the dates its
// pickers open on, the rules that count minutes, the server's clock that the saves store)
// comes from here. It is the machine's clock, unless it is fixed: then it stands at the
// time it was given and moves only when told (a test says "the clock stands at 23:59",
// then "20 minutes later"), and the timers that run by it fire as it moves.
//
// The databases follow it: SQLite's time calls go through the connections' file layer,
// which asks this clock; a PostgreSQL connection of the program is told the fixed time in
// its session setting `tamsell.clock`, which Dialect::now() reads (the server's own clock
// when unset).
namespace appclock {

QDateTime now();
inline QDate today() { return now().date(); }
inline QTime time() { return now().time(); }

// Milliseconds since 1970 (UTC) of now(): what a file layer's time call returns.
qint64 epochMs();

bool isFixed();
// From here on the clock stands at `at` (a local time), moving only by advance() and
// fix(); the timers that fall due in a jump forward fire once each.
void fix(const QDateTime &at);
// Moves a fixed clock `ms` milliseconds on, firing every timer as it falls due, in order
// (a timer that falls due several times fires each time).
void advance(qint64 ms);
// Back to the machine's clock; the timers started meanwhile run on it from now.
void release();

// Called (on the program's thread) each time a fixed clock is set or moves, and when it
// is released: the data layer tells the server connections.
void onChange(std::function<void()> listener);

// While the program's thread waits for the database server (its windows painting, the
// event loop's timers held back): every timer running on the machine's clock whose time
// has come fires, and waits its interval again (a screen's clock caption goes on).
void fireDueTimers();

// A timer that runs by the program's clock: on the machine's clock a QTimer, on a fixed
// one fired by advance(). `role` names what it is for (kScaleRole: the timer that polls
// the weighing scale while a weight field waits), for a test that moves the clock by its
// intervals.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr, const QString &role = {});
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool on) { m_singleShot = on; }
    void start();
    void start(int ms);
    void stop();
    bool isActive() const;
    QString role() const { return m_role; }

    // The timers of `owner` and its children with that role that are running now.
    static QList<Timer *> running(const QObject *owner, const QString &role);

signals:
    void timeout();

private:
    friend void advance(qint64);
    friend void fix(const QDateTime &);
    friend void release();
    friend void fireDueTimers();
    void fire();

    QString m_role;
    int m_interval = 0;
    bool m_singleShot = false;
    QTimer *m_real = nullptr;  // on the machine's clock
    bool m_onFixed = false;    // waiting on a fixed clock, due at m_due
    QDateTime m_due;
};

inline const QString kScaleRole = QStringLiteral("scale");

}  // namespace appclock
