// What a failed statement tells the operator and the log: the server's English in plain
// words, a lost connection, a refused duplicate, a fault of the data folder.
#include "data/dberror.h"

#include "data/servertext.h"

#include <QLoggingCategory>

namespace db {

Q_DECLARE_LOGGING_CATEGORY(lcDb)

QString plainServerText(const QString &text)
{
    QString t = text.simplified();
    t.replace(QLatin1String(" ()"), QString());  // an empty code after libpq's lines
    t = t.trimmed();
    for (const char *tail : {"QPSQL: Unable to connect", "QPSQL: Unable to create query", "Unable to connect",
                             "Unable to fetch row", "Unable to execute statement"})
        if (t.endsWith(QLatin1String(tail))) t = t.chopped(qsizetype(qstrlen(tail))).trimmed();
    return t;
}

QString plainReason(const QString &text)
{
    static const struct {
        const char *sign, *plain;
    } known[] = {
        {"No such file or directory", "no server is running there"},
        {"Connection refused", "no server is running there"},
        {"timeout expired", "it did not answer in time"},
        {"could not translate host name", "its host name is not known"},
        {"Name or service not known", "its host name is not known"},
        {"No route to host", "the network does not reach it"},
        {"Network is unreachable", "the network does not reach it"},
        {"not currently accepting connections", "it takes no connections now"},
        {"the database system is starting up", "it is starting up"},
        {"the database system is shutting down", "it is shutting down"},
        {"the database system is in recovery mode", "it is recovering after a stop"},
        {"too many clients", "it has no room for another connection"},
        {"server closed the connection unexpectedly", "the server stopped, or the network failed"},
        {"no connection to the server", "the server stopped, or the network failed"},
        {"terminating connection", "the server stopped"},
    };
    for (const auto &k : known)
        if (text.contains(QLatin1String(k.sign), Qt::CaseInsensitive)) return QLatin1String(k.plain);
    return plainServerText(text);
}

namespace {
// A statement that failed because the server went away: libpq's own texts (no SQLSTATE),
// the server's shutdown codes (57P01-57P03) and the connection class (08).
bool connectionLost(const QString &code, const QString &text)
{
    if (code.startsWith(QLatin1String("57P")) || code.startsWith(QLatin1String("08"))) return true;
    for (const char *sign : {"server closed the connection", "no connection to the server", "could not receive data from server",
                             "could not send data to server", "connection to server was lost", "terminating connection",
                             "SSL connection has been closed"})
        if (text.contains(QLatin1String(sign), Qt::CaseInsensitive)) return true;
    return false;
}

// The database's own message without what would show the statement: PostgreSQL adds
// the failing line ("LINE 1: SELECT …") and a caret under it, and the error code.
QString operatorText(const QString &databaseText, const QString &code)
{
    QStringList kept;
    const QStringList lines = databaseText.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(QLatin1String("LINE "))) {
            ++i;  // and its caret line
            continue;
        }
        if (!line.isEmpty()) kept << line;
    }
    QString out = kept.join(QLatin1Char(' '));
    if (out.startsWith(QLatin1String("ERROR:"))) out = out.mid(6).trimmed();
    if (!code.isEmpty() && out.endsWith(QLatin1Char('(') + code + QLatin1Char(')'))) out.chop(code.size() + 2);
    return out.trimmed();
}

// SQLite's English for the faults an administrator mends on the machine, in plain words
// ("the data folder" is named by the connection's overload); empty for any other text.
QString plainFileFault(const QString &databaseText)
{
    static const struct {
        const char *sign, *plain;
    } known[] = {
        {"attempt to write a readonly database",
         "Nothing can be written to the data folder: the folder or its database files are read-only."},
        {"database or disk is full", "The disk of the data folder is full."},
        {"unable to open database file", "A database file of the data folder cannot be opened."},
        {"database disk image is malformed", "A database file of the data folder is damaged."},
        {"file is not a database", "A database file of the data folder is damaged: it is not a database."},
        {"database is locked", "The database is locked: another counter held it too long. Please try again."},
    };
    for (const auto &k : known)
        if (databaseText.contains(QLatin1String(k.sign), Qt::CaseInsensitive)) return QLatin1String(k.plain);
    return {};
}
}  // namespace

DbError DbError::fromSqlError(const QSqlError &e, const QString &statement)
{
    const QString code = e.nativeErrorCode();
    const QString text = e.text();
    const bool duplicate = code == QLatin1String("23505")                                   // PostgreSQL
        || code == QLatin1String("2067") || code == QLatin1String("1555")                   // SQLite extended
        || (code == QLatin1String("19") && (text.contains(QLatin1String("UNIQUE constraint"))
                                           || text.contains(QLatin1String("PRIMARY KEY"))));
    const QString message = operatorText(e.databaseText().trimmed().isEmpty() ? text : e.databaseText(), code);
    if (!duplicate && connectionLost(code, text)) {
        const QString plain = QStringLiteral("The connection to the database server was lost: %1.").arg(plainReason(text));
        qCWarning(lcDb).noquote() << "statement failed:" << plain << plainServerText(text) << "|" << statement;
        return DbError(ErrorKind::ServerUnreachable, plain, code);
    }
    qCWarning(lcDb).noquote() << "statement failed:" << code << message << "|" << statement;
    if (const QString plain = duplicate ? QString() : plainFileFault(message); !plain.isEmpty())
        return DbError(ErrorKind::Other, plain, code);
    return DbError(duplicate ? ErrorKind::Duplicate : ErrorKind::Other, message, code);
}

}  // namespace db
