#pragma once

#include <QDate>
#include <QList>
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
};

struct SheetCheck {
    QList<SheetResult> rows;
    bool anyRefused = false;  // a row failed (credit: the save stays off; new: the end message)
    QString error;            // the sheet could not be checked (too few columns, a bad cell): nothing may be saved
};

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
SheetCheck checkCreditSheet(QSqlDatabase main, const QList<QStringList> &rows);
// Every results row booked through SP_Bulk_Booking_Insert under the day, in one transaction.
SheetSaveOutcome saveCreditSheet(const SheetSaveContext &ctx, const QList<SheetResult> &rows);

// ---- One corporate customer's sheet (CRefNo .. NoofRudraksha) ---------------------------
const QStringList &newSheetHeadings();       // the data grid's 16
const QStringList &newResultHeadings();      // the results grid's 21
SheetCheck checkNewSheet(QSqlDatabase main, const QList<QStringList> &rows);
// Accepted rows booked through SP_Bulk_Booking_Insert_New for the party, refused rows'
// addresses kept (once per reference), in one transaction.
SheetSaveOutcome saveNewSheet(const SheetSaveContext &ctx, const QString &partyCode, const QString &partyName,
                              const QList<SheetResult> &rows);
// The process log's file name and title text: "Process_Log_dd-MMM-yyyy_HHmmss".
QString processLogName(const QDateTime &at);

// ---- Other couriers' numbers (CRefNo, Consign No, Tran Id, CourierName) -----------------
const QStringList &updateSheetHeadings();    // the data grid's 4
const QStringList &updateResultHeadings();   // the results grid's 7
SheetCheck checkUpdateSheet(QSqlDatabase main, const QList<QStringList> &rows);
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
