#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

// The booking-type statements: the live consignments of a range of booking days,
// optionally of one branch, booking type and booking mode, detailed (a line a
// consignment) or cumulative (a line a day, branch and transaction mode), their grids,
// their prints on ZVN3 and their exports. One statement, told apart by a kind
// (`BookingTypeKind`): the general statement (frmBookingTypeWiseReport), the concession
// and bulk-party statement, the Orvane statements, the seasonal (mango) statement and the
// international report.
namespace reports {

struct BookingTypeFilter {
    QDate from, to;
    QString branch, type, mode;   // trimmed; empty: no condition
    bool detailed = true;
    QString party;                // party code (the concession statement's party entry)
    QString partyEntry;           // the whole entry, as the heading prints it
    QString staff;                // pickup staff (the staff-wise statement)
    bool hideAmounts = false;     // every amount and total shows 0.00 (the concession outside "HO")
};

// The lines of a statement.
enum class BookingTypeLayout {
    Detailed,            // 8 columns: date, number, city, party, weight, amount, branch
    ConcessionDetailed,  // 7: the same without the party
    Cumulative,          // 6: day, branch, transaction mode, documents, amount
    PartyCumulative,     // 6: party code, sender name, documents, amount, branch
    StaffWise,           // 5: branch, pickup staff, documents, amount
};

// How the detailed lines show their amounts: an account party's as 0.00 (its amount
// still in the total), or every stored amount.
enum class AmountRule { AcctPartyZero, Stored };

// The lists of a statement's cascade, in the order its Enter road fills them.
enum class BookingTypeList { Branch, Type, Mode, Party, Staff };

// What tells one booking-type statement from another.
struct BookingTypeKind {
    QString table = QStringLiteral("Invoice");
    QList<Condition> fixed;        // applied to every list, preview and print
    bool typeAlways = false;       // the chosen booking type applies even when empty
    QList<BookingTypeList> cascade{BookingTypeList::Branch, BookingTypeList::Type, BookingTypeList::Mode};
    AmountRule amounts = AmountRule::AcctPartyZero;
    BookingTypeLayout detailed = BookingTypeLayout::Detailed, cumulative = BookingTypeLayout::Cumulative;
    // The print titles; "%1" is the chosen booking type.
    QString detailTitle = QStringLiteral("Booking Type wise Booking Statement - ");
    QString cumulativeTitle = QStringLiteral("Booking Type wise Booking Cumulative Statement - ");
    bool typeLine = true;          // "Booking Type : " when a type is chosen
    bool branchLineAlways = false; // an empty line stands for no branch
    bool compactHeading = false;   // no blank lines above the page line nor after the company lines
    bool documentTotal = false;    // the cumulative grid and print total the documents too
    bool amountsAtHeadOfficeOnly = false;  // every amount 0.00 unless the work branch is "HO"
    int rowGap = 50;               // twips after each statement line
};

BookingTypeKind generalKind();
// Paid counter bookings of the chosen type ("Bulk Party" or "Concession"), by party;
// amounts for the head office only.
BookingTypeKind concessionKind();
// Booking type "Orvane": every amount shown, the documents totalled.
BookingTypeKind orvaneKind();
// "Orvane" counter bookings summed by branch and pickup staff.
BookingTypeKind orvaneStaffKind();
// The seasonal bookings of tbl_MInvoice, counter bookings only.
BookingTypeKind mangoKind();
// Booking type "International": the cumulative statement of the general frame.
BookingTypeKind internationalKind();

// `select` ("%1": the kind's table) over the live consignments of the days under the
// kind's fixed conditions and the filter's choices.
ReportQuery bookingTypeSelection(const QString &select, const BookingTypeFilter &f, const BookingTypeKind &k);

// The cascade's list `which`: the distinct values of the live consignments of the days
// under the choices made before it in the kind's cascade, in order. A party list reads
// the party code and the sender name (partyEntries).
ReportQuery bookingTypeListQuery(BookingTypeList which, const BookingTypeFilter &f, const BookingTypeKind &k = generalKind());
// The party list's entries: the sender name in 30 characters, "-", the code right-aligned
// in 10 (41 characters).
QStringList partyEntries(QSqlDatabase db, const ReportQuery &query);
QString partyEntry(const QString &name, const QString &code);
// The party code and the name of an entry.
QString partyCodeOf(const QString &entry);
QString partyNameOf(const QString &entry);

BookingTypeLayout layoutOf(const BookingTypeFilter &f, const BookingTypeKind &k);
ReportQuery bookingTypeQuery(const BookingTypeFilter &f, const BookingTypeKind &k = generalKind());
// The grid of a layout, n + 3 rows with the heading.
ReportDefinition bookingTypeDefinition(BookingTypeLayout layout, bool documentTotal = false);
inline ReportDefinition bookingTypeDefinition(bool detailed)
{
    return bookingTypeDefinition(detailed ? BookingTypeLayout::Detailed : BookingTypeLayout::Cumulative);
}
ReportDefinition bookingTypeDefinition(const BookingTypeFilter &f, const BookingTypeKind &k);
// The rows of the grid. Throws db::DbError.
ReportData readBookingType(QSqlDatabase db, const BookingTypeFilter &f, const Progress &progress = {});
ReportData readBookingType(QSqlDatabase db, const BookingTypeFilter &f, const BookingTypeKind &k, const Progress &progress = {});

struct BookingTypePrint {
    ReportStyle style;
    QString company, workBranchName, city;
    QString printedAt;    // the server's "yyyy-MM-dd HH:mm:ss"
    BookingTypeFilter filter;
    ReportData rows;      // readBookingType's
    BookingTypeKind kind = generalKind();
};
inline constexpr int kBookingTypePerPage = 50;
// 50 lines a page, the heading on each, a rule before each break; the total lines and
// the print time after the last row (on a page of their own after a full page).
print::LineDocument bookingTypeDocument(const BookingTypePrint &p);

}  // namespace reports
