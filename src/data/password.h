#pragma once

#include <QString>

// Login passwords are kept as Argon2id hashes (libsodium's self-describing text form).
namespace db {

QString hashPassword(const QString &password);
bool verifyPassword(const QString &storedHash, const QString &password);

// Whether a stored value is a hash verifyPassword checks (else it refuses it at once).
bool isPasswordHash(const QString &stored);

// The check of a login that has no hash to check against (no such user, a disabled one, a
// stored value that is no hash): the same work as verifyPassword's, against a fixed hash of
// the same cost that no typed password matches, so that every refusal takes the time of a
// wrong password. Always false.
bool verifyWithoutUser(const QString &password);

// The fixed hash verifyWithoutUser checks against.
QString noUserHash();

}  // namespace db
