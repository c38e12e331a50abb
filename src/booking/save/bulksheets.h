#pragma once

#include <QDate>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The spreadsheet bulk bookings without a window: the row checks of Process (the
// look-ups read in sets per sheet, never a query per row), the results rows the
// screens show, and the saves, each one transaction: a failure books nothing.
namespace booking {

// One results row: its cells (column 0 the serial number) and the cells drawn red.
struct SheetResult {
    QStringList cells;
    QSet<int> red;
    bool badCells = false;  // a cell the counter would not take (remarked): the sheet is not saved
};

// Every row is held to the counter's rules besides the screen's own checks: its weight
// given, a number in the counter's box's form (digits and one point: no leading part of a
// text is taken), above 0 and within what the counter's box takes (counterTakesWeight);
// each text within its box's width (the counter's box where the counter types it, else
// the column that keeps it); a formula cell whose value the file does not keep refused.
// A row that breaks one is remarked and its cells drawn red, and the sheet saves nothing.
// Every cell is read with its line breaks and tabs as spaces (no counter box holds one);
// a number twice in the credit sheet, and a reference booked by an earlier row of the
// corporate customer's, are refused on the later row.
struct SheetCheck {
    QList<SheetResult> rows;
    bool anyRefused = false;  // a row failed the screen's checks (credit: the save stays off; new: the end message)
    bool badCells = false;    // a row broke the counter's rules: the save stays off
    QString error;            // the sheet could not be checked (too few columns, a bad cell): nothing may be saved
};

// What Process tells when a row broke the counter's rules.
QString badCellsMessage();
// The formula cells whose value the sheet does not keep, as (column, row) of the rows
// (common::Sheet::unreadFormulas).
using UnreadFormulas = QSet<QPoint>;

// The saves' values of the session (login branch, user, machine, and the collection centre
// its bookings are stored under, as the counters store theirs) and the day booked.
struct SheetSaveContext {
    QSqlDatabase main;
    QDate day;
    QString branch, user, machine, centre;
    int lookUpWaitMs = 20000;  // a failed save's look-up waits this long for a lost server
};

// A save whose commit fails is told only after the sheet's bookings are looked up (its
// answer lost, or a file of the commit written): found, it is saved.
struct SheetSaveOutcome {
    bool saved = false;
    int written = 0;      // rows booked, stored or updated
    QString error;        // the failure: nothing was written, or (said so) it is not known
};

// ---- Credit-party sheet (Bk_Date .. Region) ---------------------------------------------
const QStringList &creditSheetHeadings();    // the data grid's 12
const QStringList &creditResultHeadings();   // the results grid's 14
SheetCheck checkCreditSheet(QSqlDatabase main, const QList<QStringList> &rows, const UnreadFormulas &formulas = {});
// Every results row booked through SP_Bulk_Booking_Insert under the day, in one transaction.
// The saves store nothing when a row has bad cells.
SheetSaveOutcome saveCreditSheet(const SheetSaveContext &ctx, const QList<SheetResult> &rows);

// ---- One corporate customer's sheet (CRefNo .. NoofRudraksha) ---------------------------
const QStringList &newSheetHeadings();       // the data grid's 16
const QStringList &newResultHeadings();      // the results grid's 21
SheetCheck checkNewSheet(QSqlDatabase main, const QList<QStringList> &rows, const UnreadFormulas &formulas = {});
// Accepted rows booked through SP_Bulk_Booking_Insert_New for the party, refused rows'
// addresses kept (once per reference), in one transaction.
SheetSaveOutcome saveNewSheet(const SheetSaveContext &ctx, const QString &partyCode, const QString &partyName,
                              const QList<SheetResult> &rows);
// The process log's file name and title text: "Process_Log_dd-MMM-yyyy_HHmmss".
QString processLogName(const QDateTime &at);

// ---- Other couriers' numbers (CRefNo, Consign No, Tran Id, CourierName) -----------------
const QStringList &updateSheetHeadings();    // the data grid's 4
const QStringList &updateResultHeadings();   // the results grid's 7
SheetCheck checkUpdateSheet(QSqlDatabase main, const QList<QStringList> &rows, const UnreadFormulas &formulas = {});
// The found rows' numbers and courier names written, in sheet order, in one transaction.
SheetSaveOutcome saveUpdateSheet(const SheetSaveContext &ctx, const QList<SheetResult> &rows);

// ---- Cell readings ------------------------------------------------------------------------
// The number the text's leading characters form (blanks ignored; "12,345" reads 12), 0
// without one.
double leadingNumber(const QString &text);
// A number as plain decimal text without trailing zeros (12.5, 3, 0).
QString plainNumber(double v);
// Surrounding blanks removed and every apostrophe deleted.
QString cleaned(const QString &text);

}  // namespace booking
