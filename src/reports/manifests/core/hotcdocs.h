#pragma once

#include "reports/manifests/core/outmfreport.h"

// The HOTC documents reports of a manifest day: overall (frmOverAllHOTCReport: every
// mode, a destination, a region, a least weight; Excel) and HOTC only (frmHOTCReport: a
// destination, a least weight). A line a consignment by destination, manifest number and
// serial, the total weight; printed like the manifest details, 54 lines a page on ZVN3.
namespace reports {

// The region of the destinations without a city row or without a region.
inline const QString kOtherRegion = QStringLiteral("OTHERS");

struct HotcDocsFilter {
    QDate day;
    bool hotcOnly = false;
    QString destination, region;  // trimmed; empty: no condition
    QString weight;               // the weight box's text: its leading number, when not 0, is the least weight
};

// The least weight a weight text asks for: its leading number ("2.5 kg": 2.5); none for
// a text without one, or 0 ("", "abc", "0"); a negative number is in force.
std::optional<double> leastWeight(const QString &text);

ReportQuery hotcDestinationsQuery(const QDate &day, bool hotcOnly);
// The regions of the day's destinations (of the destination): the city's region, else OTHERS.
ReportQuery hotcRegionsQuery(const QDate &day, const QString &destination);
ReportQuery hotcDocsQuery(const HotcDocsFilter &f, const db::Dialect &dialect);
// "S No", "Origin", "Con. No.", "Destination", "Weight", "M.F No.", "Pkt No."; an empty
// row, "Total" with the total weight.
ReportDefinition hotcDocsDefinition();
ReportData readHotcDocs(QSqlDatabase db, const HotcDocsFilter &f);

// The print: the details' lines without remarks under "Outgoing Hotc Documents Report
// As on", the total weight and the print-out line.
print::LineDocument hotcDocsDocument(const ReportStyle &style, const QString &company, const QString &city, const QDate &day,
                                     const QString &printedAt, const ReportData &rows);

// The regional office's outgoing consignments of a day (frmROHOTCReport,
// tbl_RO_Outgoing_Details): the same filters (its `hotcOnly` unused), a line a
// consignment by destination and number with weight and amount, both totalled.
ReportQuery roDestinationsQuery(const QDate &day);
ReportQuery roRegionsQuery(const QDate &day, const QString &destination);
ReportQuery roOutgoingQuery(const HotcDocsFilter &f, const db::Dialect &dialect);
// "S No", "Origin", "Con. No.", "Destination", "Weight", "Amount"; an empty row, "Total".
ReportDefinition roOutgoingDefinition();
print::LineDocument roOutgoingDocument(const ReportStyle &style, const QString &company, const QString &city, const QDate &day,
                                       const QString &printedAt, const ReportData &rows);

}  // namespace reports
