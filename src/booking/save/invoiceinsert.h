#pragma once

#include "booking/save/invoicerow.h"

#include <QSqlDatabase>
#include <QString>

namespace booking {

// The booking row inserted into another table of the booking row's columns (the seasonal
// booking's tbl_MInvoice; a name of the program, never typed), with the columns given.
// Throws db::DbError (isDuplicate() when the number is already in the table).
void insertInvoice(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns, const QString &table);

}  // namespace booking
