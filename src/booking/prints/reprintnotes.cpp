/*
 * Prints consignment notes again from an InvoiceRow already in memory. noteDataFromRow maps the
 * row to the data creditNoteLayout needs, and the three print functions differ in variant, paper
 * form and the party values they add.
 */
#include "booking/prints/reprintnotes.h"

#include "booking/save/lookups.h"
#include "print/printjob.h"

namespace booking {

NotePrintData noteDataFromRow(const InvoiceRow &row, NoteVariant variant)
{
    NotePrintData d;
    // Session values are taken first, so the row's fields set below win wherever both fill the
    // same one.
    d.takeSession();
    d.variant = variant;
    d.consignNo = QString::number(row.ConsignmentNo);
    d.destination = row.Destination;
    for (int i = 0; i < 5; ++i) {
        d.fromAddr[i] = row.FromAddress[i];
        d.toAddr[i] = row.ToAddress[i];
    }
    // The range note leaves the fifth sender line out.
    if (variant == NoteVariant::Range) d.fromAddr[4].clear();
    // Only the range note replaces missing pieces with 1; the other variants print the field
    // empty.
    d.pieces = row.Pieces.isEmpty() && variant == NoteVariant::Range ? QStringLiteral("1") : row.Pieces;
    // Fixed decimals keep the columns steady: 2.5 becomes 2.500 as a weight and 2.50 as an amount.
    d.weight = QString::number(row.Weight, 'f', 3);
    d.amountText = QString::number(row.Amount, 'f', 2);
    d.mode = row.TransactionMode;
    d.documentType = row.DocumentType;
    d.bookingTime = row.BookingTime;
    d.date = row.BookingDate.date();
    d.bookingBranch = row.BranchCode.trimmed();
    return d;
}

bool printReissuedNote(const InvoiceRow &row)
{
    // Its printer message is the program's own ("Printer Not Connected. Please Contact Your
    // Administrator." titled "Printer Error"), not the booking prints' "Print Error".
    return print::printLines(creditNoteLayout(noteDataFromRow(row, NoteVariant::Reissued)),
                             {.printerName = print::printerFor(QString()), .paperForm = QStringLiteral("ZVN3"),
                              .documentName = QStringLiteral("Consignment Note")});
}

bool printBarcodeNote(QSqlDatabase main, const InvoiceRow &row)
{
    NotePrintData d = noteDataFromRow(row, NoteVariant::Barcode);
    // Other modes skip both lookups and keep the defaults of NotePrintData.
    if (row.TransactionMode.trimmed() == QLatin1String("Acct. Party")) {
        d.customerId = GetCustomerId(main, row.PartyCode.trimmed());
        d.docWeight = partyDocWeight(main, row.PartyCode, row.Region);
    }
    return printNote(creditNoteLayout(d), QString(), QStringLiteral("ZVN1"),
                     QStringLiteral("Consignment Note ") + QString::number(row.ConsignmentNo));
}

bool printRangeNote(const InvoiceRow &row)
{
    // Takes no database, so an account party's customer number and document weight are not looked
    // up here as they are for the barcode note.
    return printNote(creditNoteLayout(noteDataFromRow(row, NoteVariant::Range)), QString(), QStringLiteral("ZVN1"),
                     QStringLiteral("Consignment Note ") + QString::number(row.ConsignmentNo));
}

}  // namespace booking
