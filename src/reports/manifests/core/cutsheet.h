#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The outgoing packets of a manifest day: the cut sheet of a hub (frmManifestHubReport),
// the packets report of every destination (frmManifestPktReport, the cut sheet over all
// destinations) and the summary per destination (frmManifestReport: overall, one machine,
// one user). A packet is a distinct manifest number among a destination's rows of the
// day, so the open packets (number 0) of a destination count as one. Each report is one
// grouped read, so its totals are the sums of its lines.
namespace reports {

// A destination's packets: documents (the packets of every mode other than exactly
// "HOTC", each mode counted by itself) and HOTC packets (mode "HOTC"); none of a kind
// is a blank cell and a blank field.
struct PacketLine {
    QString destination;
    std::optional<qint64> documents, hotc;
};

struct PacketCounts {
    QList<PacketLine> lines;  // by destination
    qint64 documents = 0, hotc = 0;
};

// The hubs of the cities the day's packets go to (the cut sheet's hub list).
ReportQuery manifestHubsQuery(const QDate &day);
// A consignment of the day's manifests, when there is one (whether the day has any).
ReportQuery manifestOfDayQuery(const QDate &day);
// Destination, mode and packets of the day, of the hub's cities (empty hub: every
// destination), one statement: the distinct packets grouped by destination and mode.
ReportQuery packetModesQuery(const QDate &day, const QString &hub);
// The lines and totals (throws db::DbError).
PacketCounts readPacketCounts(QSqlDatabase db, const QDate &day, const QString &hub);

enum class CutSheetGrid { Hub, Wide };  // the cut sheet's column widths; Wide: the HOTC cut sheet and packets report
// A closed packet's hand-over consignment (remarks beginning "HOTC"; the cut sheet's
// own HOTC count keeps the mode rule, and both rules stand).
struct HotcConsignment {
    qint64 number = 0;
    qint64 milli = 0;
    QString destination;
    qint64 manifestNo = 0;
};
// The day's HOTC consignments of the hub's cities, by destination and number.
QList<HotcConsignment> readHotcConsignments(QSqlDatabase db, const QDate &day, const QString &hub);
// The hub's packet counts and its HOTC consignments read in one snapshot, so the list
// shows no consignment of a packet the counts do not hold (throws db::DbError).
struct CutSheetHotc {
    PacketCounts counts;
    QList<HotcConsignment> hotc;
};
CutSheetHotc readCutSheetHotc(QSqlDatabase db, const QDate &day, const QString &hub);

// "Sl. No", "Destination", "No.Of Doc Pkts", "No. Hotc Pkts".
ReportDefinition cutSheetDefinition(CutSheetGrid widths = CutSheetGrid::Hub);
// Rows 1..n the destinations, an empty row, "Total No. Of Packets :" with both totals;
// with HOTC consignments then an empty row, their heads, an empty row, one row each, an
// empty row and "Total No. Of Documents :".
ReportData cutSheetGrid(const PacketCounts &counts, const QList<HotcConsignment> &hotc = {});

// The cut sheet's print: its heading (the cut sheet's with origin, hub and date, or the
// packets report's title), 50 destinations a page on ZVN2, the totals and "Checked  By :";
// the packets report closes with the print-out line.
enum class CutSheetKind { Hub, AllDestinations };
struct CutSheetPrint {
    ReportStyle style;
    QString company, city, region;
    QDate day;
    QString hub;          // trimmed
    CutSheetKind kind = CutSheetKind::Hub;
    QString printedAt;    // the server's "yyyy-MM-dd HH:mm:ss"
    PacketCounts counts;
    // The cut sheet with OTC details: the OTC name and vehicle number in every heading,
    // then on a new page of the same job the two-up HOTC list and the print-out line.
    bool otc = false;
    QString otcName, vehicle;
    QList<HotcConsignment> hotc;
};
// The two-up HOTC list: per destination a header and two consignments a line, paged by a
// line budget that runs on from destination to destination (a header counts 4, a full
// line 1; the page turns at 26 and counts again from 0).
void writeHotcList(print::LineDocument &doc, const ReportStyle &s, const QList<HotcConsignment> &hotc);
inline const print::PageFlow kCutSheetFlow{print::Flow::AfterIfMore, 50};
print::LineDocument cutSheetDocument(const CutSheetPrint &p);

// The summary of a day: per destination its packets (distinct manifest numbers over all
// its modes) and documents (consignments), of every row, one machine's or one user's.
enum class SummaryScope { Overall, Machine, User };
struct SummaryLine {
    QString destination;
    qint64 packets = 0, documents = 0;
};
struct ManifestSummary {
    QList<SummaryLine> lines;
    qint64 packets = 0, documents = 0;
};

// The machines or users of the day (the option list; empty values left out).
ReportQuery summaryOptionsQuery(const QDate &day, SummaryScope scope);
ReportQuery summaryQuery(const QDate &day, SummaryScope scope, const QString &option);
ManifestSummary readManifestSummary(QSqlDatabase db, const QDate &day, SummaryScope scope, const QString &option);

// "Sl. No", "Destination", "No.Of Packets", "No.Of Docs.".
ReportDefinition summaryDefinition();
// Rows 1..n, an empty row, the packet total, an empty row, the documents total, an empty row.
ReportData summaryGrid(const ManifestSummary &s);

struct SummaryPrint {
    ReportStyle style;
    QString company, city;
    QDate day;
    SummaryScope scope = SummaryScope::Overall;
    QString option;       // the machine or user, trimmed
    QString printedAt;
    ManifestSummary summary;
};
inline const print::PageFlow kSummaryFlow{print::Flow::AfterIfMore, 52};
// 52 destinations a page on ZVN3, a page-end rule after each full page, the totals and
// the print-out line.
print::LineDocument summaryDocument(const SummaryPrint &p);

}  // namespace reports
