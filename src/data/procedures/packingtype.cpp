/*
 * Swaps a booking's packing row by a delete and an insert in one transaction, so the consignment
 * number never keeps two kinds.
 */
#include "data/procedures/packingtype.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"

namespace db::proc {

void SP_INSERT_PACKING_TYPE(QSqlDatabase main, qint64 consignNo, const QString &packingType, const QString &loginUser)
{
    db::Transaction tx(main);
    // The count is ignored: a booking's first call finds nothing to delete.
    db::execCount(main, QStringLiteral("DELETE FROM TBL_PACKING_TYPE_DET WHERE ConsignmentNo = ?"), {consignNo});
    db::execCount(main,
                  QStringLiteral("INSERT INTO TBL_PACKING_TYPE_DET (ConsignmentNo, Packing_Type, CreateUser, CreateDate) "
                                 "VALUES (?, ?, ?, ")
                      + db::dialect(main).now() + QStringLiteral(")"),
                  {consignNo, packingType.trimmed(), loginUser.trimmed()});
    // If the insert throws, this is not reached and the earlier row stays.
    tx.commit();
}

}  // namespace db::proc
