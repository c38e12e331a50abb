#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <optional>

// The outgoing manifest details of a day (frmOutMFReport) and the same by destination
// (frmOutMFDestRpt): every consignment of a manifest of any mode but "HOTC", by
// destination, manifest number and serial number; the grid, the print on ZVN3 (54 rows a
// page) and the reprint of a page range, which lays out pages of its own of 55 rows (its
// page 2 starts with row 56, the print's with row 55).
namespace reports {

struct OutMFFilter {
    QDate day;
    QString destination;  // trimmed; empty: every destination
};

// The day's destinations of the report (the destination list).
ReportQuery outMFDestinationsQuery(const QDate &day);
ReportQuery outMFQuery(const OutMFFilter &f, const db::Dialect &dialect);
// "S No", "Destination", "Origin", "Con. No.", "Weight", "M.F No.", "Pkt No.", "Remarks";
// one empty row after the rows, no total.
ReportDefinition outMFDefinition();
ReportData readOutMF(QSqlDatabase db, const OutMFFilter &f);
// The names of the day's destination cities (upper-cased CityCode to CityName).
QHash<QString, QString> cityNames(QSqlDatabase db, const QDate &day);

inline const print::PageFlow kOutMFFlow{print::Flow::CheckBefore, 54};
// The reprint's pages: 55 rows, and rows that fill their last page leave the next page
// its heading and the dashed line.
inline const print::PageFlow kOutMFRangeFlow{print::Flow::AfterAlways, 55};
// The reprint's page count of the day's rows with a manifest number: (rows - 1) / 55 + 1.
int outMFRangePages(int rows);

struct OutMFPrint {
    ReportStyle style;
    QString company, city;
    QDate day;
    QString printedAt;
    ReportData rows;  // outMFDefinition() rows, by destination
    // By destination: a run a destination, each from page 1 and serial 1 on a new
    // sheet, its city named in the heading (cities: upper-cased code to name).
    bool byDestination = false;
    QHash<QString, QString> cities;
    // The HOTC documents' print: its title, no remarks, the total weight (thousandths),
    // the page number right after "Page No: " (the details' whole print puts a blank before it).
    QString title = QStringLiteral("Outgoing Documents Report As on ");
    bool remarks = true;
    std::optional<qint64> totalWeight;
    bool pageBlank = true;
};
// The whole print (firstPage 0) or exactly pages firstPage..lastPage of it.
print::LineDocument outMFDocument(const OutMFPrint &p, int firstPage = 0, int lastPage = 0);

}  // namespace reports
