#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/numberruns.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QSqlDatabase>

// The user-wise (frmUserCollection) and system-wise (frmSystemWiseCollectionReport)
// collection reports of a day's "Computer" bookings: one block per user or machine with
// its lines by mode (and user), the block's total, the grand total; the number runs.
namespace reports {

struct BlockLine {
    QString user, mode;
    qint64 docs = 0, paise = 0;
};

struct CollectionBlock {
    QString key;   // user or machine (null: empty)
    QList<BlockLine> lines;
    qint64 docs() const;
    qint64 paise() const;
};

struct BlockReport {
    QList<CollectionBlock> blocks;
    QList<NumberRun> runs;
    qint64 docs() const;
    qint64 paise() const;
    // Amount of one transaction mode over every block.
    qint64 modePaise(const QString &mode) const;
};

struct UserCollectionFilter {
    QDate day;
    QString branch;      // trimmed booked branch; empty: all
    bool individual = false;
    QString loginUser;   // the only user of the "Individual" scope
};
// Users of the day (any status), live counted lines (CancelStatus 0, MainStatus 1) by
// mode, runs of MainStatus 1 bookings (the first eight). No user: no block. Throws db::DbError.
BlockReport readUserCollection(QSqlDatabase db, const UserCollectionFilter &f);
ReportDefinition userCollectionDefinition();
QList<QVariantList> userCollectionRows(const BlockReport &r, bool overall);

struct SystemCollectionFilter {
    QDate day;
    QString machine;     // trimmed; empty: all machines
};
// The day's machines of any booking (the machine list).
QStringList systemCollectionMachines(QSqlDatabase db, const QDate &day);
// Machines of "Computer" bookings, live lines by user and mode, runs (cancelled in; the
// first eight, as readUserCollection keeps them).
BlockReport readSystemCollection(QSqlDatabase db, const SystemCollectionFilter &f);
ReportDefinition systemCollectionDefinition();
ReportData systemCollectionRows(const BlockReport &r);

struct BlockPrint {
    ReportStyle style;
    QString company, branchName, city;
    QDate day;
    bool overall = true;
    QString printedAt;   // the server's "yyyy-MM-dd HH:mm:ss" (system-wise)
};
// ZVN3, 24 lines a page: the user-wise printout and the system-wise printout.
print::LineDocument userCollectionDocument(const BlockPrint &p, const BlockReport &r);
print::LineDocument systemCollectionDocument(const BlockPrint &p, const BlockReport &r);

}  // namespace reports
