#include "booking/save/invoicefit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace booking {

QString fitText(const QString &text, int width)
{
    // No text given is the column's NULL; a text given and empty (a box left empty, or all
    // its characters dropped) is stored as the empty text.
    if (text.isNull()) return {};
    // A text that fits and has nothing to drop is itself (shared, not copied).
    if (text.size() <= width
        && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
               return c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0);
           }))
        return text;
    QString out = QStringLiteral("");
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
    // A screen's text never set is a box left empty: the empty text, as the box's own.
    const bool empties = !row.copiesNulls;
    const auto fit = [empties](QString &text, int width) {
        text = fitText(text, width);
        if (empties && text.isNull()) text = QStringLiteral("");
    };
    fit(row.Destination, 50);
    for (int i = 0; i < 5; ++i) {
        fit(row.FromAddress[i], 60);
        fit(row.ToAddress[i], 60);
    }
    fit(row.TransactionMode, 20);
    fit(row.Pieces, 10);
    fit(row.DocumentType, 10);
    for (QString &c : row.Contain) fit(c, 40);
    fit(row.BookingTime, 20);
    fit(row.BookingMode, 20);
    fit(row.DeliveryStatus, 5);
    fit(row.CreateUser, 50);
    fit(row.MachineID, 100);
    fit(row.Booked_By, 60);
    const std::pair<QString *, int> full[] = {
        {&row.Weight_Type, 20},   {&row.BOOKING_TYPE, 30},  {&row.Pickup, 60},       {&row.Emp_Code, 30},
        {&row.COD_CHARGE_TYPE, 20}, {&row.PACKING_TYPE, 30}, {&row.CUST_GST_ID, 20}, {&row.MOBILE_No, 20},
        {&row.Ver_No, 20},        {&row.PAYMENT_TYPE, 10},  {&row.PAYMENT_REFNO, 60}, {&row.DELIVERY_TYPE, 40},
        {&row.RATE_TYPE, 20},     {&row.COMP_CODE, 10}};
    for (const auto &[text, width] : full) fit(*text, width);
    // Code columns have no width; they lose control characters only.
    for (QString *code : {&row.CityCode, &row.Region, &row.HubCode, &row.PartyCode, &row.BranchCode, &row.Booked_Branch,
                          &row.SUB_BRANCHCODE})
        fit(*code, int(code->size()));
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
