#pragma once

#include <QSqlDatabase>
#include <QString>

// This system's own server procedure of the month's tax update of a branch's bills.
namespace db::proc {

// Recomputes the tax of every account-party bill of the branch in the month
// (MonthlyInvoice1): the tax rate (percent) of the bill's amount, with the surcharge rate
// (percent of that tax) on top, rounded to the cent into ServiceTaxAmount, stamped with
// the user and the time given. Bills of other branches stay. One transaction (a
// savepoint inside the caller's); raises db::DbError.
void sp_InvoiceUpdate(QSqlDatabase main, double taxRate, double surcharge, const QString &branchCode,
                      const QString &modiUser, const QString &modiDate);

}  // namespace db::proc
