/*
 * Describes one main-office clerk twice: in the session that session() returns, and in a save
 * context built from the arguments and the clock without reading that session.
 */
#include "reliability.h"

#include "data/database.h"
#include "session/session.h"

namespace reliability {

void openCounterSession(const testsupport::TestServer &server, const QString &hostName)
{
    resetSession();
    db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
    db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
    Session &s = session();
    // The branch and login literals here are repeated in counterContext, so a change to one needs
    // the same change in the other.
    s.gstrBranchCode = s.gstrWorkBranchCode = s.gstrUserBranchCode = QStringLiteral("MO");
    s.gstrBranchName = QStringLiteral("Main Office Kochi");
    s.gstrLoginUser = QStringLiteral("CLERK");
    s.gstrOperatorName = QStringLiteral("RAJESH");
    s.gstrHostName = hostName;
    s.gstrMonthDb = db::monthDatabaseName(QDate::currentDate());
    s.gblnRightPaid = s.gblnRightAccountParty = s.gblnRightToPay = true;
}

booking::SaveContext counterContext(QSqlDatabase main, QSqlDatabase config, const QString &hostName,
                                    const QString &operatorName)
{
    booking::SaveContext c;
    // Nothing here opens or checks the connections, and monthDb below follows today's date
    // whatever database main is on.
    c.main = main;
    c.config = config;
    c.pcNow = QDateTime::currentDateTime();
    c.monthDb = db::monthDatabaseName(QDate::currentDate());
    c.workBranch = c.branch = c.userBranch = QStringLiteral("MO");
    c.loginUser = QStringLiteral("CLERK");
    c.hostName = hostName;
    c.operatorName = operatorName;
    return c;
}

}  // namespace reliability
