#pragma once

#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"

#include <QDate>
#include <QSqlDatabase>

// The entry-time report of a manifest day (frmEntryTimeReport): when consignments were
// entered into the outgoing manifests, a line a consignment or a line a packet (its
// first and last entry), of the chosen destination, user and machine, Doc (closed
// "Computer" packets) or HOTC (open and closed "HOTC" packets).
namespace reports {

struct EntryTimeFilter {
    QDate day;
    QString destination, user, machine;  // trimmed; empty: no condition
    bool hotc = false;                   // HOTC, else Doc
    bool packetWise = false;
};

enum class EntryTimeList { Destination, User, Machine, Packet };
// The cascade's lists: the day's destinations; the users (of the destination); the
// machines (of the destination and user); the packet numbers of the destination (of the
// user and machine), one a packet number and mode, every mode and status.
ReportQuery entryTimeListQuery(EntryTimeList which, const EntryTimeFilter &f);
// A line a consignment, by mode, destination, packet and serial.
ReportQuery consignmentTimesQuery(const EntryTimeFilter &f, const db::Dialect &dialect);
// A line a packet of the filter, by destination, packet and manifest number, with the
// first and last entry time of every row of that packet of the day (date, destination,
// packet and manifest number: the open packets, all number 0, each keep their own), one
// grouped query.
ReportQuery packetTimesQuery(const EntryTimeFilter &f);
// Consignment-wise 10 columns, packet-wise 8; one empty row after the rows.
ReportDefinition entryTimeDefinition(bool packetWise);
ReportData readEntryTimes(QSqlDatabase db, const EntryTimeFilter &f);

// The weight-type report (frmWeightTypeRpt): the day's manifested consignments (of the
// destination) whose weight row says "Automatic" (the scale) or "Manual" (typed), a line
// for each pair of manifest row and weight row, every mode and packet alike.
struct WeightTypeFilter {
    QDate day;
    QString destination;  // trimmed; empty: every destination
    bool manual = false;  // "Manual", else "Automatic"
};
ReportQuery weightTypeQuery(const WeightTypeFilter &f, const db::Dialect &dialect);
// The consignment-wise columns to "Manifest Mode", then "Weight Type".
ReportDefinition weightTypeDefinition();

}  // namespace reports
