/*
 * Saves a concession booking in three stages: an ordered list of checks, one store, then steps
 * that run after the commit. The checks do more than refuse: they fill the ConcessionState with
 * the type, region, pickup, employee and amount, later ones read what earlier ones set, and
 * olderRow copies the outcome into the invoice row. Filing into a manifest packet and closing a
 * used-up series follow the commit, so a failure there cannot undo the booking. The check and
 * column lists are built once and shared by all saves, so the values of one booking belong in the
 * state.
 */
#include "booking/save/olderconcessionsave.h"

#include "booking/save/automanifest.h"
#include "booking/save/concessionstate.h"
#include "booking/save/lookups.h"
#include "booking/save/notice.h"
#include "booking/save/numbersource.h"
#include "booking/save/pricing.h"
#include "booking/save/series.h"
#include "data/diskwait.h"
#include "data/transaction.h"

namespace booking {

namespace {

using State = ConcessionState;
using Refusal = StepRefusal;

// These checks read the type, the mode and smsCity from the state, so makeChecks places them after
// the start check and the concession checks.
SaveChecks ownEntryChecks()
{
    SaveChecks c;
    c.push_back(refusalCheck(QStringLiteral("consignorMobile"), [](State &s) -> std::optional<Refusal> {
        // Only a paid booking of the normal type goes on to the test of the consignor's mobile
        // line, the third address line; any other passes untested.
        if (s.type == kOrvaneType || s.mode != kPaidMode || s.type != kNormalType) return std::nullopt;
        return mobileLineRefusal(s.entry.fromAddr[2], QStringLiteral("txtFAddr3"));
    }));
    c.push_back(refusalCheck(QStringLiteral("consigneeMobile"), [](State &s) -> std::optional<Refusal> {
        // The consignee's line is tested for account bookings too, but only when smsCity is 1, the
        // same value that olderRow stores as SMS_Status.
        if (s.type != kNormalType || s.smsCity != 1 || (s.mode != kPaidMode && s.mode != kAcctMode)) return std::nullopt;
        return mobileLineRefusal(s.entry.toAddr[2], QStringLiteral("txtTAddr3"));
    }));
    c.push_back(refusalCheck(QStringLiteral("orvane"), [](State &s) -> std::optional<Refusal> {
        // Set before any return, so that a booking of another type stores "-" as its pickup. The
        // typed pickup replaces it only once the orvane entries have passed.
        s.pickup = QStringLiteral("-");
        if (s.type != kOrvaneType) return std::nullopt;
        if (auto r = orvaneEntryRefusal(s, true)) return r;
        s.pickup = s.in.pickup.trimmed();
        return std::nullopt;
    }));
    c.push_back(refusalCheck(QStringLiteral("employee"), [](State &s) -> std::optional<Refusal> {
        // Works like the pickup above: modes other than the account mode store "-", and the typed
        // code is taken over only after both tests.
        s.empCode = QStringLiteral("-");
        if (s.mode != kAcctMode) return std::nullopt;
        if (blank(s.in.empCode)) return Refusal{QStringLiteral("Enter Employee Code"), QString(), QStringLiteral("txtEmpCode")};
        if (s.in.empCode.size() < 2) return emptied(QStringLiteral("Enter Correct Employee Code"), QString(), QStringLiteral("txtEmpCode"));
        s.empCode = s.in.empCode.trimmed();
        return std::nullopt;
    }));
    return c;
}

// The amount by mode and type, on the region the destination selects.
SaveCheck amountCheck()
{
    SaveCheck c = refusalCheck(QStringLiteral("amount"), [](State &s) -> std::optional<Refusal> {
        const BookingEntry &e = s.entry;
        // The region is settled first because the tariff inputs and the copied entry below both
        // take it from the result.
        s.result.region = destinationRegion(e);
        charges::SaveAmountInputs in;
        in.tariff.mode = s.mode;
        in.tariff.bookingType = s.type;
        in.tariff.documentType = e.documentType;
        in.tariff.partyCode = s.partyCode;
        in.tariff.region = s.result.region;
        in.tariff.bookingDate = QDateTime(s.bookingDate, QTime(0, 0));
        in.tariff.workBranchCode = s.workBranch;
        in.chargeWeight = valueOf(e.weight);
        in.typedAmount = valueOf(e.amountText);
        in.bookingAmount = s.in.bookingAmount;
        in.cashMinRateCheck = s.ctx.cashMinRateCheck;
        // The tariff as the form prices the entry: its booking type, the destination's region.
        BookingEntry at = e;
        // Works on copies of the entry and the context, so the region, type and work branch used
        // for pricing do not alter what the operator entered.
        at.region = s.result.region;
        at.extra.insert(QStringLiteral("bookingType"), s.type);
        SaveContext ctx = s.ctx;
        ctx.workBranch = s.workBranch;
        // Handed over as a function, so the amount rules can price the entry when they need to. It
        // holds references to locals of this check and must not be kept beyond the call.
        const auto tariff = [&at, &ctx, &in] { return olderConcessionPricing()(at, ctx, in.chargeWeight).amount; };
        s.amount = charges::olderSaveAmount(s.ctx.main, in, tariff);
        // The amounts and the text for the amount box are put into the state before the refusal is
        // looked at, so a refused save also leaves the computed values there.
        s.bookingAmount = s.amount.bookingAmount;
        s.result.amount = s.bookingAmount;
        s.result.minimumRate = s.tariffMinimum = s.amount.tariffMinimum;
        s.result.customerId = s.amount.customerId;
        s.result.podParty = s.amount.podParty;
        if (s.amount.amountText) s.result.fieldTexts.append({QStringLiteral("txtAmount"), *s.amount.amountText});
        if (!s.amount.refusal) return std::nullopt;
        const charges::ChargeRefusal &r = *s.amount.refusal;
        Refusal out{r.text, QString(), r.focus};
        if (r.amountText) out.fieldText = QPair<QString, QString>{QStringLiteral("txtAmount"), *r.amountText};
        return out;
    });
    // Wraps the effects that refusalCheck supplied, and they still run first. The old function is
    // captured by value, since c.effects itself is being replaced. The refusal is read without a
    // test, so these effects may run only after this check has refused.
    c.effects = [effects = c.effects](const SaveState &s, SaveResult &r) {
        effects(s, r);
        r.region = s.result.region;
        if (concession(s).refusal->fieldText && concession(s).refusal->fieldText->first == u"txtAmount")
            r.msg.amountText = concession(s).refusal->fieldText->second;
    };
    return c;
}

SaveChecks makeChecks()
{
    const SaveChecks &base = baseSaveChecks();
    const SaveChecks &concessionList = concessionSaveChecks();
    // The checks are picked by name from the shared lists, so renaming one there affects this list
    // as well. The order of the calls below decides which refusal the operator sees first.
    auto fromBase = [&base](const char *name) { return namedCheck(base, QLatin1String(name)); };
    auto fromConcession = [&concessionList](const char *name) { return namedCheck(concessionList, QLatin1String(name)); };
    SaveChecks c;
    SaveCheck start;
    start.name = QStringLiteral("start");
    // Must stay first in the list: the checks after it read the trimmed type, the party code, the
    // work branch and the date from the state, not from the entry.
    start.prepare = [](SaveState &base) {
        State &s = concession(base);
        s.type = s.in.bookingType.trimmed();
        s.partyCode = s.in.partyCode.trimmed();
        s.workBranch = s.ctx.workBranch;
        s.bookingDate = s.ctx.pcNow.date();  // tariffs and the bulk window: the PC's date
    };
    c.push_back(start);
    c.push_back(fromBase("month"));
    c.push_back(fromConcession("bookingType"));
    for (const char *name : {"cityCode", "destination", "cityOfDestination", "region", "pieces", "weight"}) c.push_back(fromBase(name));
    for (const char *name : {"cashPartyCode", "documentWeight", "concessionMode", "zeroAmount", "bulkPeriod", "bulkRate", "smsCity"})
        c.push_back(fromConcession(name));
    const SaveChecks own = ownEntryChecks();
    c.insert(c.end(), own.begin(), own.end());
    // The number is checked after the entries and before the pricing, so a wrong number is refused
    // before any tariff is worked out.
    const SaveChecks number = counterNumberChecks();
    c.insert(c.end(), number.begin(), number.end());
    c.push_back(amountCheck());
    c.push_back(fromBase("pincode"));
    c.push_back(fromBase("postalCode"));
    SaveCheck zero;
    zero.name = QStringLiteral("amountZero");
    // Needs the bookingAmount that amountCheck sets, so it has to follow it. Only the paid mode is
    // refused here; a zero amount in another mode passes this check.
    zero.refuses = [](const SaveState &s) { return s.mode == kPaidMode && concession(s).bookingAmount == 0; };
    zero.notice.message = QStringLiteral("Booking Amount is Zero. Please Check Destination/Weight/Region");
    zero.notice.focus = QStringLiteral("txtWeight");
    zero.effects = [](const SaveState &s, SaveResult &r) { r.region = s.result.region; };
    c.push_back(zero);
    return c;
}

// Starts from the common booking row and overwrites the columns this screen fills differently. It
// may run only after the checks, as the region, amount, pickup and employee code come from the
// state they filled.
InvoiceRow olderRow(const State &s)
{
    InvoiceRow row = buildBookingRow(s);
    row.Region = s.result.region;
    row.Amount = s.bookingAmount;
    row.PartyCode = s.partyCode;
    row.BranchCode = s.workBranch;
    row.Pincode = s.entry.postId;
    row.Weight_Type = olderWeightType(s.entry.documentType);
    row.BOOKING_TYPE = s.type;
    row.Pickup = s.pickup;
    row.SMS_Status = s.smsCity;
    row.Emp_Code = s.empCode;
    // Paid in cash and rated by the walk-in tariff, for the collection centre of the login,
    // as the counters store theirs: the sub-branch statements and collection reports count it.
    row.SUB_BRANCHCODE = s.cx.centreCode.trimmed();
    row.PAYMENT_TYPE = QStringLiteral("Cash");
    row.RATE_TYPE = QStringLiteral("NORMAL");
    return row;
}

}  // namespace

// The comparison is exact after trimming: " Doc " gives "Manual", while "DOC" and an empty text
// give "Automatic".
QString olderWeightType(const QString &documentType)
{
    return documentType.trimmed() == u"Doc" ? QStringLiteral("Manual") : QStringLiteral("Automatic");
}

const SaveChecks &olderConcessionSaveChecks()
{
    static const SaveChecks checks = makeChecks();
    return checks;
}

const InvoiceColumns &olderConcessionColumns()
{
    static const InvoiceColumns columns = [] {
        InvoiceColumns extra;
        // The outer loop runs over the full column list, so the extra columns keep that list's
        // order, whatever the order of the names. A name the list does not have is skipped without
        // an error.
        for (const InvoiceColumn &c : invoiceFullColumns())
            for (const char *name : {"Weight_Type", "BOOKING_TYPE", "Pickup", "SMS_Status", "Emp_Code", "SUB_BRANCHCODE",
                                     "PAYMENT_TYPE", "RATE_TYPE"})
                if (c.name == QLatin1String(name)) extra.push_back(c);
        return withColumns(invoiceBaseColumnTable(), extra);
    }();
    return columns;
}

OlderConcessionEntry olderConcessionEntryOf(const BookingEntry &entry)
{
    // The shared helper supplies the texts; the three values added here are the amount, the
    // minimum rate and the document limit that the entry already carries.
    OlderConcessionEntry c = concessionTextsOf(entry);
    c.bookingAmount = entry.amount;
    c.tariffMinimum = entry.minimumRate;
    c.docWeightLimit = entry.typedDocLimit;
    return c;
}

ConcessionResult saveOlderConcessionBooking(const OlderConcessionEntry &e, const ConcessionContext &ctx)
{
    db::OneDiskWait wait(ctx.main);  // the booking and its packet row: one wait for the disk, at the end
    db::OneWriteTurn turn;           // and one turn of the folder
    ConcessionState s(e, ctx);
    // Set here because the start check leaves the mode alone, while the checks and the document
    // weight below compare the trimmed text.
    s.mode = e.bookingMode.trimmed();
    ConcessionResult r;
    // On false the result already tells the refusal or failure, and nothing below may run. The row
    // is passed as a function so that it is built from the state as the checks left it.
    if (!checkAndStore(s, r, olderConcessionSaveChecks(), [&s] { return olderRow(s); }, olderConcessionColumns(), machineNumbers()))
        return r;
    r.amount = s.bookingAmount;
    // An account booking heavier than its party's document weight prints "Parcel".
    if (s.mode == QLatin1String("Acct. Party"))
        r.docWeight = partyDocWeight(ctx.main, r.row.PartyCode.trimmed(), r.row.Region.trimmed());
    const qint64 n = r.row.ConsignmentNo;
    const QString destination = e.mfDestination.trimmed();
    std::vector<AfterCommitStep> steps;
    // Without a destination no manifest step is queued: the booking stays stored, and the message
    // tells the operator to take the note out of the tray.
    if (destination.isEmpty()) {
        r.manifestMessage = QStringLiteral("Consign No : %1 not Manifested. Please Remove from Manifest Tray.").arg(n);
        r.manifestTitle = QStringLiteral("Manifest Error");
    } else {
        // Captures locals by reference, which holds because the steps are run before this function
        // returns. The input is filled by position, so its order must match the members of
        // AutoManifestInput.
        steps.push_back({QStringLiteral("the manifest"), ctx.main, [&] {
                             const AutoManifestInput in{ctx.pcNow.date(), destination, n, valueOf(e.weight), e.contain[0].trimmed(),
                                                        e.pieces.trimmed(), ctx.loginUser, ctx.regionCode, ctx.branch,
                                                        ctx.hostName, e.clock};
                             r.manifestMessage = AutoManifest(ctx.main, ctx.config, in).message;
                             r.manifestTitle = QStringLiteral("Auto Manifest");
                         },
                         {}, true, true});  // a completed packet's number: the month's rows prove it; a failure closes the screen
    }
    // Queued after the manifest step, and also when there is no destination, since a used-up
    // series has to be closed either way.
    steps.push_back(seriesCloseStep(ctx.config, n, [&, n] { return CloseExhaustedRange(ctx.config, SeriesKey{ctx.userBranch}, n); }, r));
    runAfterCommitSteps(steps, r);
    // Released once the writing steps are done, so that the turn is not held while the sorting for
    // the printed note is looked up.
    turn.release();
    noteSorting(ctx.main, e, r);  // the form's note prints its sector
    settleDiskWait(wait, r);
    return r;
}

}  // namespace booking
