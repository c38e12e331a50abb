#pragma once

#include "booking/save.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testprocess.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A booking counter of the main office (MO) on a test server: its session and the save
// context its bookings are stored with. Header only: a folder that includes it links the
// booking library.
namespace testsupport {

// gcnMain (the month of today()) and gcnConfig on the server, and the session of clerk
// CLERK, operator RAJESH, at that counter of Main Office Kochi with the Paid, Acct. Party
// and To Pay rights.
inline void openCounterSession(const TestServer &server, const QString &hostName = QStringLiteral("COUNTER-7"))
{
    resetSession();
    openBoth(server.dbServer());
    Session &s = session();
    s.gstrBranchCode = s.gstrWorkBranchCode = s.gstrUserBranchCode = QStringLiteral("MO");
    s.gstrBranchName = QStringLiteral("Main Office Kochi");
    s.gstrLoginUser = QStringLiteral("CLERK");
    s.gstrOperatorName = QStringLiteral("RAJESH");
    s.gstrHostName = hostName;
    s.gstrMonthDb = db::monthDatabaseName(today());
    s.gblnRightPaid = s.gblnRightAccountParty = s.gblnRightToPay = true;
}

// The save context of clerk CLERK of branch MO at that counter on the two connections.
inline booking::SaveContext saveContext(QSqlDatabase main, QSqlDatabase config,
                                        const QString &hostName = QStringLiteral("COUNTER-7"),
                                        const QString &operatorName = QStringLiteral("RAJESH"))
{
    booking::SaveContext c;
    c.main = main;
    c.config = config;
    c.pcNow = QDateTime::currentDateTime();
    c.monthDb = db::monthDatabaseName(today());
    c.workBranch = c.branch = c.userBranch = QStringLiteral("MO");
    c.loginUser = QStringLiteral("CLERK");
    c.hostName = hostName;
    c.operatorName = operatorName;
    return c;
}

}  // namespace testsupport
