#pragma once

#include "common/core/check.h"

#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// Updates of a booked consignment after the booking: its payment type (a paid counter
// booking of the day), its international number and its kind of packing. Widget-free:
// each step returns what the small screen shows.
namespace booking::postbooking {

// ---- payment type ----

// The booking a payment change may touch: a live or cancelled "Paid" "Computer" booking of
// the server's day with that number.
struct PaymentBooking {
    bool found = false;
    bool cancelled = false;
    QString paymentType;                        // the list's choice: "Cash", else "UPI"
    QList<QPair<QString, QString>> details;     // the nineteen rows of the details grid
    ui::Notice notice;                          // not found, cancelled
};
PaymentBooking lookupPaymentBooking(QSqlDatabase main, const QString &numberText);

// Enter in the reference field: the reference to keep, or the notice that keeps the
// focus there ("UPI" and a reference asked for but empty).
struct ReferenceStep {
    std::optional<ui::Notice> refusal;
    QString reference;
};
ReferenceStep referenceStep(const QString &paymentType, const QString &reference, bool referenceWanted);

// The update: checked again, then one UPDATE of the eligible live booking.
ui::Notice changePaymentType(QSqlDatabase main, const QString &numberText, const QString &paymentType,
                             const QString &reference, const QString &loginUser, bool *written = nullptr);

// ---- international number ----

// The booked number as typed: origin letters, then the number part (SeparateFunction).
struct SplitNumber {
    QString origin, numberPart;
    qint64 number = 0;
    bool accepted = false;  // digits only after the letters, at most 14, not 0
};
SplitNumber splitBookedNumber(const QString &text, const QString &regionCode);

// Enter in the booked number: the number of a live International counter booking, or a
// notice (empty notice and number 0: the field is emptied without a message).
struct BookedCheck {
    qint64 consignNo = 0;
    ui::Notice notice;
};
BookedCheck checkInternationalBooking(QSqlDatabase main, const QString &text, const QString &regionCode);
// Enter in the international number: a notice when it is empty or already on a live booking.
std::optional<ui::Notice> checkInternationalNumber(QSqlDatabase main, const QString &text);
// Stores the number on the booking ("INL") and logs it, both or neither.
void saveInternationalNumber(QSqlDatabase main, qint64 consignNo, qint64 internationalNo, const QString &loginUser);

// ---- packing type ----

// The active kinds of packing in their order.
QStringList packingTypes(QSqlDatabase main);
// The save: the booking must have been made with packing ("NORMAL"); the kind recorded
// through SP_INSERT_PACKING_TYPE. The notice to show ("Successfully Saved" when stored).
ui::Notice savePackingType(QSqlDatabase main, const QString &numberText, const QString &packingType,
                           const QString &loginUser, bool *written = nullptr);

}  // namespace booking::postbooking
