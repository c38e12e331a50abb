#include "data/database.h"
#include "support/democopies.h"
#include "support/keptconnections.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QtTest>

// Every test starts from exactly the demo: what a test wrote to its copy never reaches the
// next one, whether the copy is made anew or put back in place (PostgreSQL).
class TstDemoCopies : public QObject {
    Q_OBJECT

    static QString difference(const testsupport::TestServer &server)
    {
        const db::ServerSetting &s = server.dbServer();
        return s.engine == db::Engine::SQLite
            ? testsupport::democopies::sqliteDemoDifference(s.folder)
            : testsupport::democopies::pgDemoDifference(s.pgParams.value(QStringLiteral("dbname")));
    }

    // Statements on the month database ("m ...") or the configuration database ("c ...").
    static void change(const testsupport::TestServer &server, const QStringList &statements)
    {
        {
            const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
            for (const QString &s : statements)
                db::exec(s.startsWith(QLatin1String("m ")) ? cn.main : cn.config, s.mid(2));
        }
        db::close(QStringLiteral("gcnMain"));
        db::close(QStringLiteral("gcnConfig"));
    }

private slots:
    void nextTestFindsTheDemo_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("statements");
        const QString month = db::monthDatabaseName(testsupport::today());
        const QList<std::pair<const char *, QStringList>> changes{
            {"rows inserted, updated and deleted",
             {QStringLiteral("c UPDATE BranchMaster SET BranchName = 'Changed'"), QStringLiteral("m DELETE FROM Manifest"),
              QStringLiteral("c INSERT INTO tab_Settings (Software, Description) VALUES ('T', 'added')")}},
            {"a sequence moved on, its row gone",
             {QStringLiteral("c INSERT INTO tab_Settings (Software, Description) VALUES ('T', 'gone')"),
              QStringLiteral("c DELETE FROM tab_Settings WHERE Description = 'gone'")}},
            {"a row changed and changed back",
             {QStringLiteral("c UPDATE BranchMaster SET BranchName = BranchName || 'x'"),
              QStringLiteral("c UPDATE BranchMaster SET BranchName = substr(BranchName, 1, length(BranchName) - 1)")}},
            {"a temporary table", {QStringLiteral("m CREATE TEMPORARY TABLE scratch (n INTEGER)"),
                                   QStringLiteral("m INSERT INTO scratch (n) VALUES (1)")}},
            {"a table made", {QStringLiteral("m CREATE TABLE %1.extra_t (n INTEGER)").arg(month)}},
            {"a column added", {QStringLiteral("c ALTER TABLE tab_Settings ADD COLUMN Extra INTEGER")}},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, statements] : changes)
                QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << statements;
    }

    // A test's changes, then the next test's copy.
    void nextTestFindsTheDemo()
    {
        QFETCH(QStringList, statements);
        QString name;
        {
            TEST_SERVER(server);
            server.loadDemo();
            change(server, statements);
            name = server.dbServer().pgParams.value(QStringLiteral("dbname"));
        }
        QFETCH(QString, engine);
        testsupport::TestServer next(engine);
        next.loadDemo();
        if (engine == QLatin1String("postgres"))  // the same copy, put back (or made anew)
            QCOMPARE(next.dbServer().pgParams.value(QStringLiteral("dbname")), name);
        QCOMPARE(difference(next), QString());
    }

    // The program's connections to a copy are kept from one test to the next
    // (keptconnections.h): the next test's sessions are as new, whatever the last one left
    // on its own (a setting, an advisory lock; a temporary table: nextTestFindsTheDemo),
    // and a kept session the server ended meanwhile is replaced by a new one.
    void nextTestFindsNewSessions()
    {
        const auto state = [](QSqlDatabase cn) {
            return db::firstRow(cn, QStringLiteral("SELECT current_setting('statement_timeout'), "
                                                   "(SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid())"));
        };
        QString name;
        {
            TEST_SERVER_ON(server, QStringLiteral("postgres"));
            server.loadDemo();
            name = server.dbServer().pgParams.value(QStringLiteral("dbname"));
            const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
            int key = 42;
            for (QSqlDatabase c : {cn.main, cn.config}) {
                db::exec(c, QStringLiteral("SET statement_timeout = 1234"));
                db::exec(c, QStringLiteral("SELECT pg_advisory_lock(?)"), {key++});
            }
        }
        for (int round = 0; round < 2; ++round) {
            testsupport::TestServer next(QStringLiteral("postgres"));
            next.loadDemo();
            QCOMPARE(next.dbServer().pgParams.value(QStringLiteral("dbname")), name);
            const testsupport::Connections cn = testsupport::openBoth(next.dbServer());
            for (QSqlDatabase c : {cn.main, cn.config}) {
                const auto r = state(c);
                QVERIFY(r);
                QCOMPARE(r->value(0).toString(), QStringLiteral("0"));
                QCOMPARE(r->value(1).toInt(), 0);
            }
            db::close(QStringLiteral("gcnMain"));
            db::close(QStringLiteral("gcnConfig"));
            // The sessions kept now are ended by the server before the next round takes them.
            QStringList kept;
            for (int pid : testsupport::keptconnections::keptPids(name)) kept << QString::number(pid);
            QVERIFY(kept.size() >= 2);
            testsupport::democopies::pgAdmin(*db::ServerSetting::parse(qEnvironmentVariable("TAMSELL_TEST_PG")),
                                             QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                            "WHERE pid IN (%1)").arg(kept.join(u',')));
        }
    }

    // A test that loads the demo again finds it again.
    void demoLoadedAgain_data() { testsupport::addEngineColumn(); }
    void demoLoadedAgain()
    {
        TEST_SERVER(server);
        server.loadDemo();
        change(server, {QStringLiteral("c UPDATE BranchMaster SET BranchName = 'Changed'"),
                        QStringLiteral("c INSERT INTO tab_Settings (Software, Description) VALUES ('T', 'added')")});
        server.loadDemo();
        QCOMPARE(difference(server), QString());
    }
};

TAMSELL_TEST(TstDemoCopies)
#include "tst_democopies.moc"
