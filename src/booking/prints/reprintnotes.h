#pragma once

#include "booking/save/invoicerow.h"
#include "booking/prints/noteprints.h"

#include <QSqlDatabase>

// Consignment notes printed again from a stored booking: the reissued booking's note
// (form ZVN3) and the notes of a number range (form ZVN1). Both go to the program's
// current printer.
namespace booking {

// The note's values from the stored row and the session's print values.
NotePrintData noteDataFromRow(const InvoiceRow &row, NoteVariant variant);

// Prints the note of a reissued booking (or of the same-number reprint); false when nothing
// was printed (the operator has been told: "Printer Not Connected. Please Contact Your
// Administrator.", titled "Printer Error").
bool printReissuedNote(const InvoiceRow &row);
// Prints one range note; false when the printer failed.
bool printRangeNote(const InvoiceRow &row);
// The same-number reprint's barcode note (form ZVN1): an account booking's customer id
// and document weight from its party's masters. False when nothing was printed.
bool printBarcodeNote(QSqlDatabase main, const InvoiceRow &row);

}  // namespace booking
