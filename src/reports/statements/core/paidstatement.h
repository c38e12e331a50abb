#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QSqlDatabase>

// The paid statement in the new format (frmPaidStatement): the live "Paid" counter
// bookings of a date range, two to a grid row or printed line, then the packing count
// and amount, the total and the amount of each booking type.
namespace reports {

struct PaidStatementFilter {
    QDate from, to;
    QString branch;   // trimmed BranchCode; empty: all
};

struct PaidConsignment {
    qint64 number = 0;
    QString city;
    std::optional<qint64> milli;   // weight
    std::optional<qint64> paise;   // amount
};

struct PaidStatement {
    QList<PaidConsignment> lines;
    qint64 amountPaise = 0;        // of the listed consignments
    qint64 packingDocs = 0, packingPaise = 0;
    QList<std::pair<QString, qint64>> types;   // "Normal" for a null type, listed first
    qint64 totalPaise() const { return amountPaise + packingPaise; }
};

QStringList paidStatementBranches(QSqlDatabase db, const QDate &from, const QDate &to);
// One snapshot; no consignment: an empty statement. Throws db::DbError.
PaidStatement readPaidStatement(QSqlDatabase db, const PaidStatementFilter &f);

ReportDefinition paidStatementDefinition();
// The grid's rows of the statement, each cell made when it is asked for (the screen's),
// and the same rows written out.
ReportTable paidStatementTable(const PaidStatement &s);
QList<QVariantList> paidStatementRows(const PaidStatement &s);

struct PaidStatementPrint {
    ReportStyle style;
    QString company, city, workBranchName;
    PaidStatementFilter filter;
    QString printedAt;   // the server's "yyyy-MM-dd HH:mm:ss"
};
// ZVN3, 65 lines of two consignments a page; serial, weight, amount and packing count
// fields widen to their widest value.
print::LineDocument paidStatementDocument(const PaidStatementPrint &p, const PaidStatement &s);

}  // namespace reports
