#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace testsupport {

// A scale on the other end of a pseudo-terminal: after each DC1 it sends its
// reply as chunks, each after its own delay from the request. Its device is a link of its
// own to the terminal, gone with the scale (hangUp): a terminal another test opens later
// may take the freed terminal's name, never the link's.
class FakeScale : public QObject {
public:
    struct Chunk {
        int afterMs;
        QByteArray bytes;
    };

    FakeScale()
    {
        char name[128] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
        termios raw{};
        ::tcgetattr(m_slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
        m_device = m_folder.filePath(QStringLiteral("scale"));
        if (!QFile::link(QString::fromLocal8Bit(name), m_device)) m_device.clear();
        m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { received(); });
    }
    ~FakeScale() override { hangUp(); }

    QString device() const { return m_device; }
    int requests() const { return m_requests; }
    // Reply chunks sent so far (all requests).
    int chunksSent() const { return m_sent; }
    // When the scale last heard a request (QDeadlineTimer's clock, ns; 0: never).
    qint64 lastRequestAt() const { return m_lastRequestAt; }
    // Whether a reply chunk still to send is due by then (QDeadlineTimer's clock, ms).
    bool dueBy(qint64 deadline) const
    {
        return std::any_of(m_due.cbegin(), m_due.cend(), [deadline](qint64 due) { return due <= deadline; });
    }
    void setReply(QList<Chunk> chunks) { m_reply = std::move(chunks); }
    void send(const QByteArray &bytes) { QCOMPARE(::write(m_master, bytes.constData(), bytes.size()), bytes.size()); }
    // A scale that sends on its own, never asked: from now on each topUp() sends these
    // bytes when the line holds nothing unread, so a reading always finds a fresh weight;
    // what was sent before and not read yet is dropped (empty bytes: silent again).
    void sendUnasked(const QByteArray &bytes)
    {
        m_unasked = bytes;
        if (m_slave >= 0) ::tcflush(m_slave, TCIFLUSH);
    }
    void topUp()
    {
        if (m_unasked.isEmpty() || m_master < 0) return;
        if (unread() == 0) send(m_unasked);
    }
    // The bytes sent that wait on the line, not taken by the port yet.
    int unread() const
    {
        int n = 0;
        return m_slave >= 0 && ::ioctl(m_slave, FIONREAD, &n) == 0 ? n : 0;
    }
    void hangUp()
    {
        if (!m_device.isEmpty()) QFile::remove(m_device);
        delete m_notifier;
        m_notifier = nullptr;
        if (m_master >= 0) ::close(m_master);
        if (m_slave >= 0) ::close(m_slave);
        m_master = m_slave = -1;
    }

private:
    void received()
    {
        char buf[64];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] != 17) continue;
            ++m_requests;
            m_lastRequestAt = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
            for (const Chunk &c : m_reply) {
                const qint64 due = QDeadlineTimer(c.afterMs).deadline();
                m_due << due;
                QTimer::singleShot(c.afterMs, this, [this, b = c.bytes, due] {
                    if (m_master >= 0) send(b);
                    ++m_sent;
                    m_due.removeOne(due);
                });
            }
        }
    }

    int m_master = -1;
    int m_slave = -1;  // kept open so the master never sees a hang-up of its own
    QTemporaryDir m_folder;
    QString m_device;
    QSocketNotifier *m_notifier = nullptr;
    int m_requests = 0;
    int m_sent = 0;
    qint64 m_lastRequestAt = 0;
    QList<qint64> m_due;  // when the chunks still to send are due
    QList<Chunk> m_reply;
    QByteArray m_unasked;
};

}  // namespace testsupport
