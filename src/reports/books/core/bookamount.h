#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The booking amount verification (frmBookingAmtVer): each book of a day and branch
// entered with a paid amount, against the sum of the live bookings of that day and
// branch in its number range; the books whose sums differ.
namespace reports {

struct BookAmount {
    int n = 0;             // the entry's position among the day's paid entries, from 1
    QDate entryDay;
    QString branch;
    qint64 start = 0, end = 0;
    qint64 paidPaise = 0;
    std::optional<qint64> bookedPaise;  // none: no live booking in the range
    bool differs() const { return bookedPaise && *bookedPaise != paidPaise; }
};

// The entry day's branches of the book register (ConNoBookMaster).
ReportQuery bookRegisterBranchQuery(const QDate &day);
// One grouped statement: the entries with a paid amount, each with its range's bookings
// summed (as paise), by first number.
QList<BookAmount> readBookAmounts(QSqlDatabase db, const QDate &day, const QString &branch);

// Seven columns; row n belongs to entry n, filled only when it differs; one empty row after.
ReportDefinition bookAmountDefinition();
QList<QVariantList> bookAmountGridRows(const QList<BookAmount> &entries);

struct BookAmountPrint {
    ReportStyle style;
    QString company, city;
    QDate day;
    QString printedAt;
    QList<BookAmount> entries;
};
// The heading once, a line for each differing entry, then the closing lines.
print::LineDocument bookAmountDocument(const BookAmountPrint &p);

}  // namespace reports
