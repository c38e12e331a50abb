#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/numberruns.h"
#include "reports/engine/reportdefinition.h"

#include <QSqlDatabase>

// The collection report of a booked branch's day (frmDailyCollectionRpt): counter
// bookings ("Computer" and "Manual", cancelled ones included) by booking type,
// transaction mode and payment type (and machine when detailed), the cancelled ones
// again, the net grand total, the number runs per combination and the last booking
// time; and its narrow printout on the cash printer.
namespace reports {

struct DailyCollectionFilter {
    QDate day;
    QString branch, subBranch, payment, user, system;   // trimmed; empty: no condition
    bool detailed = false;
};

struct CollectionGroup {
    QString type, mode, payment, machine;
    qint64 docs = 0, paise = 0, packing = 0;
};

struct DailyCollection {
    QList<CollectionGroup> figures;
    QList<CollectionGroup> cancelled;
    QList<NumberRun> runs;     // group: type, mode, payment (, machine)
    QString lastTime;          // empty: no computer booking
};

// One snapshot of the report. Throws db::DbError.
DailyCollection readDailyCollection(QSqlDatabase db, const DailyCollectionFilter &f);

// The filter lists, each of the day's "Computer" bookings ("Manual" too for branches).
struct DailyCollectionLogin {
    bool headOffice = false;
    QString branch, officeType, centre;   // gstrBranchCode, gstrOfficeType, gstrCentreCode
};
enum class CollectionList { Branch, SubBranch, Payment, User, System };
QStringList dailyCollectionList(QSqlDatabase db, CollectionList which, const DailyCollectionFilter &f,
                                const DailyCollectionLogin &login);

// The grid: figures, dashes, TOTAL, [Cancel ConNo., cancelled, dashes, Grand Total |
// an empty row], dashes, Booked Cons., the runs, Last Bk Time:.
ReportDefinition dailyCollectionDefinition();
QList<QVariantList> dailyCollectionRows(const DailyCollection &c, bool detailed);

struct DailyCollectionPrint {
    DailyCollectionFilter filter;   // the lists' texts when printing
    QString subBranchName;          // of a chosen sub-branch (empty when none found)
    QString printedAt;              // "dd-MMM-yy" (administrator) or "dd-MMM-yy hh:mm:ss"
    QList<QVariantList> grid;       // the grid's rows as shown
};
// The name of a sub-branch code (empty when it has no row). Throws db::DbError.
QString subBranchName(QSqlDatabase db, const QString &code);

// 40 columns on the cash roll: heading, filters, a line a grid row (runs print their
// numbers whole, the label giving way), print time.
print::LineDocument dailyCollectionDocument(const DailyCollectionPrint &p);

}  // namespace reports
