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

// The rows of a run: all of them, or only those of one of the screen's lists (the
// groups equal, different, or no manifest group), exactly the rows that list reads.
enum class SortingRows { All, Equal, Mismatch, NonManifest };

// SP_SORTING_MF_CODE_MISMATCH(bookFrom, bookTo, mfFrom, mfTo, region): the dates as
// "yyyy-MM-dd" texts, the region empty for every region; `rows` (ours) keeps the run to
// the rows of the list the screen shows, so a month's run writes that list and not every
// pincode booking of the month. Writes the run's rows into tbl_Sorting_MFCode_Mismatch in
// one transaction, in place of what the connection's earlier runs left, and returns the
// run (the rows' RunId). The lists of few rows (Mismatch, NonManifest) over a week or
// more read the bookings in runs of days side by side first (db::readSideBySide: one
// snapshot on PostgreSQL; on SQLite each run of days as the file is when its read starts). The table is the connection's own (a temporary table): no other
// counter reads or waits on it, and its rows go to no log. Not inside a read-only
// transaction. A date text that is no date throws db::DbError.
qint64 SP_SORTING_MF_CODE_MISMATCH(QSqlDatabase main, const QString &bookFrom, const QString &bookTo,
                                   const QString &mfFrom, const QString &mfTo, const QString &region,
                                   SortingRows rows = SortingRows::All);

// Removes the connection's run once its screen has read it (not inside a read-only
// transaction: on PostgreSQL the table is emptied as a whole).
void dropSortingRun(QSqlDatabase main);

}  // namespace db::proc
