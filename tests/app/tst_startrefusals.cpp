#include "app/programlog.h"
#include "app/startup.h"
#include "common/message.h"
#include "data/database.h"
#include "data/schema.h"
#include "session/session.h"
#include "setup/setup.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A start on the settings folder with the program's log in it: whether it started, the
// boxes it showed and the log it wrote.
struct Start {
    bool started = false;
    QList<ui::CapturedMessage> boxes;
    QString log;
};
Start start(const QString &dir)
{
    Start s;
    const QString logPath = QDir(dir).filePath(QStringLiteral("log/tamsell.log"));
    app::openProgramLog(logPath);
    ui::MessageCapture cap;
    s.started = app::RunStart(session(), dir);
    app::closeProgramLog();
    s.boxes = cap.messages;
    s.log = readText(logPath);
    return s;
}

// The box's text as the log line holds it (one line).
QString logged(const ui::CapturedMessage &box)
{
    return QString(box.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
}  // namespace

// Why a start is refused, in its box and in the program's log.
class TstStartRefusals : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }
    void cleanup()
    {
        for (const char *c : {"gcnMain", "gcnConfig", "gcnStartup"}) db::close(QLatin1String(c));
    }

    // Every refused start writes its box's text to the log: a settings file missing or of
    // garbage, and a flag or number of the branch file that is none of what its key may
    // hold (named with its file, key and value, a long value cut with its length). Values
    // a key may hold, an empty one and the keys of no effect go on to the server (here
    // none answers).
    void refusalsNamedAndLogged_data()
    {
        QTest::addColumn<QByteArray>("serverFile");  // empty: the demo's
        QTest::addColumn<QByteArray>("branchFile");  // "-": none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("says");
        const QByteArray garbage = [] {
            QByteArray g;
            for (int i = 0; i < 4096; ++i) g += char((i * 7919 + 13) % 256);
            return g;
        }();
        const QString badValue = QStringLiteral("Its %1 in [%2] is \"%3\": it must be ");
        const QString stopped = QStringLiteral("SQL Server Stopped. Please Contact Your Administrator and Start the Server.");
        const QByteArray branch = "[SERVER]\nBRANCH_CODE=MO\nSUB_BRANCH_CODE=MO\n";
        QTest::newRow("branch file missing") << QByteArray() << QByteArray("-") << "Settings File Missing"
                                             << "ZVN_RWK_CONFIG.ini was not found";
        QTest::newRow("server file of garbage") << garbage << branch << "Settings File Error" << "It names no server";
        const struct { const char *section, *key, *value; } bad[] = {
            {"SERVER", "HEAD_OFFICE", "yes-please"}, {"INVOICE", "SCALE_TYPE", "banana"},
            {"INVOICE", "OMF_COMPORT", "abc"},       {"INVOICE", "OMF_COMPORT", "70000"},
            {"INVOICE", "ORV_WEIGHT", "sometimes"},  {"INVOICE", "MF_BOOKING_STATUS", "1.5"},
        };
        for (const auto &b : bad) {
            const bool server = b.section == QByteArray("SERVER");
            const QByteArray file = branch + (server ? QByteArray() : QByteArray("[INVOICE]\n")) + b.key + '=' + b.value + '\n';
            QTest::addRow("%s=%s", b.key, b.value) << QByteArray() << file << "Settings File Error"
                                                   << badValue.arg(QLatin1String(b.key), QLatin1String(b.section), QLatin1String(b.value));
        }
        QTest::newRow("a long value cut with its length")
            << QByteArray() << branch + "HEAD_OFFICE=" + QByteArray(100000, 'Y') + '\n' << "Settings File Error"
            << QStringLiteral("Its HEAD_OFFICE in [SERVER] is \"%1\u2026 (100000 characters)\"").arg(QString(40, u'Y'));
        QTest::newRow("values the keys may hold")
            << QByteArray() << branch + "HEAD_OFFICE=0\n[INVOICE]\nOMF_COMPORT= 3 \nORV_WEIGHT=false\nSCALE_TYPE=2\nMF_BOOKING_STATUS=1\n"
            << "Server Error" << stopped;
        QTest::newRow("empty values and keys of no effect")
            << QByteArray() << branch + "HEAD_OFFICE=\n[INVOICE]\nOMF_COMPORT=\nORV_WEIGHT=\nSCALE_TYPE=\nGTA_STATUS=x\n"
                                        "CASH_PRINT_PERCENTAGE=abc\nORV_CONTENT_STATUS=?\n"
            << "Server Error" << stopped;
    }
    void refusalsNamedAndLogged()
    {
        QFETCH(QByteArray, serverFile);
        QFETCH(QByteArray, branchFile);
        QFETCH(QString, title);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString server = dir.filePath(QStringLiteral("QMSERVER.ini")), branch = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        writeFile(server, serverFile.isEmpty() ? "[SERVER]\nPRIMARY_SERVER=sqlite:" + dir.filePath(QStringLiteral("no-data")).toUtf8() + '\n'
                                               : serverFile);
        if (branchFile != "-") writeFile(branch, branchFile);
        const Start s = start(dir.path());
        QVERIFY(!s.started);
        QCOMPARE(s.boxes.size(), 1);
        const ui::CapturedMessage &box = s.boxes.first();
        QCOMPARE(box.title, title);
        QVERIFY2(box.text.contains(says), qPrintable(box.text.left(500)));
        if (title == QLatin1String("Settings File Error") || title == QLatin1String("Settings File Missing")) {
            QVERIFY2(box.text.contains(serverFile.isEmpty() ? branch : server), qPrintable(box.text.left(500)));
            QCOMPARE(box.icon, ui::Icon::Critical);
        }
        QVERIFY2(s.log.contains(QStringLiteral("The start is refused (%1): %2").arg(title, logged(box))), qPrintable(s.log.left(2000)));
        QVERIFY2(s.log.size() < 4000, qPrintable(QString::number(s.log.size())));
    }

    // A server setting of 100,000 characters (a host name no server has): every message and
    // log line that repeats it gives its first characters and its length.
    void longServerSettingEchoedCut()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("QMSERVER.ini")),
                  "[SERVER]\nPRIMARY_SERVER=" + QByteArray(100000, 'a') + "\nALTER_SERVER=" + QByteArray(100000, 'b') + '\n');
        writeFile(dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini")), "[SERVER]\nBRANCH_CODE=MO\nSUB_BRANCH_CODE=MO\n");
        const Start s = start(dir.path());
        QVERIFY(!s.started);
        QCOMPARE(s.boxes.size(), 1);
        QCOMPARE(s.boxes.first().title, QStringLiteral("Server Error"));
        QVERIFY2(s.log.size() < 8000, qPrintable(QString::number(s.log.size())));
        QVERIFY2(s.log.contains(QStringLiteral("\u2026 (100000 characters)")), qPrintable(s.log));
        static const QRegularExpression longRun(QStringLiteral("a{201}|b{201}"));
        QVERIFY(!longRun.match(s.log).hasMatch());
    }

    // A month whose file is there with nothing in it (0 bytes), or a month database holding
    // none of the program's tables, is damaged: the start is refused naming it and the log
    // says why, and nothing is made in its place (its 447 bookings are not read as none);
    // tamsell-admin's init-month does not make a month over the empty file either.
    void emptyMonthRefusesTheStart_data() { testsupport::addEngineColumn(); }
    void emptyMonthRefusesTheStart()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const db::ServerSetting &where = server.dbServer();
        const QString month = db::monthDatabaseName(QDate::currentDate());
        const QString file = QDir(where.folder).filePath(month + QStringLiteral(".sqlite"));
        if (where.engine == db::Engine::SQLite) {
            for (const QString &side : {QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(file + side);
            QFile f(file);
            QVERIFY(f.resize(0));
        } else {
            QSqlDatabase cn = db::open(QStringLiteral("emptying"), where, db::kConfigDb);
            db::exec(cn, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(month.toLower()));
            db::exec(cn, QStringLiteral("CREATE SCHEMA %1").arg(month.toLower()));
            cn = QSqlDatabase();
            db::close(QStringLiteral("emptying"));
        }
        QTemporaryDir dir;
        setup::writeDemoSettings(dir.path(), where, dir.filePath(QStringLiteral("prints")), dir.filePath(QStringLiteral("reports")), false);
        const Start s = start(dir.path());
        QVERIFY(!s.started);
        QCOMPARE(s.boxes.size(), 1);
        const ui::CapturedMessage &box = s.boxes.first();
        QCOMPARE(box.icon, ui::Icon::Critical);
        QVERIFY2(box.text.startsWith(QStringLiteral("The program could not start: Bringing the monthly database %1 up to date failed.").arg(month)),
                 qPrintable(box.text));
        const QString names = where.engine == db::Engine::SQLite ? file + QStringLiteral(" is damaged: it is empty (0 bytes)")
                                                                 : month + QStringLiteral(" on ");
        QVERIFY2(box.text.contains(names), qPrintable(box.text));
        QVERIFY2(s.log.contains(QStringLiteral("The start is refused: ") + logged(box)), qPrintable(s.log));
        if (where.engine == db::Engine::SQLite) {
            QCOMPARE(QFileInfo(file).size(), 0);
            try {
                setup::createMonthDatabase(where, month);
                QFAIL("init-month made a month over the empty file");
            } catch (const db::DbError &e) {
                QVERIFY2(e.message().contains(file + QStringLiteral(" is damaged")), qPrintable(e.message()));
            }
            QCOMPARE(QFileInfo(file).size(), 0);
        } else {
            QVERIFY(db::schema::upgradeExisting(where, db::kConfigDb));  // a database the set-up made is upgraded as before
            QSqlDatabase cn = db::open(QStringLiteral("looking"), where, db::kConfigDb);
            QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ?"),
                                {month.toLower()}).toInt(),
                     0);
            cn = QSqlDatabase();
            db::close(QStringLiteral("looking"));
        }
    }

    // tamsell-admin demo where an installation stands: refused before anything is written,
    // saying so, never the engine's refusal of a row.
    void demoOverAnInstallation_data() { testsupport::addEngineColumn(); }
    void demoOverAnInstallation()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = db::open(QStringLiteral("counting"), server.dbServer(), db::kConfigDb);
        const auto users = [&] { return db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM LoginMaster")).toInt(); };
        const int before = users();
        try {
            setup::loadDemo(server.dbServer(), QDate::currentDate(), true);
            QFAIL("the demo was loaded over an installation");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QLatin1String("already holds an installation")), qPrintable(e.message()));
            QVERIFY2(!e.message().contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive), qPrintable(e.message()));
        }
        QCOMPARE(users(), before);
        cn = QSqlDatabase();
        db::close(QStringLiteral("counting"));
        QTemporaryDir dir;
        QVERIFY(setup::installationIn(dir.path(), server.dbServer()).contains(QLatin1String("already holds an installation")));
        db::ServerSetting fresh;
        fresh.folder = dir.filePath(QStringLiteral("data"));
        QCOMPARE(setup::installationIn(dir.path(), fresh), QString());
        setup::writeDemoSettings(dir.filePath(QStringLiteral("settings-branch")), fresh, dir.path(), dir.path(), false);
        QVERIFY(setup::installationIn(dir.path(), fresh).contains(dir.filePath(QStringLiteral("settings-branch"))));
    }
};

TAMSELL_TEST(TstStartRefusals)
#include "tst_startrefusals.moc"
