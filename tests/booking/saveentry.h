#pragma once

#include "booking/save.h"
#include "support/counter.h"
#include "support/testdb.h"

#include <QSqlDatabase>
#include <QString>

// The entries and contexts the save tests book with.
namespace testsupport {

// A complete "Paid" entry to Kochi, 1.2 kg, post office Ernakulam South.
booking::BookingEntry paidEntry(const QString &number = QStringLiteral("50101000"));

}  // namespace testsupport
