// The test programs log the same few users in thousands of times, and each Argon2id
// check of a password costs about a tenth of a second and 64 MB of memory. The linker
// sends libsodium's check here (--wrap, tests/CMakeLists.txt): each pair of stored hash
// and typed password is checked by libsodium once in a test process and its verdict kept,
// so the next check of the same pair gives the same verdict without hashing again.
#include <QByteArray>
#include <QHash>

#include <mutex>

extern "C" int __real_crypto_pwhash_str_verify(const char *str, const char *passwd, unsigned long long passwdlen);

extern "C" int __wrap_crypto_pwhash_str_verify(const char *str, const char *passwd, unsigned long long passwdlen)
{
    static std::mutex lock;
    static QHash<QByteArray, int> verdicts;
    QByteArray key(str);
    key.append('\0').append(passwd, static_cast<qsizetype>(passwdlen));
    {
        const std::lock_guard<std::mutex> held(lock);
        const auto it = verdicts.constFind(key);
        if (it != verdicts.cend()) return *it;
    }
    const int verdict = __real_crypto_pwhash_str_verify(str, passwd, passwdlen);
    const std::lock_guard<std::mutex> held(lock);
    verdicts.insert(key, verdict);
    return verdict;
}
