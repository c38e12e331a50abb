#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>

// The date-wise bulk statement (frmBulkDatePrint): the bulk-print parties with live
// account bookings of a range of days, optionally of one branch; one party's grid; and
// the statements of the ticked parties, either continuous on one job (the dot-matrix
// format, paged by a line budget that runs on from party to party) or a job a party on
// the laser printer.
namespace reports {

struct DatewiseFilter {
    QDate from, to;
    QString branch;              // the chosen branch (empty: every branch)
    bool headOffice = true;
    QString userBranch;          // a branch installation lists only its own branch
    bool administrator = false;
    bool amountTicked = false, weightTicked = false, piecesTicked = false, toAddress3 = false;

    bool amounts() const { return administrator && amountTicked; }
};

// A party entry: the sender name in 40 characters, "|", the party code in 10 (51).
QString datewiseEntry(const QString &name, const QString &code);
QString datewiseNameOf(const QString &entry);
QString datewiseCodeOf(const QString &entry);

// The branches and the party entries of the range. Throws db::DbError.
QStringList datewiseBranches(QSqlDatabase db, const DatewiseFilter &f);
QStringList datewiseParties(QSqlDatabase db, const DatewiseFilter &f);

// One party's grid (every branch): 8 columns, n + 3 rows with the heading.
ReportDefinition datewiseGridDefinition();
ReportData readDatewiseGrid(QSqlDatabase db, const DatewiseFilter &f, const QString &partyCode);

// A row of a printed statement.
struct DatewiseRow {
    qint64 number = 0;
    QDate day;
    QString to1, to2;
    qint64 milli = 0, totalMilli = 0;  // Weight, TOT_WEIGHT
    bool volumetric = false;           // VOL_METRIC_STATUS 1
    QVariant pieces;
    qint64 paise = 0;
};
// The party's rows of the days with an amount, every branch, by day and number.
QList<DatewiseRow> readDatewiseRows(QSqlDatabase db, const DatewiseFilter &f, const QString &partyCode);

struct DatewiseParty {
    QString name, code;
    QList<DatewiseRow> rows;
};

struct DatewisePrint {
    ReportStyle style;
    QString company, city, branchPhone, companyPhone;
    QString printedAt;
    DatewiseFilter filter;
};

// The dot-matrix format: every party with rows, one after another on the same pages
// (a heading counts 13 lines, a row 2; a page turns past 71 lines, a party starts a
// new page when more than 57 are used), each ended by its total, the print time and
// the cut line.
print::LineDocument datewiseNewDocument(const DatewisePrint &p, const QList<DatewiseParty> &parties);
// The laser format: one party, 55 one-line rows a page, its own job.
print::LineDocument datewiseLaserDocument(const DatewisePrint &p, const DatewiseParty &party);

// The page-wise format (the form's Print, Print All and RePrint, never shown): pages
// firstPage..lastPage (0: to the last) of one party's statement as one job, 25 two-line
// rows a page, the amount brought forward from the rows before each page after the
// first and carried over at each page's foot (amounts an administrator's with Amount
// ticked), the total after the last row; a range that ends before the last row ends
// with the print time. "Page No:" counts the job's sheets. A range past the last row,
// or a party without rows, prints nothing.
print::LineDocument datewisePageDocument(const DatewisePrint &p, const DatewiseParty &party, int firstPage, int lastPage);
int datewisePageRows();
// The page count Print and RePrint take: the party's live, not manual bookings with an
// amount of the working branch, of any day. Throws db::DbError.
qint64 datewisePrintCount(QSqlDatabase db, const QString &partyCode, const QString &workBranch);
int datewisePageCount(qint64 rows);

}  // namespace reports
