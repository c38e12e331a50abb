#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

// The deleted-entries log (frmDeletedRpt): the rows of tab_Deleted of a range of entry
// days, of every entry type or one, with their count.
namespace reports {

struct DeletedFilter {
    QDate from, to;
    QString entryType;  // trimmed list text; empty = every type
};

ReportQuery deletedQuery(const DeletedFilter &f);
// The range's entry types, in order.
ReportQuery deletedTypesQuery(const QDate &from, const QDate &to);
// Ten columns (serial, number, day, origin, consignment, type, remarks, machine, user,
// creation day); the row after the last holds "No.of Docs" and the count.
ReportDefinition deletedDefinition();
// The rows of the range: CreateDate's stored text ("MM/dd/yyyy hh:mm:ss AP") read as its
// day where it parses (the column shows the day; else kept as stored); the count in
// column 2's total.
ReportData readDeleted(QSqlDatabase cn, const DeletedFilter &f, const Progress &progress = {});
// The stored creation text as a date and time; invalid when it does not parse.
QDateTime deletedCreateDate(const QString &stored);

struct DeletedPrint {
    ReportStyle style;
    QString company, city, phone;
    DeletedFilter filter;
    QString printedAt;  // the server's "yyyy-MM-dd HH:mm:ss"
    ReportData rows;    // deletedDefinition() rows
};
// After each row: 55 rows fill a page, also after the last (the count then stands on a
// page of its own under the heading).
inline const print::PageFlow kDeletedFlow{print::Flow::AfterAlways, 55};
print::LineDocument deletedDocument(const DeletedPrint &p);

}  // namespace reports
