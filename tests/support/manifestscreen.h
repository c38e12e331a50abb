#pragma once

#include "common/message.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"

#include <QDate>
#include <QWidget>

// The manifest screens' session on the demo: branch MO, counter COUNTER-7, the
// manifest-cancel right, no manifest rows but Thrissur's numbered one (99001), and TST of
// three documents a packet.
inline QSqlDatabase setUp(testsupport::TestServer &server)
{
    server.loadDemo();
    resetSession();
    QSqlDatabase main = testsupport::openBoth(server.dbServer()).main;
    db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
    db::exec(main, QStringLiteral("DELETE FROM Manifest WHERE ManifestNo <> 99001"));
    db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TST', 'TEST CITY', 3)"));
    Session &s = session();
    s.gstrBranchCode = s.gstrWorkBranchCode = QStringLiteral("MO");
    s.gstrLoginUser = QStringLiteral("ADMIN");
    s.gstrHostName = QStringLiteral("COUNTER-7");
    s.gstrMonthDb = db::monthDatabaseName(QDate::currentDate());
    s.gstrCompanyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    s.gblnRightManifestCancel = true;
    return main;
}

// A manifest screen test: the session above on the demo, then the messages captured.
struct ManifestScreenTest {
    explicit ManifestScreenTest(testsupport::TestServer &server) : main(setUp(server)) {}
    QSqlDatabase main;
    ui::MessageCapture messages;
};

inline int count(QSqlDatabase main, const QString &where)
{
    return db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ") + where).toInt();
}

// With TAMSELL_SCREENSHOTS set, the window as drawn goes to that folder (for a look under Xvfb).
inline void snapshot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TAMSELL_SCREENSHOTS");
    if (!dir.isEmpty()) w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
