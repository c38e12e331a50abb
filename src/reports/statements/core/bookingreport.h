#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdays.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

// The booking statements: the statement of one transaction mode (frmBookingReport),
// the branch-wise account-party statement (frmBookingReportBranch) and their page
// reprint (frmPagewisePrint). Queries, grids and the 80-column print, without widgets.
namespace reports {

inline const QString kAcctParty = QStringLiteral("Acct. Party");

// What the screens hold when a statement runs: the dates and filter texts
// (trimmed; empty = no condition) and the session values the queries read.
struct StatementFilter {
    QString mode;  // the transaction mode's own word ("Paid", "Acct. Party", ...)
    QDate from, to;
    QString branch, subBranch, bookingMode, payment, rate, party;
    bool headOffice = false;
    QString userBranch;   // gstrUserBranchCode
    QString loginBranch;  // gstrBranchCode
    QString officeType;   // gstrOfficeType
    QString centre;       // gstrCentreCode
};

// The statement a reprint rebuilds: chosen by the mode and the branch-wise flag.
enum class StatementKind { Mode, OverallAcct, BranchWise };
StatementKind statementKind(const QString &mode, bool branchWise);

// The statement rows of frmBookingReport (every column of its grid).
ReportQuery modeStatementQuery(const StatementFilter &f);
// The branch-wise account-party statement rows.
ReportQuery branchWiseStatementQuery(const StatementFilter &f);
// The rows a page reprint lists, by kind.
ReportQuery reprintQuery(StatementKind kind, const StatementFilter &f);

// The lists of frmBookingReport's Enter chain (one column "v", distinct, ordered).
enum class StatementList { Branch, SubBranch, BookingMode, Payment, Rate, Party, BranchWiseBranch };
ReportQuery statementListQuery(StatementList list, const StatementFilter &f);
// Runs a list query; a null value is an empty entry.
QStringList statementListValues(QSqlDatabase db, StatementList list, const StatementFilter &f);

ReportDefinition modeStatementDefinition();        // 11 columns
ReportDefinition branchWiseStatementDefinition();  // 6 columns, a null amount shows "0.00"
ReportDefinition statementPrintDefinition();       // the five printed columns

// The statement's own print: a page is closed before a 43rd row, the closing total
// follows the last row on its page.
inline const print::PageFlow kStatementFlow{print::Flow::CheckBefore, 42};
// The page reprint: rows div 42 + 1 pages, so after a full last page the closing total
// stands on a page of its own under its heading.
inline const print::PageFlow kStatementReprintFlow{print::Flow::AfterAlways, 42};

// The 80-column statement print.
struct StatementPrint {
    ReportStyle style;
    QString company, workBranchName, city;
    bool branchNameAsStored = false;  // "<name> BRANCH" as stored, not in capitals
    QString titleLine;                // "<title> From dd-mm-yyyy To dd-mm-yyyy"
    QStringList filterLines;          // after the title line (margin included)
    int serialWidth = 3;              // 3 + 2 blanks, or 4 + 1 blank
    QString nullAmount;               // a null amount's text
    bool branchWiseTotal = false;     // "Total Amount" at 53, the margin again before the total
    QString printedAt;                // empty: no print time line
    ReportData rows;                  // statementPrintDefinition() rows
    print::PageFlow flow = kStatementFlow;
};

// Pages firstPage..lastPage (0 = last) of the print; the total line sums the rows printed.
print::LineDocument statementDocument(const StatementPrint &p, int firstPage = 1, int lastPage = 0);
int statementPages(int rows);

// Line 12 of the statement of a mode: "Branch : X" or empty.
QString modeFilterLine(const ReportStyle &s, const QString &branch);
// The branch-wise statement's branch and party line.
QString branchWiseFilterLine(const ReportStyle &s, const QString &branch, const QString &party);
// The reprint's branch-wise line.
QString reprintBranchWiseLine(const ReportStyle &s, const QString &branch, const QString &party);

}  // namespace reports
