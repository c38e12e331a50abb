/*
 * Gives a test its own throw-away server and supplies the booking loop of a counter that gets
 * killed, with the readers of its log. On SQLite a TestServer is a temporary folder; on PostgreSQL
 * it is one database, made only when first needed, and m_created and m_pooled tell the destructor
 * whether to drop it, give it back or do nothing. The booking loop writes a T line before a save
 * and an S line after it; saveUnderway and readKillLog parse those same lines, so the three have
 * to change together.
 */
#include "support/testdb.h"

#include "data/sidebyside.h"
#include "support/democopies.h"
#include "support/testprocess.h"

#include "data/database.h"
#include "setup/setup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <cstdio>

namespace testsupport {

qint64 writeTurnsDrawn(const QString &folder)
{
    QFile f(folder + QStringLiteral("/tamsell-writes.lock"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray b = f.read(8);
    qint64 n = 0;
    // The count is stored lowest byte first, so the loop runs from the last byte down: 2C 01 00 00
    // 00 00 00 00 gives 0x012C, 300.
    for (int i = int(b.size()) - 1; i >= 0; --i) n = (n << 8) | quint8(b[i]);
    return n;
}

QDate today()
{
    // Fixed at the first call, so a process that runs past midnight at a month's end keeps naming
    // the same monthly database.
    static const QDate day = QDate::currentDate();
    return day;
}

Connections openBoth(const db::ServerSetting &dbServer, const QString &suffix)
{
    return {db::open(QStringLiteral("gcnMain") + suffix, dbServer, db::monthDatabaseName(today())),
            db::open(QStringLiteral("gcnConfig") + suffix, dbServer, db::kConfigDb)};
}

int onConnections(const QStringList &workerArgs, const std::function<int(const Connections &)> &body)
{
    const auto dbServer = db::ServerSetting::parse(workerArgs.value(1));
    if (!dbServer) return 3;
    try {
        // openBoth runs inside the try, so a failed connection gives 7 just as a failure in the
        // body does.
        return body(openBoth(*dbServer));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 7;
    }
}

void addEngineColumn()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgres") << QStringLiteral("postgres");
}

bool TestServer::pgRequired() const
{
    return qEnvironmentVariable("TAMSELL_REQUIRE_PG") == QLatin1String("1");
}

TestServer::TestServer(const QString &engine)
{
    if (engine == QLatin1String("sqlite")) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_setting.engine = db::Engine::SQLite;
        m_setting.folder = m_dir->path();
        m_available = m_dir->isValid();
        return;
    }
    const QString admin = qEnvironmentVariable("TAMSELL_TEST_PG");
    if (admin.isEmpty()) {
        m_reason = QStringLiteral("PostgreSQL not configured (TAMSELL_TEST_PG)");
        return;
    }
    QString err;
    auto dbServer = db::ServerSetting::parse(admin, &err);
    if (!dbServer) {
        m_reason = err;
        return;
    }
    if (!democopies::pgReachable(*dbServer, &m_reason)) return;
    m_admin = *dbServer;
    // Id128 has no hyphens or braces, so the name is lower-case letters, digits and underscores
    // and can go into SQL unquoted.
    m_pgDatabase = QStringLiteral("tamsell_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    m_setting = *dbServer;
    m_setting.pgParams.insert(QStringLiteral("dbname"), m_pgDatabase);
    m_available = true;
}

TestServer::~TestServer()
{
    // Connections opened by the test on this server go first.
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(db::kSideReaderPrefix)) continue;  // they go with their own
        bool mine = false;
        {
            // The handle ends with this block, because Qt counts a connection as in use while a
            // copy of it exists. The false keeps the lookup from opening a closed connection.
            const QSqlDatabase c = QSqlDatabase::database(name, false);
            mine = m_setting.engine == db::Engine::SQLite
                ? (c.databaseName().startsWith(m_setting.folder) || c.databaseName() == QLatin1String(":memory:"))
                : c.databaseName() == m_pgDatabase;
        }
        if (mine) db::close(name);
    }
    if (m_setting.engine != db::Engine::Postgres || !m_created) return;
    // An exception leaving a destructor would end the whole test program, so a failed clean-up is
    // only printed.
    try {
        if (m_pooled) democopies::givePgDemoBack(m_pgDatabase);
        else runAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase + QStringLiteral(" WITH (FORCE)"));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    }
}

namespace {

// The SQLite files of a kept folder (democopies.h), copied over those of the test's.
void copyFiles(const QString &kept, const QString &folder)
{
    const QDir from(kept);
    for (const QString &f : from.entryList({QStringLiteral("*.sqlite")}, QDir::Files)) {
        const QString target = QDir(folder).filePath(f);
        // QFile::copy does not overwrite, so the target has to go first.
        QFile::remove(target);
        if (!QFile::copy(from.filePath(f), target))
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Cannot copy the database %1").arg(f));
    }
}

}  // namespace

void TestServer::loadDemo()
{
    if (m_setting.engine == db::Engine::SQLite) {
        copyFiles(democopies::sqliteTemplate(), m_setting.folder);
        return;
    }
    if (m_pooled) {
        democopies::refreshPgDemo(m_pgDatabase);
        return;
    }
    if (m_created) {
        // Its own database, made before: dropped and made anew as a copy of the demo.
        runAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase + QStringLiteral(" WITH (FORCE)"));
        // Cleared until the new copy exists: if makePgDemo throws, the object does not go on as if
        // it had a database.
        m_created = false;
        democopies::makePgDemo(m_admin, m_pgDatabase);
        m_created = true;
        return;
    }
    // The pooled copy brings its own name, which replaces the constructor's. That name has not
    // been handed out yet: dbServer() would have created the database and led to the branch above,
    // which keeps the name.
    m_pgDatabase = democopies::takePgDemo(m_admin);
    m_setting.pgParams.insert(QStringLiteral("dbname"), m_pgDatabase);
    m_created = m_pooled = true;
}

void TestServer::runAdmin(const QString &sql) const
{
    democopies::pgAdmin(m_admin, sql);
}

void TestServer::ensureDatabase() const
{
    if (m_created || !m_available || m_setting.engine != db::Engine::Postgres) return;
    runAdmin(QStringLiteral("CREATE DATABASE ") + m_pgDatabase);
    m_created = true;
}

void TestServer::createEmpty(const QStringList &monthDbs)
{
    if (m_available && m_setting.engine == db::Engine::Postgres && !m_created) {
        // A copy of the empty installation the first process of the program made.
        democopies::makePgEmpty(m_admin, m_pgDatabase, monthDbs);
        m_created = true;
        return;
    }
    // Only a folder without databases gets the ready-made files, since copyFiles would replace
    // those of the same name; otherwise the databases are created through setup below.
    if (m_available && m_setting.engine == db::Engine::SQLite
        && QDir(m_setting.folder).entryList({QStringLiteral("*.sqlite")}, QDir::Files).isEmpty()) {
        copyFiles(democopies::sqliteEmpty(monthDbs), m_setting.folder);
        return;
    }
    ensureDatabase();
    setup::createFixedDatabases(m_setting);
    for (const QString &m : monthDbs) setup::createMonthDatabase(m_setting, m);
}

int bookAfterLastStored(QSqlDatabase main, const QString &logPath, qint64 first, const std::function<qint64()> &last,
                        const std::function<bool(qint64)> &save)
{
    QFile log(logPath);
    // Append lets a counter started again go on in the same log; Unbuffered hands each line to the
    // system at once, so a kill cannot take it along.
    if (!log.open(QIODevice::Append | QIODevice::Unbuffered)) return 3;
    for (bool firstSave = true;;) {
        const qint64 end = last();
        // With first 100, end 105 and 102 stored, MAX gives 102 and the next number is 103. With
        // none stored MAX is NULL, read as 0, and booking starts at 100. Gaps below the highest
        // are not filled.
        const qint64 highest = db::scalar(main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"),
                                          {first, end})
                                   .toLongLong();
        if (highest == end) {
            if (askForMore()) continue;
            return 0;
        }
        const qint64 n = highest ? highest + 1 : first;
        log.write("T\t" + QByteArray::number(n) + '\n');
        {
            // The mark covers the save alone and is gone before the S line is written. A kill
            // between the two leaves a stored number with only its T line, so a T without an S
            // does not prove that the save failed.
            const SaveUnderway underway;
            if (!save(n)) return 8;
        }
        log.write("S\t" + QByteArray::number(n) + '\n');
        if (firstSave) {
            // Sent after the first S line, so whoever waits for it finds at least one stored
            // number in the log.
            sayReady();
            firstSave = false;
        }
    }
}

int bookAfterLastStored(QSqlDatabase main, const QString &logPath, qint64 first, qint64 last,
                        const std::function<bool(qint64)> &save)
{
    return bookAfterLastStored(main, logPath, first, [last] { return last; }, save);
}

bool saveUnderway(const QString &logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) return false;
    // A line is at most 23 bytes (letter, tab, up to 20 characters of number, newline), so the
    // last 200 hold the whole last line.
    log.seek(qMax<qint64>(0, log.size() - 200));
    const QByteArray tail = log.readAll();
    if (!tail.endsWith('\n')) return false;  // a line half written
    // The search starts before the final newline: in "S\t5\nT\t6\n" it finds the one at index 3,
    // and the last line starts at 4. With a single line it gives -1, hence start 0.
    const qsizetype start = tail.lastIndexOf('\n', tail.size() - 2) + 1;
    return tail.mid(start).startsWith("T\t");
}

KillLog readKillLog(const QString &logPath)
{
    KillLog k;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) return k;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        // Drops the empty piece after the final newline and a line cut off before its tab.
        if (f.size() != 2) continue;
        if (f.at(0) == "T") k.typed << f.at(1).toLongLong();
        if (f.at(0) == "S") k.stored << f.at(1).toLongLong();
    }
    return k;
}

}  // namespace testsupport
