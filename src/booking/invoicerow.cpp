#include "booking/invoicerow.h"

#include "booking/invoicefit.h"
#include "data/database.h"
#include "data/procedures/statementcache.h"

namespace booking {

const QStringList &invoiceBaseColumns()
{
    static const QStringList cols = {
        "BookingDate", "ConsignmentNo", "Destination", "CityCode", "Region",
        "FromAddress1", "FromAddress2", "FromAddress3", "FromAddress4", "FromAddress5",
        "ToAddress1", "ToAddress2", "ToAddress3", "ToAddress4", "ToAddress5",
        "Weight", "Amount", "HubCode", "TransactionMode", "PartyCode", "Pieces", "DocumentType",
        "Contain1", "Contain2", "Contain3", "ContainValue", "BranchCode", "BookingTime", "EntryDate",
        "BookingMode", "DeliveryStatus", "CreateUser", "CreateDate", "MachineID", "Booked_Branch",
        "Pincode", "Booked_By"};
    return cols;
}

QVariantList invoiceBaseValues(const InvoiceRow &r)
{
    QVariantList v;
    v << r.BookingDate << r.ConsignmentNo << r.Destination << r.CityCode << r.Region;
    for (const QString &a : r.FromAddress) v << a;
    for (const QString &a : r.ToAddress) v << a;
    v << r.Weight << r.Amount << r.HubCode << r.TransactionMode << r.PartyCode << r.Pieces << r.DocumentType;
    for (const QString &c : r.Contain) v << c;
    v << r.ContainValue << r.BranchCode << r.BookingTime << r.EntryDate << r.BookingMode << r.DeliveryStatus
      << r.CreateUser << r.CreateDate << r.MachineID << r.Booked_Branch << static_cast<qint64>(r.Pincode)
      << r.Booked_By;
    return v;
}

void insertInvoice(QSqlDatabase main, const InvoiceRow &row)
{
    static const int entryDateIndex = static_cast<int>(invoiceBaseColumns().indexOf(QStringLiteral("EntryDate")));
    QVariantList values = invoiceBaseValues(fittedToColumns(row));
    values.removeAt(entryDateIndex);
    QStringList marks;
    for (int i = 0; i < invoiceBaseColumns().size(); ++i) {
        if (i == entryDateIndex)
            marks << (db::isSqlite(main) ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%f','now','localtime')")
                                         : QStringLiteral("clock_timestamp()::timestamp"));
        else
            marks << QStringLiteral("?");
    }
    db::proc::cachedExecCount(main,
             QStringLiteral("INSERT INTO Invoice (") + invoiceBaseColumns().join(QStringLiteral(", "))
                 + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
             values);
}

InvoiceRow invoiceFromRecord(const QSqlRecord &r)
{
    auto s = [&r](const QString &n) { return r.value(n).toString(); };
    InvoiceRow row;
    row.BookingDate = db::toDateTime(r.value(QStringLiteral("BookingDate")));
    row.ConsignmentNo = r.value(QStringLiteral("ConsignmentNo")).toLongLong();
    row.Destination = s(QStringLiteral("Destination"));
    row.CityCode = s(QStringLiteral("CityCode"));
    row.Region = s(QStringLiteral("Region"));
    for (int i = 0; i < 5; ++i) {
        row.FromAddress[i] = s(QStringLiteral("FromAddress%1").arg(i + 1));
        row.ToAddress[i] = s(QStringLiteral("ToAddress%1").arg(i + 1));
    }
    row.Weight = r.value(QStringLiteral("Weight")).toDouble();
    row.Amount = r.value(QStringLiteral("Amount")).toDouble();
    row.HubCode = s(QStringLiteral("HubCode"));
    row.TransactionMode = s(QStringLiteral("TransactionMode"));
    row.PartyCode = s(QStringLiteral("PartyCode"));
    row.Pieces = s(QStringLiteral("Pieces"));
    row.DocumentType = s(QStringLiteral("DocumentType"));
    for (int i = 0; i < 3; ++i) row.Contain[i] = s(QStringLiteral("Contain%1").arg(i + 1));
    row.ContainValue = r.value(QStringLiteral("ContainValue")).toDouble();
    row.BranchCode = s(QStringLiteral("BranchCode"));
    row.BookingTime = s(QStringLiteral("BookingTime"));
    row.EntryDate = db::toDateTime(r.value(QStringLiteral("EntryDate")));
    row.BookingMode = s(QStringLiteral("BookingMode"));
    row.DeliveryStatus = s(QStringLiteral("DeliveryStatus"));
    row.CreateUser = s(QStringLiteral("CreateUser"));
    row.CreateDate = db::toDateTime(r.value(QStringLiteral("CreateDate")));
    row.MachineID = s(QStringLiteral("MachineID"));
    row.Booked_Branch = s(QStringLiteral("Booked_Branch"));
    row.Pincode = r.value(QStringLiteral("Pincode")).toDouble();
    row.Booked_By = s(QStringLiteral("Booked_By"));
    row.CancelStatus = r.value(QStringLiteral("CancelStatus")).toInt();
    row.PrintStatus = r.value(QStringLiteral("PrintStatus")).toInt();
    row.MainStatus = r.value(QStringLiteral("MainStatus")).toInt();
    return row;
}

InvoiceRow readInvoice(QSqlDatabase main, qint64 consignmentNo)
{
    const auto r = db::firstRow(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {consignmentNo});
    return r ? invoiceFromRecord(*r) : InvoiceRow();
}

}  // namespace booking
