#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QSqlDatabase>

// The month's account-party outstanding statement of a branch (frmManifestDetails):
// one line per party with its documents, amount, service tax and total; the grid,
// the full print (50 lines a page, after the row always) and the page-range print.
namespace reports {

struct OutstandingLine {
    QString party, name, billNo;
    qint64 docs = 0, paise = 0, taxPaise = 0;
    qint64 totalPaise() const { return paise + taxPaise; }
};

struct Outstanding {
    QList<OutstandingLine> lines;
    qint64 rateMicro = 0;   // percent in millionths (12.3 % = 12300000)
    bool rateMissing = false;
    qint64 docs() const;
    qint64 paise() const;
    qint64 taxPaise() const;
};

// The service-tax rate of the latest ServiceTax row: TaxRate + OtherTaxRate / 10, in
// millionths of a percent; nothing when there is no row.
std::optional<qint64> serviceTaxRate(QSqlDatabase db);
// Paise × rate, rounded to the paisa, a half to the even paisa.
qint64 serviceTax(qint64 paise, qint64 rateMicro);

// One query: the branch's account-party rows (cancelled ones too) grouped by party,
// with the party's name ("0" without a PartyMaster row), first bill number and tax flag.
Outstanding readOutstanding(QSqlDatabase db, const QString &workBranch);

// The destinations of the day's manifests (the screen's list).
QStringList manifestDestinations(QSqlDatabase db, const QDate &day);

// Eight columns; party rows, an empty row, "Grand Total" in column 2.
ReportDefinition outstandingDefinition();
ReportData outstandingGridData(const Outstanding &o);

struct OutstandingPrint {
    ReportStyle style;
    QString company, city, workBranchName;
    QString monthDb;    // "RWKDEC26": the heading's month DEC'26
    Outstanding statement;
};
inline constexpr int kOutstandingPerPage = 50;
// Pages of the page-range print (the full print may add a page for the totals).
int outstandingPages(int parties);
print::LineDocument outstandingDocument(const OutstandingPrint &p);
// Pages firstPage..lastPage as the full print numbers them; the totals (the party lines'
// sums) follow when the range reaches the last page.
print::LineDocument outstandingRangeDocument(const OutstandingPrint &p, int firstPage, int lastPage);

}  // namespace reports
