#pragma once

#include "data/database.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A booking row of the report tests: only what the statements read.
struct FixtureBooking {
    qint64 number = 0;
    QDateTime at;
    QString mode = QStringLiteral("Paid");
    QString branch = QStringLiteral("MO");
    QString sub = QStringLiteral("MOCC1");
    QString bookingMode = QStringLiteral("Computer");
    QString payment = QStringLiteral("Cash");
    QString rate = QStringLiteral("NORMAL");
    QString name = QStringLiteral("SENDER");
    QString destination = QStringLiteral("KOCHI");
    QVariant weight = 1.5;
    QVariant amount = 100.0;
    int cancel = 0;
    QString party;
    QString bookedBranch = QStringLiteral("MO");
};

inline void insertBooking(QSqlDatabase db, const FixtureBooking &b)
{
    db::exec(db,
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BranchCode, "
                            "SUB_BRANCHCODE, BookingMode, Payment_Type, Rate_Type, FromAddress1, Destination, Weight, "
                            "Amount, CancelStatus, PartyCode, Booked_Branch) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
             {b.number, b.at, b.at.time().toString(QStringLiteral("HH:mm:ss")), b.mode, b.branch, b.sub, b.bookingMode,
              b.payment, b.rate, b.name, b.destination, b.weight, b.amount, b.cancel, b.party, b.bookedBranch});
}


