#include "support/testdb.h"

#include "data/sidebyside.h"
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

namespace {

// The demo installation is built once per test process and copied for each
// test: a folder of SQLite files, or a PostgreSQL template database.
struct DemoTemplates {
    std::unique_ptr<QTemporaryDir> liteDir;
    QString pgTemplate;
    db::ServerSetting pgSetting;
    bool fileCopy = false;  // the server takes a copy's strategy (PostgreSQL 15 and later)
};

DemoTemplates &templates()
{
    static DemoTemplates t;
    return t;
}

void dropPgTemplate()
{
    DemoTemplates &t = templates();
    if (t.pgTemplate.isEmpty()) return;
    const QString name = QStringLiteral("pgtpl_drop");
    {
        QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        const auto &p = t.pgSetting.pgParams;
        a.setHostName(p.value(QStringLiteral("host")));
        if (p.contains(QStringLiteral("port"))) a.setPort(p.value(QStringLiteral("port")).toInt());
        a.setDatabaseName(QStringLiteral("postgres"));
        if (p.contains(QStringLiteral("user"))) a.setUserName(p.value(QStringLiteral("user")));
        if (a.open())
            QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + t.pgTemplate + QStringLiteral(" WITH (FORCE)"));
        a.close();
    }
    QSqlDatabase::removeDatabase(name);
    t.pgTemplate.clear();
}

}  // namespace

QDate today()
{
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
    m_pgDatabase = QStringLiteral("tamsell_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    m_pgAdminName = QStringLiteral("pgadmin_") + m_pgDatabase;
    {
        QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_pgAdminName);
        const auto &p = dbServer->pgParams;
        a.setHostName(p.value(QStringLiteral("host")));
        if (p.contains(QStringLiteral("port"))) a.setPort(p.value(QStringLiteral("port")).toInt());
        a.setDatabaseName(p.value(QStringLiteral("dbname"), QStringLiteral("postgres")));
        if (p.contains(QStringLiteral("user"))) a.setUserName(p.value(QStringLiteral("user")));
        if (!a.open()) {
            m_reason = QStringLiteral("PostgreSQL not reachable: ") + a.lastError().text();
            return;
        }
    }
    m_setting = *dbServer;
    m_setting.pgParams.insert(QStringLiteral("dbname"), m_pgDatabase);
    m_available = true;
}

TestServer::~TestServer()
{
    // Connections opened by the test on this server go first.
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name == m_pgAdminName || name.startsWith(db::kSideReaderPrefix)) continue;  // they go with their own
        bool mine = false;
        {
            const QSqlDatabase c = QSqlDatabase::database(name, false);
            mine = m_setting.engine == db::Engine::SQLite
                ? (c.databaseName().startsWith(m_setting.folder) || c.databaseName() == QLatin1String(":memory:"))
                : c.databaseName() == m_pgDatabase;
        }
        if (mine) db::close(name);
    }
    if (!m_pgAdminName.isEmpty()) {
        {
            QSqlDatabase a = QSqlDatabase::database(m_pgAdminName, false);
            if (a.isOpen() && m_created)
                QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase + QStringLiteral(" WITH (FORCE)"));
            a.close();
        }
        QSqlDatabase::removeDatabase(m_pgAdminName);
    }
}

void TestServer::loadDemo()
{
    DemoTemplates &t = templates();
    if (m_setting.engine == db::Engine::SQLite) {
        if (!t.liteDir) {
            t.liteDir = std::make_unique<QTemporaryDir>();
            db::ServerSetting tpl;
            tpl.folder = t.liteDir->path();
            setup::loadDemo(tpl, today());
        }
        const QDir from(t.liteDir->path());
        for (const QString &f : from.entryList({QStringLiteral("*.sqlite")}, QDir::Files)) {
            const QString target = QDir(m_setting.folder).filePath(f);
            QFile::remove(target);
            if (!QFile::copy(from.filePath(f), target))
                throw db::DbError(db::ErrorKind::Other, QStringLiteral("Cannot copy the demo database %1").arg(f));
        }
        return;
    }
    const auto run = [this](const QString &sql) { runAdmin(sql); };
    if (t.pgTemplate.isEmpty()) {
        const QString tpl = QStringLiteral("tamsell_tpl_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        run(QStringLiteral("CREATE DATABASE ") + tpl);
        db::ServerSetting dbServer = m_setting;
        dbServer.pgParams.insert(QStringLiteral("dbname"), tpl);
        setup::loadDemo(dbServer, today());
        t.pgTemplate = tpl;
        t.pgSetting = m_setting;
        QSqlQuery version(QSqlDatabase::database(m_pgAdminName, false));
        t.fileCopy = version.exec(QStringLiteral("SHOW server_version_num")) && version.next() && version.value(0).toInt() >= 150000;
        qAddPostRoutine(dropPgTemplate);
    }
    if (m_created) run(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase + QStringLiteral(" WITH (FORCE)"));
    m_created = false;
    // A file copy of the small template costs the server less than logging its every page.
    run(QStringLiteral("CREATE DATABASE ") + m_pgDatabase + QStringLiteral(" TEMPLATE ") + t.pgTemplate
        + (t.fileCopy ? QStringLiteral(" STRATEGY FILE_COPY") : QString()));
    m_created = true;
}

void TestServer::runAdmin(const QString &sql) const
{
    QSqlQuery q(QSqlDatabase::database(m_pgAdminName, false));
    if (!q.exec(sql)) throw db::DbError(db::ErrorKind::Other, q.lastError().text());
}

void TestServer::ensureDatabase() const
{
    if (m_created || m_pgAdminName.isEmpty() || !m_available) return;
    runAdmin(QStringLiteral("CREATE DATABASE ") + m_pgDatabase);
    m_created = true;
}

void TestServer::createEmpty(const QStringList &monthDbs)
{
    ensureDatabase();
    setup::createFixedDatabases(m_setting);
    for (const QString &m : monthDbs) setup::createMonthDatabase(m_setting, m);
}

int bookAfterLastStored(QSqlDatabase main, const QString &logPath, qint64 first, qint64 last,
                        const std::function<bool(qint64)> &save)
{
    QFile log(logPath);
    if (!log.open(QIODevice::Append | QIODevice::Unbuffered)) return 3;
    for (bool firstSave = true;; firstSave = false) {
        const qint64 highest = db::scalar(main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"),
                                          {first, last})
                                   .toLongLong();
        if (highest == last) return 0;
        const qint64 n = highest ? highest + 1 : first;
        log.write("T\t" + QByteArray::number(n) + '\n');
        if (!save(n)) return 8;
        log.write("S\t" + QByteArray::number(n) + '\n');
        if (firstSave) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
}

KillLog readKillLog(const QString &logPath)
{
    KillLog k;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) return k;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != 2) continue;
        if (f.at(0) == "T") k.typed << f.at(1).toLongLong();
        if (f.at(0) == "S") k.stored << f.at(1).toLongLong();
    }
    return k;
}

}  // namespace testsupport
