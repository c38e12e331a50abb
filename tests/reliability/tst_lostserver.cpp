#include "booking/save/invoicerow.h"
#include "booking/save/save.h"
#include "booking/save/series.h"
#include "data/database.h"
#include "support/counter.h"
#include "support/privatepg.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>

using namespace booking;

// A server stopped as a crash stops it, in the middle of a counter's saves, and started
// again: every save is told as it was stored. A save told "not saved" stored nothing (the
// counter saves the number again, as a clerk would, and it is stored then, never refused
// as booked); one told saved is stored once.
namespace {

const qint64 kFirst = 78000000000000LL;
const QString kHost = QStringLiteral("COUNTER-L");

// A counter as the program runs one: its connections opened again before each save when
// they were lost, each number saved until it is stored. The log: "S n ms" stored, "F n ms"
// told not saved, "U n ms" told possibly saved (then looked up when the server is back:
// "S n" or saved again), "X n ms" a number refused as booked after it was told not saved
// (the fault); ms the save's time. Books until the stop file is there.
int lostServerCounter(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    QFile log(args.value(2));
    const QString stopFile = args.value(3);
    if (!dbServer || !log.open(QIODevice::Append | QIODevice::Unbuffered)) return 3;
    try {
        auto [main, config] = testsupport::openBoth(*dbServer);
        SaveContext ctx = testsupport::saveContext(main, config, kHost, QStringLiteral("LOST"));
        BookingEntry e = testsupport::paidEntry();
        bool ready = false;
        for (qint64 n = kFirst; !QFile::exists(stopFile);) {
            db::reopenIfLost(main.connectionName());
            db::reopenIfLost(config.connectionName());
            e.consignNo = QString::number(n);
            ctx.pcNow = QDateTime::currentDateTime();
            QElapsedTimer took;
            took.start();
            const SaveResult r = saveBooking(e, ctx);
            QByteArray line;
            if (r.kind == SaveResult::Kind::Stored) {
                line = "S";
            } else if (r.msg.message.startsWith(QLatin1String("The booking may have been saved"))) {
                line = "U";
            } else if (r.msg.message.contains(QLatin1String("Already Exists"))) {
                line = "X";
            } else if (r.kind == SaveResult::Kind::Failed) {
                line = "F";
            } else {
                std::fprintf(stderr, "save of %lld refused: %s\n", static_cast<long long>(n), qPrintable(r.msg.message));
                return 8;
            }
            log.write(line + ' ' + QByteArray::number(n) + ' ' + QByteArray::number(took.elapsed()) + '\n');
            if (line == "U") {  // the clerk looks the number up once the server answers
                for (;;) {
                    try {
                        if (db::reopenIfLost(main.connectionName())) {
                            if (ConsignNoExists(main, n)) line = "S";
                            break;
                        }
                    } catch (const db::DbError &) {
                    }
                    QThread::msleep(200);
                }
                if (line == "S") log.write("S " + QByteArray::number(n) + '\n');
            }
            if (line == "S" || line == "X") ++n;
            else QThread::msleep(100);  // the clerk tries again
            if (!ready && line == "S") {
                ready = true;
                std::puts("ready");
                std::fflush(stdout);
            }
        }
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("lost-server-counter", lostServerCounter)

}  // namespace

class TstLostServer : public QObject {
    Q_OBJECT
private slots:
    // A server of its own with fsync on (each commit durable, as a branch's server runs),
    // stopped three times at random moments of a counter's saves and started again a
    // second later.
    void serverStoppedMidSave()
    {
        testsupport::PrivatePg pg(true);
        PRIVATE_PG_WITH_DEMO(pg);
        {
            const testsupport::Connections cn = testsupport::openBoth(pg.setting(), QStringLiteral("setup"));
            db::exec(cn.config, QStringLiteral("UPDATE InvoiceNoMaster SET ActiveStatus = 1 WHERE BranchCode = 'MO'"));
            db::exec(cn.config, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType,"
                                               " BookingMode, ActiveStatus) VALUES ('MO', ?, ?, 'Computer', 'Paid', 0)"),
                     {kFirst, kFirst + 999999});
        }
        db::close(QStringLiteral("gcnMainsetup"));
        db::close(QStringLiteral("gcnConfigsetup"));

        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("counter.log")), stop = dir.filePath(QStringLiteral("stop"));
        const auto counter = testsupport::startWorker(QStringLiteral("lost-server-counter"), {pg.settingText(), logPath, stop});
        QVERIFY(counter->waitForReadyRead(60000));
        QRandomGenerator random(20261219);
        for (int round = 0; round < 3; ++round) {
            QThread::msleep(100 + random.bounded(300));
            QVERIFY(pg.stop());
            QThread::msleep(1000);
            QVERIFY(pg.start());
        }
        QThread::msleep(300);  // a few saves after the last start
        QFile(stop).open(QIODevice::WriteOnly);
        QVERIFY(counter->waitForFinished(60000));
        QCOMPARE(counter->exitCode(), 0);

        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QMap<QByteArray, int> told;
        QSet<qint64> saved;
        int waited = 0;  // saves that waited for the server (a save in flight at a stop waits to be looked up)
        for (const QByteArray &line : log.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            const QList<QByteArray> f = line.split(' ');
            ++told[f.value(0)];
            QVERIFY2(f.value(0) != "X", "a save told \"not saved\" was stored: " + line);
            if (f.value(0) == "S") saved << f.value(1).toLongLong();
            if (f.value(2).toInt() >= 500) ++waited;
        }
        const testsupport::Connections cn = testsupport::openBoth(pg.setting(), QStringLiteral("check"));
        QSet<qint64> stored;
        QSqlQuery q = db::exec(cn.main, QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE MachineID = ?"), {kHost});
        while (q.next()) stored << q.value(0).toLongLong();
        q.finish();
        // "U" saves are looked up by the clerk: the last word on their number is "S" or
        // another save, so every number is told stored exactly when it is.
        QCOMPARE(stored, saved);
        QVERIFY2(waited + told.value("F") + told.value("U") > 0, "the stops hit no save");
        qInfo("%d saves stored, %d waited for the server, %d told not saved (saved again), %d told possibly saved",
              told.value("S"), waited, told.value("F"), told.value("U"));
    }
};

TAMSELL_TEST(TstLostServer)
#include "tst_lostserver.moc"
