#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The register's documents per entry day, branch and book type over a period
// (frmCumConsBkRpt). A book's documents are its last number less its first (a book
// 1001-1050 counts 49, as the register has always counted), a one-number entry 1.
namespace reports {

// The names of the branches with register rows in the period, by code (codes without a
// branch master row left out), after one empty entry (every branch); with `only` set,
// that branch's name alone when it has rows (a branch installation's list).
QStringList cumBookBranchNames(QSqlDatabase db, const QDate &from, const QDate &to, const QString &only = {});
// The code of a branch name (the first master row of that name); none: not a branch.
std::optional<QString> branchCodeOfName(QSqlDatabase db, const QString &name);

struct CumBookRow {
    QDate day;
    QString branch, branchName, bookType;
    qint64 docs = 0;
};
// One grouped statement, the names joined from the branch master; by day, branch, type.
QList<CumBookRow> readCumBooks(QSqlDatabase db, const QDate &from, const QDate &to, const QString &branch);

// The report printer's condensed font (gstrFontCondensed; "Draft 12Cpi" on a dot-matrix
// printer when unset, the normal font on a "LASER" printer).
print::PrintFont condensedFont(const ReportStyle &style);

ReportDefinition cumBookDefinition();  // six columns, one empty row after the rows
QList<QVariantList> cumBookGridRows(const QList<CumBookRow> &rows);

struct CumBookPrint {
    ReportStyle style;
    print::PrintFont condensed;  // the report printer's condensed font
    QString company, city, title;
    QDate from;
    QString branchName;  // the chosen branch's name (empty: every branch)
    QString printedAt;
    QList<CumBookRow> rows;
};
// 49 rows a page: the 50th opens the next page.
inline const print::PageFlow kCumBookFlow{print::Flow::CheckBefore, 49};
print::LineDocument cumBookDocument(const CumBookPrint &p);

}  // namespace reports
