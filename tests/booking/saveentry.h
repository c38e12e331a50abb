#pragma once

#include "booking/save.h"
#include "data/serversetting.h"

#include <QSqlDatabase>
#include <QString>

// The entries and contexts the save tests book with.
namespace testsupport {

// A complete "Paid" entry to Kochi, 1.2 kg, post office Ernakulam South.
booking::BookingEntry paidEntry(const QString &number = QStringLiteral("50101000"));

// Counter COUNTER-7 (or the host given) of branch MO, clerk CLERK, operator RAJESH.
booking::SaveContext saveContext(QSqlDatabase main, QSqlDatabase config, const QString &host = QStringLiteral("COUNTER-7"));

struct Connections {
    QSqlDatabase main, config;
};
// The month of today and the configuration database (names get the suffix).
Connections openBoth(const db::ServerSetting &dbServer, const QString &suffix = {});

}  // namespace testsupport
