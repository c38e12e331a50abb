#pragma once

#include "booking/save/invoicerow.h"

// Texts of a booking row as both engines store them: control characters (which the
// counter's keys never type and PostgreSQL cannot always store) are dropped, and each
// text is cut to its column's width in characters (PostgreSQL refuses a longer text,
// SQLite would keep it whole). fitText keeps an empty text empty and a null one null;
// fittedToColumns stores a screen's box left empty, and a text it never set, as the empty
// text (readers of the booking rows compare it so); only a row that copies another
// table's row (InvoiceRow::copiesNulls) keeps a Null as NULL.
namespace booking {

QString fitText(const QString &text, int width);
InvoiceRow fittedToColumns(InvoiceRow row);

// Numbers the row's columns can hold: Weight NUMERIC(12,3), ContainValue NUMERIC(16,2).
bool weightFits(double weight);
bool containValueFits(double value);

}  // namespace booking
