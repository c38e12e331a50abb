#pragma once

#include "booking/prints/podroad.h"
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

// The POD prints' context: the PDF printer, clerk CLERK of branch MO in region RWK, a user
// of `category` (an administrator only widens the reprint window, at the head office).
inline booking::PodContext podContext(QSqlDatabase main, const QString &category = QStringLiteral("Operator"),
                                      bool headOffice = false)
{
    booking::PodContext c;
    c.main = main;
    c.printerName = QStringLiteral("pdf:/tmp");
    c.userCategory = category;
    c.headOffice = headOffice;
    c.regionCode = QStringLiteral("RWK");
    c.workBranch = QStringLiteral("MO");
    c.loginUser = QStringLiteral("CLERK");
    return c;
}

// A booking's print-log rows, and its print mark.
inline int logRows(QSqlDatabase main, qint64 n)
{
    return db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_BOOKING_CONSIGNMENT_PRINT_LOG WHERE CONSIGNMENT_NO = ?"), {n})
        .toInt();
}
inline int printStatus(QSqlDatabase main, qint64 n)
{
    return db::scalar(main, QStringLiteral("SELECT PrintStatus FROM Invoice WHERE ConsignmentNo = ?"), {n}).toInt();
}

// Compares with tests/reprint/golden/<name>.txt.
inline void compareGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("reprint"), name, text);
}

}  // namespace reprinttest
