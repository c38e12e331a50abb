#pragma once

#include <chrono>

// How long a statement waits for the PostgreSQL server's answer. A server stopped by a
// signal, or a network that drops every packet, answers nothing and closes nothing: libpq
// would wait until the system gives the connection up (a quarter of an hour, or for ever
// on the machine's own socket). Every statement's answer is waited for by the data layer
// instead (the statement sent without waiting, its answer polled for), up to a deadline;
// past it the server is asked to cancel the statement and the connection is given up:
// the statement fails at once as a lost connection ("it did not answer within 10 s"), a
// save goes on into the look-up of what it stored, and the connection is opened again by
// db::reopenIfLost. On the program's own thread the windows keep painting while an answer
// is waited for longer than a tenth of a second (no key, click or timer is taken meanwhile).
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

}  // namespace db
