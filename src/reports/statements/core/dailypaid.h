#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportstyle.h"

#include <QSqlDatabase>
#include <optional>

// The daily paid statement (frmBookingStmt): a branch's "Paid" bookings of one day
// counted and summed per booking type, the day's manual cash books, the packing
// charges, the totals and the amount in words.
namespace reports {

struct DailyPaidScope {
    QDate day;
    bool headOffice = false;
    QString workBranch;   // gstrWorkBranchCode
    QString userBranch;   // gstrUserBranchCode
    QString officeType;   // gstrOfficeType
    QString centre;       // gstrCentreCode
};

struct DailyPaidLine {
    int serial = 0;
    qint64 docs = 0;
    qint64 paise = 0;
    QString remark;
};

struct DailyPaidStatement {
    QList<DailyPaidLine> typeLines;        // by booking type, ascending
    std::optional<DailyPaidLine> manual;   // "Manual A/C Booking"
    std::optional<DailyPaidLine> packing;  // "Cash - Packing Charges"
    qint64 docTotal = 0;                   // type lines and manual books
    qint64 amountTotal = 0;                // every line, paise
    bool isEmpty() const { return typeLines.isEmpty(); }
};

// Reads the statement (three queries; the manual and packing lines only when the day
// has Paid bookings). Throws db::DbError.
DailyPaidStatement readDailyPaid(QSqlDatabase db, const DailyPaidScope &scope);

// The grid: "Sl.No", "No. Of Docs.", "Cash Booking Amount (Rs.)", "Remarks"; rows 1..n,
// n+1 manual (empty without books), n+2 packing, n+3 "Total", n+4 the amount in words.
ReportDefinition dailyPaidDefinition();
QList<QVariantList> dailyPaidGridRows(const DailyPaidStatement &st);

// "Amount in Words (Rupees ... Only.)", the words of the total right-aligned in `width`.
QString dailyPaidWords(qint64 paise, int width);

struct DailyPaidPrint {
    ReportStyle style;
    QString company, city, workBranchName;
    QDate day;
    DailyPaidStatement statement;
};
// One page of ZVN2.
print::LineDocument dailyPaidDocument(const DailyPaidPrint &p);

}  // namespace reports
