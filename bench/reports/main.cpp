// Report timings on SQLite and PostgreSQL: a generated month of N bookings and N outgoing
// manifest rows (default 1,000,000 each), each report from its query to the filled grid
// model, with the query plans.
//
//   reports [N] [pg:host=... user=... dbname=<admin db>]
//
// Day reports read one day; month reports the whole month. Run with 250000 and 1000000
// to see how they grow.
#include "benchsupport.h"
#include "bare.h"
#include "reconciliations.h"
#include "data/database.h"
#include "manifest/prints/outdestinationwindow.h"
#include "reports/bookingtypes/core/bookingtypekinds.h"
#include "reports/bookingtypes/core/bookingtype.h"
#include "reports/manifests/core/branchmanifest.h"
#include "reports/bulk/core/bulkstatement.h"
#include "reports/bulk/core/datewisestatement.h"
#include "reports/statements/core/cancelreport.h"
#include "reports/collections/core/collectionblocks.h"
#include "reports/collections/core/collectionstatus.h"
#include "reports/queries/core/consignmenttrace.h"
#include "data/procedures/pickupreport.h"
#include "reports/queries/core/invoicequery.h"
#include "reports/collections/core/dailycollection.h"
#include "reports/statements/core/paidstatement.h"
#include "reports/statements/core/dailyoverall.h"
#include "reports/manifests/core/cutsheet.h"
#include "reports/statements/core/dailypaid.h"
#include "reports/manifests/core/entrytime.h"
#include "reports/manifests/core/hotcdocs.h"
#include "reports/manifests/core/outmfreport.h"
#include "reports/statements/core/outstanding.h"
#include "reports/engine/reportgridmodel.h"
#include "reports/statements/core/bookingreport.h"
#include "setup/demobookings.h"
#include "setup/rowwriter.h"
#include "setup/setup.h"
#include "data/transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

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
    if (qEnvironmentVariable("TAMSELL_BENCH_PLANS") == QLatin1String("sql")) std::printf("      %s\n", qPrintable(text));
    while (plan.next()) std::printf("      %s\n", qPrintable(plan.value(lite ? 3 : 0).toString()));
}

// The plan of what reports::run executes (a statement's rows sorted in the program).
void printPlan(QSqlDatabase main, const QString &name, const reports::ReportQuery &q)
{
    printPlan(main, name, q.unorderedSql(db::dialect(main)), q.values());
}

// The machine's load average over 1, 5 and 15 minutes.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The connection the bare runs take (the month's main connection).
QSqlDatabase g_bare;

// Times a report and, beside it, its anchor: the statements it sent (seen on a first,
// untimed run), run bare on the engine (bare.h). The two alternate, the report's run and
// then the bare run, as many times each as the report runs (after one untimed bare run), so
// that the machine's load as it changes falls on both alike.
// TAMSELL_BENCH_ONLY=<text>[|<text>...]: only the reports whose name holds one of the
// texts are timed. TAMSELL_BENCH_EACH=1: each run's time is printed too (the report's,
// then the bare run's). TAMSELL_BENCH_REPEATS=<k>: each report runs k times its own count
// (a steadier median under load, as when months of two sizes are compared). Each line ends
// with the median processor time the program spent on a run (all its threads; a PostgreSQL
// server's own work is not in it): on a machine with more work than cores the time a run
// waits for a core is in its median, not in that figure.
void time(const QString &name, int repeats, const std::function<void()> &body)
{
    if (!benchreports::chosen(name)) return;
    repeats *= qMax(1, qEnvironmentVariableIntValue("TAMSELL_BENCH_REPEATS"));
    std::vector<qint64> ns, cpu, bare;
    const auto processCpu = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    // The warm-up: the report once, its statements seen, and those statements once bare.
    const QList<benchreports::Statement> statements = benchreports::statementsOf(body);
    QString bareFailed;
    bool bareRuns = !statements.isEmpty() && g_bare.isValid();
    const auto bareOnce = [&]() -> std::optional<qint64> {
        if (!bareRuns) return std::nullopt;
        try {
            return benchreports::runBare(g_bare, statements);
        } catch (const db::DbError &e) {
            bareRuns = false;
            bare.clear();
            bareFailed = e.message();
            return std::nullopt;
        }
    };
    bareOnce();
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        const qint64 cpuFrom = processCpu();
        t.start();
        body();
        ns.push_back(t.nsecsElapsed());
        cpu.push_back(processCpu() - cpuFrom);
        const std::optional<qint64> b = bareOnce();
        if (b) bare.push_back(*b);
        if (!qEnvironmentVariableIsSet("TAMSELL_BENCH_EACH")) continue;
        if (b) std::printf("    %.1f ms   bare %.1f ms\n", ns.back() / 1e6, *b / 1e6);
        else std::printf("    %.1f ms\n", ns.back() / 1e6);
    }
    if (qEnvironmentVariableIsSet("TAMSELL_BENCH_PLANS") && g_bare.isValid()) {
        // The plan of each read the report sent (the parts read side by side: one plan).
        QSet<QString> planned;
        for (const benchreports::Statement &st : std::as_const(statements)) {
            const QString head = st.sql.trimmed().left(6).toUpper();
            if (!(head == QLatin1String("SELECT") || head.startsWith(QLatin1String("WITH")) || head == QLatin1String("INSERT")
                  || head == QLatin1String("DELETE"))
                || !st.sql.contains(QLatin1String("FROM"), Qt::CaseInsensitive) || planned.contains(st.sql))
                continue;
            planned.insert(st.sql);
            try {
                printPlan(g_bare, name, st.sql, st.values);
            } catch (const db::DbError &e) {
                std::printf("    no plan of %s: %s\n", qPrintable(name), qPrintable(e.message()));
            }
        }
    }
    const bench::Stats s = bench::stats(ns);
    if (bare.empty()) {
        std::printf("  %-44s median %8.1f ms   p99 %8.1f ms   bare        -%s   cpu %.1f ms\n", qPrintable(name), s.median, s.p99,
                    bareFailed.isEmpty() ? "" : qPrintable(QStringLiteral(" (failed: ") + bareFailed + QLatin1Char(')')),
                    bench::stats(cpu).median);
        return;
    }
    const bench::Stats b = bench::stats(bare);
    std::printf("  %-44s median %8.1f ms   p99 %8.1f ms   bare %8.1f ms (%lld statements)   %.2fx   cpu %.1f ms\n", qPrintable(name), s.median,
                s.p99, b.median, static_cast<long long>(statements.size()), b.median > 0 ? s.median / b.median : 0.0,
                bench::stats(cpu).median);
}

// A month of n outgoing manifest rows beside the bookings (benchreports::MonthLayout: the
// measured day holds its share of them, as each other day, each row carries a booking of its
// own day, numbered from `base`, or a number of its own without a booking): 60 cities of
// 10 hubs (and one destination without a city row), packets of 40 in every mode, one
// packet in ten still open, a weight row for every other consignment and a regional
// office row for every tenth. The rows are written day by day, as a month's manifests arrive.
void generateManifests(QSqlDatabase cn, const QDate &first, const benchreports::MonthLayout &month, qint64 base)
{
    db::Transaction t(cn);
    for (int c = 0; c < 60; ++c)
        db::exec(cn, "INSERT INTO CityMaster (CityCode, CityName, HubCode, Region) VALUES (?, ?, ?, ?)",
                 {QStringLiteral("B%1").arg(c, 2, 10, QLatin1Char('0')), QStringLiteral("BENCH CITY %1").arg(c),
                  QStringLiteral("H%1").arg(c % 10), c % 7 ? QVariant(QStringLiteral("R%1").arg(c % 4)) : QVariant()});
    static const QStringList modes = {"Computer", "HOTC", "Manual", "Auto"};
    setup::RowWriter mf(cn,
                        "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, "
                        "ManifestMode, Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, MachineID, PrintStatus) VALUES ",
                        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    setup::RowWriter wt(cn, "INSERT INTO TBL_MANIFEST_WEIGHT_DET VALUES ", "(?,?,?,?,'', 'BENCH', 'PC', 0)");
    setup::RowWriter ro(cn, "INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES ",
                        "(?,?,?,?,?,?)");
    // The rows day by day, each day's in packet order.
    const qint64 n = month.n;
    std::vector<qint64> order(size_t(qMax<qint64>(n, 0)));
    for (qint64 i = 0; i < n; ++i) order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](qint64 a, qint64 b) { return month.manifestDay(a) < month.manifestDay(b); });
    std::vector<qint64> rank(size_t(month.days), 0);  // the rows of each day so far
    std::vector<QVariant> dayValues;                  // each day as bound, made once
    for (int d = 0; d < month.days; ++d) dayValues.push_back(db::toSqlValue(cn, first.addDays(d)));
    for (const qint64 i : order) {
        const int packet = int(i / 40), slNo = int(i % 40) + 1;
        const int d = month.manifestDay(i);
        const QVariant &day = dayValues[size_t(d)];
        const int at = 8 * 3600 + int(i % 36000);
        char entry[16];
        std::snprintf(entry, sizeof entry, "%02d:%02d:%02d", at / 3600, at / 60 % 60, at % 60);
        const QString mode = modes[packet % modes.size()];
        const QString dest = packet % 61 == 60 ? QStringLiteral("ZZX") : QStringLiteral("B%1").arg(packet % 61, 2, 10, QLatin1Char('0'));
        const qint64 number = packet % 10 == 3 ? 0 : 100000 + packet;
        const qint64 booking = month.carriedBooking(i, rank[size_t(d)]++);
        const qint64 consignment = booking < 0 ? 800000000LL + i : base + booking;
        const double weight = 0.25 + 0.25 * double(i % 40);
        mf.add({day, dest, consignment, QStringLiteral("RWK"), slNo, packet % 500 + 1, number, mode, weight,
                 mode == QLatin1String("HOTC") ? QVariant(QStringLiteral("HOTC FWD")) : QVariant(), QStringLiteral("BENCH"),
                 QStringLiteral("MO"), QString::fromLatin1(entry, 8),
                 QStringLiteral("U%1").arg(packet % 5), QStringLiteral("PC%1").arg(packet % 5), number ? 1 : 0});
        if (i % 2 == 0) wt.add({day, QStringLiteral("RWK"), consignment, i % 4 ? QStringLiteral("Manual") : QStringLiteral("Automatic")});
        if (i % 10 == 0) ro.add({day, QStringLiteral("RWK"), consignment, dest, weight, 40.0 + double(i % 50)});
    }
    for (setup::RowWriter *w : {&mf, &wt, &ro}) w->flush();
    t.commit();
}

// The plain indexes of `tables` in the month (not their keys) made again once `load` has
// written the tables' rows: an index made over a loaded table is one sort, where keeping
// it while loading is a search of it for every row. On PostgreSQL they are made side by
// side, kIndexBuilders at a time, each on a connection of its own with the load's
// sorting memory (several builds of one table share its lock) and the server's helpers
// for a build as it has them free; SQLite writes them one after the other.
constexpr int kIndexBuilders = 4;

void indexesAfter(QSqlDatabase cn, const db::ServerSetting &server, const QString &month, const QStringList &tables,
                  const std::function<void()> &load)
{
    const bool lite = db::isSqlite(cn);
    const QString schema = lite ? month : month.toLower();
    QList<std::pair<QString, QString>> indexes;  // name, statement
    for (const QString &table : tables) {
        QSqlQuery q = lite ? db::exec(cn, QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                                         "AND tbl_name = ? COLLATE NOCASE").arg(month),
                                      {table})
                           : db::exec(cn, QStringLiteral("SELECT indexname, indexdef FROM pg_indexes i WHERE schemaname = ? AND tablename = ? "
                                                         "AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conindid = "
                                                         "(quote_ident(i.schemaname) || '.' || quote_ident(i.indexname))::regclass)"),
                                      {schema, table.toLower()});
        while (q.next()) indexes.append({q.value(0).toString(), q.value(1).toString()});
    }
    for (const auto &index : indexes) db::exec(cn, QStringLiteral("DROP INDEX %1.%2").arg(schema, index.first));
    load();
    static const QRegularExpression head(QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+(IF\\s+NOT\\s+EXISTS\\s+)?"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (lite) {
        // SQLite keeps the statement as written: the index goes into the month's file.
        for (auto [name, sql] : indexes) db::exec(cn, sql.replace(head, QStringLiteral("CREATE \\1INDEX ") + month + QLatin1Char('.')));
        return;
    }
    std::atomic<int> next{0};
    std::mutex failed;
    std::exception_ptr failure;
    std::vector<std::thread> builders;
    for (int b = 0; b < qMin<int>(kIndexBuilders, int(indexes.size())); ++b)
        builders.emplace_back([&, b] {
            const QString name = QStringLiteral("bench_index_%1").arg(b);
            try {
                QSqlDatabase own = db::openUnlisted(name, server, month);
                db::exec(own, QStringLiteral("SET maintenance_work_mem = '512MB'"));
                for (int i = next++; i < indexes.size(); i = next++) db::exec(own, indexes[i].second);
            } catch (...) {
                const std::lock_guard lock(failed);
                if (!failure) failure = std::current_exception();
            }
            QSqlDatabase::removeDatabase(name);
        });
    for (std::thread &t : builders) t.join();
    if (failure) std::rethrow_exception(failure);
}

// Every outgoing manifest report of one day of such a month, query to filled grid.
void timeManifestReports(QSqlDatabase main, const QDate &day, const std::function<void(const reports::ReportDefinition &, const reports::ReportData &)> &show)
{
    using namespace reports;
    const QString hub = QStringLiteral("H3");
    printPlan(main, QStringLiteral("cut sheet packets of a hub"), packetModesQuery(day, hub));
    printPlan(main, QStringLiteral("summary of a user"), summaryQuery(day, SummaryScope::User, QStringLiteral("U1")));
    printPlan(main, QStringLiteral("entry times by packet"), packetTimesQuery({day, {}, QStringLiteral("U1"), {}, false, true}));
    printPlan(main, QStringLiteral("weight types"), weightTypeQuery({day, {}, false}, db::dialect(main)));
    for (const auto &[name, scope, option] : {std::tuple{"summary, overall, a day", SummaryScope::Overall, ""},
                                              {"summary, a machine, a day", SummaryScope::Machine, "PC2"},
                                              {"summary, a user, a day", SummaryScope::User, "U1"}})
        time(QString::fromLatin1(name), 9, [&, scope = scope, option = option] {
            show(summaryDefinition(), summaryGrid(readManifestSummary(main, day, scope, QString::fromLatin1(option))));
        });
    time(QStringLiteral("cut sheet of a hub, a day"), 9, [&] { show(cutSheetDefinition(), cutSheetGrid(readPacketCounts(main, day, hub))); });
    time(QStringLiteral("packets report, a day"), 9, [&] { show(cutSheetDefinition(), cutSheetGrid(readPacketCounts(main, day, {}))); });
    time(QStringLiteral("manifest details, a day"), 5, [&] { show(outMFDefinition(), readOutMF(main, {day, {}})); });
    time(QStringLiteral("overall HOTC documents, a day"), 5, [&] { show(hotcDocsDefinition(), readHotcDocs(main, {day, false, {}, {}, {}})); });
    time(QStringLiteral("HOTC documents, a region, 2.5 kg"), 9,
         [&] { show(hotcDocsDefinition(), readHotcDocs(main, {day, true, {}, QStringLiteral("R1"), QStringLiteral("2.5")})); });
    time(QStringLiteral("RO outgoing, a day"), 9,
         [&] { show(roOutgoingDefinition(), run(main, roOutgoingDefinition(), roOutgoingQuery({day, false, {}, {}, {}}, db::dialect(main)))); });
    time(QStringLiteral("entry times by consignment, a day"), 5, [&] { show(entryTimeDefinition(false), readEntryTimes(main, {day, {}, {}, {}, false, false})); });
    time(QStringLiteral("entry times by packet, a day"), 9, [&] { show(entryTimeDefinition(true), readEntryTimes(main, {day, {}, {}, {}, false, true})); });
    time(QStringLiteral("weight types, a day"), 5,
         [&] { show(weightTypeDefinition(), run(main, weightTypeDefinition(), weightTypeQuery({day, {}, false}, db::dialect(main)))); });
    time(QStringLiteral("branch manifests by packet, a day"), 9, [&] {
        show(branchManifestDefinition(BranchManifestView::ManifestNo),
             run(main, branchManifestDefinition(BranchManifestView::ManifestNo), branchManifestQuery(BranchManifestView::ManifestNo, day, {})));
    });
    time(QStringLiteral("destination reprint list, a day"), 9, [&] { manifest::reprintDestinations(main, day, QStringLiteral("Computer")); });
}

// Marks the month for the booking-type and party statements: every 25th booking Orvane
// (its second number, a pickup staff), the next International (the generated bookings
// are written so: benchreports::bookingColumns), and the three account parties printed
// in bulk.
void markStatementBookings(QSqlDatabase cn, qint64 low, qint64 high)
{
    db::Transaction t(cn);
    const QString others = QStringLiteral(" AND (ConsignmentNo < %1 OR ConsignmentNo > %2)").arg(low).arg(high);
    db::exec(cn, "UPDATE Invoice SET BOOKING_TYPE = 'Orvane', ORV_CONSIGNNO = ConsignmentNo, PickUp = 'STAFF ' || CAST(ConsignmentNo % 7 AS VARCHAR(2)) "
                 "WHERE ConsignmentNo % 25 = 1" + others);
    db::exec(cn, "UPDATE Invoice SET BOOKING_TYPE = 'International', ORV_CONSIGNNO = ConsignmentNo WHERE ConsignmentNo % 25 = 2" + others);
    for (const char *party : {"MO001", "MO002", "MO003"})
        db::exec(cn, "INSERT INTO Bulk_Print_Party_Details (PartyCode, BranchCode, Bulk_Print) VALUES (?, 'MO', 1)", {QString::fromLatin1(party)});
    t.commit();
}

// The booking-type statements and the party statements printed in bulk, over the month
// and over a day: query to filled grid (the print text where the statement is a print).
void timeStatementReports(QSqlDatabase main, const QDate &first, const QDate &last, const QDate &day, reports::ReportGridModel &model)
{
    using namespace reports;
    const auto busiest = [&](const char *sql) { return db::scalar(main, QString::fromLatin1(sql)).toString(); };
    const QString party = busiest("SELECT PartyCode FROM Invoice WHERE TransactionMode = 'Acct. Party' AND PartyCode IS NOT NULL "
                                  "GROUP BY PartyCode ORDER BY COUNT(*) DESC, PartyCode");
    const QString sender = busiest("SELECT FromAddress1 FROM Invoice WHERE TransactionMode = 'Paid' GROUP BY FromAddress1 "
                                   "ORDER BY COUNT(*) DESC, FromAddress1");
    {
        BookingTypeFilter f{first, last};
        printPlan(main, QStringLiteral("booking-type detailed, the month"), bookingTypeQuery(f));
        BookingTypeFilter o{first, last};
        o.detailed = false;
        printPlan(main, QStringLiteral("Orvane cumulative, the month"), bookingTypeQuery(o, orvaneKind()));
        printPlan(main, QStringLiteral("international details, the month"),
                  bookingTypeSelection(QStringLiteral("SELECT * FROM %1"), BookingTypeFilter{first, last}, internationalKind()));
    }
    for (const bool month : {true, false}) {
        const QDate from = month ? first : day, to = month ? last : day;
        const QString span = month ? QStringLiteral(", the month") : QStringLiteral(", a day");
        const int repeats = month ? 3 : 9;
        // No booking type chosen (every booking of the span), then the Orvane type chosen.
        for (const QString &type : {QString(), QStringLiteral("Orvane")})
            for (const bool detailed : {true, false}) {
                BookingTypeFilter f{from, to};
                f.detailed = detailed;
                f.type = type;
                time((detailed ? QStringLiteral("booking-type detailed") : QStringLiteral("booking-type cumulative"))
                         + (type.isEmpty() ? QString() : QStringLiteral(" of ") + type) + span,
                     repeats, [&] { model.setReport(bookingTypeDefinition(f, generalKind()), readBookingType(main, f)); });
            }
        BookingTypeFilter c{from, to};
        c.detailed = false;
        time(QStringLiteral("Orvane statement") + span, repeats,
             [&] { model.setReport(bookingTypeDefinition(c, orvaneKind()), readBookingType(main, c, orvaneKind())); });
        time(QStringLiteral("Orvane staff-wise") + span, repeats,
             [&] { model.setReport(bookingTypeDefinition(c, orvaneStaffKind()), readBookingType(main, c, orvaneStaffKind())); });
        time(QStringLiteral("international details") + span, repeats, [&] {
            const NamedGrid g = readBookingDetails(main, BookingTypeFilter{from, to}, internationalKind(), QStringLiteral("INTL_ConsignNo"));
            model.setReport(g.definition, g.data);
        });
        DatewiseFilter dw;
        dw.from = from;
        dw.to = to;
        time(QStringLiteral("date-wise party list") + span, repeats, [&] { datewiseParties(main, dw); });
        for (const BulkKind kind : {BulkKind::Party, BulkKind::CashSender}) {
            BulkFilter b;
            b.kind = kind;
            b.from = from;
            b.to = to;
            b.key = kind == BulkKind::Party ? party : sender;
            b.administrator = b.amountTicked = true;
            const QString name = kind == BulkKind::Party ? QStringLiteral("bulk-party statement") : QStringLiteral("cash-sender statement");
            time(name + span, repeats, [&] { model.setReport(bulkGridDefinition(b), readBulkGrid(main, b)); });
            time(name + QStringLiteral(" print rows") + span, repeats, [&] { readBulkStatement(main, b); });
        }
    }
    // The continuous date-wise print of 200 parties of 50 rows: its text.
    DatewisePrint p;
    p.style = ReportStyle::forPrinter(QStringLiteral("DOT"));
    p.company = QStringLiteral("BENCH COURIERS");
    p.city = QStringLiteral("KOCHI");
    p.printedAt = QStringLiteral("2026-12-12 10:15:00");
    p.filter.from = first;
    p.filter.to = last;
    p.filter.administrator = p.filter.amountTicked = p.filter.weightTicked = true;
    QList<DatewiseParty> parties;
    for (int i = 0; i < 200; ++i) {
        DatewiseParty d{QStringLiteral("BENCH PARTY %1").arg(i), QStringLiteral("BP%1").arg(i), {}};
        for (int r = 0; r < 50; ++r)
            d.rows << DatewiseRow{80000000 + i * 100 + r, first, QStringLiteral("CONSIGNEE %1").arg(r), QStringLiteral("MG ROAD"), 1500, 0, false, 1,
                                  qint64(r) * 100};
        parties << d;
    }
    time(QStringLiteral("date-wise print, 200 x 50 rows"), 5, [&] { datewiseNewDocument(p, parties).toText(); });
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
    g_bare = main;
    if (!reuse) {
        QElapsedTimer load, phase;
        load.start();
        phase.start();
        QStringList phases;
        const auto done = [&](const char *what) {
            phases << QStringLiteral("%1 %2 s").arg(QLatin1String(what)).arg(phase.restart() / 1000.0, 0, 'f', 1);
        };
        // The load holds its pages in memory (a gigabyte of cache on SQLite in each file it
        // writes: the month's, and the configuration and app files its logs, run sheets and
        // app bookings go to, where the connection's own two megabytes would send each
        // index's pages to the write-ahead log and back for every row); the reports run
        // with the connection's own.
        const bool lite = db::isSqlite(main);
        QList<std::pair<QString, QVariant>> caches;  // each file's schema and its own cache size
        // On PostgreSQL the load's indexes are sorted in half a gigabyte of the session's
        // own memory (the server's default 64 MB sorts a month's index through files).
        if (!lite) db::exec(main, QStringLiteral("SET maintenance_work_mem = '512MB'"));
        if (lite) {
            QSqlQuery files = db::exec(main, QStringLiteral("PRAGMA database_list"));
            while (files.next()) caches.append({files.value(1).toString(), {}});
            for (auto &[schema, size] : caches) {
                size = db::scalar(main, QStringLiteral("PRAGMA \"%1\".cache_size").arg(schema));
                db::exec(main, QStringLiteral("PRAGMA \"%1\".cache_size=-1048576").arg(schema));
            }
        }
        // The month's bookings as they arrive, day by day in booking-time order, every
        // column the reports read written with the row.
        const QString month = db::monthDatabaseName(today);
        // The month numbered as a counter numbers it: numbers rising with the booking time.
        const benchreports::MonthLayout layout{n, last.day(), int(first.daysTo(day))};
        indexesAfter(main, dbServer, month, {QStringLiteral("Invoice")}, [&] {
            setup::generateDemoBookings(main, today, n, last, benchreports::bookingColumns(layout), setup::DemoNumbering::TimeOrder);
        });
        done("bookings");
        const qint64 low = benchreports::firstGenerated(main), high = low + n - 1;
        indexesAfter(main, dbServer, month, {QStringLiteral("Manifest"), QStringLiteral("TBL_MANIFEST_WEIGHT_DET"), QStringLiteral("tbl_RO_Outgoing_Details")},
                     [&] { generateManifests(main, first, layout, low); });
        done("manifests");
        benchreports::generateReconciliationData(main, first, layout);
        done("reconciliation rows");
        markStatementBookings(main, low, high);
        // On PostgreSQL the month is vacuumed too, as the server's upkeep keeps a month of
        // bookings (the pages' visibility marks set, so an index that carries what a
        // statement reads is read alone, as on a real server).
        db::exec(main, db::isSqlite(main) ? QStringLiteral("ANALYZE") : QStringLiteral("VACUUM ANALYZE"));
        done("analyze");
        // The loaded month moves from the write-ahead log into the file, as the counters'
        // own checkpoints keep it, so the reports read it through the memory map.
        if (!lite) db::exec(main, QStringLiteral("RESET maintenance_work_mem"));
        if (lite) {
            db::exec(main, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            for (const auto &[schema, size] : caches)
                db::exec(main, QStringLiteral("PRAGMA \"%1\".cache_size=%2").arg(schema).arg(size.toLongLong()));
        }
        std::printf("%s: %d bookings over %d days loaded in %.1f s (%s; load average %s)\n", qPrintable(label), n, last.day(),
                    load.elapsed() / 1000.0, qPrintable(phases.join(QStringLiteral(", "))), qPrintable(loadAverage()));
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
        reports::ReportData d;  // as the screen shows it
        d.table = reports::paidStatementTable(reports::readPaidStatement(main, {first, last, {}}));
        model.setReport(reports::paidStatementDefinition(), d);
    });
    std::printf("    (%d grid rows)\n", model.dataRows());

    // The queries: the invoice query's Show of a day and of the month, its live search
    // by one, two and four letters of the sender, a consignment traced, the parties
    // without pickup or booking over the month.
    const auto invoices = [&](const reports::InvoiceFilter &q) { fill(reports::invoiceQueryDefinition(), reports::invoiceQuery(q, db::dialect(main))); };
    printPlan(main, QStringLiteral("invoice query, live search of the month"), reports::invoiceQuery({first, last, {}, {}, {}, {}, QStringLiteral("MA")}, db::dialect(main)));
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
    timeManifestReports(main, day, [&](const reports::ReportDefinition &def, const reports::ReportData &d) { model.setReport(def, d); });
    timeStatementReports(main, first, last, day, model);
    const benchreports::Tools tools{time, [&](const QString &name, const QString &sql, const QVariantList &values) {
                                        printPlan(main, name, sql, values);
                                    }};
    benchreports::timeReconciliationReports(main, tools, first, last, day, model);
    benchreports::timeQueryLogReports(main, tools, first, last, model);
    std::printf("%s: reports timed (load average %s)\n", qPrintable(label), qPrintable(loadAverage()));
    g_bare = QSqlDatabase();
    db::close(QStringLiteral("gcnMain"));
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);   // each figure as soon as it is measured
    return bench::runOnEngines(app.arguments(), 1000000, run);
}
