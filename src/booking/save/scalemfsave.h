#pragma once

#include "booking/save/automanifest.h"
#include "booking/save/masssave.h"
#include "booking/save/save.h"

// The save of the weigh-scale screen that manifests as it books: the scale checks with
// the manifest destination asked after the document weight, and the booking's "Auto"
// packet filed under that destination after the booking's commit. Widget-free.
namespace booking {

// An empty manifest destination: "Enter the Manifest Destination", the box emptied and
// given the focus.
SaveCheck mfDestinationCheck();
// weighScaleChecks() with mfDestinationCheck() after the document weight.
const SaveChecks &weighScaleMFChecks();

// What became of a stored booking's packet: the packet (refused: already filed, the
// screen's labels keep the previous booking's values) or the failure text, told as
// "Booking n saved; the manifest failed: <text>" (the booking stays).
struct StoredPacket {
    AutoManifestResult packet;
    QString failure;
};
// Files the stored booking into this PC's open "Auto" packet of the entry's manifest
// destination (the packet's date the PC's, its size the destination's MF_Docs); a
// completed packet is numbered and marked printed. Runs after the booking's commit, on
// its own; a database failure is returned, never thrown.
StoredPacket fileStoredBooking(const SaveContext &ctx, const BookingEntry &entry, const InvoiceRow &row,
                               const QString &regionCode);

// The screen's store: saveBooking (weighScaleMFChecks()), then, once stored,
// fileStoredBooking, whose failure is told after the commit ("the manifest failed: <text>"
// in afterCommitFailures, the booking stays). The booking's commit and its packet's wait
// for the disk once, at the end (db::OneDiskWait).
MassSaved saveAndFileBooking(const BookingEntry &entry, const SaveContext &ctx, const InvoiceColumns &columns,
                             const NumberSource &number, const QString &regionCode);

}  // namespace booking
