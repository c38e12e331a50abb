/*
 * Relays PostgreSQL connections through a loopback port, so that a test can break one at a chosen
 * message. One thread polls the listener and both sides of every pair and passes the bytes on
 * unchanged. Arming picks the next matching message: the pair is closed either before the server
 * gets it, or once the server's whole answer has come and been kept back. The test's thread and
 * the relay's share the armed state under a lock, and the flags as atomics.
 */
#include "support/lostanswer.h"

#include <QFile>
#include <QMutex>

#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

namespace {

// One program connection and its server connection.
struct Pair {
    int client = -1, server = -1;
    bool waiting = false;  // the armed message went to the server: its answer is kept back
    // Gathered over several reads, so an end mark split between two of them is still found.
    QByteArray answer;
};

bool writeAll(int fd, const char *p, qsizetype n)
{
    while (n > 0) {
        // Without MSG_NOSIGNAL a peer already gone would end the test process with SIGPIPE; here
        // it is a false return. One send may take part of the bytes, hence the loop.
        const ssize_t w = ::send(fd, p, size_t(n), MSG_NOSIGNAL);
        if (w <= 0) return false;
        p += w;
        n -= w;
    }
    return true;
}

// The answer ends with ReadyForQuery ('Z', length 5, the transaction state).
bool answered(const QByteArray &a)
{
    const qsizetype n = a.size();
    return n >= 6 && a[n - 6] == 'Z' && a[n - 5] == 0 && a[n - 4] == 0 && a[n - 3] == 0 && a[n - 2] == 5;
}

}  // namespace

struct LostAnswer::Relay {
    db::ServerSetting target;
    // A byte written to the wake pipe ends the relay's poll at once when the relay is to stop.
    int listener = -1, wake[2] = {-1, -1};
    quint16 port = 0;
    std::thread thread;
    std::atomic<bool> stopping{false}, dropped{false}, refusing{false};
    // Guards armed, text and when, which belong together: the test's thread sets them while the
    // relay's reads them.
    QMutex lock;
    bool armed = false;
    QByteArray text;
    Drop when = Drop::AfterAnswer;

    int connectTarget() const
    {
        const QString host = target.pgParams.value(QStringLiteral("host"));
        const QString port = target.pgParams.value(QStringLiteral("port"), QStringLiteral("5432"));
        // As in libpq, a host starting with a slash is the directory of a Unix socket: /tmp with
        // port 5432 gives /tmp/.s.PGSQL.5432.
        if (host.startsWith(QLatin1Char('/'))) {
            const QByteArray path = QFile::encodeName(host + QStringLiteral("/.s.PGSQL.") + port);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            // A path that fills sun_path is refused too, which leaves room for the closing zero.
            if (size_t(path.size()) >= sizeof(a.sun_path)) return -1;
            memcpy(a.sun_path, path.constData(), size_t(path.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0) return fd;
            if (fd >= 0) ::close(fd);
            return -1;
        }
        addrinfo hints{}, *res = nullptr;
        hints.ai_socktype = SOCK_STREAM;
        if (::getaddrinfo(host.isEmpty() ? "localhost" : host.toUtf8().constData(), port.toUtf8().constData(), &hints, &res) != 0)
            return -1;
        int fd = -1;
        // Tries each address of the name in turn until one connects, as localhost may stand for an
        // IPv6 and an IPv4 address.
        for (addrinfo *r = res; r && fd < 0; r = r->ai_next) {
            fd = ::socket(r->ai_family, r->ai_socktype, r->ai_protocol);
            if (fd >= 0 && ::connect(fd, r->ai_addr, r->ai_addrlen) != 0) {
                ::close(fd);
                fd = -1;
            }
        }
        ::freeaddrinfo(res);
        return fd;
    }

    // A statement run with its values: the program's sent with them (its text, or the name
    // it was prepared under, then its values and its execution: an Execute among the
    // messages), a driver's as a query "EXECUTE name (values)".
    static bool executes(const QByteArray &chunk)
    {
        if (chunk.startsWith('Q')) return chunk.contains("EXECUTE ");
        for (qsizetype at = 0; at + 5 <= chunk.size();) {
            if (chunk.at(at) == 'E') return true;
            const auto *n = reinterpret_cast<const unsigned char *>(chunk.constData() + at + 1);
            // A message's length, high byte first, counts its own four bytes but not the type
            // byte: a length of 20 moves on 21 bytes to the next type. The walk relies on the
            // chunk starting at a message's type byte.
            at += 1 + qsizetype((quint32(n[0]) << 24) | (quint32(n[1]) << 16) | (quint32(n[2]) << 8) | quint32(n[3]));
        }
        return false;
    }

    // The armed break for this message of the program, if it is the one.
    bool breaks(const QByteArray &chunk, Drop *how)
    {
        const QMutexLocker locker(&lock);
        if (!armed) return false;
        // With no text given, the first execution with values matches; otherwise the first chunk
        // that contains the text.
        if (text.isEmpty() ? !executes(chunk) : !chunk.contains(text)) return false;
        // One arming breaks one message, so the program's retry passes through.
        armed = false;
        *how = when;
        return true;
    }

    void run()
    {
        std::vector<Pair> pairs;
        const auto drop = [&](size_t i) {
            ::close(pairs[i].client);
            ::close(pairs[i].server);
            pairs.erase(pairs.begin() + qsizetype(i));
        };
        char buf[65536];
        while (!stopping) {
            // The wake pipe is entry 0, the listener 1, and pair i has its client at 2 + 2i and
            // its server at 3 + 2i. Three pairs make eight entries.
            std::vector<pollfd> fds{{wake[0], POLLIN, 0}, {listener, POLLIN, 0}};
            for (const Pair &p : pairs) {
                fds.push_back({p.client, POLLIN, 0});
                fds.push_back({p.server, POLLIN, 0});
            }
            // The half-second limit lets the loop look at the stopping flag even when no wake byte
            // comes.
            if (::poll(fds.data(), nfds_t(fds.size()), 500) <= 0) continue;
            if (fds[0].revents) break;
            // Each pair's two sides; a closed side ends the pair (walked backwards: a pair may go).
            for (size_t i = (fds.size() - 2) / 2; i-- > 0;) {
                const pollfd &fromClient = fds[2 + 2 * i], &fromServer = fds[3 + 2 * i];
                bool gone = false;
                if (fromClient.revents) {
                    const ssize_t n = ::recv(pairs[i].client, buf, sizeof(buf), 0);
                    if (n <= 0) {
                        gone = true;
                    } else {
                        const QByteArray chunk(buf, n);
                        Drop how;
                        // A pair already waiting for its answer passes further messages on without
                        // using up a new arming.
                        if (!pairs[i].waiting && breaks(chunk, &how)) {
                            if (how == Drop::BeforeServer) {
                                // Set before the pair is closed, so a program that sees its
                                // connection lost already finds dropped() true. The message is not
                                // passed on, so the server never runs it.
                                dropped = true;
                                gone = true;
                            } else {
                                // From here the server's bytes are gathered instead of passed to
                                // the program.
                                pairs[i].waiting = true;
                                gone = !writeAll(pairs[i].server, chunk.constData(), chunk.size());
                            }
                        } else {
                            gone = !writeAll(pairs[i].server, chunk.constData(), chunk.size());
                        }
                    }
                }
                if (!gone && fromServer.revents) {
                    const ssize_t n = ::recv(pairs[i].server, buf, sizeof(buf), 0);
                    if (n <= 0) {
                        gone = true;
                    } else if (pairs[i].waiting) {
                        pairs[i].answer.append(buf, n);
                        if (answered(pairs[i].answer)) {  // done on the server: the answer never arrives
                            dropped = true;
                            gone = true;
                        }
                    } else {
                        gone = !writeAll(pairs[i].client, buf, n);
                    }
                }
                if (gone) drop(i);
            }
            // New connections are taken after the pairs are served, as a pair added earlier would
            // have no entry in this round's poll list.
            if (fds[1].revents & POLLIN) {
                const int c = ::accept(listener, nullptr, nullptr);
                // Refusing closes the new connection right after accepting it; pairs already open
                // go on working.
                if (c >= 0 && refusing) {
                    ::close(c);
                } else if (c >= 0) {
                    const int s = connectTarget();
                    if (s < 0) ::close(c);
                    else pairs.push_back({c, s, false, {}});
                }
            }
        }
        for (size_t i = pairs.size(); i-- > 0;) drop(i);
    }
};

LostAnswer::LostAnswer(const db::ServerSetting &target) : m(std::make_unique<Relay>())
{
    m->target = target;
    m->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(m->listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back for setting().
    a.sin_port = 0;
    ::bind(m->listener, reinterpret_cast<sockaddr *>(&a), sizeof(a));
    ::listen(m->listener, 64);
    socklen_t len = sizeof(a);
    ::getsockname(m->listener, reinterpret_cast<sockaddr *>(&a), &len);
    m->port = ntohs(a.sin_port);
    // Without a pipe both ends stay -1: poll passes over a negative descriptor, and stopping waits
    // for the poll's time limit instead.
    if (::pipe(m->wake) != 0) m->wake[0] = m->wake[1] = -1;
    // Started last, as the thread uses the listener and the pipe from its first round.
    m->thread = std::thread([this] { m->run(); });
}

LostAnswer::~LostAnswer()
{
    m->stopping = true;
    if (m->wake[1] >= 0) (void)!::write(m->wake[1], "x", 1);
    // The thread must have ended before the descriptors it polls are closed.
    m->thread.join();
    ::close(m->listener);
    ::close(m->wake[0]);
    ::close(m->wake[1]);
}

db::ServerSetting LostAnswer::setting() const
{
    db::ServerSetting s = m->target;
    s.pgParams.insert(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    s.pgParams.insert(QStringLiteral("port"), QString::number(m->port));
    // The relay looks for message types and text in the plain bytes, which encryption would hide.
    s.pgParams.insert(QStringLiteral("sslmode"), QStringLiteral("disable"));
    return s;
}

void LostAnswer::arm(const QByteArray &text, Drop when)
{
    const QMutexLocker locker(&m->lock);
    m->armed = true;
    m->text = text;
    m->when = when;
    // Cleared at each arming, so dropped() tells of the latest one alone.
    m->dropped = false;
}

bool LostAnswer::dropped() const { return m->dropped; }

void LostAnswer::refuseNew(bool refuse) { m->refusing = refuse; }

}  // namespace testsupport
