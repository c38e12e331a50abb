#include "data/writequeue.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace db {

namespace {

using Clock = std::chrono::steady_clock;

// The file's layout: its first bytes hold the next ticket (little-endian, 8 bytes),
// guarded by a lock on byte 0; ticket t is a lock on byte kTickets + t (never written).
constexpr off_t kCounterLock = 0;
constexpr off_t kTickets = off_t(1) << 20;

const char *const kLockFile = "tamsell-writes.lock";

// The folders whose turn this thread holds (a count a folder).
QHash<QString, int> &heldHere()
{
    thread_local QHash<QString, int> held;
    return held;
}

// The lock file of the folder this thread took its last turn in, kept open between its
// turns (no locks held on it then): the next turn there opens it no more. A descriptor is
// the thread's own (its locks are its own description's, as a new one's would be); it is
// taken again only while the folder's path still names that file (device and inode: a
// lock file removed and made again, or replaced, is opened anew, so the thread queues
// with the other counters in the file they use).
struct KeptLockFile {
    QString key;
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    KeptLockFile() = default;
    KeptLockFile(const KeptLockFile &) = delete;
    KeptLockFile &operator=(const KeptLockFile &) = delete;
    ~KeptLockFile() { drop(); }
    void drop()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
        key.clear();
    }
};
KeptLockFile &keptHere()
{
    thread_local KeptLockFile kept;
    return kept;
}

// The folder's lock file opened (the thread's kept one while it is still the path's
// file), with its device and inode; -1 when it cannot be opened.
int openLockFile(const QString &key, const QByteArray &path, dev_t &dev, ino_t &ino)
{
    KeptLockFile &kept = keptHere();
    if (kept.fd >= 0) {
        struct stat st {};
        if (kept.key == key && ::stat(path.constData(), &st) == 0 && st.st_dev == kept.dev && st.st_ino == kept.ino) {
            dev = kept.dev;
            ino = kept.ino;
            const int fd = std::exchange(kept.fd, -1);
            kept.key.clear();
            return fd;
        }
        kept.drop();
    }
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    dev = st.st_dev;
    ino = st.st_ino;
    return fd;
}

int setLock(int fd, int cmd, short type, off_t start, off_t len)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    return ::fcntl(fd, cmd, &fl);
}

// The signal that ends a blocking wait at its deadline: a handler that does nothing, set
// without SA_RESTART, so the waiting fcntl returns EINTR.
extern "C" void wakeWaiter(int) {}
int wakeSignal()
{
    static const int sig = [] {
        const int s = SIGRTMIN + 4;
        struct sigaction sa {};
        sa.sa_handler = wakeWaiter;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;
        ::sigaction(s, &sa, nullptr);
        return s;
    }();
    return sig;
}

// A timer that signals this thread at the deadline and every few milliseconds after (a
// signal that came just before the wait began is sent again).
class Deadline {
public:
    explicit Deadline(Clock::time_point at) : m_at(at)
    {
        const int sig = wakeSignal();
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, sig);
        pthread_sigmask(SIG_UNBLOCK, &set, &m_oldMask);
        struct sigevent ev {};
        ev.sigev_notify = SIGEV_THREAD_ID;
        ev.sigev_signo = sig;
        ev.sigev_notify_thread_id = static_cast<pid_t>(::syscall(SYS_gettid));
        if (::timer_create(CLOCK_MONOTONIC, &ev, &m_timer) != 0) return;
        m_armed = true;
        const auto left = std::max(at - Clock::now(), Clock::duration(std::chrono::microseconds(1)));
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        struct itimerspec due {};
        due.it_value.tv_sec = ns / 1000000000;
        due.it_value.tv_nsec = ns % 1000000000;
        due.it_interval.tv_nsec = 5000000;
        ::timer_settime(m_timer, 0, &due, nullptr);
    }
    ~Deadline()
    {
        if (m_armed) ::timer_delete(m_timer);
        pthread_sigmask(SIG_SETMASK, &m_oldMask, nullptr);
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

    // False when no timer could be set: the wait would have no end.
    bool armed() const { return m_armed; }
    bool passed() const { return Clock::now() >= m_at; }

private:
    Clock::time_point m_at;
    timer_t m_timer{};
    bool m_armed = false;
    sigset_t m_oldMask;
};

// Takes a lock, waiting for it until the deadline: true when taken.
bool lockUntil(int fd, short type, off_t start, off_t len, Clock::time_point at)
{
    if (setLock(fd, F_OFD_SETLK, type, start, len) == 0) return true;
    if (errno != EAGAIN && errno != EACCES) return false;
    Deadline deadline(at);
    if (!deadline.armed()) return false;
    while (!deadline.passed()) {
        if (setLock(fd, F_OFD_SETLKW, type, start, len) == 0) return true;
        if (errno != EINTR) return false;
    }
    return false;
}

// The next ticket of the file (the counter moved on), or -1.
qint64 drawTicket(int fd, Clock::time_point at)
{
    if (!lockUntil(fd, F_WRLCK, kCounterLock, 1, at)) return -1;
    std::uint8_t bytes[8] = {};
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    quint64 next = 0;
    if (got == ssize_t(sizeof bytes))
        for (int i = 7; i >= 0; --i) next = (next << 8) | bytes[i];
    quint64 after = next + 1;
    for (std::uint8_t &b : bytes) {
        b = std::uint8_t(after & 0xff);
        after >>= 8;
    }
    const bool written = ::pwrite(fd, bytes, sizeof bytes, 0) == ssize_t(sizeof bytes);
    // The own byte before the counter is given up: a later ticket always finds it locked.
    const bool mine = written && setLock(fd, F_OFD_SETLK, F_WRLCK, kTickets + off_t(next), 1) == 0;
    setLock(fd, F_OFD_SETLK, F_UNLCK, kCounterLock, 1);
    return mine ? qint64(next) : -1;
}

}  // namespace

WriteTurn::WriteTurn(WriteTurn &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_held(std::exchange(other.m_held, false)), m_dev(other.m_dev), m_ino(other.m_ino),
      m_folder(std::move(other.m_folder))
{
}

WriteTurn &WriteTurn::operator=(WriteTurn &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_held = std::exchange(other.m_held, false);
        m_dev = other.m_dev;
        m_ino = other.m_ino;
        m_folder = std::move(other.m_folder);
    }
    return *this;
}

WriteTurn::~WriteTurn()
{
    release();
}

WriteTurn WriteTurn::take(const QString &folder, std::chrono::milliseconds wait)
{
    WriteTurn turn;
    // The folder's key and its lock file's name, kept for the folder asked last (a save
    // asks for one folder each time); a relative folder is found anew, the working folder
    // may have changed.
    thread_local QString lastFolder, key;
    thread_local QByteArray path;
    if (folder != lastFolder || lastFolder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        lastFolder = folder;
        key = QDir::cleanPath(QDir(folder).absolutePath());
        path = QFile::encodeName(QDir(key).filePath(QLatin1String(kLockFile)));
    }
    if (key.isEmpty() || heldHere().value(key) > 0) return turn;
    dev_t dev = 0;
    ino_t ino = 0;
    const int fd = openLockFile(key, path, dev, ino);
    if (fd < 0) return turn;
    const Clock::time_point at = Clock::now() + wait;
    const qint64 ticket = drawTicket(fd, at);
    if (ticket < 0) {
        ::close(fd);
        return turn;
    }
    turn.m_fd = fd;
    turn.m_dev = dev;
    turn.m_ino = ino;
    turn.m_folder = key;
    ++heldHere()[key];
    // Every earlier ticket's byte free: the turn. The wait's own lock (a read lock on the
    // earlier tickets' bytes, which no one locks again: each was locked by its drawer
    // before the counter moved past it) goes with the turn's end.
    if (ticket == 0 || lockUntil(fd, F_RDLCK, kTickets, off_t(ticket), at)) turn.m_held = true;
    return turn;
}

void WriteTurn::release()
{
    if (m_fd < 0) return;
    // Every lock of the descriptor given up (the ticket's byte, the wait's): the file is
    // kept open for the thread's next turn, or closed, and its locks with it.
    KeptLockFile &kept = keptHere();
    if (kept.fd < 0 && setLock(m_fd, F_OFD_SETLK, F_UNLCK, 0, 0) == 0) {
        kept.key = m_folder;
        kept.fd = m_fd;
        kept.dev = m_dev;
        kept.ino = m_ino;
    } else {
        ::close(m_fd);
    }
    m_fd = -1;
    m_held = false;
    auto &held = heldHere();
    if (--held[m_folder] <= 0) held.remove(m_folder);
    m_folder.clear();
}

}  // namespace db
