#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

// The cancelled-bill report (frmCancelReport): a day's cancelled bookings, of every
// user ("Overall") or of the login ("Individual"), for all branches or one.
namespace reports {

struct CancelFilter {
    QDate day;
    bool individual = false;
    QString user;     // gstrLoginUser
    QString branch;   // trimmed branch list text; empty = every branch
};

ReportQuery cancelQuery(const CancelFilter &f);
// The day's branches with cancelled bookings (in branch mode only the login's branch).
ReportQuery cancelBranchQuery(const QDate &day, const QString &onlyBranch);
// Seven columns: serial, number, party, destination, weight, amount, branch; one empty row after the rows.
ReportDefinition cancelDefinition();

struct CancelPrint {
    ReportStyle style;   // the laser size is 9 points
    QString company, city;
    CancelFilter filter;
    QString staffName;   // trimmed, printed in 20 characters
    QString printedAt;   // the server's "yyyy-MM-dd HH:mm:ss"
    ReportData rows;     // cancelDefinition() rows
};
inline const print::PageFlow kCancelFlow{print::Flow::AfterIfMore, 52};
print::LineDocument cancelDocument(const CancelPrint &p);
// The cancelled report's title of a scope: "... as on dd-mm-yyyy[ for user]".
QString cancelTitle(const CancelFilter &f);

}  // namespace reports
