#pragma once

#include "session/session.h"
#include "support_fixture.h"

// The screens' fixture: the month open as gcnMain, the session of a head office or a
// branch (MO), two branches, and three bookings of kDay (7001 paid, 7002 account party,
// 7003 cancelled) by ADMIN.
inline void setUpReportScreens(testsupport::TestServer &server, bool headOffice)
{
    resetSession();
    QSqlDatabase db = openMonth(server, QStringLiteral("gcnMain"));
    Session &s = session();
    s.gblnHeadOffice = headOffice;
    s.gstrMonthDb = kMonth;
    s.gstrUserBranchCode = s.gstrBranchCode = s.gstrWorkBranchCode = QStringLiteral("MO");
    s.gstrOfficeType = QStringLiteral("BRANCH");
    s.gstrLoginUser = QStringLiteral("ADMIN");
    s.gstrCompanyName = QStringLiteral("Zavonex Couriers");
    s.gstrCompanyCity = QStringLiteral("Kochi");
    s.gstrWorkBranchName = QStringLiteral("MAIN");
    db::exec(db, "INSERT INTO RWKAdminConfig.BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('MO', 'MAIN', 1), "
                 "('EKM', 'ERNAKULAM', 0)");
    for (int i = 1; i <= 3; ++i) {
        FixtureBooking b;
        b.number = 7000 + i;
        b.at = QDateTime(kDay, QTime(9, 0).addSecs(i));
        b.cancel = i == 3;
        b.mode = i == 2 ? QStringLiteral("Acct. Party") : QStringLiteral("Paid");
        b.party = QStringLiteral("MO001");
        insertBooking(db, b);
    }
    db::exec(db, "UPDATE Invoice SET CreateUser = 'ADMIN'");
}

// After a screens' test: the month's connections closed, the session reset.
inline void closeReportScreens()
{
    for (const char *name : {"gcnMain", "gcnConfig"}) QSqlDatabase::removeDatabase(QString::fromLatin1(name));
    resetSession();
}
