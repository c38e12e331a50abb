#pragma once

#include <QList>
#include <QString>

// The program's PostgreSQL connections to a demo copy, kept by the test process from one
// test to the next instead of ended and opened anew (a new server session costs the
// server about 10 ms of work, five a screen case). The test programs take libpq's
// PQconnectdb and PQfinish, which the database driver calls (tests/CMakeLists.txt): a
// connection the driver finishes to a database named here goes back to the server's
// state of a new session (DISCARD ALL: its settings, temporary tables, prepared
// statements, advisory locks and notifications; one with a transaction open, a statement
// under way or a broken line is finished) and is kept; the driver's next connect with the
// same parameters takes it after a round trip proves it still answers (a session the
// server ended is finished and a new one connected). The driver sets the session up
// again as for a new one. Connections to any other database, and those of a private
// server, are opened and ended as always.
namespace testsupport::keptconnections {

// The program's connections to this database are kept from now on.
void keepFor(const QString &database);
// The connections kept for this database are ended now (before it is dropped or made
// anew); the connections finished later are kept again.
void endFor(const QString &database);
// The server processes of the connections kept for the database: no test's session.
QList<int> keptPids(const QString &database);

}  // namespace testsupport::keptconnections
