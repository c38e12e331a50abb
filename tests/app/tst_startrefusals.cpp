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
