#pragma once

#include "print/core/linedocument.h"
#include "reports/engine/numberruns.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportstyle.h"

#include <QSqlDatabase>

// The collection status screen (frmCollectionStatus): one day's counted counter
// bookings ("Computer", not cancelled, MainStatus 1) by transaction mode with the paid
// split per operator and the number runs; the branch-wise detail; the stock of issued
// consignment numbers not yet used. Money in paise and counts 64-bit throughout.
namespace reports {

struct CollectionFilter {
    QDate day;
    QString bookedBranch;   // trimmed; empty: all branches
};

struct CollectionFigure {
    QString name;           // transaction mode, operator, or branch code
    qint64 docs = 0;
    qint64 paise = 0;
    qint64 packing = 0;     // paise
};

struct CollectionTotals {
    qint64 docs = 0, paise = 0, packing = 0;
    void add(const CollectionFigure &f) { docs += f.docs, paise += f.paise, packing += f.packing; }
};

struct CollectionStatus {
    QList<CollectionFigure> modes;
    QList<CollectionFigure> users;   // Paid bookings per operator (Booked_By)
    QList<NumberRun> runs;           // cancelled bookings included
    CollectionTotals totals;         // of the modes
};

// The day's booked branches of counted bookings, ordered (a null one as "").
QStringList collectionBranches(QSqlDatabase db, const QDate &day);
// The counted bookings' runs (cancelled included) of the day and branch: every run.
QList<NumberRun> collectionRuns(QSqlDatabase db, const CollectionFilter &f);
// One snapshot: modes, operators and runs. Throws db::DbError.
CollectionStatus readCollectionStatus(QSqlDatabase db, const CollectionFilter &f);

// The mode-wise grid: n modes, two empty rows, "Total", an empty row, the k operators
// and one empty row (n + k + 6 grid rows with the heading).
ReportDefinition collectionStatusDefinition();
QList<QVariantList> collectionStatusRows(const CollectionStatus &s);

struct BranchGroup {
    QString code, name;     // name: the branch master's (empty when the branch has no row)
    CollectionFigure figure;  // figure.name: the transaction mode
};
struct BranchDetail {
    QList<BranchGroup> own;      // the login branch's groups
    QList<BranchGroup> others;   // every other branch, by code then mode
    QList<NumberRun> runs;
    CollectionTotals totals;
};
BranchDetail readBranchDetail(QSqlDatabase db, const CollectionFilter &f, const QString &loginBranch);
// The branch-wise grid: own groups (the name on the first), an empty row, each other
// group and an empty row, three empty rows, "Total Amount", "Total Doc".
ReportDefinition branchDetailDefinition();
QList<QVariantList> branchDetailRows(const BranchDetail &d);

struct StockRange {
    QString issueDay;    // "dd-MM-yyyy"
    qint64 conStart = 0, conEnd = 0, stockStart = 0, stockEnd = 0;
    qint64 slips() const { return stockEnd - stockStart + 1; }
};
struct BookStock {
    bool anySeries = false;      // false: "There is No Records"
    QList<StockRange> ranges;
};
// Every issued series (of the branch when one is given) still holding unused numbers,
// one per issue day, with the unused runs of the whole series.
BookStock readBookStock(QSqlDatabase db, const QString &branch);
ReportDefinition bookStockDefinition();
QList<QVariantList> bookStockRows(const QList<StockRange> &ranges);

// The printouts (ZVN3, current printer).
struct CollectionPrint {
    ReportStyle style;
    QString company, city, workBranchName;
    CollectionFilter filter;
    QString staff;
    QString printedAt;    // the server's "yyyy-MM-dd HH:mm:ss"
    QDate stockDay;       // the computer's date of the stock heading
};
// The collection statement: modes, operators, runs, the stock section (breaks past
// 15300 twips), staff and checker lines.
print::LineDocument collectionStatementDocument(const CollectionPrint &p, const CollectionStatus &s,
                                                const QList<StockRange> &stock);
// The branch-wise report: 22 other groups a page (fewer on the first under own groups),
// page totals carried to the next page.
print::LineDocument branchCollectionDocument(const CollectionPrint &p, const BranchDetail &d);

}  // namespace reports
