#include "booking/save/invoicerow.h"
#include "booking/save/save.h"
#include "data/answerwait.h"
#include "data/database.h"
#include "support/counter.h"
#include "support/privatepg.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace booking;

// A server that stops answering without closing anything (its processes stopped by a
// signal: a frozen server, or a network that drops every packet) in the middle of a
// counter's save: the save is told within its statement's deadline and its look-up's
// wait, never waits for the server to come back, and the window paints all the while.
// What it was told is what the server holds once it runs again.
namespace {

const qint64 kFirst = 50101000;  // the demo's open "Computer" series of MO
const QString kHost = QStringLiteral("COUNTER-F");
constexpr int kLookUpMs = 5000;  // the look-up's wait of these saves (the program's is 20 s)

// A window that paints again as soon as it has painted: how often it painted shows how
// often the program let it.
class PaintedWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), paints % 2 ? Qt::white : Qt::lightGray);
        ++paints;
        update();
    }
};

// A counter that saves one booking, then stops its server (args: the setting, the
// server's pid, where: "probe" before the save opens its connections again, "store"
// just before its insert, "commit" between its insert and its commit) and saves the
// next. The log: "<kind> <ms> <paints>" and the message told.
int frozenCounter(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    const qint64 serverPid = args.value(2).toLongLong();
    const QString where = args.value(3);
    QFile log(args.value(4));
    if (!dbServer || !log.open(QIODevice::WriteOnly)) return 3;
    try {
        auto [main, config] = testsupport::openBoth(*dbServer);
        SaveContext ctx = testsupport::saveContext(main, config, kHost);
        ctx.lookUpWaitMs = kLookUpMs;
        BookingEntry e = testsupport::paidEntry(QString::number(kFirst));
        if (saveBooking(e, ctx).kind != SaveResult::Kind::Stored) return 4;
        PaintedWindow window;
        window.resize(200, 100);
        window.show();
        QCoreApplication::processEvents();
        const int paintsBefore = window.paints;
        const auto freeze = [&] {
            if (!testsupport::signalServer(serverPid, SIGSTOP)) std::exit(5);
        };
        if (where == u"probe") freeze();
        if (where == u"store") ctx.beforeStore = freeze;
        if (where == u"commit") ctx.afterInsert = [&](const InvoiceRow &) { freeze(); };
        e.consignNo = QString::number(kFirst + 1);
        QElapsedTimer took;
        took.start();
        db::reopenIfLost(main.connectionName());  // as the program's save does first
        db::reopenIfLost(config.connectionName());
        const SaveResult r = saveBooking(e, ctx);
        const char *kind = r.kind == SaveResult::Kind::Stored                                  ? "stored"
            : r.msg.message.startsWith(QLatin1String("The booking may have been saved"))       ? "unknown"
            : r.msg.message.startsWith(QLatin1String("The booking was not saved"))             ? "failed"
                                                                                                : "other";
        log.write(QByteArray(kind) + ' ' + QByteArray::number(took.elapsed()) + ' '
                  + QByteArray::number(window.paints - paintsBefore) + '\n' + r.msg.message.toUtf8());
        return 0;
    } catch (const db::DbError &err) {
        std::fprintf(stderr, "%s\n", qPrintable(err.message()));
        return 7;
    }
}
TAMSELL_WORKER("frozen-counter", frozenCounter)

}  // namespace

class TstFrozenServer : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::PrivatePg> pg;

private slots:
    void initTestCase()
    {
        pg = std::make_unique<testsupport::PrivatePg>();
        PRIVATE_PG_WITH_DEMO(*pg);
    }

    // The save's statement waits its deadline (10 s) and its look-up its wait, with the
    // window painting; the probe of a connection before the save waits 5 s, and its
    // server's connect as long, for each of the save's two connections. Told: "not saved"
    // when nothing reached the server, "may have been saved" when its look-up could not
    // ask; never "saved" while the server sleeps.
    void savesAStoppedServer_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("mostMs");   // the longest the save may take to be told
        QTest::addColumn<QString>("told");
        const int deadline = int(db::kAnswerWait.count());
        QTest::newRow("before the save's probe") << "probe" << 4 * 5000 + 3000 << "failed";
        QTest::newRow("before the insert") << "store" << deadline + kLookUpMs + 3000 << "unknown";
        QTest::newRow("before the commit") << "commit" << deadline + kLookUpMs + 3000 << "unknown";
    }
    void savesAStoppedServer()
    {
        QFETCH(QString, where);
        QFETCH(int, mostMs);
        QFETCH(QString, told);
        {
            const testsupport::Connections cn = testsupport::openBoth(pg->setting(), QStringLiteral("clear"));
            db::exec(cn.main, QStringLiteral("DELETE FROM Invoice WHERE MachineID = ?"), {kHost});
        }
        db::close(QStringLiteral("gcnMainclear"));
        db::close(QStringLiteral("gcnConfigclear"));
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("counter.log"));
        const qint64 serverPid = pg->serverPid();
        const auto counter = testsupport::startWorker(QStringLiteral("frozen-counter"),
                                                      {pg->settingText(), QString::number(serverPid), where, logPath});
        // Its first save and start-up take a few seconds; the frozen save then at most mostMs.
        const bool ended = counter->waitForFinished(mostMs + 30000);
        testsupport::signalServer(serverPid, SIGCONT);
        if (!ended) {
            counter->kill();
            counter->waitForFinished(5000);
            QFAIL("the save still waited for the stopped server");
        }
        QCOMPARE(counter->exitCode(), 0);
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> head = log.readLine().trimmed().split(' ');
        const QString message = QString::fromUtf8(log.readAll());
        const int ms = head.value(1).toInt(), paints = head.value(2).toInt();
        qInfo("stopped %s: told %s after %d ms, the window painted %d times: %s", qPrintable(where), head.value(0).constData(), ms,
              paints, qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1String(" / "))));
        QCOMPARE(QString::fromLatin1(head.value(0)), told);
        QVERIFY2(ms <= mostMs, qPrintable(QStringLiteral("told after %1 ms").arg(ms)));
        QVERIFY2(paints >= ms / 1000, qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints).arg(ms)));
        // The server running again holds what was told: nothing for "not saved", and the
        // next save of the number is stored.
        const testsupport::Connections cn = testsupport::openBoth(pg->setting(), QStringLiteral("check"));
        const int rows =
            db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {kFirst + 1}).toInt();
        qInfo("stopped %s: the server running again holds %d booking(s) of the number", qPrintable(where), rows);
        if (told == u"failed") QCOMPARE(rows, 0);
        QVERIFY(rows <= 1);
        db::close(QStringLiteral("gcnMaincheck"));
        db::close(QStringLiteral("gcnConfigcheck"));
    }
};

TAMSELL_TEST(TstFrozenServer)
#include "tst_frozenserver.moc"
