#pragma once

#include "booking/save/invoicerow.h"

// Texts of a booking row as both engines store them: control characters (which the
// counter's keys never type and PostgreSQL cannot always store) are dropped, and each
// text is cut to its column's width in characters (PostgreSQL refuses a longer text,
// SQLite would keep it whole).
namespace booking {

QString fitText(const QString &text, int width);
InvoiceRow fittedToColumns(InvoiceRow row);

// Numbers the row's columns can hold: Weight NUMERIC(12,3), ContainValue NUMERIC(16,2).
bool weightFits(double weight);
bool containValueFits(double value);

}  // namespace booking
