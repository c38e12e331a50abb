#pragma once

#include "reports/bookingtypes/core/bookingtype.h"
#include "reports/engine/namedgrid.h"

// The full listings of bookings (the Orvane booking details, the international report's
// detailed view) and the regional office's layout of the Orvane bookings: grids named by
// their result (namedgrid.h), by booking day and number.
namespace reports {

// The 32 columns of a booking; the second number (ORV_CONSIGNNO) under `secondNumberName`.
QList<NamedColumn> bookingDetailColumns(const QString &secondNumberName = QStringLiteral("ORV_CONSIGNNO"));
// Every booking of the kind and the filter's days and branch (not its booking mode).
NamedGrid readBookingDetails(QSqlDatabase db, const BookingTypeFilter &f, const BookingTypeKind &k,
                             const QString &secondNumberName = QStringLiteral("ORV_CONSIGNNO"));

// The regional office's 17 columns, the pincode from the pincode master.
QList<NamedColumn> regionalOfficeColumns();
// Every branch's bookings of the kind and the days with a second number (not 0).
NamedGrid readRegionalOffice(QSqlDatabase db, const BookingTypeFilter &f, const BookingTypeKind &k);

}  // namespace reports
