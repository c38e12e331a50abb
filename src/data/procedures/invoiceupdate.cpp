/*
 * Loads a branch's bills into memory, then writes each one's recomputed tax back by party code and
 * bill number, all within one transaction.
 */
#include "data/procedures/invoiceupdate.h"

#include "data/database.h"
#include "data/transaction.h"

#include <QSqlQuery>
#include <cmath>
#include <vector>

namespace db::proc {

void sp_InvoiceUpdate(QSqlDatabase main, double taxRate, double surcharge, const QString &branchCode,
                      const QString &modiUser, const QString &modiDate)
{
    db::Transaction tx(main);
    struct Bill {
        QString partyCode, billNo;
        double amount;
    };
    // The bills are collected first, so no update runs while the SELECT on the same table is still
    // being read.
    std::vector<Bill> bills;
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT PartyCode, BillNo, Amount FROM MonthlyInvoice1 WHERE BranchCode = ?"),
                           {branchCode.trimmed()});
    while (q.next()) bills.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble()});
    for (const Bill &b : bills) {
        const double tax = b.amount * taxRate / 100;
        // Only the sum is rounded: 333.33 at 12 % with 3 % surcharge is 39.9996 + 1.199988, stored
        // as 41.20.
        const double total = std::round((tax + tax * surcharge / 100) * 100) / 100;
        // Amount stays untouched, so a repeated run with the same rates gives the same tax.
        db::execCount(main,
                      QStringLiteral("UPDATE MonthlyInvoice1 SET ServiceTaxAmount = ?, ModiUser = ?, ModiDate = ? "
                                     "WHERE BranchCode = ? AND PartyCode = ? AND BillNo = ?"),
                      {total, modiUser.left(20), modiDate.left(30), branchCode.trimmed(), b.partyCode, b.billNo});
    }
    tx.commit();
}

}  // namespace db::proc
