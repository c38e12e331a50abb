#pragma once

#include "booking/save/save.h"

#include <QString>
#include <QStringList>
#include <QDate>
#include <optional>

// The seasonal (mango) booking without widgets: the entry rules of the weight, boxes and
// amount fields, the save's checks, the vendor-rate amount, the number from the branch's
// "MANGO" range and the row of tbl_MInvoice. The screen shows what these return.
namespace booking::seasonal {

inline const QString kTitle = QStringLiteral("Mango Booking");
inline const QString kTable = QStringLiteral("tbl_MInvoice");
inline const QString kPaid = QStringLiteral("Paid");

// ---- Entry rules ---------------------------------------------------------------------

// The weight of the boxes: box weight x boxes as plain number text (3 and 5 give "15");
// nothing when the boxes are not a number.
std::optional<QString> boxesWeightText(const QString &boxWeightText, const QString &boxesText);

// Enter in the weight box. Empty: nothing happens. Below 3 kg: refused with the 3 kg
// message ("Mango Booking"). Whole kilograms neither a multiple of 3 nor of 5: refused
// with the multiple message. Else accepted, the text as "0.000".
struct WeightVerdict {
    enum class Kind { Empty, Refused, Accepted } kind = Kind::Empty;
    QString message, title;  // of a refusal (the box is emptied)
    QString text;            // accepted: the box's new text
};
WeightVerdict checkWeight(const QString &text);
// The same test alone: at least 3 kg, whole kg a multiple of 3 or 5.
bool weightAllowed(double kg);

// Enter in the amount box. Empty or not a number: nothing. 0 outside "I.O.C.": refused
// ("Amount Should be greator than Zero", "Counter Booking"), emptied. At least the minimum:
// accepted, shown as "###########.00" (.50). Below it: "Enter Correct Amount", the box
// showing the minimum as plain number text (450, 437.5).
struct AmountVerdict {
    enum class Kind { Nothing, Refused, Accepted } kind = Kind::Nothing;
    QString message, title;
    QString text;       // the box's new text
    double amount = 0;  // accepted: mdblAmount
};
AmountVerdict checkAmount(const QString &text, const QString &mode, double minAmount);

// The vendor amount of "Paid": the rate of the mango type, region and box weight in force
// on the PC's date, times the boxes (the boxes' value rounded to a whole number), rounded
// to 2 decimals; 0 when no rate is in force. Database errors are thrown.
double vendorAmount(QSqlDatabase main, const QDate &pcDate, const QString &mangoType, const QString &region,
                    const QString &boxWeightText, const QString &boxesText);
// As the amount box shows it ("0.00") and the value of that text.
QString vendorAmountText(double amount);

// The mango types offered: the active categories' names, sorted.
QStringList mangoTypes(QSqlDatabase main);
// The number New proposes: the login branch's highest live "Computer" number + 1 (0: none).
qint64 proposedNumber(QSqlDatabase main, const QString &loginBranch);
// Enter in the number box: the number is already booked (any branch).
bool numberBooked(QSqlDatabase main, qint64 n);

// ---- The save ------------------------------------------------------------------------

// What the screen holds at Save: the counter's entry plus its own values.
struct SeasonalEntry : BookingEntry {
    QString mangoType;   // cboBookingType
    QString boxWeight;   // cboBoxWgt ("3", "5")
    double minAmount = 0;  // mdblMinAmount
};

struct SeasonalState : SaveState {
    SeasonalState(const SeasonalEntry &e, const SaveContext &c) : SaveState{e, c}, in(e) {}
    const SeasonalEntry &in;
};

// The save's checks in their order: the head office's month, then city code, destination,
// region, mango type, sender lines 1-4, the sender's mobile (empty, not a number, not 10
// characters), weight below 3 kg, amount below the minimum. Run on a SeasonalState only.
const SaveChecks &seasonalSaveChecks();

// The 37 columns of tbl_MInvoice the save writes (Booking_Type the mango type,
// OBCShareAmount the box weight, EntryDate the server's clock).
const InvoiceColumns &seasonalColumns();

// The save: the checks; the region of the destination; "Paid" priced at the vendor
// amount (0.00 when no rate is in force); the number of the login branch's "MANGO" range
// (committed on its own: a failed insert leaves a gap, never a repeat); the row inserted
// in its own transaction. A refusal is Refused with the check's notice and effects; a
// failure of the numbering or the insert is Failed with the database's text, nothing
// stored, the number box emptied and the entry and Save enabled again.
// The context's beforeStore runs between the number and the insert.
// The entry of a form's: the mango type ("mangoType"), the box weight ("boxWeight") and the
// minimum amount (the form's minimum rate).
SeasonalEntry seasonalEntryOf(const BookingEntry &entry);

SaveResult saveSeasonalBooking(const SeasonalEntry &entry, const SaveContext &ctx);

}  // namespace booking::seasonal
