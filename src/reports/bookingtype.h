#pragma once

#include "print/linedocument.h"
#include "reports/reportrunner.h"
#include "reports/reportstyle.h"

// The booking-type statement (frmBookingTypeWiseReport): the live consignments of a
// range of booking days, optionally of one branch, booking type and booking mode,
// detailed (a line a consignment) or cumulative (a line a day, branch and transaction
// mode), its grid, its print on ZVN3 and its export.
namespace reports {

struct BookingTypeFilter {
    QDate from, to;
    QString branch, type, mode;   // trimmed; empty: no condition
    bool detailed = true;
};

enum class BookingTypeList { Branch, Type, Mode };

// The cascade's lists: the distinct branches, types (of the branch) and modes (of the
// branch and type) of the live consignments of the days, in order.
ReportQuery bookingTypeListQuery(BookingTypeList which, const BookingTypeFilter &f);
// Detailed: date, branch, number, city, party, weight, amount, mode by day and number;
// cumulative: day, branch, mode, documents and amount grouped.
ReportQuery bookingTypeQuery(const BookingTypeFilter &f);
// The grid: detailed 8 columns ("Total" under "Destination"), cumulative 6 ("Total"
// under "Branch"); n + 3 rows with the heading.
ReportDefinition bookingTypeDefinition(bool detailed);
// The rows of the grid. An "Acct. Party" consignment shows 0.00 yet its amount counts
// in the total. Throws db::DbError.
ReportData readBookingType(QSqlDatabase db, const BookingTypeFilter &f, const Progress &progress = {});

struct BookingTypePrint {
    ReportStyle style;
    QString company, workBranchName, city;
    QString printedAt;    // the server's "yyyy-MM-dd HH:mm:ss"
    BookingTypeFilter filter;
    ReportData rows;      // readBookingType's
};
inline constexpr int kBookingTypePerPage = 50;
// 50 lines a page, the heading on each, a rule before each break; the total lines and
// the print time after the last row (on a page of their own after a full page).
print::LineDocument bookingTypeDocument(const BookingTypePrint &p);

}  // namespace reports
