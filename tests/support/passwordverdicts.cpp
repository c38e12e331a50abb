// The test programs log the same few users in thousands of times, and each Argon2id
// check of a password costs about a tenth of a second and 64 MB of memory. The linker
// sends libsodium's check here (--wrap, tests/CMakeLists.txt): each pair of stored hash
// and typed password is checked by libsodium once and its verdict kept, so the next check
// of the same pair gives the same verdict without hashing again. The pairs that matched
// are kept for the test programs' later processes too, beside them
// (demo-cache/password-verdicts: a SHA-256 of the pair a line), as the processes of a
// program share one demo and its users' hashes; a refusal (a wrong password, or a check
// that ran out of memory) is kept by its process only.
#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

extern "C" int __real_crypto_pwhash_str_verify(const char *str, const char *passwd, unsigned long long passwdlen);

namespace {

// Past this size the file starts anew (older builds' hashes pile up in it).
constexpr qint64 kMaxFileSize = 256 * 1024;

QString verdictFile()
{
    if (!QCoreApplication::instance()) return {};
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/demo-cache");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/password-verdicts");
}

void readKept(QHash<QByteArray, int> &verdicts, const QString &path)
{
    QFile f(path);
    if (f.size() > kMaxFileSize) f.remove();
    if (!f.open(QIODevice::ReadOnly)) return;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts.at(0).size() == 64 && parts.at(1) == "0") verdicts.insert(parts.at(0), 0);
    }
}

void keep(const QString &path, const QByteArray &key, int verdict)
{
    if (path.isEmpty()) return;
    const QByteArray line = key + ' ' + QByteArray::number(verdict) + '\n';
    // One short write at the end of the file: lines of processes writing at once stay whole.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    (void)!::write(fd, line.constData(), size_t(line.size()));
    ::close(fd);
}

}  // namespace

namespace {
std::atomic<int> g_checks{0};
std::mutex g_lastLock;
QByteArray g_lastHash;
}  // namespace

namespace testsupport {
int passwordChecks()
{
    return g_checks.load();
}
QString lastCheckedHash()
{
    const std::lock_guard<std::mutex> held(g_lastLock);
    return QString::fromLatin1(g_lastHash);
}
}  // namespace testsupport

extern "C" int __wrap_crypto_pwhash_str_verify(const char *str, const char *passwd, unsigned long long passwdlen)
{
    ++g_checks;  // every check the program asks for, the kept verdicts' too
    {
        const std::lock_guard<std::mutex> held(g_lastLock);
        g_lastHash = QByteArray(str);
    }
    static std::mutex lock;
    static QHash<QByteArray, int> verdicts;
    static QString path;
    static bool read = false;
    QCryptographicHash pair(QCryptographicHash::Sha256);
    pair.addData(QByteArrayView(str, qsizetype(qstrlen(str))));
    pair.addData(QByteArrayView("\0", 1));
    pair.addData(QByteArrayView(passwd, qsizetype(passwdlen)));
    const QByteArray key = pair.result().toHex();
    {
        const std::lock_guard<std::mutex> held(lock);
        if (!read) {
            path = verdictFile();
            if (!path.isEmpty()) readKept(verdicts, path);
            read = true;
        }
        const auto it = verdicts.constFind(key);
        if (it != verdicts.cend()) return *it;
    }
    const int verdict = __real_crypto_pwhash_str_verify(str, passwd, passwdlen);
    const std::lock_guard<std::mutex> held(lock);
    verdicts.insert(key, verdict);
    if (verdict == 0) keep(path, key, verdict);
    return verdict;
}
