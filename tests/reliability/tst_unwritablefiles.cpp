#include "booking/save/save.h"
#include "data/database.h"
#include "setup/setup.h"
#include "support/counter.h"
#include "support/fulldisk.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace booking;

// The month's files can no longer be written in the middle of a counter's work: made
// immutable (chattr +i), or the same through the disk layer of the tests, as a disk the
// system remounts read-only. The library writes its shared index into the pages of the
// file it maps, and the system answers such a write with a fault that ends the program:
// the save is refused instead, with a message that names the data folder, and the program
// goes on; nothing is stored, and once the files can be written the next save stores.
namespace {

const qint64 kNumber = 50101000;  // the demo's open "Computer" series of MO

QString monthFile()
{
    return db::monthDatabaseName(testsupport::today()) + QStringLiteral(".sqlite");
}

// A file made immutable or writable again (the system's FS_IMMUTABLE_FL); false when the
// system does not let the program.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

const char *const kParts[] = {"", "-wal", "-shm"};

// A counter that saves one booking, then finds the month's files unwritable (args: the
// server, how: "immutable" or "layer") and saves the next. The log: its kind ("stored",
// "failed") and the message told. Exit 9 when the system will not make the files immutable.
int unwritableCounter(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    const QString how = args.value(2);
    QFile log(args.value(3));
    if (!dbServer || !log.open(QIODevice::WriteOnly)) return 3;
    testsupport::FullDisk disk;  // before the connections: they write through it
    try {
        auto [main, config] = testsupport::openBoth(*dbServer);
        const SaveContext ctx = testsupport::saveContext(main, config);
        if (saveBooking(testsupport::paidEntry(QString::number(kNumber)), ctx).kind != SaveResult::Kind::Stored) return 4;
        if (how == u"immutable") {
            ::sync();  // the mapped pages written back: the next write into one asks the system again
            for (const char *part : kParts)
                if (!setImmutable(QDir(dbServer->folder).filePath(monthFile() + QLatin1String(part)), true)) return 9;
        } else {
            disk.makeUnwritable(monthFile());
        }
        const SaveResult r = saveBooking(testsupport::paidEntry(QString::number(kNumber + 1)), ctx);
        log.write(QByteArray(r.kind == SaveResult::Kind::Stored ? "stored" : r.kind == SaveResult::Kind::Failed ? "failed" : "other")
                  + '\n' + r.msg.message.toUtf8());
        // The program goes on: a read of the month answers, or says why it cannot.
        try {
            db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice"));
        } catch (const db::DbError &) {
        }
        return 0;
    } catch (const db::DbError &e) {
        log.write("error\n" + e.message().toUtf8());
        return 0;
    }
}
TAMSELL_WORKER("unwritable-counter", unwritableCounter)

}  // namespace

class TstUnwritableFiles : public QObject {
    Q_OBJECT
private slots:
    void monthFilesUnwritable_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("made immutable") << "immutable";
        QTest::newRow("read-only under the disk layer") << "layer";
    }
    void monthFilesUnwritable()
    {
        QFETCH(QString, how);
        // On a disk's own file system (in the test's folder): a file in memory (tmpfs)
        // keeps its mapped pages writable whatever it is made.
        QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/unwritable-XXXXXX"));
        QVERIFY(dir.isValid());
        struct statfs fs {};
        if (how == u"immutable" && ::statfs(QFile::encodeName(dir.path()).constData(), &fs) == 0 && fs.f_type == TMPFS_MAGIC)
            QSKIP("the test's folder is in memory: its files' mapped pages stay writable");
        db::ServerSetting server;
        server.engine = db::Engine::SQLite;
        server.folder = dir.filePath(QStringLiteral("data"));
        setup::loadDemo(server, testsupport::today());
        const QString logPath = dir.filePath(QStringLiteral("counter.log"));
        const auto counter = testsupport::startWorker(QStringLiteral("unwritable-counter"), {server.toString(), how, logPath});
        const bool ended = counter->waitForFinished(120000);
        for (const char *part : kParts) setImmutable(QDir(server.folder).filePath(monthFile() + QLatin1String(part)), false);
        if (!ended) {
            counter->kill();
            counter->waitForFinished(5000);
            QFAIL("the counter did not end");
        }
        if (counter->exitStatus() == QProcess::NormalExit && counter->exitCode() == 9)
            QSKIP("the system does not let the test make files immutable (chattr +i)");
        QVERIFY2(counter->exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("the save ended the program (signal %1)").arg(counter->exitCode())));
        QCOMPARE(counter->exitCode(), 0);
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString kind = QString::fromUtf8(log.readLine()).trimmed();
        const QString message = QString::fromUtf8(log.readAll());
        qInfo("told %s: %s", qPrintable(kind), qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1String(" / "))));
        QCOMPARE(kind, QStringLiteral("failed"));
        QVERIFY2(message.startsWith(QLatin1String("The booking was not saved.")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("Nothing can be written to ")) && message.contains(server.folder)
                     && message.contains(QLatin1String("read-only")),
                 qPrintable(message));
        // Nothing stored; once the files can be written, the booking is.
        const testsupport::Connections cn = testsupport::openBoth(server, QStringLiteral("check"));
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {kNumber + 1}).toInt(), 0);
        const SaveResult again = saveBooking(testsupport::paidEntry(QString::number(kNumber + 1)), testsupport::saveContext(cn.main, cn.config));
        QVERIFY2(again.kind == SaveResult::Kind::Stored, qPrintable(again.msg.message));
        db::close(QStringLiteral("gcnMaincheck"));
        db::close(QStringLiteral("gcnConfigcheck"));
    }
};

TAMSELL_TEST(TstUnwritableFiles)
#include "tst_unwritablefiles.moc"
