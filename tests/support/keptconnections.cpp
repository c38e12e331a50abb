// The program's PostgreSQL connections to a demo copy, kept from one test to the next
// (keptconnections.h). The test programs define libpq's PQconnectdb and PQfinish
// themselves and export them (tests/CMakeLists.txt), so the database driver, a plugin
// loaded later, calls these; they call libpq's own, found past the program.
#include "support/keptconnections.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <libpq-fe.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

using ConnectFn = PGconn *(*)(const char *);
using FinishFn = void (*)(PGconn *);

template <typename Fn>
Fn libpqOwn(const char *name)
{
    void *f = ::dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "libpq's %s not found: %s\n", name, ::dlerror());
        std::abort();
    }
    return reinterpret_cast<Fn>(f);
}

PGconn *connectOwn(const char *conninfo)
{
    static const ConnectFn f = libpqOwn<ConnectFn>("PQconnectdb");
    return f(conninfo);
}

void finishOwn(PGconn *conn)
{
    static const FinishFn f = libpqOwn<FinishFn>("PQfinish");
    f(conn);
}

// A connection this many deep for one set of parameters is ended instead of kept (a case
// holds about four open at once, the side readers of a report three more).
constexpr int kMostKept = 8;

struct Kept {
    PGconn *conn = nullptr;
    QByteArray database;
};

struct State {
    std::mutex lock;
    QSet<QByteArray> databases;                // the databases whose connections are kept
    QHash<PGconn *, QByteArray> connected;     // the driver's connections open now, by their parameters
    QHash<QByteArray, QList<Kept>> kept;       // idle, by the parameters they were opened with
};

State &state()
{
    static State *s = new State;  // never destroyed: the driver may finish after the program's statics go
    return *s;
}

// Back to a new session's state on the server; false when the connection cannot be kept.
bool resetForKeeping(PGconn *conn)
{
    if (PQstatus(conn) != CONNECTION_OK || PQtransactionStatus(conn) != PQTRANS_IDLE
        || PQpipelineStatus(conn) != PQ_PIPELINE_OFF || PQisBusy(conn))
        return false;
    PGresult *r = PQexec(conn, "DISCARD ALL");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    while (PGnotify *n = PQnotifies(conn)) PQfreemem(n);
    return ok && PQtransactionStatus(conn) == PQTRANS_IDLE;
}

// Whether a kept connection still answers: a session the server ended (a terminate, a
// database dropped, a restart) fails its next command, as the signal that ends it is
// seen before the command is read.
bool answers(PGconn *conn)
{
    PGresult *r = PQexec(conn, "");
    const bool ok = PQresultStatus(r) == PGRES_EMPTY_QUERY;
    PQclear(r);
    return ok && PQtransactionStatus(conn) == PQTRANS_IDLE;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) PGconn *PQconnectdb(const char *conninfo)
{
    const QByteArray key(conninfo ? conninfo : "");
    State &s = state();
    for (;;) {
        PGconn *conn = nullptr;
        {
            const std::lock_guard<std::mutex> g(s.lock);
            auto it = s.kept.find(key);
            if (it == s.kept.end() || it->isEmpty()) break;
            conn = it->takeLast().conn;
        }
        if (answers(conn)) {
            const std::lock_guard<std::mutex> g(s.lock);
            s.connected.insert(conn, key);
            return conn;
        }
        finishOwn(conn);
    }
    PGconn *conn = connectOwn(conninfo);
    if (conn && PQstatus(conn) == CONNECTION_OK) {
        const std::lock_guard<std::mutex> g(s.lock);
        s.connected.insert(conn, key);
    }
    return conn;
}

extern "C" __attribute__((visibility("default"))) void PQfinish(PGconn *conn)
{
    if (!conn) return;
    State &s = state();
    QByteArray key, database;
    {
        const std::lock_guard<std::mutex> g(s.lock);
        const auto it = s.connected.find(conn);
        if (it != s.connected.end()) {
            key = it.value();
            s.connected.erase(it);
            database = PQdb(conn);
            if (!s.databases.contains(database) || s.kept.value(key).size() >= kMostKept) key.clear();
        }
    }
    if (key.isEmpty() || !resetForKeeping(conn)) {
        finishOwn(conn);
        return;
    }
    const std::lock_guard<std::mutex> g(s.lock);
    s.kept[key].append({conn, database});
}

namespace testsupport::keptconnections {

void keepFor(const QString &database)
{
    State &s = state();
    const std::lock_guard<std::mutex> g(s.lock);
    s.databases.insert(database.toUtf8());
}

void endFor(const QString &database)
{
    const QByteArray name = database.toUtf8();
    State &s = state();
    QList<PGconn *> ending;
    {
        const std::lock_guard<std::mutex> g(s.lock);
        for (auto it = s.kept.begin(); it != s.kept.end(); ++it)
            it->removeIf([&](const Kept &k) {
                if (k.database != name) return false;
                ending << k.conn;
                return true;
            });
    }
    for (PGconn *c : ending) finishOwn(c);
}

QList<int> keptPids(const QString &database)
{
    const QByteArray name = database.toUtf8();
    State &s = state();
    QList<int> pids;
    const std::lock_guard<std::mutex> g(s.lock);
    for (const QList<Kept> &list : std::as_const(s.kept))
        for (const Kept &k : list)
            if (k.database == name) pids << PQbackendPID(k.conn);
    return pids;
}

}  // namespace testsupport::keptconnections
