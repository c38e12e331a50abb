#pragma once

#include "booking/save.h"
#include "support/testdb.h"

// What the reliability tests share: a counter's session and save context on a test server.
namespace reliability {

// gcnMain (this month) and gcnConfig on the server, and the session of a clerk of the main
// office at that counter with every booking right.
void openCounterSession(const testsupport::TestServer &server, const QString &hostName);

// The save context of a main-office clerk at that counter on the two connections.
booking::SaveContext counterContext(QSqlDatabase main, QSqlDatabase config, const QString &hostName,
                                    const QString &operatorName = QStringLiteral("RAJESH"));

}  // namespace reliability
