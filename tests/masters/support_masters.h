/*
 * Gives the master tests their connections and a filled session, both on the database of the
 * current month.
 */
#pragma once

#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"

#include <QDate>

// The session and connections the master screens run on: the demo's current month.
namespace masterstest {

// A suffix gives the connection a name of its own, so a test can hold a second one beside gcnMain.
inline QSqlDatabase openMain(const db::ServerSetting &dbServer, const QString &suffix = {})
{
    return db::open(QStringLiteral("gcnMain") + suffix, dbServer, db::monthDatabaseName(QDate::currentDate()));
}

inline void setUpSession(const testsupport::TestServer &server)
{
    // Reset before the fields are filled, since a later reset would lose them. Callers that need
    // only the main connection use openMain alone.
    resetSession();
    openMain(server.dbServer());
    db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
    Session &s = session();
    s.gstrBranchCode = s.gstrWorkBranchCode = s.gstrUserBranchCode = QStringLiteral("MO");
    s.gstrLoginUser = QStringLiteral("ADMIN");
    s.gstrHostName = QStringLiteral("COUNTER-7");
    s.gstrMonthDb = db::monthDatabaseName(QDate::currentDate());
    s.gstrCompanyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    s.gstrCompanyCity = QStringLiteral("Kochi");
    s.gstrUserCategory = QStringLiteral("Administrator");
    s.gstrFontWide = QStringLiteral("Sans Serif 5Cpi");
    s.gstrFontNormal = QStringLiteral("Draft 10Cpi");
    s.gintLineWidth = 40;
}

}  // namespace masterstest
