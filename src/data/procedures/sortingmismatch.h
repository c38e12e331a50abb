#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The sorting-code comparison of a period (monthly connection): each live booking of
// the booking days with a pincode of the master, in the region when one is given, with
// its pincode's sorting group beside the group of every manifest destination of the
// manifest days that carried it (none: one row with an empty manifest group). A code's
// group is its TBL_CITY_GROUP_DETAILS Group_Id, else the code itself.
namespace db::proc {

// SP_SORTING_MF_CODE_MISMATCH(bookFrom, bookTo, mfFrom, mfTo, region): the dates as
// "yyyy-MM-dd" texts, the region empty for every region. Writes the run's rows into
// tbl_Sorting_MFCode_Mismatch in one transaction and returns the run (the rows' RunId);
// rows that runs left a day ago or more go in the same transaction. A date text that is
// no date throws db::DbError.
qint64 SP_SORTING_MF_CODE_MISMATCH(QSqlDatabase main, const QString &bookFrom, const QString &bookTo,
                                   const QString &mfFrom, const QString &mfTo, const QString &region);

// Removes a run's rows once its screen has read them.
void dropSortingRun(QSqlDatabase main, qint64 run);

}  // namespace db::proc
