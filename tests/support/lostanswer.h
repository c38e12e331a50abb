#pragma once

#include "data/serversetting.h"

#include <QByteArray>
#include <memory>

// A network between the program and a PostgreSQL server that can break at a chosen
// message: a relay on a local TCP port, in a thread of its own, that passes the bytes of
// each connection through until it is armed. Armed, it waits for the next message the
// program sends that holds the given text (the start of a statement as the server
// receives it: "COMMIT", or the execution of a prepared statement), and then drops
// that connection, either before the server gets the message (nothing of it done) or
// after the server has answered it (done, and the answer lost, as a network break or a
// server stopped at the commit would leave it).
namespace testsupport {

class LostAnswer {
public:
    // Relays to the server of `target` (a socket folder or a host).
    explicit LostAnswer(const db::ServerSetting &target);
    ~LostAnswer();
    LostAnswer(const LostAnswer &) = delete;
    LostAnswer &operator=(const LostAnswer &) = delete;

    // The target's setting through the relay.
    db::ServerSetting setting() const;

    enum class Drop { BeforeServer, AfterAnswer };
    // The next message that holds `text` (empty: the next execution of a prepared
    // statement) breaks its connection.
    void arm(const QByteArray &text, Drop when);
    // True once an armed break has happened (and the relay is disarmed).
    bool dropped() const;
    // While true, new connections are closed at once, as a server that does not answer.
    void refuseNew(bool refuse);

private:
    struct Relay;
    std::unique_ptr<Relay> m;
};

}  // namespace testsupport
