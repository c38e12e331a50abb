#pragma once

#include "data/serversetting.h"
#include "support/testprocess.h"

#include <QDate>
#include <QString>
#include <memory>

class QTemporaryDir;

// A PostgreSQL server of one's own, for what must not happen to the shared one: stopped
// as a crash stops it and started again. Made in a temporary folder (initdb from the
// installed server programs; as user postgres when run as root), listening on a socket in
// that folder only, stopped and removed with the object.
namespace testsupport {

class PrivatePg {
public:
    // fsync: the server makes each commit durable (off: as the tests' shared server runs).
    explicit PrivatePg(bool fsync = false);
    ~PrivatePg();
    PrivatePg(const PrivatePg &) = delete;
    PrivatePg &operator=(const PrivatePg &) = delete;

    bool available() const { return m_running; }
    QString reason() const { return m_reason; }
    // The server's "postgres" database as the program names a server.
    db::ServerSetting setting() const;
    QString settingText() const { return setting().toString(); }

    // As a crash or a power cut stops it (pg_ctl -m immediate): its clients lose their
    // connections at once, mid-statement. False when it would not stop.
    bool stop();
    // Started again (crash recovery first); false when it would not start.
    bool start();
    // The server's own process (its postmaster), 0 when it is not running.
    qint64 serverPid() const;
    // The demo loaded on the server: every database of the month of `today` and the two before.
    void loadDemo(const QDate &today) const;

private:
    bool pgCtl(const QStringList &args, QString *output = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin, m_reason;
    bool m_fsync = false, m_running = false, m_asPostgres = false;
};

// The server programs' folder (the newest installed), empty when there are none.
QString postgresBinaries();

// Sends `signal` to a server's processes: its postmaster (`serverPid`) and every process
// it started (SIGSTOP: a server that stops answering, its sockets open; SIGCONT goes on).
// False when the postmaster is not there.
bool signalServer(qint64 serverPid, int signal);

}  // namespace testsupport

// Use at the top of a test (or its initTestCase) with a PrivatePg (`pg`, the object): the
// test fails where the run requires PostgreSQL (TAMSELL_REQUIRE_PG=1) and the server did
// not start, else it is skipped with the reason; a server that runs gets the demo of
// today()'s months.
#define PRIVATE_PG_WITH_DEMO(pg)                                                   \
    do {                                                                           \
        if (!(pg).available()) {                                                   \
            if (qEnvironmentVariableIntValue("TAMSELL_REQUIRE_PG") == 1)           \
                QFAIL(qPrintable((pg).reason()));                                  \
            QSKIP(qPrintable((pg).reason()));                                      \
        }                                                                          \
        (pg).loadDemo(testsupport::today());                                       \
    } while (false)
