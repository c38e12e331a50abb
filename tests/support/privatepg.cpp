/*
 * Sets up and runs a PostgreSQL server of its own in a temporary folder, reached through a socket
 * there. The constructor finds the programs, makes the folder, runs initdb and starts the server;
 * the first step that fails leaves its reason and ends the work. stop() and start() can then be
 * called in turn on the same data folder. serverPid() gives the process number that signalServer
 * takes.
 */
#include "support/privatepg.h"

#include "setup/setup.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace testsupport {

QString postgresBinaries()
{
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    // Numeric order puts 9 before 16; as plain text 16 would come first, and the walk from the end
    // would pick 9.
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(), numeric);
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable()) return bin;
    }
    // With no versioned folder that has initdb, the one on the PATH decides.
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    return initdb.isEmpty() ? QString() : QFileInfo(initdb).absolutePath();
}

namespace {
const char *const kPort = "5432";  // the socket is the folder's own: any port will do
}

PrivatePg::PrivatePg(bool fsync) : m_fsync(fsync)
{
    m_bin = postgresBinaries();
    if (m_bin.isEmpty()) {
        m_reason = QStringLiteral("no PostgreSQL server programs installed (initdb)");
        return;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tamsell-privatepg-XXXXXX"));
    if (!m_dir->isValid()) {
        m_reason = QStringLiteral("no temporary folder");
        return;
    }
    // The server refuses to run as root: as root, it runs as postgres in a folder it owns.
    if (::geteuid() == 0) {
        const passwd *pw = ::getpwnam("postgres");
        // The temporary folder is open to its owner only, so postgres must own it before initdb
        // can make the data folder inside.
        if (!pw || ::chown(QFile::encodeName(m_dir->path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            m_reason = QStringLiteral("running as root without a postgres user to run the server");
            return;
        }
        m_asPostgres = true;
    }
    QString out;
    // Trust lets setting() connect without a password.
    if (!pgCtl({QStringLiteral("initdb"), QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")), QStringLiteral("-A"),
                QStringLiteral("trust"), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--no-sync"),
                QStringLiteral("-E"), QStringLiteral("UTF8")},
               &out)) {
        m_reason = QStringLiteral("initdb failed: ") + out;
        return;
    }
    if (!start()) m_reason = QStringLiteral("the private server did not start");
}

PrivatePg::~PrivatePg()
{
    // The pid file is asked rather than m_running, so a server that came up after start() had
    // given up is stopped too. This runs before the members go, while the folder still exists.
    if (m_dir && QFileInfo::exists(m_dir->filePath(QStringLiteral("data/postmaster.pid")))) stop();
}

// The first argument is a program's bare name and must be there. As root, "pg_ctl -D x" becomes
// "runuser -u postgres -- <bin>/pg_ctl -D x".
bool PrivatePg::pgCtl(const QStringList &args, QString *output)
{
    QStringList command = args;
    command.first() = m_bin + QLatin1Char('/') + command.first();
    QString program = command.takeFirst();
    if (m_asPostgres) {
        command.prepend(program);
        command = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + command;
        program = QStringLiteral("runuser");
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The caller's current folder may be closed to the postgres user; this one is not.
    p.setWorkingDirectory(m_dir->path());
    p.start(program, command);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

db::ServerSetting PrivatePg::setting() const
{
    db::ServerSetting s;
    s.engine = db::Engine::Postgres;
    // libpq takes a host that starts with a slash as a socket folder, so host and port must match
    // the -k and -p that start() gives.
    s.pgParams = {{QStringLiteral("host"), m_dir ? m_dir->path() : QString()},
                  {QStringLiteral("port"), QLatin1String(kPort)},
                  {QStringLiteral("user"), QStringLiteral("postgres")},
                  {QStringLiteral("dbname"), QStringLiteral("postgres")}};
    return s;
}

bool PrivatePg::stop()
{
    // Cleared before the outcome is known: from here serverPid() gives 0. An immediate stop skips
    // the shutdown checkpoint, so the next start() recovers from the write-ahead log.
    m_running = false;
    return pgCtl({QStringLiteral("pg_ctl"), QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")), QStringLiteral("-m"),
                  QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

bool PrivatePg::start()
{
    // No TCP address is listened on, so several of these servers can share the port number, each
    // in its own folder.
    const QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c max_connections=100 -c fsync=%3")
                                .arg(m_dir->path(), QLatin1String(kPort), m_fsync ? QStringLiteral("on") : QStringLiteral("off"))
        + (m_fsync ? QString() : QStringLiteral(" -c synchronous_commit=off -c full_page_writes=off"));
    m_running = pgCtl({QStringLiteral("pg_ctl"), QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")), QStringLiteral("-l"),
                       m_dir->filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-t"),
                       QStringLiteral("60"), QStringLiteral("-o"), options, QStringLiteral("start")});
    return m_running;
}

// The first line of postmaster.pid is the server's process number. The result is 0 when it is not
// running or the file cannot be read, which signalServer turns down.
qint64 PrivatePg::serverPid() const
{
    QFile pid(m_dir ? m_dir->filePath(QStringLiteral("data/postmaster.pid")) : QString());
    if (!m_running || !pid.open(QIODevice::ReadOnly)) return 0;
    return pid.readLine().trimmed().toLongLong();
}

void PrivatePg::loadDemo(const QDate &today) const { setup::loadDemo(setting(), today); }

bool signalServer(qint64 serverPid, int signal)
{
    // kill() takes 0 or a negative number as a group of processes, 0 being the caller's own, so
    // such numbers stop here.
    if (serverPid <= 0 || ::kill(pid_t(serverPid), signal) != 0) return false;
    // Its children, by the parent each names in its /proc/PID/stat (after the name in brackets).
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process may end between the listing and this open; it is passed over.
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // In "1234 (postgres) S 1200 ..." the text after the last bracket splits into S and 1200,
        // so item 1 is the parent. The last bracket counts because a name may hold brackets or
        // spaces itself.
        const QList<QByteArray> after = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (after.value(1).toLongLong() == serverPid) ::kill(pid_t(pid), signal);
    }
    // True tells that the server itself was signalled; the outcome for its children is not looked
    // at.
    return true;
}

}  // namespace testsupport
