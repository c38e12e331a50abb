/*
 * Keeps the one process-wide Session, created on first use and reset in place so that references
 * to it stay valid.
 */
#include "session/session.h"

#include "data/database.h"

Session &session()
{
    static Session s;
    return s;
}

void resetSession()
{
    session() = Session{};
}

QString gstrSpace(int n)
{
    return QString(qMax(0, n), QLatin1Char(' '));
}

QSqlDatabase gcnStartup() { return db::connection(QStringLiteral("gcnStartup")); }
QSqlDatabase gcnConfig() { return db::connection(QStringLiteral("gcnConfig")); }
QSqlDatabase gcnMain() { return db::connection(QStringLiteral("gcnMain")); }
