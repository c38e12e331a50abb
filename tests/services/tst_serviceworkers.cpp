#include "booking/save/invoicerow.h"
#include "data/database.h"
#include "data/procedures/serviceprints.h"
#include "services/core/finishcore.h"
#include "support/samplebooking.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace services;

// The premium finish and the COD receipt under several counters at once, and a finish
// killed at random: one flyer is claimed once, one booking gets one receipt number, and
// a finish leaves its booking row, log row and flyer all written or none.
namespace {

constexpr qint64 kFlyerBookings = 70101;   // + worker index
constexpr qint64 kCodBooking = 80101;
constexpr qint64 kKilledBookings = 70201;  // 40 bookings, flyer FLK1..FLK40
constexpr int kKilledCount = 40;

void book(QSqlDatabase main, qint64 number, const QString &type)
{
    booking::InvoiceRow r = testsupport::sampleBooking(number, db::serverNow(main));
    booking::insertInvoice(main, r);
    db::execCount(main, QStringLiteral("UPDATE Invoice SET BOOKING_TYPE = ?, BookingMode = 'Computer' WHERE ConsignmentNo = ?"),
                  {type, number});
}

QString stock(QSqlDatabase main)
{
    return db::qualified(main, db::kInventoryDb, QStringLiteral("TBL_ORV_FLYER_STOCK_DETAILS"));
}

int count(QSqlDatabase cn, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(cn, sql, values).toInt();
}

// The note always prints; no label.
PremiumContext printingContext(const QString &machine)
{
    return {QStringLiteral("CLERK"), machine, [](const PremiumEntry &) { return NotePrint::Printed; }, {}};
}

// A counter finishing its own booking with the shared flyer FL00777: exit 20 for the
// flyer's first use, 21 for a repeat; a database failure is the test's failure.
int flyerCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    return testsupport::onConnections(args, [index](const testsupport::Connections &cn) {
        const PremiumOutcome o = finishPremium(cn.main, {kFlyerBookings + index, 9101 + index, QStringLiteral("FL00777"), 1.5},
                                               printingContext(QStringLiteral("FLYER-%1").arg(index)));
        if (!o.stored) {
            std::fprintf(stderr, "%s\n", qPrintable(o.notice.message));
            return 5;
        }
        return o.flyer == db::proc::FlyerUse::First ? 20 : o.flyer == db::proc::FlyerUse::Duplicate ? 21 : 6;
    });
}
TAMSELL_WORKER("finish-flyer", flyerCounter)

// A counter printing the COD receipt of the one booking: writes the number its print
// showed and whether it drew it ("00042 1").
int codCounter(const QStringList &args)
{
    const QString index = args.value(0);
    QFile out(args.value(2) + QStringLiteral("/cod") + index + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        QString printed;
        const CodContext ctx{QStringLiteral("CLERK"), QStringLiteral("COD-") + index, QStringLiteral("RWK"), QString(),
                             [&](const QList<RtfSectionFill> &s) {
                                 printed = s.at(2).values.at(0);  // the receipt number the receipt shows
                                 return true;
                             },
                             {}};
        const CodOutcome o = finishCod(cn.main, kCodBooking, ctx);
        if (!o.printed || printed != o.receiptNo) return 5;
        out.write(o.receiptNo.toUtf8() + (o.issued ? " 1\n" : " 0\n"));
        return 0;
    });
}
TAMSELL_WORKER("finish-cod", codCounter)

// Each booking of the killed run: its premium number, log row and flyer claim, all or none.
// On SQLite the flyer stock is a file of its own, and WAL commits the attached files one
// after the other: a counter killed between the two commits leaves the booking finished
// and its flyer unclaimed, so there the claim is checked only when the booking is not.
QString brokenFinish(QSqlDatabase main)
{
    const bool oneCommit = main.driverName() != QLatin1String("QSQLITE");
    const QString flyers = stock(main);
    for (int i = 0; i < kKilledCount; ++i) {
        const qint64 n = kKilledBookings + i;
        const bool numbered = !db::scalar(main, QStringLiteral("SELECT ORV_CONSIGNNO FROM Invoice WHERE ConsignmentNo = ?"), {n}).isNull();
        const int logs = count(main, QStringLiteral("SELECT COUNT(*) FROM TBL_ORV_UPDATE_DETAILS WHERE CONSIGNMENT_NO = ?"), {n});
        const int claimed = count(main, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FLYER_TYPE = 'FLK' AND FLYER_NO = ? AND AC_STATUS = 1 "
                                                       "AND CONSIGN_NO = ?").arg(flyers),
                                  {i + 1, n});
        if (numbered ? logs != 1 || (oneCommit && claimed != 1) : logs != 0 || claimed != 0)
            return QStringLiteral("booking %1: number %2, %3 log rows, flyer claimed %4").arg(n).arg(numbered).arg(logs).arg(claimed);
    }
    return {};
}

// The killed run's 40 bookings made unfinished again, their flyers unclaimed.
void unfinish(QSqlDatabase main)
{
    const qint64 last = kKilledBookings + kKilledCount - 1;
    db::execCount(main, QStringLiteral("UPDATE Invoice SET ORV_CONSIGNNO = NULL WHERE ConsignmentNo BETWEEN ? AND ?"),
                  {kKilledBookings, last});
    db::execCount(main, QStringLiteral("DELETE FROM TBL_ORV_UPDATE_DETAILS WHERE CONSIGNMENT_NO BETWEEN ? AND ?"),
                  {kKilledBookings, last});
    db::execCount(main, QStringLiteral("UPDATE %1 SET AC_STATUS = 0, CONSIGN_NO = NULL WHERE FLYER_TYPE = 'FLK'").arg(stock(main)));
}

// A counter finishing the 40 bookings one after another, killed at random by the test.
// Each run first checks what the killed run before it left (11 when a finish is half
// written), then starts again from none; once it has finished all 40, it asks the test to
// make them unfinished again (testsupport::askForMore) and finishes them again.
int killedFinishCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [](const testsupport::Connections &cn) {
        const QString broken = brokenFinish(cn.main);
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(broken));
            return 11;
        }
        unfinish(cn.main);
        testsupport::sayReady();
        do {
            for (int i = 0; i < kKilledCount; ++i) {
                const PremiumOutcome o = finishPremium(cn.main, {kKilledBookings + i, 9201 + i, QStringLiteral("FLK%1").arg(i + 1), 0.75},
                                                       printingContext(QStringLiteral("FINISH-K")));
                if (!o.stored || o.flyer != db::proc::FlyerUse::First) return 5;
            }
        } while (testsupport::askForMore());
        return 0;
    });
}
TAMSELL_WORKER("finish-killed", killedFinishCounter)

}  // namespace

class TstServiceWorkers : public QObject {
    Q_OBJECT
private slots:
    // Counters (8 on PostgreSQL, 2 on SQLite) finish their own bookings with one flyer at
    // once: one first use, the rest repeats; every booking and its log row are written,
    // and the stock row names the first user.
    void oneFlyerManyCounters_data() { testsupport::addEngineColumn(); }
    void oneFlyerManyCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("flyer"));
        const int workers = engine == QLatin1String("postgres") ? 8 : 2;
        for (int i = 0; i < workers; ++i) book(cn.main, kFlyerBookings + i, QStringLiteral("Orvane"));
        const QString flyers = stock(cn.main);
        db::exec(cn.main, QStringLiteral("INSERT INTO %1 (FLYER_TYPE, FLYER_NO) VALUES ('FL00', 777)").arg(flyers));
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("finish-flyer"), {server.dbServer().toString()}, workers);
        QCOMPARE(codes.count(20), 1);
        QCOMPARE(codes.count(21), workers - 1);
        const qint64 last = kFlyerBookings + workers - 1;
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ? AND ORV_ORIGIN = 'ORV' "
                                               "AND Contain3 = 'FL00777'"),
                       {kFlyerBookings, last}),
                 workers);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_ORV_UPDATE_DETAILS WHERE CONSIGNMENT_NO BETWEEN ? AND ?"),
                       {kFlyerBookings, last}),
                 workers);
        const auto row = db::firstRow(cn.main, QStringLiteral("SELECT AC_STATUS, CONSIGN_NO, ORV_CONSIGN_NO, DUP_AC_STATUS FROM %1 "
                                                              "WHERE FLYER_TYPE = 'FL00' AND FLYER_NO = 777").arg(flyers));
        QVERIFY(row);
        QCOMPARE(row->value(0).toInt(), 1);
        const qint64 first = row->value(1).toLongLong();
        QVERIFY(first >= kFlyerBookings && first <= last);
        QCOMPARE(row->value(2).toLongLong(), 9101 + (first - kFlyerBookings));
        QCOMPARE(row->value(3).toInt(), workers > 1 ? 1 : 0);
    }

    // Counters print the first receipt of one COD booking at once: one number is drawn,
    // stored and shown by every print; the counter moved by one.
    void oneCodReceiptManyCounters_data() { testsupport::addEngineColumn(); }
    void oneCodReceiptManyCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("cod"));
        book(cn.main, kCodBooking, QStringLiteral("COD"));
        const QString counter = db::qualified(cn.main, db::kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));
        const QVariant lastBefore = db::scalar(cn.main, QStringLiteral("SELECT LAST_NO FROM %1 WHERE COUNTER_NAME = 'COD'").arg(counter));
        QTemporaryDir dir;
        const int workers = engine == QLatin1String("postgres") ? 8 : 2;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("finish-cod"), {server.dbServer().toString(), dir.path()}, workers),
                 QList<int>(workers, 0));
        QStringList numbers;
        int drawn = 0;
        for (int w = 0; w < workers; ++w) {
            QFile f(dir.filePath(QStringLiteral("cod%1.txt").arg(w)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList parts = QString::fromUtf8(f.readAll()).simplified().split(QLatin1Char(' '));
            QCOMPARE(parts.size(), 2);
            numbers << parts.at(0);
            drawn += parts.at(1).toInt();
        }
        QCOMPARE(drawn, 1);
        numbers.removeDuplicates();
        QCOMPARE(numbers.size(), 1);
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COD_RECEIPT_NO FROM Invoice WHERE ConsignmentNo = ?"), {kCodBooking}).toString(),
                 numbers.first());
        const qint64 lastAfter = db::scalar(cn.main, QStringLiteral("SELECT LAST_NO FROM %1 WHERE COUNTER_NAME = 'COD'").arg(counter)).toLongLong();
        QCOMPARE(lastAfter, lastBefore.toLongLong() + 1);
        QCOMPARE(numbers.first().toLongLong(), lastAfter);
    }

    // A finish killed at random moments of its 40 bookings: no run leaves a booking half
    // finished (the next run checks), and the last state is whole for every booking (on
    // SQLite the booking file's part of it, see brokenFinish).
    void killedFinish_data() { testsupport::addEngineColumn(); }
    void killedFinish()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("killed"));
        const QString flyers = stock(cn.main);
        for (int i = 0; i < kKilledCount; ++i) {
            book(cn.main, kKilledBookings + i, QStringLiteral("Orvane"));
            db::exec(cn.main, QStringLiteral("INSERT INTO %1 (FLYER_TYPE, FLYER_NO) VALUES ('FLK', ?)").arg(flyers), {i + 1});
        }
        QRandomGenerator random(20261219);
        const testsupport::KillTally kills = testsupport::killAtRandom(QStringLiteral("finish-killed"), {server.dbServer().toString()},
                                                                       random, {.kills = 6, .maxDelayUs = 20000, .more = [&] {
                                                                                    unfinish(cn.main);
                                                                                    return true;
                                                                                }});
        QCOMPARE(kills.killed, 6);  // none left a finish half written
        const QString broken = brokenFinish(cn.main);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
};

TAMSELL_TEST(TstServiceWorkers)
#include "tst_serviceworkers.moc"
