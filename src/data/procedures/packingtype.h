#pragma once

#include <QSqlDatabase>
#include <QString>

// This system's own server procedure for the kind of packing a booking received.
namespace db::proc {

// Records the packing kind of a booking in TBL_PACKING_TYPE_DET (a second call for the
// same booking replaces the first), stamped with the user and the server's clock. The
// booking row itself, whose PACKING_TYPE the bills read, is left as it is. One
// transaction (a savepoint inside the caller's); raises db::DbError.
void SP_INSERT_PACKING_TYPE(QSqlDatabase main, qint64 consignNo, const QString &packingType, const QString &loginUser);

}  // namespace db::proc
