#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>

// The numbers of the register's books against what became of them (frmMissConsReport):
// booked but never manifested ("I", outgoing manifest against the register) or
// manifested by the region without a live booking of the book's branch in the period
// ("M", account copy against the register). "M" is one statement: the period's books
// range-joined to the manifests, NOT EXISTS probes on the numbers' indexes; "I" reads the
// period's candidate bookings (the same probes) and the period's books, two statements,
// and joins them by number in the program; never a query per book or number. Two books
// whose ranges overlap list a number once for each.
namespace reports {

enum class BookCheck { NotManifested, NotBooked };  // "I", "M"

struct BookCheckScope {
    QDate from, to;
    QString branch;            // the chosen branch's code (empty: every branch)
    bool withCancel = false;   // "I": the register's cancel entries count as books too
    bool withPremium = false;  // "I": bookings of the premium service are listed too
    QString region;            // "M": the region whose manifests are read (gstrRegionCode)
};

struct BookCheckRows {
    bool books = false;       // the period holds a book
    bool candidates = false;  // "I": a book yielded a number (a cancelled one included)
    ReportData grid;          // the listed numbers in the check's columns
};

// "I": the candidates of the period's books (cancel entries too when asked): live
// bookings of the period in no manifest and no seasonal booking, of the book's branch
// when a branch is chosen, premium bookings only when asked; a number the register holds
// as a cancel entry is then dropped (it still counts as a candidate).
// "M": the manifests of the books' numbers without a live booking of the book's branch in
// the period; the View reads the region's manifests, the print those whose remarks are
// neither "FWD" nor "RTN" (a manifest without remarks is not printed), of any origin.
// `listed` is told 0 when the first book yields a number (a cancelled one included), then
// the count of numbers listed so far after each one.
BookCheckRows readBookCheck(QSqlDatabase db, BookCheck check, const BookCheckScope &scope, bool forPrint = false,
                            const Progress &listed = {});

// "I": Sl No, Consign. No, Branch, Party Name, Destination, Weight, Amount (the print
// also reads the city code, an eighth column); "M": Sl No, Consign. No, MF Date,
// Destination, Weight, Remarks, Pkt No, Sl No. One empty row after the rows, no total.
ReportDefinition bookCheckDefinition(BookCheck check);

struct BookCheckPrint {
    BookCheck check = BookCheck::NotManifested;
    ReportStyle style;
    QString company, city, printedAt;
    BookCheckRows rows;  // readBookCheck(..., true)
};
// 52 rows a page; a full page closes with its dashed line, the last one too.
inline const print::PageFlow kBookCheckFlow{print::Flow::AfterIfMore, 52};
// Books that yielded nothing: the closing lines alone, without a heading.
print::LineDocument bookCheckDocument(const BookCheckPrint &p);

}  // namespace reports
