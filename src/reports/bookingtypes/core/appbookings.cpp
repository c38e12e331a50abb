#include "reports/bookingtypes/core/appbookings.h"

#include "data/database.h"

namespace reports {

namespace {
QString isoDay(const QVariant &v)
{
    const QDate d = db::toDate(v);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : v.toString();
}

NamedColumn as(const char *expression, const char *name, const CellText &text = {})
{
    return NamedColumn{QLatin1String(expression), QLatin1String(name), text};
}
}  // namespace

QList<NamedColumn> appBookingColumns(AppBookingKind kind)
{
    if (kind == AppBookingKind::App)
        return {as("0", "SlNo"), as("a.BOOKING_DATE", "BOOKING_DATE", isoDay), as("a.REF_NO", "REF_NO"),
                as("a.BOOKING_TYPE", "BOOKING_TYPE"), as("a.NO_OF_PICES", "NO_OF_PICES"), as("a.Weight", "APPS_WEIGHT"),
                as("a.CUSTOMER_ID", "CUSTOMER_ID"), as("k.ConsignmentNo", "CONSIGNMENTNO"), as("k.PartyCode", "PARTYCODE"),
                as("k.CityCode", "CITYCODE"), as("k.Destination", "Destination"), as("k.ToAddress1", "TOADDRESS1"),
                as("k.ToAddress2", "TOADDRESS2"), as("k.MF_CityCode", "MF_CITYCODE"), as("k.MF_CityNAME", "MF_CITYNAME"),
                as("m.SlNo", "SLNO"), as("m.PacketNo", "PacketNo")};
    return {as("0", "SlNo"), as("a.Tran_Date", "Tran_Date", isoDay), as("a.CONSIGN_NO", "Apps_ConNo"),
            as("a.entry_type", "entry_type"), as("i.Pieces", "Pieces"), as("a.Branch_Code", "Branch_Code"),
            as("i.ConsignmentNo", "CONSIGNMENTNO"), as("i.PartyCode", "PARTYCODE"), as("i.CityCode", "CITYCODE"),
            as("i.Destination", "Destination"), as("i.ToAddress1", "TOADDRESS1"), as("i.ToAddress2", "TOADDRESS2"),
            as("d.MF_CityCode", "MF_CITYCODE"), as("d.MF_Destination", "MF_DESTINATION"), as("d.MF_Status", "MF_Status"),
            as("m.SlNo", "SLNO"), as("m.PacketNo", "PacketNo")};
}

ReportDefinition appBookingDefinition(AppBookingKind kind)
{
    ReportDefinition d = laidOutGrid(QStringLiteral("Named grid"), {});
    d.shape.gapRows = 1;
    const QList<NamedColumn> columns = appBookingColumns(kind);
    for (int i = 0; i < columns.size(); ++i) d.columns << textColumn(columns[i].name, i >= 9 && i <= 12 ? 2000 : 1600);
    return d;
}

NamedGrid readAppBookings(QSqlDatabase cn, AppBookingKind kind, AppBookingView view, const QDate &from, const QDate &to)
{
    const QList<NamedColumn> columns = appBookingColumns(kind);
    ReportQuery q;
    if (kind == AppBookingKind::App) {
        q.select = namedSelect(columns, QStringLiteral("FROM %1 a LEFT JOIN Apps_Invoice k ON k.REF_NO = a.REF_NO "
                                                       "LEFT JOIN Manifest m ON m.ConsignmentNo = k.ConsignmentNo")
                                            .arg(db::qualified(cn, db::kMobAppsDb, QStringLiteral("tbl_apps_booking_details"))));
        q.dayColumn = QStringLiteral("a.BOOKING_DATE");
        // Not booked: no keyed booking carries the reference. Not manifested: keyed (a city
        // code), yet in no manifest packet (weighed or not).
        if (view == AppBookingView::NotBooked)
            q.conditions << Condition{QStringLiteral("k.ConsignmentNo IS NULL AND COALESCE(k.CityCode, '') = ''"), {}, true};
        else if (view == AppBookingView::NotManifested)
            q.conditions << Condition{QStringLiteral("(m.SlNo IS NULL OR m.PacketNo IS NULL) AND COALESCE(k.CityCode, '') <> ''"), {}, true};
        q.tail = QStringLiteral("ORDER BY a.BOOKING_DATE, a.REF_NO, m.SlNo");
    } else {
        // The device's manifest row joined first: "Not Manifest" asks for one, and a run of
        // days then looks up the few bookings that have it rather than every booking.
        q.select = namedSelect(columns, QStringLiteral("FROM %1 a LEFT JOIN tbl_Branch_Booking_Manifest d ON d.ConsignmentNo = a.CONSIGN_NO "
                                                       "LEFT JOIN Invoice i ON i.ConsignmentNo = a.CONSIGN_NO "
                                                       "LEFT JOIN Manifest m ON m.ConsignmentNo = i.ConsignmentNo")
                                            .arg(db::qualified(cn, db::kMobAppsDb, QStringLiteral("tbl_apps_branch_booking"))));
        q.dayColumn = QStringLiteral("a.Tran_Date");
        // Not booked: no booking of the number (the booking's own columns then stay empty).
        // Asked of the number's index alone: a look-up of the booking's row for each of a
        // month's device bookings reads a booking page each, on PostgreSQL more than the
        // server's buffers hold at a month of a million bookings.
        if (view == AppBookingView::NotBooked)
            q.conditions << Condition{QStringLiteral("NOT EXISTS (SELECT 1 FROM Invoice b WHERE b.ConsignmentNo = a.CONSIGN_NO)"), {}, true};
        else if (view == AppBookingView::NotManifested)
            q.conditions << Condition{QStringLiteral("(m.SlNo IS NULL OR m.PacketNo IS NULL) AND d.MF_Status = 0"), {}, true};
        q.tail = QStringLiteral("ORDER BY a.Tran_Date, a.CONSIGN_NO, m.SlNo");
    }
    // The range's days (calendar days) bound as days; a month is read in runs of days side
    // by side, each run in the list's order (by the day first), joined in order.
    q.calendarDays = true;
    q.from = from;
    q.to = to;
    NamedGrid g = runNamedGrid(cn, columns, q);
    g.definition = appBookingDefinition(kind);
    int n = 0;
    for (QVariantList &row : g.data.rows) row[0] = QString::number(++n);
    return g;
}

}  // namespace reports
