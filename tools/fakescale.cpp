// A weighing scale on a pseudo-terminal, for the demo: every DC1 it receives is answered
// with a carriage return and the weight, right-aligned in seven characters ("\r  1.250").
// With --unasked it asks for nothing and sends the weight in hundredths of a kilogram,
// six digits ("001250"), twice a second; what nobody reads is dropped. With --both it is
// the one scale of a counter whose screens read it either way: each time the terminal
// is opened it sends unasked, until the first DC1 of that opening turns it into the
// asked scale until the terminal is closed again.
//
//     tamsell-fakescale LINK WEIGHT [--unasked | --both]
//
// LINK is made a symbolic link to the terminal the counter opens (the demo's port alias
// names it); it is removed when the scale stops (SIGINT, SIGTERM or SIGHUP).
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void stop(int)
{
    g_stop = 1;
}

}  // namespace

int main(int argc, char **argv)
{
    const bool unasked = argc == 4 && std::strcmp(argv[3], "--unasked") == 0;
    const bool both = argc == 4 && std::strcmp(argv[3], "--both") == 0;
    if (argc != 3 && !unasked && !both) {
        std::fprintf(stderr, "usage: %s LINK WEIGHT [--unasked | --both]\n", argv[0]);
        return 2;
    }
    const std::string link = argv[1];
    char *end = nullptr;
    const double weight = std::strtod(argv[2], &end);
    if (end == argv[2] || *end != '\0' || weight < 0 || weight > 999.999) {
        std::fprintf(stderr, "weight must be a number from 0 to 999.999\n");
        return 2;
    }
    int master = -1, slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    ::unlink(link.c_str());
    if (::symlink(name, link.c_str()) != 0) {
        std::perror("symlink");
        return 1;
    }
    // The stop signals are blocked except while waiting in ppoll, which they end at
    // once: a signal can never fall between the check of g_stop and the wait.
    struct sigaction sa {};
    sa.sa_handler = stop;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART
    sigset_t blocked, waiting;
    sigemptyset(&blocked);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(sig, &sa, nullptr);
        sigaddset(&blocked, sig);
    }
    ::sigprocmask(SIG_BLOCK, &blocked, &waiting);
    sigdelset(&waiting, SIGINT);
    sigdelset(&waiting, SIGTERM);
    sigdelset(&waiting, SIGHUP);
    char askedReply[16], unaskedReply[16];
    std::snprintf(unaskedReply, sizeof unaskedReply, "%06ld", std::lround(weight * 100));
    std::snprintf(askedReply, sizeof askedReply, "\r%7.3f", weight);
    if (unasked || both) ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    // Both ways: the terminal's openings are seen as the master's hang-up between them,
    // which needs no end of the terminal held here.
    if (both) ::close(slave);
    std::fprintf(stderr, "fake scale on %s (%s), weight %.3f kg%s\n", link.c_str(), name, weight,
                 unasked ? ", sent unasked" : both ? ", sent unasked until asked" : "");
    const timespec tick{0, 500'000'000};
    const timespec idle{0, 100'000'000};
    bool asked = !unasked && !both;  // this opening of the terminal has asked
    while (!g_stop) {
        pollfd pfd{master, POLLIN, 0};
        const int ready = ::ppoll(&pfd, 1, asked && !both ? nullptr : &tick, &waiting);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) {  // the unasked scale's turn; a full buffer drops it
            if (!asked && ::write(master, unaskedReply, std::strlen(unaskedReply)) < 0 && errno != EAGAIN && errno != EIO)
                g_stop = 1;
            continue;
        }
        char buf[64];
        const ssize_t n = (pfd.revents & POLLIN) ? ::read(master, buf, sizeof buf) : 0;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0 && both) {  // nobody has the terminal open: the next opening starts unasked
            asked = false;
            ::ppoll(nullptr, 0, &idle, &waiting);
            continue;
        }
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (unasked || buf[i] != 17) continue;
            asked = true;
            if (::write(master, askedReply, std::strlen(askedReply)) < 0 && errno != EAGAIN) g_stop = 1;
        }
    }
    ::unlink(link.c_str());
    return 0;
}
