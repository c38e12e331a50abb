#include "data/database.h"
#include "data/dberror.h"
#include "data/sidebyside.h"
#include "data/transaction.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QMutex>
#include <QSet>
#include <QtTest>
#include <future>

// One large read in parts side by side, each part on a connection of its own.
class TstSideBySide : public QObject {
    Q_OBJECT

    static QSqlDatabase month(testsupport::TestServer &server)
    {
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("CREATE TABLE RWKDEC26.side_t (n BIGINT)"));
        for (int n = 1; n <= 40; ++n) db::exec(cn, QStringLiteral("INSERT INTO side_t (n) VALUES (?)"), {n});
        return cn;
    }

    static int count(QSqlDatabase cn, const QString &where = QStringLiteral("1 = 1"))
    {
        return db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM side_t WHERE ") + where).toInt();
    }

    static QStringList sideConnections()
    {
        QStringList names;
        for (const QString &n : QSqlDatabase::connectionNames())
            if (n.startsWith(db::kSideReaderPrefix)) names << n;
        return names;
    }

private slots:
    // Every part is read once, part 0 on the caller's connection and the others on their
    // own. On PostgreSQL the parts read the caller's snapshot: a booking committed while
    // they read is in none of them. The connections go with the caller's.
    void partsReadApart_data() { testsupport::addEngineColumn(); }
    void partsReadApart()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = month(server);
        QSqlDatabase other = db::open(QStringLiteral("other"), server.dbServer(), QStringLiteral("RWKDEC26"));
        for (int round = 0; round < 2; ++round) {
            QMutex lock;
            QList<int> rows(4, -1), all(4, -1);
            QStringList names(4);
            std::promise<void> written;
            std::shared_future<void> wasWritten = written.get_future().share();
            db::readSideBySide(cn, 4, [&](int part, QSqlDatabase c) {
                // The others' first read comes after the booking is committed.
                if (part == 0) {
                    db::exec(other, QStringLiteral("INSERT INTO side_t (n) VALUES (41)"));
                    written.set_value();
                } else {
                    wasWritten.wait();
                }
                const int mine = count(c, QStringLiteral("n <= 40 AND n % 4 = %1").arg(part));
                const int seen = count(c);
                QMutexLocker hold(&lock);
                rows[part] = mine;
                all[part] = seen;
                names[part] = c.connectionName();
            });
            QCOMPARE(rows, QList<int>(4, 10));
            QCOMPARE(names[0], QStringLiteral("gcnMain"));
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 4);
            if (!db::isSqlite(cn)) QCOMPARE(all, QList<int>(4, 40));
            db::exec(cn, QStringLiteral("DELETE FROM side_t WHERE n = 41"));
        }
        QCOMPARE(sideConnections().size(), 3);  // kept for the next read
        db::close(QStringLiteral("gcnMain"));
        QVERIFY(sideConnections().isEmpty());
    }

    // The server drops the kept connections (a restart): the next read opens them anew.
    void droppedConnections()
    {
        TEST_SERVER_ON(server, QStringLiteral("postgres"));
        QSqlDatabase cn = month(server);
        const auto read = [&] {
            QList<int> rows(3, 0);
            db::readSideBySide(cn, 3, [&](int part, QSqlDatabase c) { rows[part] += count(c); });
            return rows;
        };
        QCOMPARE(read(), QList<int>(3, 40));
        const int dropped = db::scalar(cn, QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                                          "WHERE datname = current_database() AND pid <> pg_backend_pid()"))
                                .toInt();
        QVERIFY(dropped >= 2);
        QCOMPARE(read(), QList<int>(3, 40));
    }

    // A failing part fails the read after every part has ended; the next read works.
    // Inside a transaction every part reads on the caller's connection.
    void failuresAndTransactions_data() { testsupport::addEngineColumn(); }
    void failuresAndTransactions()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = month(server);
        QList<int> done(3, 0);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::readSideBySide(cn, 3, [&](int part, QSqlDatabase c) {
            if (part == 2) db::exec(c, QStringLiteral("SELECT no_such_column FROM side_t"));
            done[part] = count(c);
        }));
        QCOMPARE(done, QList<int>({40, 40, 0}));

        QStringList names(3);
        db::readSideBySide(cn, 3, [&](int part, QSqlDatabase c) { names[part] = c.connectionName(); });
        QVERIFY(!names.contains(QString()));
        {
            db::Transaction save(cn);
            db::exec(cn, QStringLiteral("INSERT INTO side_t (n) VALUES (41)"));
            QList<int> seen(3, 0);
            db::readSideBySide(cn, 3, [&](int part, QSqlDatabase c) {
                names[part] = c.connectionName();
                seen[part] = count(c);
            });
            QCOMPARE(names, QStringList(3, QStringLiteral("gcnMain")));
            QCOMPARE(seen, QList<int>(3, 41));  // its own booking, not yet committed
        }
        QCOMPARE(count(cn), 40);
    }
};

TAMSELL_TEST(TstSideBySide)
#include "tst_sidebyside.moc"
