#pragma once

#include "booking/save/invoicerow.h"

#include <QDateTime>
#include <QMap>
#include <QSqlField>
#include <QSqlRecord>
#include <QVariant>

// The sample consignment the print, reprint and report tests share, as the Invoice
// table holds it. Header only: a folder that includes it links the booking library.
namespace testsupport {

// 15-12-2026 14:05:09, the moment the prints' sample bookings carry.
inline QDateTime sampleMoment() { return QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9)); }

// A live "Paid" computer booking of MO booked at `when` (the server's clock): Anil Kumar,
// Marine Drive to Sreeja Menon, Pattom (695004), Thiruvananthapuram (TRV, KERALA), 1+2
// pieces, 1.25 kg of books worth 450, Rs. 150, by CLERK on COUNTER-1.
inline booking::InvoiceRow sampleBooking(qint64 number, const QDateTime &when = sampleMoment())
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

// A record of just the named columns, as a query would return them.
inline QSqlRecord record(const QMap<QString, QVariant> &values)
{
    QSqlRecord r;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        r.append(QSqlField(it.key(), it.value().metaType()));
        r.setValue(it.key(), it.value());
    }
    return r;
}

// The row as its stored record: every column the full booking screens write.
inline QSqlRecord invoiceRecord(const booking::InvoiceRow &row)
{
    QMap<QString, QVariant> values;
    for (const booking::InvoiceColumn &c : booking::withColumns(booking::invoiceBaseColumnTable(), booking::invoiceFullColumns()))
        values.insert(c.name, c.value(row));
    return record(values);
}

}  // namespace testsupport
