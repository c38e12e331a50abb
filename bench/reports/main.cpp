// Report timings on SQLite and PostgreSQL: a generated month of N bookings (default
// 1,000,000), each report from its query to the filled grid model, with the query plans.
//
//   reports [N] [pg:host=... user=... dbname=<admin db>]
//
// Day reports read one day; month reports the whole month. Run with 250000 and 1000000
// to see how they grow.
#include "benchsupport.h"
#include "data/database.h"
#include "reports/cancelreport.h"
#include "reports/collectionblocks.h"
#include "reports/collectionstatus.h"
#include "reports/consignmenttrace.h"
#include "data/procedures/pickupreport.h"
#include "reports/invoicequery.h"
#include "reports/dailycollection.h"
#include "reports/paidnewformat.h"
#include "reports/dailyoverall.h"
#include "reports/dailypaid.h"
#include "reports/outstanding.h"
#include "reports/reportgridmodel.h"
#include "reports/statements.h"
#include "setup/demobookings.h"
#include "setup/setup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>
#include <functional>

namespace {

// A bench-made value as an SQL literal (the plans run unprepared: PostgreSQL does not
// prepare EXPLAIN with parameters).
QString literal(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return QLatin1Char('\'') + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char('\'');
    case QMetaType::QDate:
        return QLatin1Char('\'') + v.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

void printPlan(QSqlDatabase main, const QString &name, const QString &sql, const QVariantList &values)
{
    QString text;
    qsizetype next = 0;
    for (const QChar c : sql) {
        if (c == QLatin1Char('?') && next < values.size()) text += literal(values[next++]);
        else text += c;
    }
    const bool lite = db::isSqlite(main);
    QSqlQuery plan = db::exec(main, (lite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + text);
    std::printf("    plan of %s:\n", qPrintable(name));
    while (plan.next()) std::printf("      %s\n", qPrintable(plan.value(lite ? 3 : 0).toString()));
}

// The plan of what reports::run executes (a statement's rows sorted in the program).
void printPlan(QSqlDatabase main, const QString &name, const reports::ReportQuery &q)
{
    printPlan(main, name, q.unorderedSql(db::dialect(main)), q.values());
}

// TAMSELL_BENCH_ONLY=<text>: only the reports whose name holds the text are timed.
// TAMSELL_BENCH_EACH=1: each run's time is printed too.
void time(const QString &name, int repeats, const std::function<void()> &body)
{
    const QString only = qEnvironmentVariable("TAMSELL_BENCH_ONLY");
    if (!only.isEmpty() && !name.contains(only)) return;
    std::vector<qint64> ns;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        body();
        ns.push_back(t.nsecsElapsed());
    }
    const bench::Stats s = bench::stats(ns);
    if (qEnvironmentVariableIsSet("TAMSELL_BENCH_EACH"))
        for (const qint64 t : ns) std::printf("    %.1f ms\n", t / 1e6);
    std::printf("  %-34s median %8.1f ms   p99 %8.1f ms\n", qPrintable(name), s.median, s.p99);
}

void run(const QString &label, const db::ServerSetting &dbServer, int n)
{
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    const QDate day = first.addDays(9);
    // A month kept from an earlier run (TAMSELL_BENCH_KEEP) with n bookings or more is reused.
    const auto stored = [&]() -> qint64 {
        qint64 count = 0;
        try {
            const auto r = db::firstRow(db::open(QStringLiteral("bench_count"), dbServer, db::monthDatabaseName(today)),
                                        QStringLiteral("SELECT COUNT(*) FROM Invoice"));
            count = r ? r->value(0).toLongLong() : 0;
        } catch (const db::DbError &) {
        }
        db::close(QStringLiteral("bench_count"));
        return count;
    };
    const bool reuse = !qEnvironmentVariableIsEmpty("TAMSELL_BENCH_KEEP") && stored() >= n;
    if (!reuse) {
        setup::loadDemo(dbServer, today, false);
    }
    QSqlDatabase main = db::open(QStringLiteral("gcnMain"), dbServer, db::monthDatabaseName(today));
    if (!reuse) {
        QElapsedTimer load;
        load.start();
        setup::generateDemoBookings(main, today, n, last);
        db::exec(main, db::isSqlite(main) ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE Invoice"));
        std::printf("%s: %d bookings over %d days loaded in %.1f s\n", qPrintable(label), n, last.day(), load.elapsed() / 1000.0);
    } else {
        std::printf("%s: the kept month of %lld bookings reused\n", qPrintable(label), static_cast<long long>(stored()));
    }

    reports::StatementFilter f;
    f.mode = QStringLiteral("Paid");
    f.from = first;
    f.to = last;
    f.headOffice = true;
    f.branch = QStringLiteral("MO");
    reports::ReportGridModel model;
    const auto fill = [&](const reports::ReportDefinition &def, const reports::ReportQuery &q) {
        model.setReport(def, reports::run(main, def, q));
    };

    const reports::ReportQuery paidMonth = reports::modeStatementQuery(f);
    reports::StatementFilter acct = f;
    acct.mode = reports::kAcctParty;
    acct.party = QStringLiteral("MO001");
    acct.officeType = QStringLiteral("BRANCH");  // a branch login: no collection centre condition
    const reports::ReportQuery partyMonth = reports::branchWiseStatementQuery(acct);
    reports::StatementFilter paidDay = f;
    paidDay.from = paidDay.to = day;
    const reports::ReportQuery cancelDay = reports::cancelQuery({day, false, QStringLiteral("ADMIN"), {}});
    printPlan(main, QStringLiteral("statement of a day"), reports::modeStatementQuery(paidDay));
    printPlan(main, QStringLiteral("cancelled bills of a day"), cancelDay);
    printPlan(main, QStringLiteral("account-party statement of a month"), partyMonth);
    printPlan(main, QStringLiteral("paid statement of the month"), paidMonth);

    time(QStringLiteral("paid statement, a day"), 9, [&] { fill(reports::modeStatementDefinition(), reports::modeStatementQuery(paidDay)); });
    time(QStringLiteral("paid statement, the month"), 5, [&] { fill(reports::modeStatementDefinition(), paidMonth); });
    std::printf("    (%d rows)\n", model.dataRows());
    time(QStringLiteral("party statement, the month"), 5, [&] { fill(reports::branchWiseStatementDefinition(), partyMonth); });
    std::printf("    (%d rows)\n", model.dataRows());
    time(QStringLiteral("daily overall, a day"), 9, [&] {
        reports::ReportData d;
        d.rows = reports::dailyOverallGridRows(reports::readDailyOverall(main, {day, QStringLiteral("MO"), {}, QStringLiteral("BRANCH"), {}}));
        model.setReport(reports::dailyOverallDefinition(), d);
    });
    time(QStringLiteral("daily cumulative, a day"), 9, [&] {
        reports::ReportData d;
        d.rows = reports::readDailyCumulative(main, day, {});
        model.setReport(reports::dailyCumulativeDefinition(), d);
    });
    time(QStringLiteral("daily paid, a day"), 9, [&] {
        reports::ReportData d;
        d.rows = reports::dailyPaidGridRows(reports::readDailyPaid(main, {day, true, QStringLiteral("MO"), QStringLiteral("MO"), QStringLiteral("BRANCH"), {}}));
        model.setReport(reports::dailyPaidDefinition(), d);
    });
    time(QStringLiteral("cancelled bills, a day"), 9, [&] { fill(reports::cancelDefinition(), cancelDay); });
    time(QStringLiteral("outstanding, the month"), 5, [&] {
        model.setReport(reports::outstandingDefinition(), reports::outstandingGridData(reports::readOutstanding(main, QStringLiteral("MO"))));
    });
    // The collection reports of a day (runs included) and the month's paid statement.
    const auto show = [&](const reports::ReportDefinition &def, QList<QVariantList> rows) {
        reports::ReportData d;
        d.rows = std::move(rows);
        model.setReport(def, d);
    };
    reports::ReportQuery runsOfDay;
    runsOfDay.select = QStringLiteral("FROM Invoice");
    runsOfDay.dayColumn = QStringLiteral("BookingDate");
    runsOfDay.from = runsOfDay.to = day;
    runsOfDay.conditions = {{QStringLiteral("BookingMode IN ('Computer', 'Manual')"), {}, true}};
    printPlan(main, QStringLiteral("number runs of a day per combination"),
              reports::numberRunsSql(db::dialect(main), runsOfDay, {QStringLiteral("BOOKING_TYPE"), QStringLiteral("TransactionMode"),
                                                 QStringLiteral("PAYMENT_TYPE")}),
              runsOfDay.values());
    time(QStringLiteral("collection status, a day"), 9, [&] {
        show(reports::collectionStatusDefinition(), reports::collectionStatusRows(reports::readCollectionStatus(main, {day, {}})));
    });
    time(QStringLiteral("branch-wise detail, a day"), 9, [&] {
        show(reports::branchDetailDefinition(),
             reports::branchDetailRows(reports::readBranchDetail(main, {day, {}}, QStringLiteral("MO"))));
    });
    for (const bool detailed : {false, true})
        time(detailed ? QStringLiteral("collection, detailed, a day") : QStringLiteral("collection, cumulative, a day"),
             9, [&] {
                 reports::DailyCollectionFilter f{day};
                 f.detailed = detailed;
                 show(reports::dailyCollectionDefinition(), reports::dailyCollectionRows(reports::readDailyCollection(main, f), detailed));
             });
    time(QStringLiteral("user-wise collection, a day"), 9, [&] {
        show(reports::userCollectionDefinition(), reports::userCollectionRows(reports::readUserCollection(main, {day}), true));
    });
    time(QStringLiteral("system-wise collection, a day"), 9, [&] {
        model.setReport(reports::systemCollectionDefinition(), reports::systemCollectionRows(reports::readSystemCollection(main, {day})));
    });
    time(QStringLiteral("new-format paid statement, month"), 3, [&] {
        show(reports::paidStatementDefinition(), reports::paidStatementRows(reports::readPaidStatement(main, {first, last, {}})));
    });
    std::printf("    (%d grid rows)\n", model.dataRows());

    // The queries: the invoice query's Show of a day and of the month, its live search
    // by one, two and four letters of the sender, a consignment traced, the parties
    // without pickup or booking over the month.
    const auto invoices = [&](const reports::InvoiceFilter &q) { fill(reports::invoiceQueryDefinition(), reports::invoiceQuery(q)); };
    printPlan(main, QStringLiteral("invoice query, live search of the month"), reports::invoiceQuery({first, last, {}, {}, {}, {}, QStringLiteral("MA")}));
    time(QStringLiteral("invoice query, a day"), 9, [&] { invoices({day, day}); });
    time(QStringLiteral("invoice query, the month"), 3, [&] { invoices({first, last}); });
    std::printf("    (%d rows)\n", model.dataRows());
    for (const char *prefix : {"M", "MA", "MALA"})
        time(QStringLiteral("invoice live search \"%1\"").arg(QLatin1String(prefix)), 5,
             [&] { invoices({first, last, {}, {}, {}, {}, QString::fromLatin1(prefix)}); });
    const qint64 someNumber = db::scalar(main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice")).toLongLong();
    QSqlDatabase config = db::open(QStringLiteral("bench_config"), dbServer, db::kConfigDb);
    time(QStringLiteral("consignment trace"), 20, [&] { reports::traceConsignment(main, config, someNumber, QStringLiteral("RWK")); });
    time(QStringLiteral("sp_Pickup_Report, the month"), 3, [&] {
        db::proc::sp_Pickup_Report(main, first.toString(Qt::ISODate), last.toString(Qt::ISODate), 30);
    });
    db::close(QStringLiteral("bench_config"));
    db::close(QStringLiteral("gcnMain"));
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);   // each figure as soon as it is measured
    return bench::runOnEngines(app.arguments(), 1000000, run);
}
