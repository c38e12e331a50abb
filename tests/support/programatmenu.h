#pragma once

#include "data/database.h"
#include "data/serversetting.h"
#include "session/screenargs.h"
#include "session/session.h"
#include "support/counter.h"

#include <QString>

// The program as it stands at its menu after the login, for the tests that take its server
// away under it (restarted, stopped, frozen): its connections and session, and the
// statement a report of theirs is opened with. Header only: a folder that includes it
// links the booking library.
namespace testsupport {

// The program at its menu after the login at that counter: its three connections open on
// the server (gcnMain, gcnConfig and gcnStartup) and the counter's session
// (openCounterSession) of Zavonex Couriers at a branch office.
inline void openProgramAtMenu(const db::ServerSetting &dbServer, const QString &hostName)
{
    openCounterSession(dbServer, hostName);
    db::open(QStringLiteral("gcnStartup"), dbServer, db::kConfigDb);
    Session &s = session();
    s.gstrCompanyName = QStringLiteral("Zavonex Couriers");
    s.gstrOfficeType = QStringLiteral("BRANCH");
}

// The program's three connections closed and its session reset.
inline void closeProgram()
{
    for (const char *name : {"gcnMain", "gcnConfig", "gcnStartup"}) db::close(QLatin1String(name));
    resetSession();
}

// The statement the Paid Statement's menu item hands its screen.
inline screenargs::Statement paidStatement()
{
    screenargs::ScreenArgs a;
    screenargs::setOption(a, QStringLiteral("transactionMode"), QStringLiteral("Paid"));
    return {a.statement.mode, false, QStringLiteral("Paid Statement")};
}

}  // namespace testsupport
