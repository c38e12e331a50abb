#pragma once

#include "data/database.h"
#include "support/golden.h"
#include "support/samplebooking.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QtTest>

// The reprint tests' month database and golden prints (their bookings: testsupport::sampleBooking,
// written straight into the month's Invoice table).
namespace reprinttest {

inline QString monthDb() { return db::monthDatabaseName(QDate::currentDate()); }

// Compares with tests/reprint/golden/<name>.txt.
inline void compareGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("reprint"), name, text);
}

}  // namespace reprinttest
