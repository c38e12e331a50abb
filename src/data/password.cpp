/*
 * Makes and checks login password hashes with libsodium. Hashing and checking both pass through
 * ensureSodium() first and hand the password over as UTF-8, so the same text gives the same bytes
 * each time. A login without a usable hash takes the same verifyPassword() path with a fixed hash.
 */
#include "data/password.h"

#include <sodium.h>

#include <stdexcept>

namespace db {

namespace {
void ensureSodium()
{
    // sodium_init() gives 1 when the library is already set up, so only a negative result is a
    // failure; the static runs it once.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

QString hashPassword(const QString &password)
{
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString &stored)
{
    // The size constant counts the closing zero, so a hash's text is shorter than it.
    return stored.startsWith(QLatin1String("$argon2")) && stored.size() < crypto_pwhash_STRBYTES;
}

QString noUserHash()
{
    // hashPassword's cost (Argon2id, 64 MB, 2 passes) over 32 random bytes, thrown away.
    return QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$zS7Cq5dTX1wWSAFF7S1pCA$ABUFZaU/XWLhFvma69G/d2PCS1ZrGTXwjJTt/M4BekE");
}

bool verifyWithoutUser(const QString &password)
{
    (void)verifyPassword(noUserHash(), password);
    return false;
}

bool verifyPassword(const QString &storedHash, const QString &password)
{
    ensureSodium();
    const QByteArray hash = storedHash.toLatin1();
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), pw.constData(),
                                    static_cast<unsigned long long>(pw.size())) == 0;
}

}  // namespace db
