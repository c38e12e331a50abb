#pragma once

#include <QSqlDatabase>
#include <QString>

// The print log of the booking prints (TBL_BOOKING_CONSIGNMENT_PRINT_LOG): one row per
// logged print, its five values in the table's order, the server's clock twice and the
// client's host name as the server sees it. Written only, never read back.
namespace booking {

void logConsignmentPrint(QSqlDatabase main, qint64 consignmentNo, const QString &loginUser);

}  // namespace booking
