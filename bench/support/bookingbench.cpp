/*
 * Builds the input of the booking benchmarks and the database they can run in. The three entry
 * builders stack: entry fills the counter's fields, kochiParcel overrides some of them and adds
 * its own, and manualEntry puts a pickup centre on top. addManualBook issues the numbers that
 * manual entries draw on, and context gathers the two connections with a fixed branch and user.
 * PgDatabase ties the life of a PostgreSQL database to a C++ object.
 */
#include "bookingbench.h"

#include "data/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>

namespace bench {

booking::BookingEntry entry(qint64 n, int i)
{
    static const char *const cities[][3] = {{"COK", "KOCHI", "KERALA"}, {"MAA", "CHENNAI", "SOUTH"},
                                            {"BOM", "MUMBAI", "WEST"}, {"DEL", "NEW DELHI", "NORTH"}};
    const auto &c = cities[i % 4];
    booking::BookingEntry e;
    e.consignNo = QString::number(n);
    e.cityCode = QLatin1String(c[0]);
    e.destination = QLatin1String(c[1]);
    e.region = QLatin1String(c[2]);
    e.destRegion = QLatin1String(c[2]);
    e.regionEntries = {QStringLiteral("ANDAMAN"), QStringLiteral("EAST"), QStringLiteral("KERALA"),
                       QStringLiteral("NORTH"), QStringLiteral("SOUTH"), QStringLiteral("WEST")};
    e.hubCode = QLatin1String(c[0]);
    e.bookingMode = QStringLiteral("Paid");
    e.fromAddr[0] = QStringLiteral("BENCH SENDER %1").arg(i);
    e.toAddr[0] = QStringLiteral("BENCH RECEIVER %1").arg(i);
    // Forty weights from 0.250 to 13.900, then again from the start; i = 3 gives 0.25 + 3 * 0.35 =
    // 1.300.
    e.weight = QString::number(0.25 + (i % 40) * 0.35, 'f', 3);
    e.documentType = i % 2 ? QStringLiteral("Non") : QStringLiteral("Doc");
    e.pieces = QStringLiteral("1");
    e.amountText = QStringLiteral("0.00");
    e.clock = QTime::currentTime();
    return e;
}

booking::ConcessionEntry kochiParcel(qint64 n, int i, const QString &branch)
{
    booking::ConcessionEntry e;
    // Assigns the base part alone, so the fields ConcessionEntry adds keep their defaults until
    // set below. City and document type vary with i in entry() and are therefore overwritten here.
    static_cast<booking::BookingEntry &>(e) = entry(n, i);
    e.documentType = QStringLiteral("Non");
    e.cityCode = e.hubCode = QStringLiteral("COK");  // Kochi, at the demo's walk-in tariff
    e.destination = QStringLiteral("KOCHI");
    e.region = e.destRegion = QStringLiteral("KERALA");
    e.amountText = QStringLiteral("100.00");
    e.fromAddr[1] = e.toAddr[1] = QStringLiteral("MG ROAD");
    e.toAddr[2] = QStringLiteral("ERNAKULAM");
    e.contain[0] = QStringLiteral("BOOKS");
    e.containValue = QStringLiteral("450.00");
    e.bookingType = QStringLiteral("Normal");
    e.branchCode = branch;
    e.ccPriority = e.packing = QStringLiteral("No");
    e.codInvAmount = QStringLiteral("0");
    return e;
}

booking::ManualEntry manualEntry(qint64 n, int i, const QString &branch)
{
    booking::ManualEntry e;
    static_cast<booking::ConcessionEntry &>(e) = kochiParcel(n, i, branch);
    e.pickupCentre = branch;
    return e;
}

void addManualBook(QSqlDatabase config, const QString &branch, qint64 first, int count)
{
    const QDateTime now = QDateTime::currentDateTime();
    db::exec(config, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode,"
                                    " ActiveStatus, IssueDate) VALUES (?, ?, ?, 'CPOD-Manual', 'Paid', 0, ?)"),
             {branch, first, first + count - 1, now});
    // The stock gets one row per note, matching the inclusive range of the book: first = 500 and
    // count = 3 give 500, 501 and 502. The placeholders are positional, and the two engines need
    // the count at different places, so each parameter list follows its own SELECT. Keep count at
    // 1 or more, since SQLite's recursion yields x = 0 before it tests the limit.
    const QString stockInsert = QStringLiteral("INSERT INTO tab_Consignment_Master (ConsignmentNo, BranchCode, ISSUE_DATE, Acct_Status)");
    if (db::isSqlite(config))
        db::exec(config, stockInsert + QStringLiteral(" WITH RECURSIVE seq(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM seq WHERE x < ?)"
                                                      " SELECT CAST(? AS BIGINT) + x, ?, ?, 0 FROM seq"),
                 {count - 1, first, branch, now});
    else
        db::exec(config, stockInsert + QStringLiteral(" SELECT CAST(? AS BIGINT) + x, ?, ?, 0 FROM generate_series(0, ?) AS seq(x)"),
                 {first, branch, now, count - 1});
    // Refreshes the planner's statistics after the bulk insert, so that timed lookups are planned
    // for the table's new size.
    db::exec(config, QStringLiteral("ANALYZE tab_Consignment_Master"));
}

booking::SaveContext context(QSqlDatabase main, QSqlDatabase config, const QString &hostName)
{
    booking::SaveContext ctx;
    ctx.main = main;
    ctx.config = config;
    ctx.pcNow = QDateTime::currentDateTime();
    ctx.monthDb = db::monthDatabaseName(QDate::currentDate());
    ctx.workBranch = ctx.branch = ctx.userBranch = QStringLiteral("MO");
    ctx.loginUser = QStringLiteral("CLERK");
    ctx.hostName = hostName;
    ctx.operatorName = QStringLiteral("BENCH");
    return ctx;
}

PgDatabase::PgDatabase(const QString &adminSetting)
{
    QString err;
    const auto admin = db::ServerSetting::parse(adminSetting, &err);
    if (!admin) throw db::DbError(db::ErrorKind::Other, err);
    // The name is joined into SQL without quotes; letters, underscores and hex digits keep it a
    // plain identifier, and the random part keeps runs on one server apart.
    m_name = QStringLiteral("tamsell_bench_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    m_connection = QStringLiteral("bench_admin_") + m_name;
    QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    const auto &p = admin->pgParams;
    a.setHostName(p.value(QStringLiteral("host")));
    if (p.contains(QStringLiteral("port"))) a.setPort(p.value(QStringLiteral("port")).toInt());
    a.setDatabaseName(p.value(QStringLiteral("dbname"), QStringLiteral("postgres")));
    if (p.contains(QStringLiteral("user"))) a.setUserName(p.value(QStringLiteral("user")));
    if (!a.open() || !QSqlQuery(a).exec(QStringLiteral("CREATE DATABASE ") + m_name)) {
        const QString text = a.lastError().text();
        a.close();
        // A throwing constructor gets no destructor call, so the connection is removed here. The
        // handle must be reset first, because Qt wants no QSqlDatabase copy alive when a
        // connection is removed.
        a = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("PostgreSQL: ") + text);
    }
    // Callers get the administrative setting with only the database name exchanged. The admin
    // connection itself stays open on its own database, as PostgreSQL can't drop the database a
    // session is connected to.
    m_server = *admin;
    m_server.pgParams.insert(QStringLiteral("dbname"), m_name);
}

PgDatabase::~PgDatabase()
{
    if (m_connection.isEmpty()) return;
    {
        // The inner block ends the handle's life before removeDatabase. FORCE ends sessions still
        // connected to the database, which would otherwise make the drop fail.
        QSqlDatabase a = QSqlDatabase::database(m_connection, false);
        QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_name + QStringLiteral(" WITH (FORCE)"));
        a.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

}  // namespace bench
