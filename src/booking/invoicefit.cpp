#include "booking/invoicefit.h"

#include <cmath>

namespace booking {

QString fitText(const QString &text, int width)
{
    QString out;
    int count = 0;
    for (int i = 0; i < text.size() && count < width; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0)) continue;
        out += c;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) out += text.at(++i);
        ++count;  // a letter outside the basic plane is one character, as PostgreSQL counts
    }
    return out;
}

InvoiceRow fittedToColumns(InvoiceRow row)
{
    row.Destination = fitText(row.Destination, 50);
    for (int i = 0; i < 5; ++i) {
        row.FromAddress[i] = fitText(row.FromAddress[i], 60);
        row.ToAddress[i] = fitText(row.ToAddress[i], 60);
    }
    row.TransactionMode = fitText(row.TransactionMode, 20);
    row.Pieces = fitText(row.Pieces, 10);
    row.DocumentType = fitText(row.DocumentType, 10);
    for (QString &c : row.Contain) c = fitText(c, 40);
    row.BookingTime = fitText(row.BookingTime, 20);
    row.BookingMode = fitText(row.BookingMode, 20);
    row.DeliveryStatus = fitText(row.DeliveryStatus, 5);
    row.CreateUser = fitText(row.CreateUser, 50);
    row.MachineID = fitText(row.MachineID, 100);
    row.Booked_By = fitText(row.Booked_By, 60);
    // Code columns have no width; they lose control characters only.
    for (QString *code : {&row.CityCode, &row.Region, &row.HubCode, &row.PartyCode, &row.BranchCode, &row.Booked_Branch})
        *code = fitText(*code, int(code->size()));
    return row;
}

bool weightFits(double weight)
{
    return std::isfinite(weight) && std::fabs(weight) < 1e9;
}

bool containValueFits(double value)
{
    return std::isfinite(value) && std::fabs(value) < 1e14;
}

}  // namespace booking
