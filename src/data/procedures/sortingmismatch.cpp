#include "data/procedures/sortingmismatch.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/transaction.h"

namespace db::proc {

qint64 SP_SORTING_MF_CODE_MISMATCH(QSqlDatabase main, const QString &bookFrom, const QString &bookTo, const QString &mfFrom,
                                   const QString &mfTo, const QString &region)
{
    const auto day = [](const QString &text) {
        const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) throw DbError(ErrorKind::Other, QStringLiteral("SP_SORTING_MF_CODE_MISMATCH: the dates must be yyyy-mm-dd"));
        return d;
    };
    const QDate bf = day(bookFrom), bt = day(bookTo), mf = day(mfFrom), mt = day(mfTo);
    const Dialect dialect = db::dialect(main);
    Transaction tx(main);
    // The run's number under the table's write lock, so two runs never share one.
    if (const QString lock = dialect.lockTable(QStringLiteral("tbl_Sorting_MFCode_Mismatch")); !lock.isEmpty()) exec(main, lock);
    const qint64 run = scalar(main, QStringLiteral("SELECT COALESCE(MAX(RunId), 0) + 1 FROM tbl_Sorting_MFCode_Mismatch")).toLongLong();
    const QDateTime now = serverNow(main);
    exec(main, QStringLiteral("DELETE FROM tbl_Sorting_MFCode_Mismatch WHERE CreateDate <= ?"), {now.addDays(-1)});
    const QString regionOnly = region.trimmed().isEmpty() ? QString() : QStringLiteral(" AND i.Region = ?");
    QVariantList values{run, now, mf, mt, QDateTime(bf, QTime(0, 0)), QDateTime(bt.addDays(1), QTime(0, 0))};
    if (!regionOnly.isEmpty()) values << region.trimmed();
    exec(main,
         QStringLiteral(
             "INSERT INTO tbl_Sorting_MFCode_Mismatch (RunId, CreateDate, BookingDate, ConsignmentNo, Destination, CityCode, "
             "PinCode, SortGroup, MFGroup, ManifestDate, TransactionMode, Weight, BookingMode, BranchCode) "
             "SELECT ?, ?, i.BookingDate, i.ConsignmentNo, i.Destination, i.CityCode, p.PINCODE, "
             "COALESCE(sg.Group_Id, p.SORT_CODE), CASE WHEN m.ConsignmentNo IS NULL THEN NULL ELSE COALESCE(mg.Group_Id, m.Destination) END, "
             "m.ManifestDate, i.TransactionMode, i.Weight, i.BookingMode, i.BranchCode "
             "FROM Invoice i JOIN TBL_PINCODE_MASTER p ON p.POST_ID = i.Pincode "
             "LEFT JOIN Manifest m ON m.ConsignmentNo = i.ConsignmentNo AND m.ManifestDate >= ? AND m.ManifestDate <= ? "
             "LEFT JOIN TBL_CITY_GROUP_DETAILS sg ON sg.CityCode = p.SORT_CODE "
             "LEFT JOIN TBL_CITY_GROUP_DETAILS mg ON mg.CityCode = m.Destination "
             "WHERE i.BookingDate >= ? AND i.BookingDate < ? AND i.CancelStatus = 0 AND i.Pincode IS NOT NULL "
             "AND i.Pincode <> 0%1")
             .arg(regionOnly),
         values);
    tx.commit();
    return run;
}

void dropSortingRun(QSqlDatabase main, qint64 run)
{
    exec(main, QStringLiteral("DELETE FROM tbl_Sorting_MFCode_Mismatch WHERE RunId = ?"), {run});
}

}  // namespace db::proc
