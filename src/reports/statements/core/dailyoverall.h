#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportstyle.h"

#include <QSqlDatabase>
#include <optional>

// The daily overall (transaction) report of one branch and day (frmDailyReport) and
// the daily cumulative report of every branch (frmHODailyReport): counts and sums
// read in one snapshot, the sectioned grid, and the print of the overall report.
namespace reports {

struct DailyOverallScope {
    QDate day;
    QString branch;       // trimmed branch list text
    QString subBranch;    // trimmed sub-branch list text
    QString officeType;   // gstrOfficeType
    QString centre;       // gstrCentreCode
    bool centreLogin() const;
};

struct ModeLine {
    QString mode;
    qint64 docs = 0;
    qint64 paise = 0;
};

struct BookLine {
    QString type;
    qint64 start = 0, end = 0, docs = 0, paise = 0;
    QString staff;
};

struct DailyOverall {
    QList<ModeLine> bookings;   // by transaction mode (cancelled ones too)
    QList<ModeLine> packing;    // the print's packing section
    QList<BookLine> books;
    qint64 cashDocs = 0, creditDocs = 0;
    qint64 localManifest = 0, misc = 0;
    std::optional<qint64> runsheet, nonDelivery, delivery;  // absent: no printed run-sheet line
};

// Reads the report in one snapshot. The screen narrows the bookings to the chosen
// sub-branch; the print (forPrint) covers the whole branch unless the login is a
// centre's, and reads the packing section too. Throws db::DbError.
DailyOverall readDailyOverall(QSqlDatabase db, const DailyOverallScope &scope, bool forPrint = false);

// The grid: seven text columns, every section's title and headings in ordinary rows.
ReportDefinition dailyOverallDefinition();
QList<QVariantList> dailyOverallGridRows(const DailyOverall &r);

struct DailyOverallPrint {
    ReportStyle style;
    QString company, city;
    QDate day;
    QString branch;
    QString printedAt;   // the server's "yyyy-MM-dd HH:mm:ss"
    DailyOverall report;
};
// The print on ZVN3; the book section breaks the page past 15300 twips.
print::LineDocument dailyOverallDocument(const DailyOverallPrint &p);
inline constexpr int kDailyOverallPageTwips = 15300;

// The branches of the branch master, main branch first (a branch installation: its own).
QStringList dailyOverallBranches(QSqlDatabase db, bool headOffice, const QString &userBranch);
// The day's booking branches (Booked_Branch, not empty), ordered.
QStringList dailyBookedBranches(QSqlDatabase db, const QDate &day);
// The day's live sub-branches of a branch (or only the centre of a centre login in branch mode).
QStringList dailySubBranches(QSqlDatabase db, const QDate &day, const QString &branch, bool onlyCentre,
                             const QString &centre);

// The cumulative report: one row per branch of the branch master (main branch first),
// thirteen columns; a figure without rows stays empty. One GROUP BY per table.
ReportDefinition dailyCumulativeDefinition();
QList<QVariantList> readDailyCumulative(QSqlDatabase db, const QDate &day, const QString &branch);

}  // namespace reports
