#include "support/testdb.h"

#include "data/database.h"
#include "setup/setup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

namespace testsupport {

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
        m_spec.engine = db::Engine::SQLite;
        m_spec.folder = m_dir->path();
        m_available = m_dir->isValid();
        return;
    }
    const QString admin = qEnvironmentVariable("TAMSELL_TEST_PG");
    if (admin.isEmpty()) {
        m_reason = QStringLiteral("PostgreSQL not configured (TAMSELL_TEST_PG)");
        return;
    }
    QString err;
    auto spec = db::ServerSpec::parse(admin, &err);
    if (!spec) {
        m_reason = err;
        return;
    }
    m_pgDatabase = QStringLiteral("tamsell_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    m_pgAdminName = QStringLiteral("pgadmin_") + m_pgDatabase;
    {
        QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_pgAdminName);
        const auto &p = spec->pgParams;
        a.setHostName(p.value(QStringLiteral("host")));
        if (p.contains(QStringLiteral("port"))) a.setPort(p.value(QStringLiteral("port")).toInt());
        a.setDatabaseName(p.value(QStringLiteral("dbname"), QStringLiteral("postgres")));
        if (p.contains(QStringLiteral("user"))) a.setUserName(p.value(QStringLiteral("user")));
        if (!a.open()) {
            m_reason = QStringLiteral("PostgreSQL not reachable: ") + a.lastError().text();
            return;
        }
        QSqlQuery q(a);
        if (!q.exec(QStringLiteral("CREATE DATABASE ") + m_pgDatabase)) {
            m_reason = q.lastError().text();
            return;
        }
    }
    m_spec = *spec;
    m_spec.pgParams.insert(QStringLiteral("dbname"), m_pgDatabase);
    m_available = true;
}

TestServer::~TestServer()
{
    // Connections opened by the test on this server go first.
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name == m_pgAdminName) continue;
        bool mine = false;
        {
            const QSqlDatabase c = QSqlDatabase::database(name, false);
            mine = m_spec.engine == db::Engine::SQLite
                ? (c.databaseName().startsWith(m_spec.folder) || c.databaseName() == QLatin1String(":memory:"))
                : c.databaseName() == m_pgDatabase;
        }
        if (mine) db::close(name);
    }
    if (!m_pgAdminName.isEmpty()) {
        {
            QSqlDatabase a = QSqlDatabase::database(m_pgAdminName, false);
            if (a.isOpen() && m_available)
                QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase + QStringLiteral(" WITH (FORCE)"));
            a.close();
        }
        QSqlDatabase::removeDatabase(m_pgAdminName);
    }
}

void TestServer::loadDemo()
{
    setup::loadDemo(m_spec, QDate::currentDate());
}

void TestServer::createEmpty(const QStringList &monthDbs)
{
    setup::createFixedDatabases(m_spec);
    for (const QString &m : monthDbs) setup::createMonthDatabase(m_spec, m);
}

}  // namespace testsupport
