#pragma once

#include "data/programclock.h"
#include "devices/scalereader.h"
#include "support/fakescale.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <utility>

// A scale screen's clocks run by the test instead of waited for.
namespace testsupport {

// A screen's own clocks (the timers it keeps as its children, its scale's clock among them)
// taken over by the test: they stop running by themselves, and tick() fires each as one
// of its intervals passing would. A scale reader's own wait is not one of them.
class ScreenClocks {
public:
    explicit ScreenClocks(QObject *window)
    {
        for (QTimer *t : window->findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
            if (!t->isActive()) continue;
            t->stop();
            m_timers << t;
        }
        for (appclock::Timer *t : window->findChildren<appclock::Timer *>(Qt::FindDirectChildrenOnly)) {
            if (!t->isActive()) continue;
            t->stop();
            m_timers << t;
        }
    }
    void tick(int ticks = 1) const
    {
        for (int i = 0; i < ticks; ++i)
            for (QObject *t : m_timers)
                if (t) QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
    }

private:
    QList<QPointer<QObject>> m_timers;
};

// The fake scale's count of requests heard when a reader's reading was last ended here.
inline QHash<const QObject *, std::pair<const FakeScale *, int>> &readingsEnded()
{
    static QHash<const QObject *, std::pair<const FakeScale *, int>> ended;
    return ended;
}

// Ends a reading the reader runs as the end of its wait would end it: once its request has
// reached the fake scale (a request heard since the reader's last reading ended here, and
// after this one started) and the scale has sent what it answers before then, the reader
// takes the same bytes without waiting out the rest of its wait (400-500 ms). False when
// the reading did not end.
inline bool endReading(devices::ScaleReader *reader, const FakeScale &scale)
{
    QTimer *wait = reader->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!wait) return false;
    if (!reader->busy()) return true;
    const int interval = wait->interval();
    if (interval > 0) {  // a reading that asks (one that takes what came unasked ends at once)
        const auto last = readingsEnded().value(reader, {nullptr, -1});
        const int heardBefore = last.first == &scale ? last.second : -1;
        const qint64 left = wait->remainingTime();
        const qint64 end = QDeadlineTimer(left, Qt::PreciseTimer).deadline();
        const qint64 start = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs() + (left - interval - 1) * 1000000;
        const auto answered = [&] {
            return scale.requests() > heardBefore && scale.lastRequestAt() >= start && !scale.dueBy(end);
        };
        if (!QTest::qWaitFor([&] { return answered() || !reader->busy(); }, 5000)) return false;
        if (!readingsEnded().contains(reader))
            QObject::connect(reader, &QObject::destroyed, [reader] { readingsEnded().remove(reader); });
        readingsEnded().insert(reader, {&scale, scale.requests()});
        if (!reader->busy()) return true;
        wait->start(0);
    }
    const bool ended = QTest::qWaitFor([&] { return !reader->busy(); }, 5000);
    wait->setInterval(interval);
    return ended;
}

// Ends the readings the window's scale readers run (endReading).
inline void endReadings(QObject *window, const FakeScale &scale)
{
    for (devices::ScaleReader *r : window->findChildren<devices::ScaleReader *>()) QVERIFY(endReading(r, scale));
}

}  // namespace testsupport
