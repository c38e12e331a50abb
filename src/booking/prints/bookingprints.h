#pragma once

#include "booking/prints/billprints.h"
#include "booking/prints/bookingprintdata.h"
#include "booking/prints/podprint.h"
#include "booking/save/notice.h"
#include "booking/save/printchoice.h"

#include <QList>
#include <QSqlDatabase>

// The concession counter's prints after a save, without widgets: the screen calls
// printAfterSave() after "Do You Want to Print" was answered Yes, with the save's
// values, and puts the focus on Exit when a print failed.
namespace booking {

struct BookingPrintOutcome {
    BookingPrintKind kind;
    bool printed = false;
    Notice notice;  // a message the print left for the screen (the printer's own were shown)
};

// Prints the given documents of the booking in order; a failing print does not stop the
// ones after it. `pod` is the screen's POD page, `cashBill` the form of its cash bill (the
// premium counter's is the narrow thermal form).
QList<BookingPrintOutcome> printBookingDocuments(QSqlDatabase main, const BookingPrintData &b,
                                                 const QList<BookingPrintKind> &kinds, PodVariant pod = PodVariant::Booking,
                                                 PaidBillForm cashBill = PaidBillForm::Plain);

// Reads the stored booking (the save's number) and prints what the choice gives. Nothing
// when the booking is not (or no longer) live. Database failures reach the caller.
QList<BookingPrintOutcome> printAfterSave(QSqlDatabase main, qint64 number, const SaveValues &save, const PrintChoice &choice,
                                          PodVariant pod = PodVariant::Booking);

// The choice's session values (premium PC, printer type, POD setting).
PrintChoice printChoiceFromSession(const QString &mode, const QString &bookingType, bool concessionBillDue);

}  // namespace booking
