#include "booking/save/invoicerow.h"
#include "booking/save/save.h"
#include "booking/save/series.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/procedures/seriesrepair.h"
#include "data/procedures/tariffrules.h"
#include "support/counter.h"
#include "support/privatepg.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <optional>
#include <cstdio>

using namespace booking;

namespace {

const QString kMo = QStringLiteral("MO");
const QString kHost = QStringLiteral("COUNTER-K");

struct City {
    const char *code, *name, *region;
};
const City kCities[] = {{"COK", "KOCHI", "KERALA"}, {"MAA", "CHENNAI", "SOUTH"}, {"BOM", "MUMBAI", "WEST"}, {"DEL", "NEW DELHI", "NORTH"}};

// What the counter types for number n (a "Paid" booking without a pincode).
BookingEntry entryFor(qint64 n)
{
    const City &c = kCities[n % 4];
    BookingEntry e;
    e.consignNo = QString::number(n);
    e.cityCode = QLatin1String(c.code);
    e.destination = QLatin1String(c.name);
    e.region = QLatin1String(c.region);
    e.destRegion = QLatin1String(c.region);
    e.regionEntries = {QStringLiteral("ANDAMAN"), QStringLiteral("EAST"), QStringLiteral("KERALA"),
                       QStringLiteral("NORTH"), QStringLiteral("SOUTH"), QStringLiteral("WEST")};
    e.hubCode = QLatin1String(c.code);
    e.bookingMode = QStringLiteral("Paid");
    e.fromAddr[0] = QStringLiteral("SENDER %1").arg(n);
    e.toAddr[0] = QStringLiteral("RECEIVER %1").arg(n);
    e.weight = QString::number(0.5 + (n % 7) * 0.75, 'f', 3);
    e.documentType = QStringLiteral("Non");
    e.pieces = QStringLiteral("1");
    e.amountText = QStringLiteral("0.00");
    e.clock = QTime(10, 0, 0);
    return e;
}

// A counter as the program runs one: at its start the series upkeep is repaired, then it
// books the series' proposed numbers one after another, writing to its log the entry it
// is about to save ("T" and the typed fields) and each one stored ("S"). It says "ready"
// after its first booking, so that the kills fall on the saves that follow. When the
// series is used up it asks the test for another (testsupport::askForMore), and exits 0
// when there is none; 8 when a save is refused (one counter alone must never be proposed a
// stored number).
int killedCounter(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    QFile log(args.value(2));
    if (!dbServer || !log.open(QIODevice::Append | QIODevice::Unbuffered)) return 3;
    try {
        auto [main, config] = testsupport::openBoth(*dbServer);
        db::proc::RepairSeriesUpkeep(main);
        const SaveContext ctx = testsupport::saveContext(main, config, kHost, QStringLiteral("KILLED"));
        for (bool ready = false;;) {
            const qint64 n = NextSeriesConsignNo(main, kMo, kHost);
            if (n == 0) {
                if (testsupport::askForMore()) continue;
                return 0;
            }
            const BookingEntry e = entryFor(n);
            log.write(QStringLiteral("T\t%1\t%2\t%3\t%4\n").arg(n).arg(e.weight, e.fromAddr[0], e.toAddr[0]).toUtf8());
            const SaveResult r = [&] {
                const testsupport::SaveUnderway underway;
                return saveBooking(e, ctx);
            }();
            if (r.kind != SaveResult::Kind::Stored) {
                std::fprintf(stderr, "save of %lld: %s\n", static_cast<long long>(n), qPrintable(r.msg.message));
                return 8;
            }
            log.write(QByteArray("S\t") + QByteArray::number(n) + '\n');
            if (!ready) {
                // The server's process of the month's connection (PostgreSQL; 0 on SQLite),
                // so that the next start waits until a killed save has ended there.
                const qint64 backend = db::isSqlite(main) ? 0 : db::scalar(main, QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
                testsupport::sayReady(QByteArray::number(backend));
                ready = true;
            }
        }
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("killed-counter", killedCounter)

}  // namespace

class TstKilledCounter : public QObject {
    Q_OBJECT
private slots:
    // A counter killed at random moments of its saves and started again: every stored row
    // is whole and as typed, no number twice, and the series upkeep agrees with the stored
    // rows after the next start. A number is skipped only where a save of it was cut short
    // between the configuration file (its upkeep, first) and the month file, on SQLite;
    // the upkeep is never behind the rows. TAMSELL_KILL_SEED replays a run. PostgreSQL
    // also on a server of its own with fsync on, each commit durable as on a branch's server.
    void killedMidSave_data()
    {
        testsupport::addEngineColumn();
        QTest::newRow("postgres, fsync on") << QStringLiteral("postgres fsync");
    }
    void killedMidSave()
    {
        QFETCH(QString, engine);
        std::optional<testsupport::TestServer> shared;
        std::optional<testsupport::PrivatePg> own;
        if (engine == u"postgres fsync") {
            own.emplace(true);
            PRIVATE_PG_WITH_DEMO(*own);
            engine = QStringLiteral("postgres");
        } else {
            shared.emplace(engine);
            if (!shared->available()) {
                if (shared->pgRequired()) QFAIL(qPrintable(shared->reason()));
                QSKIP(qPrintable(shared->reason()));
            }
            shared->loadDemo();
        }
        const db::ServerSetting dbServer = own ? own->setting() : shared->dbServer();
        struct {
            const db::ServerSetting &setting;
            const db::ServerSetting &dbServer() const { return setting; }
        } server{dbServer};
        const quint32 seed = qEnvironmentVariableIsSet("TAMSELL_KILL_SEED")
            ? qEnvironmentVariableIntValue("TAMSELL_KILL_SEED") : QRandomGenerator::global()->generate();
        qInfo("kill seed %u (TAMSELL_KILL_SEED=%u replays it)", seed, seed);
        QRandomGenerator random(seed);
        const qint64 size = 40;  // a series is used up now and then, so its close is killed too
        QList<qint64> starts;
        QSqlDatabase setup = db::open(QStringLiteral("setup"), server.dbServer(), db::kConfigDb);
        db::exec(setup, QStringLiteral("UPDATE InvoiceNoMaster SET ActiveStatus = 1 WHERE BranchCode = 'MO'"));
        auto addSeries = [&] {
            const qint64 start = 77000000000000LL + starts.size() * 1000;
            db::exec(setup, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType,"
                                           " BookingMode, ActiveStatus) VALUES ('MO', ?, ?, 'Computer', 'Paid', 0)"),
                     {start, start + size - 1});
            starts << start;
        };
        addSeries();

        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("counter.log"));
        // A save the kill cut short may still be committing on the server: the next counter
        // starts once its server process has gone, as a counter started again after a
        // crash finds it.
        bool serverProcessStayed = false;
        const auto serverProcessGone = [&](const QByteArray &ready) {
            const qint64 backend = ready.toLongLong();
            QElapsedTimer gone;
            gone.start();
            while (backend > 0
                   && db::scalar(setup, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {backend}).toInt() > 0) {
                if (gone.elapsed() > 30000) {
                    serverProcessStayed = true;
                    return;
                }
                QThread::msleep(5);
            }
        };
        const int kills = 24;
        const testsupport::KillTally tally = testsupport::killAtRandom(
            QStringLiteral("killed-counter"), {server.dbServer().toString(), logPath}, random,
            {.kills = kills,
             .maxDelayUs = 25000,
             .more = [&] {
                 addSeries();
                 return true;
             },
             .underway = [&] { return testsupport::saveUnderway(logPath); },
             .afterRun = serverProcessGone});
        QVERIFY2(!serverProcessStayed, "the killed counter's server process stayed");
        QCOMPARE(tally.killed, kills);
        const int killed = tally.killed, savesCut = tally.cutShort;

        // The next start repairs what it can prove; then everything must agree.
        QSqlDatabase main = db::open(QStringLiteral("check"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
        db::proc::RepairSeriesUpkeep(main);
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QMap<qint64, QStringList> typed;
        QSet<qint64> reportedStored;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QStringList f = QString::fromUtf8(line).split(u'\t');
            if (f.value(0) == QLatin1String("T") && f.size() == 5) typed.insert(f.at(1).toLongLong(), f.mid(2));
            if (f.value(0) == QLatin1String("S")) reportedStored << f.value(1).toLongLong();
        }
        int stored = 0, skipped = 0;
        // Cut short: typed, never reported stored, not in the month.
        const auto cutShort = [&](qint64 n) { return typed.contains(n) && !reportedStored.contains(n); };
        for (const qint64 start : starts) {
            const qint64 end = start + size - 1;
            QList<qint64> numbers;
            QSqlQuery q = db::exec(main, QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"
                                                        " ORDER BY ConsignmentNo"), {start, end});
            while (q.next()) numbers << q.value(0).toLongLong();
            q.finish();
            qint64 expected = start;
            for (const qint64 n : numbers) {
                for (; expected < n; ++expected, ++skipped)
                    QVERIFY2(cutShort(expected), qPrintable(QStringLiteral("%1 skipped").arg(expected)));
                QCOMPARE(n, expected++);  // none twice
                QVERIFY2(typed.contains(n), qPrintable(QString::number(n)));
                const InvoiceRow row = readInvoice(main, n);
                const QStringList t = typed.value(n);
                const BookingEntry e = entryFor(n);
                QCOMPARE(QString::number(row.Weight, 'f', 3), t.at(0));
                QCOMPARE(row.FromAddress[0], t.at(1));
                QCOMPARE(row.ToAddress[0], t.at(2));
                QCOMPARE(row.Destination, e.destination);
                QCOMPARE(row.Region, e.destRegion);
                QCOMPARE(row.CityCode, e.cityCode);
                const double tariff = GetPaidPartyAmount(main, QDateTime::currentDateTime(), kMo, e.destRegion,
                                                         e.weight.toDouble(), QString(), QString(), QString(), 0);
                QCOMPARE(row.Amount, QString::number(tariff::roundMoney(tariff), 'f', 2).toDouble());
                QVERIFY(row.Amount > 0);
                QCOMPARE(row.BookingMode, QStringLiteral("Computer"));
                QCOMPARE(row.MachineID, kHost);
                QCOMPARE(row.CreateUser, QStringLiteral("CLERK"));
                QCOMPARE(row.Booked_By, QStringLiteral("KILLED"));
                QCOMPARE(row.BookingTime, QStringLiteral("10:00:00"));
                QCOMPARE(row.MainStatus, 1);
                QVERIFY(row.EntryDate.isValid());
                QVERIFY(row.CreateDate.isValid());
                QCOMPARE(row.BookingDate.time(), QTime(0, 0));
                ++stored;
            }
            const auto s = db::firstRow(setup, QStringLiteral("SELECT LAST_BOOKING_NO, ActiveStatus FROM InvoiceNoMaster"
                                                              " WHERE InvoiceStartNo = ?"), {start});
            QVERIFY(s);
            // The upkeep: the highest stored, or past it by numbers cut short.
            const qint64 last = s->value(0).isNull() ? start - 1 : s->value(0).toLongLong();
            QVERIFY2(last >= expected - 1, qPrintable(QStringLiteral("LAST_BOOKING_NO %1 behind %2").arg(last).arg(expected - 1)));
            for (qint64 n = expected; n <= last; ++n, ++skipped)
                QVERIFY2(cutShort(n), qPrintable(QStringLiteral("%1 skipped").arg(n)));
            QCOMPARE(s->value(1).toInt(), numbers.contains(end) ? 1 : 0);
        }
        if (engine == u"postgres") QCOMPARE(skipped, 0);  // one commit: nothing is cut between files
        for (const qint64 n : reportedStored) QVERIFY2(ConsignNoExists(main, n), qPrintable(QString::number(n)));
        qInfo("%d kills, %d saves cut short, %d bookings stored, %d series, %lld numbers never told stored, %d numbers skipped",
              killed, savesCut, stored, int(starts.size()), static_cast<long long>(typed.size() - reportedStored.size()), skipped);
        QVERIFY(stored > 0);
        QVERIFY2(savesCut >= kills / 2, "a kill held inside a save did not cut it short");
        setup = QSqlDatabase();
        main = QSqlDatabase();
    }
};

TAMSELL_TEST(TstKilledCounter)
#include "tst_killedcounter.moc"
