#pragma once

#include "data/serversetting.h"

#include <QString>
#include <QStringList>

// The demo installation of today for the tests' servers (TestServer::loadDemo): built once
// for every process of a test program, and copied or put back for each test.
namespace testsupport::democopies {

// The folder of the demo's SQLite files, built by the first process of this test program
// and kept beside it (demo-cache/); the test copies the files.
QString sqliteTemplate();
// The same of an empty installation: the fixed databases and the given monthly ones
// (setup::createFixedDatabases, setup::createMonthDatabase), kept as
// demo-cache/<program>-<build>-empty-<months>.
QString sqliteEmpty(const QStringList &monthDbs);

// PostgreSQL, on the server `admin` names (TAMSELL_TEST_PG, its admin database):
// whether it answers (else why not).
bool pgReachable(const db::ServerSetting &admin, QString *reason);
// Runs a statement on the admin database; a failure throws db::DbError.
void pgAdmin(const db::ServerSetting &admin, const QString &sql);
// The name of a database that holds exactly the demo installation, this process's own
// until it is given back.
QString takePgDemo(const db::ServerSetting &admin);
// Gives back a database that takePgDemo gave: the connections still open to it are
// ended, as dropping it would end them; it is put back to the demo when it is next taken.
void givePgDemoBack(const QString &name);
// Makes a database of that name as a copy of the demo (dropped by its maker).
void makePgDemo(const db::ServerSetting &admin, const QString &name);
// Makes a database of that name holding the fixed databases and the given monthly ones,
// empty (setup::createFixedDatabases, setup::createMonthDatabase), as a copy of such an
// installation made once for every process of this test program and kept on the server
// (tamsell_empty_<program>_<build>_<months>); dropped by its maker.
void makePgEmpty(const db::ServerSetting &admin, const QString &name, const QStringList &monthDbs);
// What differs in a database that takePgDemo gave from the demo (its tables' rows in
// their order, its sequences, the catalogs' row counts), or in a folder from the demo's
// SQLite files; empty when nothing does. TAMSELL_TEST_DEMO_CHECK=1 checks every database
// takePgDemo gives again so.
QString pgDemoDifference(const QString &name);
QString sqliteDemoDifference(const QString &folder);
// Puts a database that takePgDemo gave back to the demo at once, its connections ended.
void refreshPgDemo(const QString &name);

}  // namespace testsupport::democopies
