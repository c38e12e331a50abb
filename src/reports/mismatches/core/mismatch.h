#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>

// The mismatch reports: manifested consignments without a live booking (invoice
// mismatch) and live bookings in no manifest and on no run sheet of the region
// (manifest mismatch), each by dates or by a range of numbers. Each is one statement
// of NOT EXISTS probes on the numbers' indexes, never a query per number.
namespace reports {

enum class MismatchKind { InvoiceByDate, InvoiceByRange, ManifestByDate, ManifestByRange };

struct MismatchScope {
    QDate bookFrom, bookTo;   // the booking days (by date; the manifest mismatch: one day)
    QDate mfFrom, mfTo;       // the manifest (and run-sheet) days
    qint64 startNo = 0, endNo = 0;  // by range
    QString region;           // gstrRegionCode
};

// The statement of a kind; the manifest mismatch by date prints with its own origin
// rules and order (manifests of the region only, run sheets also of "ORV", by
// destination) where its View reads manifests of the region and "ORV" and run sheets of
// the region, by number.
ReportQuery mismatchQuery(QSqlDatabase db, MismatchKind kind, const MismatchScope &scope, bool forPrint = false);
ReportDefinition mismatchDefinition(MismatchKind kind);
// The rows of the kind's grid (the manifest date as "dd-MMM-yyyy").
ReportData readMismatch(QSqlDatabase db, MismatchKind kind, const MismatchScope &scope, bool forPrint = false);

struct MismatchPrint {
    MismatchKind kind = MismatchKind::InvoiceByDate;
    ReportStyle style;
    QString company, city, workBranchName;
    MismatchScope scope;
    QString printedAt;
    ReportData rows;  // readMismatch(..., true)
};
// 52 rows a page; a full page closes with its dashed line, the last one too.
inline const print::PageFlow kMismatchFlow{print::Flow::AfterIfMore, 52};
print::LineDocument mismatchDocument(const MismatchPrint &p);

}  // namespace reports
