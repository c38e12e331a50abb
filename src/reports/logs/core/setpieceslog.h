#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

// The set-pieces correction log (frmSetPiecesLogRpt): the corrections of the count of pieces of
// app bookings of a range of booking days, each with its app booking's party name.
namespace reports {

ReportQuery setPiecesQuery(const QDate &from, const QDate &to);
// The grid before a listing: "S No", "Tran Date", ... (ten columns, no total row).
ReportDefinition setPiecesDefinition();
// The same columns under the listing's own column names (SlNo, TRAN_DATE, ...), as the
// grid heads them once a listing found rows.
ReportDefinition setPiecesResultDefinition();
// The rows as cell texts: the serial, the day "yyyy-MM-dd", numbers as digits, the
// time "dd-MM-yyyy HH:mm:ss", a null as ""; line breaks taken out of texts.
ReportData readSetPieces(QSqlDatabase cn, const QDate &from, const QDate &to);

struct SetPiecesPrint {
    ReportStyle style;  // the laser size is 9 points
    QString company, city;
    QString printedAt;  // the server's "yyyy-MM-dd HH:mm:ss"
    ReportData rows;    // readSetPieces rows
};
// After each line: 55 fill a page, also after the last (the footer then has a page of
// its own under the heading).
inline const print::PageFlow kSetPiecesFlow{print::Flow::AfterAlways, 55};
print::LineDocument setPiecesDocument(const SetPiecesPrint &p);

}  // namespace reports
