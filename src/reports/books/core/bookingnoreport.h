#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/numberruns.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>

// The booking-number runs of a day (frmBookingNoReport): a branch's live computer
// bookings of one date, read in number order, folded into runs of consecutive numbers:
// a booking continues the run before it when its operator (BOOKED_BY) and transaction
// mode are the run's and its number follows the last one's, and otherwise opens the
// next run; with the day's paid and account-party totals; the
// book update that enters each run in the register of books (ConNoBookMaster), and
// the print of the runs.
namespace reports {

struct BookingNoScope {
    QDate day;
    QString branch;          // the booked branch (trimmed list text)
    bool checkDigit = false; // the booking printer is "LASER": the last digit is a check digit
    QString centre;          // a collection centre's or PBO's login: its own centre only
};

// The day's booked branches of live computer bookings (one branch: only that one).
ReportQuery bookingNoBranchQuery(const QDate &day, const QString &onlyBranch);
// The bookings the runs are made of.
ReportQuery bookingNoSelection(const BookingNoScope &scope);

struct BookingNoRuns {
    BookingNoScope scope;         // what the runs were read for (the book update writes under it)
    QList<NumberRun> runs;        // group: mode, operator; count; sums: paise
    qint64 paidDocs = 0, paidPaise = 0, acctDocs = 0, acctPaise = 0;
};
BookingNoRuns readBookingNoRuns(QSqlDatabase db, const BookingNoScope &scope);

// Six columns: start, end, mode, docs, amount, staff name (the hidden serial is left out).
ReportDefinition bookingNoDefinition();
// The runs, then "Total Paid Docs" and "Total Acct Docs" directly after them.
QList<QVariantList> bookingNoGridRows(const BookingNoRuns &r);
// The same rows for the grid, each cell written when it is shown (ReportTable::ofCells):
// a day of tens of thousands of runs without a list and five strings a run.
ReportData bookingNoGrid(const BookingNoRuns &r);

// The register's book type of a run's mode ("CASH", "CREDIT", "FOC"); other modes have
// none (a null book type).
QString bookTypeOf(const QString &transactionMode);

// One run entered as a book: "<start> - <end> This Consignment No. Series Already Exist"
// when a book of the same start and end is registered (nothing written); else empty.
// The check and the insert are one transaction that holds the register's write lock,
// so two counters never enter one run twice.
struct BookEntry {
    QDate day;
    QString branch, staff, mode;
    qint64 start = 0, end = 0, docs = 0, paise = 0;
    QString machine, user;
};
QString enterBook(QSqlDatabase db, const BookEntry &entry);

struct BookingNoPrint {
    ReportStyle style;
    QString company, city;
    QDate day;
    QString branch;
    QString printedAt;  // the server's date and time
    QList<QVariantList> rows;  // bookingNoGridRows()
};
inline const print::PageFlow kBookingNoFlow{print::Flow::AfterAlways, 51};
print::LineDocument bookingNoDocument(const BookingNoPrint &p);

}  // namespace reports
