// Loaded into the tests with LD_PRELOAD (./test.sh does it when TAMSELL_TEST_READY_STALL_MS
// is set): the test process is held that many milliseconds each time it reads a worker's
// "ready" from a pipe, as a test process the machine's other work keeps off its core would
// be. A test that kills or races its workers must hold with it; one whose verdict hangs on
// how soon it looks after "ready" fails.
//
// Only a test program's own process is held (a program named test_…, not one started with
// --worker): the workers, the database and print servers and the shells that start them
// load the library too, and read on unheld.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using ReadFn = ssize_t (*)(int, void *, size_t);

long g_stallMs = 0;

ReadFn realRead()
{
    static ReadFn fn = reinterpret_cast<ReadFn>(dlsym(RTLD_NEXT, "read"));
    return fn;
}

// The program's name and whether it runs as a worker, from /proc/self/cmdline.
bool isTestProcess()
{
    const int fd = ::open("/proc/self/cmdline", O_RDONLY);
    if (fd < 0) return false;
    static char buf[8192];
    ssize_t n = 0, got = 0;
    while (n < ssize_t(sizeof buf) - 1 && (got = realRead()(fd, buf + n, sizeof buf - 1 - n)) > 0) n += got;
    ::close(fd);
    if (n <= 0) return false;
    buf[n] = '\0';
    const char *program = std::strrchr(buf, '/');
    program = program ? program + 1 : buf;
    if (std::strncmp(program, "test_", 5) != 0) return false;
    for (const char *arg = buf + std::strlen(buf) + 1; arg < buf + n; arg += std::strlen(arg) + 1)
        if (std::strcmp(arg, "--worker") == 0) return false;
    return true;
}

__attribute__((constructor)) void readStallSetting()
{
    const char *ms = std::getenv("TAMSELL_TEST_READY_STALL_MS");
    if (!ms || !*ms) return;
    const long value = std::strtol(ms, nullptr, 10);
    if (value > 0 && isTestProcess()) g_stallMs = value;
}

// A worker's line "ready" (alone or with words after it) at the start of a line of what
// was read; "already" and the like are not it.
bool holdsReady(const char *data, ssize_t n)
{
    for (ssize_t i = 0; i + 5 <= n; ++i) {
        if ((i == 0 || data[i - 1] == '\n') && std::memcmp(data + i, "ready", 5) == 0
            && (i + 5 == n || data[i + 5] == '\n' || data[i + 5] == ' ' || data[i + 5] == '\r'))
            return true;
    }
    return false;
}

bool isPipe(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
}

void hold()
{
    timespec left{g_stallMs / 1000, (g_stallMs % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

ssize_t afterRead(int fd, void *buf, ssize_t n)
{
    if (n > 0 && g_stallMs > 0 && holdsReady(static_cast<const char *>(buf), n) && isPipe(fd)) {
        const int saved = errno;
        hold();
        errno = saved;
    }
    return n;
}

}  // namespace

extern "C" {

ssize_t read(int fd, void *buf, size_t count)
{
    return afterRead(fd, buf, realRead()(fd, buf, count));
}

// The fortified read a program compiled with _FORTIFY_SOURCE calls where it knows the
// buffer's size.
ssize_t __read_chk(int fd, void *buf, size_t count, size_t buflen)
{
    if (count > buflen) std::abort();
    return afterRead(fd, buf, realRead()(fd, buf, count));
}
}
