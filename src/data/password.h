#pragma once

#include <QString>

// Login passwords are kept as Argon2id hashes (libsodium's self-describing text form).
namespace db {

QString hashPassword(const QString &password);
bool verifyPassword(const QString &storedHash, const QString &password);

}  // namespace db
