/*
 * Saves a weigh-scale booking and then files it into a manifest packet. The booking goes through
 * saveBooking with the scale checks and one more for the manifest destination, and only a stored
 * booking is handed on to AutoManifest. A database failure of the filing travels as text beside
 * the saved booking. The wait for the disk is settled last and can still change the save's
 * outcome.
 */
#include "booking/save/scalemfsave.h"

#include "booking/save/charges.h"
#include "booking/save/scalesave.h"
#include "data/dberror.h"
#include "data/diskwait.h"
#include "data/transaction.h"

namespace booking {

SaveCheck mfDestinationCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("mfDestination");
    c.refuses = [](const SaveState &s) { return s.entry.mfDestination.trimmed().isEmpty(); };
    c.notice.message = QStringLiteral("Enter the Manifest Destination");
    c.notice.focus = QStringLiteral("txtMFDest");
    // A destination of blanks only counts as empty, so the box is reset to a truly empty text.
    c.effects = [](const SaveState &, SaveResult &r) { r.fieldTexts.append({QStringLiteral("txtMFDest"), QString()}); };
    return c;
}

const SaveChecks &weighScaleMFChecks()
{
    static const SaveChecks checks = withCheckAfter(weighScaleChecks(), QStringLiteral("docWeight"), mfDestinationCheck());
    return checks;
}

StoredPacket fileStoredBooking(const SaveContext &ctx, const BookingEntry &entry, const InvoiceRow &row,
                               const QString &regionCode)
{
    AutoManifestInput in;
    in.bookingDate = ctx.pcNow.date();
    in.destination = entry.mfDestination.trimmed();
    in.consignNo = row.ConsignmentNo;
    in.weight = charges::fieldValue(entry.weight);
    in.contain1 = entry.contain[0];
    in.pieces = entry.pieces;
    in.loginUser = ctx.loginUser;
    in.regionCode = regionCode;
    in.branchCode = ctx.branch;
    in.hostName = ctx.hostName;
    in.clock = entry.clock;
    StoredPacket out;
    // Only db::DbError becomes a failure text; other exceptions go on to the caller.
    try {
        out.packet = AutoManifest(ctx.main, ctx.config, in, AutoManifestPlan::scale());
    } catch (const db::DbError &err) {
        out.failure = err.message();
    }
    return out;
}

MassSaved saveAndFileBooking(const BookingEntry &entry, const SaveContext &ctx, const InvoiceColumns &columns,
                             const NumberSource &number, const QString &regionCode)
{
    db::OneDiskWait wait(ctx.main);
    db::OneWriteTurn turn;  // the booking and its packet row in one turn of the folder
    MassSaved out;
    out.save = saveBooking(entry, ctx, weighScaleMFChecks(), columns, number);
    if (out.save.kind != SaveResult::Kind::Stored) return out;
    const StoredPacket filed = fileStoredBooking(ctx, entry, out.save.row, regionCode);
    if (!filed.failure.isEmpty()) out.save.afterCommitFailures << QStringLiteral("the manifest failed: ") + filed.failure;
    else out.packet = filed.packet;
    // The turn is given up first, so that settling the disk wait does not hold it.
    turn.release();
    settleDiskWait(wait, out.save);
    // Settling may have taken back the Stored kind, and a booking not reported as stored must not
    // show a packet.
    if (out.save.kind != SaveResult::Kind::Stored) out.packet = {};
    return out;
}

}  // namespace booking
