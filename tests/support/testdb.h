#pragma once

#include "data/serversetting.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Throw-away database servers for tests. SQLite is always there; PostgreSQL
// when TAMSELL_TEST_PG names a server (pg:host=... user=... dbname=<admin db>).
// With TAMSELL_REQUIRE_PG=1 a missing PostgreSQL fails the test instead of
// skipping it, so CI cannot pass without running the PostgreSQL cases.
namespace testsupport {

struct Connections {
    QSqlDatabase main, config;
};
// The month of today() and the configuration database, open as "gcnMain" and "gcnConfig"
// (the names get the suffix).
Connections openBoth(const db::ServerSetting &dbServer, const QString &suffix = {});

// A worker process's body on both connections of the server its arguments name (the
// second argument): 3 when they name none; a database failure is printed and gives 7.
int onConnections(const QStringList &workerArgs, const std::function<int(const Connections &)> &body);

// The body of a counter killed at random moments (killAtRandom): books the numbers after
// the highest one stored in [first, last], one after another, through `save` (true:
// stored), writing to the log the number it is about to save ("T", tab, number) and each
// one stored ("S", tab, number), and "ready" to its output after the first (each save
// marked as one, SaveUnderway). When the range is used up it asks the test for more
// (askForMore: `last` is read again) and goes on; 0 when the test has none, 3 when the log
// cannot be opened, 8 when a save is refused.
int bookAfterLastStored(QSqlDatabase main, const QString &logPath, qint64 first, const std::function<qint64()> &last,
                        const std::function<bool(qint64)> &save);
int bookAfterLastStored(QSqlDatabase main, const QString &logPath, qint64 first, qint64 last,
                        const std::function<bool(qint64)> &save);

// What such a counter's log holds: the numbers it was about to save and those it stored.
struct KillLog {
    QSet<qint64> typed, stored;
};
KillLog readKillLog(const QString &logPath);
// Whether such a log ends with a save begun and not yet told stored (its last line a "T").
bool saveUnderway(const QString &logPath);

// Adds a QString column "engine" with the rows "sqlite" and "postgres".
void addEngineColumn();

// The write turns a SQLite data folder's queue has handed out (the tickets of
// "tamsell-writes.lock": its first 8 bytes); 0 before the first.
qint64 writeTurnsDrawn(const QString &folder);

class TestServer {
public:
    explicit TestServer(const QString &engine);
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    bool available() const { return m_available; }
    bool pgRequired() const;
    QString reason() const { return m_reason; }
    // On PostgreSQL the test's database is created when it is first needed (here, or by
    // loadDemo or createEmpty), so a demo copy is not preceded by an empty one.
    const db::ServerSetting &dbServer() const
    {
        ensureDatabase();
        return m_setting;
    }

    // Creates every fixed database and the monthly databases of the demo
    // (the current month and the two before) with the demo masters.
    void loadDemo();
    // Creates the fixed databases and the given monthly databases, empty: on a server or
    // folder without them yet, as a copy of those the program's first process made
    // (democopies.h).
    void createEmpty(const QStringList &monthDbs = {});

private:
    void ensureDatabase() const;
    void runAdmin(const QString &sql) const;

    bool m_available = false;
    mutable bool m_created = false;
    bool m_pooled = false;  // a copy of the demo this process keeps (democopies.h)
    QString m_reason;
    db::ServerSetting m_setting;
    db::ServerSetting m_admin;
    QString m_pgDatabase;
    std::unique_ptr<QTemporaryDir> m_dir;
};

}  // namespace testsupport

// Use at the top of a test on the engine named (a QString): the test fails where the
// run requires PostgreSQL and it is missing, else it is skipped without a server.
#define TEST_SERVER_ON(var, engineName)                                         \
    testsupport::TestServer var(engineName);                                    \
    if (!var.available()) {                                                     \
        if (var.pgRequired()) QFAIL(qPrintable(var.reason()));                  \
        QSKIP(qPrintable(var.reason()));                                        \
    }

// Use at the top of a test that takes the "engine" column.
#define TEST_SERVER(var)                                                        \
    QFETCH(QString, engine);                                                    \
    TEST_SERVER_ON(var, engine)
