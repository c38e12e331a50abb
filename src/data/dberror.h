#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace db {

// The code a statement fails with when the operator cancelled it (PostgreSQL's
// query_canceled): a slow-answer notice's Cancel (answerwait.h).
inline constexpr const char *kCancelledCode = "57014";

// What went wrong, as the start-up and the save checks need to tell it apart.
enum class ErrorKind {
    ServerUnreachable,  // no server (or data folder) answers
    DatabaseNotFound,   // the server answers but the named database is missing
    Duplicate,          // a unique or primary key refused the row
    Other
};

class DbError : public std::runtime_error {
public:
    DbError(ErrorKind kind, const QString &message, const QString &nativeCode = {})
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message),
          m_native(nativeCode) {}

    ErrorKind kind() const { return m_kind; }
    bool isDuplicate() const { return m_kind == ErrorKind::Duplicate; }
    QString message() const { return m_message; }
    QString nativeCode() const { return m_native; }
    // The operator cancelled the statement.
    bool isCancelled() const { return m_native == QLatin1String(kCancelledCode); }

    // Classifies an error of a statement (not of an open).
    // A lost connection (the server stopped, the network failed) is ServerUnreachable, in
    // plain words; with the connection, its server is named.
    static DbError fromSqlError(const QSqlError &e, const QString &context = {});
    static DbError fromSqlError(const QSqlError &e, const QString &context, const QSqlDatabase &db);

private:
    ErrorKind m_kind;
    QString m_message;
    QString m_native;
};

}  // namespace db
