#pragma once

#include "booking/save/automanifest.h"
#include "booking/save/save.h"

#include <optional>

// The save of the mass booking screen: long runs of this machine's consecutive numbers,
// each row stored as printed and filed into the destination's "Auto" packet of 35 inside
// the booking's own transaction (both or neither); and the account parties' regional
// rates it charges by. Widget-free.
namespace booking {

// The number the screen proposes: this machine's highest number + 1 ("Computer" rows
// only at the load, every row at New); 0 when the machine has none.
qint64 massProposedNumber(QSqlDatabase main, const QString &hostName, bool computerOnly);

// The mass row's 36 columns: the base row without Pincode and Booked_By, with PrintStatus 1;
// then the statements' columns the counters store (the collection centre as sub-branch,
// booking type "Normal", payment "Cash", rate type "NORMAL"), so that a mass booking is in
// its sub-branch's statements.
InvoiceColumns massColumns(const QString &centreCode);

// What a mass save did: the booking (SaveResult: Stored, the month refusal, Duplicate or
// Failed, all as the base tells them), the packet it was filed into, and the notice of a
// booking stored without a destination code ("… not Manifested. Please Remove from
// Bulk.", title "Manifest Error").
struct MassSaved {
    SaveResult save;
    AutoManifestResult packet;
    QString manifestError;
};
// The month check (head office), then one transaction: the row (the amount the numeric
// value of the amount text, the region the list's text as it stands, CreateDate the
// server's) and, with a destination code, its packet row (and the numbering of a full
// packet) under AutoManifestPlan::mass(manifestType). A failure rolls back both.
// `centreCode`: the collection centre the row's sub-branch column names.
MassSaved saveMassBooking(const BookingEntry &entry, const SaveContext &ctx, const QString &regionCode,
                          const QString &manifestType, const QString &centreCode);

// The account amount of a weight by a party's regional rates: the base rate up to 0.5 kg,
// plus the additional rate for each further started half kilogram (the step count is
// 64-bit: no weight overflows it).
double regionalAccountAmount(double base, double additional, double weight);

// The regional rate pair of PartyMaster for a region list position (0 TN, 1 Kar_Ker, 2 AP,
// 3 North, 4 Local; a Null column reads 0); nothing for another position or an unknown or
// inactive party (the screen then uses the rates it read last).
struct RegionalRates {
    double base = 0, additional = 0;
};
std::optional<RegionalRates> partyRegionalRates(QSqlDatabase main, const QString &partyCode, int regionPosition);

// The mass screen's region list: positions 0-4 the regions the branch settings name for
// the rate pairs (an empty name keeps its place), then every other region name.
QStringList massRegionList(const QStringList &rateRegions, const QStringList &regionNames);

}  // namespace booking
