#pragma once

#include "booking/invoicerow.h"
#include "data/database.h"
#include "support/golden.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QtTest>

// Bookings of the reprint tests, written straight into the month's Invoice table.
namespace reprinttest {

inline QString monthDb() { return db::monthDatabaseName(QDate::currentDate()); }

// A live "Paid" computer booking of MO booked at `when` (the server's clock).
inline booking::InvoiceRow paidBooking(qint64 number, const QDateTime &when)
{
    booking::InvoiceRow r;
    r.ConsignmentNo = number;
    r.BookingDate = QDateTime(when.date(), QTime(0, 0));
    r.BookingTime = when.time().toString(QStringLiteral("HH:mm:ss"));
    r.Destination = QStringLiteral("THIRUVANANTHAPURAM");
    r.CityCode = QStringLiteral("TRV");
    r.Region = QStringLiteral("KERALA");
    r.FromAddress[0] = QStringLiteral("ANIL KUMAR");
    r.FromAddress[1] = QStringLiteral("MARINE DRIVE");
    r.ToAddress[0] = QStringLiteral("SREEJA MENON");
    r.ToAddress[4] = QStringLiteral("PATTOM");
    r.Weight = 1.25;
    r.Amount = 150;
    r.TransactionMode = QStringLiteral("Paid");
    r.Pieces = QStringLiteral("1+2");
    r.DocumentType = QStringLiteral("Non");
    r.Contain[0] = QStringLiteral("BOOKS");
    r.ContainValue = 450;
    r.BranchCode = QStringLiteral("MO");
    r.CreateUser = QStringLiteral("CLERK");
    r.CreateDate = when;
    r.MachineID = QStringLiteral("COUNTER-1");
    r.Booked_Branch = QStringLiteral("MO");
    r.Pincode = 695004;
    return r;
}

// Compares with tests/reprint/golden/<name>.txt.
inline void compareGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("reprint"), name, text);
}

}  // namespace reprinttest
