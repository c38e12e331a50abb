/*
 * Reads two listings of bookings into grids whose columns are named by their result. Each read
 * builds its column list once and uses it for both the SELECT and the grid, so the two can't drift
 * apart, while bookingTypeSelection supplies the kind's table and conditions. Choices that a
 * listing ignores are cleared in a copy of the filter before the selection is built.
 */
#include "reports/bookingtypes/core/bookingtypekinds.h"

namespace reports {

namespace {
NamedColumn named(const QString &expression, const CellText &text = {})
{
    // The expression doubles as the result's name, which suits a plain column; a column with
    // another name needs all three parts, as ORV_CONSIGNNO has below.
    return {expression, expression, text};
}

QString weightUpTo10(const QVariant &v)
{
    // A value that toMilli can't read keeps its own text; both ways the cell ends at 10
    // characters.
    const auto milli = toMilli(v);
    return milli ? weightText(*milli).left(10) : v.toString().left(10);
}

const QString kOrder = QStringLiteral("ORDER BY BookingDate, ConsignmentNo");
}  // namespace

QList<NamedColumn> bookingDetailColumns(const QString &secondNumberName)
{
    QList<NamedColumn> c{named(QStringLiteral("BookingDate"), dayText), named(QStringLiteral("ConsignmentNo")),
                         {QStringLiteral("ORV_CONSIGNNO"), secondNumberName}};
    for (const char *name : {"Destination", "CityCode", "Region", "FromAddress1", "FromAddress2", "FromAddress3", "FromAddress4",
                             "FromAddress5", "ToAddress1", "ToAddress2", "ToAddress3", "ToAddress4", "ToAddress5", "Weight",
                             "Amount", "TransactionMode", "PartyCode", "Pickup", "Pieces", "DocumentType", "Contain1", "Contain2",
                             "Contain3", "ContainValue", "BranchCode", "Booked_Branch", "pincode", "Weight_Type", "BOOKING_TYPE"})
        c << named(QLatin1String(name));
    return c;
}

NamedGrid readBookingDetails(QSqlDatabase db, const BookingTypeFilter &f, const BookingTypeKind &k, const QString &secondNumberName)
{
    BookingTypeFilter all = f;
    // Only the chosen mode is dropped; a mode condition among the kind's fixed ones still applies.
    all.mode.clear();
    const QList<NamedColumn> columns = bookingDetailColumns(secondNumberName);
    ReportQuery q = bookingTypeSelection(namedSelect(columns, QStringLiteral("FROM %1")), all, k);
    q.tail = kOrder;
    return runNamedGrid(db, columns, q, 2400, true);
}

QList<NamedColumn> regionalOfficeColumns()
{
    const auto as = [](const char *expression, const char *name, const CellText &text = {}) {
        return NamedColumn{QLatin1String(expression), QLatin1String(name), text};
    };
    return {as("I.BookingDate", "TDATE", dayText), as("I.ORV_CONSIGNNO", "CNo"), as("I.PartyCode", "CrCode"),
            as("I.FromAddress1", "Consignor"), as("I.ToAddress1", "CNee"), as("I.ToAddress2", "CAddr1"),
            as("I.ToAddress3", "CAddr2"), as("I.ToAddress4", "CAddr3"), as("PM.PINCODE", "CPINCODE"),
            as("SUBSTR(I.ToAddress5, 1, 10)", "CPhone"), as("I.CityCode", "Destn"), as("I.Weight", "Wt", weightUpTo10),
            as("I.Pieces", "Pcs"), as("''", "DDate"), as("''", "Status"), as("''", "RName"), as("''", "NonDStatus")};
}

NamedGrid readRegionalOffice(QSqlDatabase db, const BookingTypeFilter &f, const BookingTypeKind &k)
{
    BookingTypeFilter every = f;
    every.branch.clear();
    every.mode.clear();
    const QList<NamedColumn> columns = regionalOfficeColumns();
    // The left join keeps a booking whose Pincode has no row in the master; its CPINCODE is then
    // null.
    ReportQuery q = bookingTypeSelection(
        namedSelect(columns, QStringLiteral("FROM %1 I LEFT OUTER JOIN TBL_PINCODE_MASTER PM ON I.Pincode = PM.POST_ID")), every, k);
    // A null second number fails this comparison too, so those bookings drop out with the zeros.
    q.conditions << Condition{QStringLiteral("I.ORV_CONSIGNNO <> 0"), {}, true};
    q.tail = QStringLiteral("ORDER BY I.BookingDate, I.ConsignmentNo");
    return runNamedGrid(db, columns, q, 2400, true);
}

}  // namespace reports
