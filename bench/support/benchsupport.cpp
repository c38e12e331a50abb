#include "benchsupport.h"

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>

namespace bench {

Stats stats(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    if (ns.empty()) return {};
    auto at = [&](double q) { return ns[std::min(ns.size() - 1, static_cast<size_t>(q * (ns.size() - 1) + 0.5))] / 1e6; };
    return {at(0.5), at(0.99)};
}

int runOnEngines(const QStringList &arguments, int defaultN, const Run &run)
{
    int n = defaultN;
    QString pg = qEnvironmentVariable("TAMSELL_TEST_PG");
    for (const QString &a : arguments.mid(1)) {
        if (a.startsWith(QLatin1String("pg:"))) pg = a;
        else if (a.toInt() > 0) n = a.toInt();
    }
    try {
        QTemporaryDir dir;
        db::ServerSetting lite;
        lite.engine = db::Engine::SQLite;
        lite.folder = dir.path();
        run(QStringLiteral("SQLite"), lite, n);

        if (pg.isEmpty()) {
            std::printf("PostgreSQL: skipped (no pg: argument, TAMSELL_TEST_PG unset)\n");
            return 0;
        }
        QString err;
        auto admin = db::ServerSetting::parse(pg, &err);
        if (!admin) {
            std::fprintf(stderr, "%s\n", qPrintable(err));
            return 1;
        }
        const QString dbName = QStringLiteral("tamsell_bench_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        {
            QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_admin"));
            const auto &p = admin->pgParams;
            a.setHostName(p.value(QStringLiteral("host")));
            if (p.contains(QStringLiteral("port"))) a.setPort(p.value(QStringLiteral("port")).toInt());
            a.setDatabaseName(p.value(QStringLiteral("dbname"), QStringLiteral("postgres")));
            if (p.contains(QStringLiteral("user"))) a.setUserName(p.value(QStringLiteral("user")));
            if (!a.open() || !QSqlQuery(a).exec(QStringLiteral("CREATE DATABASE ") + dbName)) {
                std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(a.lastError().text()));
                return 1;
            }
            db::ServerSetting dbServer = *admin;
            dbServer.pgParams.insert(QStringLiteral("dbname"), dbName);
            try {
                run(QStringLiteral("PostgreSQL"), dbServer, n);
            } catch (...) {
                QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + dbName + QStringLiteral(" WITH (FORCE)"));
                throw;
            }
            QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + dbName + QStringLiteral(" WITH (FORCE)"));
            a.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench_admin"));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

}  // namespace bench
