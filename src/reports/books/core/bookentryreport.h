#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>

// The book register's entries of a period (frmDlyConsBkRpt): one line per book as the
// register stored it (its documents are never counted again from its numbers), the
// grand total and the totals per book type.
namespace reports {

struct RegisterBook {
    QDate day;
    QString branch, branchName, staff, bookType;
    qint64 start = 0, end = 0, docs = 0, paise = 0;
};
struct BookTypeTotal {
    QString bookType;
    qint64 docs = 0, paise = 0;
};
struct RegisterBooks {
    QList<RegisterBook> books;       // by entry day, then branch
    QList<BookTypeTotal> types;   // by book type, descending (a book without a type last)

    qint64 docs() const { return sumOf(books, [](const RegisterBook &b) { return b.docs; }); }
    qint64 paise() const { return sumOf(books, [](const RegisterBook &b) { return b.paise; }); }
};

// The entries of the days from..to of one branch (empty: every branch), names joined from
// the branch master; the books and the type totals are read in one snapshot.
RegisterBooks readBookEntries(QSqlDatabase db, const QDate &from, const QDate &to, const QString &branch);

// Ten columns; the rows are the books, an empty row, "Grand Total", one row per book
// type (its documents and amount under "Cons Start No" and "Cons End No") and an empty
// row, so one book is a grid of six rows with the heading. bookEntryGrid: the same rows,
// each cell made when the grid shows it; bookEntryGridRows: every cell made.
ReportDefinition bookEntryDefinition();
ReportData bookEntryGrid(const RegisterBooks &entries);
QList<QVariantList> bookEntryGridRows(const RegisterBooks &entries);

struct BookEntryPrint {
    ReportStyle style;
    print::PrintFont condensed;
    QString company, city, title;
    QDate from;
    QString branchName;  // the chosen branch (empty: every branch)
    QString printedAt;
    RegisterBooks entries;
};
// 50 books on the first page, 49 on each further one (the line counter restarts at 1).
inline const print::PageFlow kBookEntryFlow{print::Flow::OffByOne, 49};
print::LineDocument bookEntryDocument(const BookEntryPrint &p);

}  // namespace reports
