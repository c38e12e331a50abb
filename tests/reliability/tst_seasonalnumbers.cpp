#include "booking/save/seasonalsave.h"
#include "data/database.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace booking;
using namespace booking::seasonal;

// The seasonal booking's numbers under load and faults: the branch's "MANGO" range, the
// number committed before the insert.
namespace {

const qint64 kStart = 50700000;  // the demo's MANGO range of MO

SeasonalEntry mangoEntry(int index)
{
    SeasonalEntry e;
    e.cityCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    e.region = QStringLiteral("KERALA");
    e.regionEntries = {QStringLiteral("KERALA")};
    e.destRegion = QStringLiteral("KERALA");
    e.bookingMode = QStringLiteral("Paid");
    e.mangoType = QStringLiteral("ALPHONSO");
    e.boxWeight = QStringLiteral("3");
    for (int i = 0; i < 4; ++i) e.fromAddr[i] = QStringLiteral("SENDER %1").arg(index);
    e.fromAddr[4] = QStringLiteral("9847012345");
    e.toAddr[0] = QStringLiteral("RECEIVER %1").arg(index);
    e.pieces = QStringLiteral("2");
    e.weight = QStringLiteral("6.000");
    e.documentType = QStringLiteral("Non");
    e.amountText = QStringLiteral("180.00");
    e.clock = QTime(11, 0, 0);
    return e;
}

QList<qint64> storedNumbers(QSqlDatabase main)
{
    QList<qint64> out;
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT ConsignmentNo FROM tbl_MInvoice WHERE ConsignmentNo >= ? ORDER BY ConsignmentNo"),
                           {kStart});
    while (q.next()) out << q.value(0).toLongLong();
    return out;
}

// A counter saving until the range refuses twice: "S n" per booking, "F" and the message per refusal.
int mangoCounter(const QStringList &args)
{
    const QString index = args.value(0);
    QFile out(args.value(2) + QStringLiteral("/w") + index + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config, QStringLiteral("MANGO-") + index);
        int refusals = 0;
        for (int i = 0; i < 1000 && refusals < 2; ++i) {
            const SaveResult r = saveSeasonalBooking(mangoEntry(i), ctx);
            if (r.kind == SaveResult::Kind::Stored) {
                out.write("S " + QByteArray::number(r.row.ConsignmentNo) + '\n');
                continue;
            }
            ++refusals;
            out.write(QStringLiteral("F %1 %2\n").arg(int(r.kind)).arg(r.msg.message.simplified()).toUtf8());
        }
        return refusals == 2 ? 0 : 5;
    });
}
TAMSELL_WORKER("mango-range", mangoCounter)

// A counter that dies between taking its number and the insert.
int dyingCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [](const testsupport::Connections &cn) {
        SaveContext ctx = testsupport::saveContext(cn.main, cn.config, QStringLiteral("MANGO-D"));
        ctx.beforeStore = [] { std::_Exit(0); };
        saveSeasonalBooking(mangoEntry(0), ctx);
        return 9;  // never reached
    });
}
TAMSELL_WORKER("mango-dying", dyingCounter)

}  // namespace

class TstSeasonalNumbers : public QObject {
    Q_OBJECT
private slots:
    // Counters (8 on PostgreSQL, 4 on SQLite) on one range of 50 numbers that ends mid-run:
    // every number of the range booked once, none outside it; the later saves refused with
    // the range's message and nothing stored.
    void rangeEndsMidRun_data() { testsupport::addEngineColumn(); }
    void rangeEndsMidRun()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        const qint64 end = kStart + 49;
        db::exec(cn.config, QStringLiteral("UPDATE InvoiceNoMaster SET InvoiceEndNo = ? WHERE BookingType = 'MANGO'"), {end});
        QTemporaryDir dir;
        const int workers = engine == QLatin1String("postgres") ? 8 : 4;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("mango-range"), {server.dbServer().toString(), dir.path()}, workers),
                 QList<int>(workers, 0));
        QList<qint64> reported;
        for (int w = 0; w < workers; ++w) {
            QFile f(dir.filePath(QStringLiteral("w%1.txt").arg(w)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QByteArray &line : f.readAll().split('\n')) {
                if (line.startsWith("S ")) reported << line.mid(2).toLongLong();
                if (line.startsWith("F ")) QVERIFY2(line.contains("used up"), line);
            }
        }
        std::sort(reported.begin(), reported.end());
        QList<qint64> range;
        for (qint64 n = kStart; n <= end; ++n) range << n;
        QCOMPARE(reported, range);
        QCOMPARE(storedNumbers(cn.main), range);
    }

    // A counter killed between its number and its insert: the number is lost (a gap), and
    // the next save goes past it.
    void killedBeforeInsert_data() { testsupport::addEngineColumn(); }
    void killedBeforeInsert()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QCOMPARE(testsupport::runWorkers(QStringLiteral("mango-dying"), {server.dbServer().toString()}, 1), QList<int>{0});
        QVERIFY(storedNumbers(cn.main).isEmpty());
        const SaveResult r = saveSeasonalBooking(mangoEntry(1), cn.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, kStart + 1);
        QCOMPARE(storedNumbers(cn.main), QList<qint64>{kStart + 1});
    }
};

TAMSELL_TEST(TstSeasonalNumbers)
#include "tst_seasonalnumbers.moc"
