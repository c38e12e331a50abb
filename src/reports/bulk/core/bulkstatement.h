#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>
#include <functional>

// The party statements printed in bulk: the bookings of one bulk-print account party
// (frmBulkPrint) or of one cash sender (frmBulkPrint_Cash) in a range of consignment
// numbers or booking days, their grid, their paged print with the amounts brought
// forward and carried over, and the page-range reprint. The cash sender's print writes
// the recipient's GST number into the bookings it prints.
namespace reports {

enum class BulkKind {
    Party,       // account-party bookings of a bulk-print party, by party code; 25 two-line rows a page
    CashSender,  // paid bookings of one sender name; 50 one-line rows a page
};

struct BulkFilter {
    BulkKind kind = BulkKind::Party;
    bool byNumber = false;       // consignment numbers, else booking days
    qint64 fromNo = 0, toNo = 0;
    QDate from, to;
    QString key;                 // the party code, or the sender's whole name
    QString entry;               // the list's text as the heading prints it
    bool administrator = false;  // "Super Administrator" or "Administrator"
    bool amountTicked = false;
    bool headOffice = true;      // a branch's sender list leaves out the bulk parties' bookings

    bool amounts() const { return administrator && amountTicked; }
};

// The party list: the party code in 10 characters and the sender in 40 (50 in all).
QString bulkPartyEntry(const QString &code, const QString &name);
QString bulkPartyCodeOf(const QString &entry);
QString bulkPartyNameOf(const QString &entry);

// One entry of a list: what it shows and the key the queries take.
struct BulkListEntry {
    QString text, key;
};
// The parties (or senders) with bookings in the range, in the list's order: a party once
// for each sender name it booked under; a blank sender name gives no entry. A sender's
// entry shows its first 40 characters and keys on the whole name.
QList<BulkListEntry> bulkList(QSqlDatabase db, const BulkFilter &f);

// The grid: n + 3 rows with the heading; the amounts only for an administrator with
// Amount ticked, the total for every administrator. Throws db::DbError.
ReportDefinition bulkGridDefinition(const BulkFilter &f);
ReportData readBulkGrid(QSqlDatabase db, const BulkFilter &f);

// The bookings of the party (or sender) in the whole month that Print and RePrint page
// by (no range), and their page count.
qint64 bulkMonthCount(QSqlDatabase db, const BulkFilter &f);
int bulkRowsPerPage(BulkKind kind);
int bulkPageCount(qint64 rows, BulkKind kind);

// A row of the printed statement.
struct BulkRow {
    qint64 number = 0;
    QDate day;
    QString to1, to2, city;
    qint64 milli = 0, paise = 0;
};
// The statement's rows, by booking day and number: the party's live bookings that are
// not manual, of any transaction mode (the sender's paid ones), in the range.
QList<BulkRow> readBulkStatement(QSqlDatabase db, const BulkFilter &f);

struct BulkPrint {
    ReportStyle style;
    QString company, city, phone;  // the branch's phone (party), the firm's (sender)
    QString companyGst;            // the sender statement's heading
    QString printedAt;
    BulkFilter filter;
    QList<BulkRow> rows;
    QString recipientGst;          // the sender statement's "Receipent GST No.: "
    int firstPage = 1, lastPage = 0;  // the pages printed (0: to the last)
};
print::LineDocument bulkStatementDocument(const BulkPrint &p);

// The page loop of the statements printed page by page with carry lines: pages firstPage
// to lastPage (0: to the last row's page) of `rows` rows, `perPage` a page, each under its
// heading, the rows from the page's first on. The amount brought forward is the sum of
// the rows before it (all of them for a page past the last row). The statement's last
// row ends the print with the end block (told the total); a range that stops before it
// ends after its last page's carried-over block with the range end. A page past the last
// row prints its heading and carry lines and no row. No row: nothing is written.
struct StatementPageCalls {
    std::function<void(print::LineDocument &, int page)> heading;
    std::function<void(print::LineDocument &, qint64 amount)> broughtForward;  // every page but the first
    std::function<void(print::LineDocument &, int row)> row;
    std::function<void(print::LineDocument &, qint64 amount)> carriedOver;
    std::function<void(print::LineDocument &, qint64 total)> endBlock;
    std::function<void(print::LineDocument &)> rangeEnd;  // may be empty
};
void writeStatementPages(print::LineDocument &doc, int rows, int perPage, int firstPage, int lastPage,
                         const std::function<qint64(int row)> &amount, const StatementPageCalls &calls);
// The rows a print of those pages holds.
QList<BulkRow> bulkPrintedRows(const QList<BulkRow> &rows, BulkKind kind, int firstPage, int lastPage);

// The cash sender's statement party (the active bulk party of that name) and its GST
// number, looked up at each print run.
struct CashParty {
    QString code, gst;
};
CashParty cashPartyOf(QSqlDatabase db, const QString &sender);
// Writes the GST number into each printed booking of the statement party (live rows of
// that party code only; another party's row is printed and left). Nothing without a
// GST number. One statement a row, as the rows print. Throws db::DbError.
void writeRecipientGst(QSqlDatabase db, const CashParty &party, const QList<BulkRow> &printed);
void writeRecipientGst(QSqlDatabase db, const CashParty &party, const BulkRow &printed);
// The statement's document tags each booking's (first) line with its row's number in
// the statement, from 1.

}  // namespace reports
