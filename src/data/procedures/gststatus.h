#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db::proc {

// The GST status of a monthly database: "GST" for a month whose bookings use
// the GST tax tables, else empty. The first GST month is the server setting
// "GST_START_MONTH" ("yyyy-MM"; July 2017 when the setting is absent); a month
// on or after it is a GST month. A name that is not a monthly database gives "".
QString UDF_GST_STATUS(QSqlDatabase cn, const QString &monthDb);

}  // namespace db::proc
