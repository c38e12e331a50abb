// The worker's side of a kill test: "ready", the hold of a held run at its chosen step (a
// statement, a write to a database file, a wait for the disk: the SQLite file layer and
// the PostgreSQL sends here count them) and the ask for more work.
#include "support/testprocess.h"

#include "data/logwrites.h"
#include "data/statementwatch.h"
#include "support/killhold.h"
#include "support/passthroughfile.h"

#include <QByteArray>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

namespace testsupport {

namespace {

std::atomic<bool> g_counting{false};  // "ready" said in a held run
std::atomic<bool> g_savesMarked{false};
std::atomic<int> g_savesUnderway{0};
std::atomic<int> g_stepsSeen{0};

int holdAt()
{
    static const int at = qEnvironmentVariableIntValue(killhold::kHoldAt);
    return at;
}

[[noreturn]] void holdForKill()
{
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    for (;;) ::pause();
}

// One step of the worker's (a statement, a write to a database file, a wait for the disk):
// the run is held at the one it was told, counted from "ready" (in its saves, where it
// marks them).
void step()
{
    if (!g_counting || (g_savesMarked && g_savesUnderway == 0)) return;
    if (++g_stepsSeen == holdAt()) holdForKill();
}

// A held run's SQLite file layer (under the connections' own, as the tests' disks are):
// each write to a database or log file and each wait for the disk is a step, so that a
// hold falls inside a commit as well as between statements.
struct HoldLayer : PassThroughFile<HoldLayer> {
    static constexpr const char *kName = "tamsell-killhold";
    static int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 at)
    {
        step();
        return PassThroughFile::xWrite(f, p, n, at);
    }
    static int xSync(sqlite3_file *f, int flags)
    {
        step();
        return PassThroughFile::xSync(f, flags);
    }
};

// Put in place at the program's first connection, in a held run only.
void installLayer()
{
    if (holdAt() > 0) HoldLayer::install();
}
const bool g_layerInstalled = (db::installUnderLogWrites(installLayer), true);

}  // namespace

void killhold::step() { testsupport::step(); }

void sayReady(const QByteArray &words)
{
    const QByteArray line = words.isEmpty() ? QByteArray("ready\n") : "ready " + words + '\n';
    if (holdAt() > 0) {
        db::setStatementWatch([](const QString &, const QVariantList &) { step(); });
        g_counting = true;
    }
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

SaveUnderway::SaveUnderway()
{
    g_savesMarked = true;
    ++g_savesUnderway;
}

SaveUnderway::~SaveUnderway() { --g_savesUnderway; }

bool askForMore()
{
    if (!qEnvironmentVariableIsSet(killhold::kKillRun)) return false;
    std::fputs("more\n", stdout);
    std::fflush(stdout);
    char answer[16];
    return std::fgets(answer, sizeof answer, stdin) && std::strncmp(answer, "go", 2) == 0;
}

}  // namespace testsupport

// A held run's PostgreSQL sends: each statement sent is a step. The program's own calls of
// libpq come here, and the database driver's (a plugin) too: the test programs export
// these (tests/CMakeLists.txt). Each passes the call on to libpq's own, found past the
// program.
namespace {

template <typename Fn>
Fn libpqOwn(Fn, const char *name)
{
    void *f = ::dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "libpq's %s not found: %s\n", name, ::dlerror());
        std::abort();
    }
    return reinterpret_cast<Fn>(f);
}

}  // namespace

#define TAMSELL_LIBPQ_OWN(name) static const auto own = libpqOwn(&::name, #name)

extern "C" {

PGresult *PQexec(PGconn *conn, const char *query)
{
    TAMSELL_LIBPQ_OWN(PQexec);
    testsupport::killhold::step();
    return own(conn, query);
}

int PQsendQuery(PGconn *conn, const char *query)
{
    TAMSELL_LIBPQ_OWN(PQsendQuery);
    testsupport::killhold::step();
    return own(conn, query);
}

int PQsendQueryParams(PGconn *conn, const char *command, int nParams, const Oid *paramTypes, const char *const *paramValues,
                      const int *paramLengths, const int *paramFormats, int resultFormat)
{
    TAMSELL_LIBPQ_OWN(PQsendQueryParams);
    testsupport::killhold::step();
    return own(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}

int PQsendQueryPrepared(PGconn *conn, const char *stmtName, int nParams, const char *const *paramValues, const int *paramLengths,
                        const int *paramFormats, int resultFormat)
{
    TAMSELL_LIBPQ_OWN(PQsendQueryPrepared);
    testsupport::killhold::step();
    return own(conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}

int PQsendPrepare(PGconn *conn, const char *stmtName, const char *query, int nParams, const Oid *paramTypes)
{
    TAMSELL_LIBPQ_OWN(PQsendPrepare);
    testsupport::killhold::step();
    return own(conn, stmtName, query, nParams, paramTypes);
}

}  // extern "C"
