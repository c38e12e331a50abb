#include "booking/save/premiumsave.h"

#include "booking/save/invoicefit.h"
#include "booking/save/lookups.h"
#include "booking/save/manualstate.h"
#include "booking/save/notice.h"
#include "booking/save/numbersource.h"
#include "session/session.h"

namespace booking {

namespace {

// A text that converts as a whole (the read-as-a-number rule).
std::optional<double> asNumber(const QString &t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

using manualsteps::check;
using manualsteps::step;

// The payment checks come before Save is disabled: a refusal leaves it enabled.
SaveCheck keepingSave(SaveCheck c)
{
    c.effects = [](const SaveState &, SaveResult &r) { r.msg.enableSave = true; };
    return c;
}

// The payment type, the branch booked for and the booking date.
SaveChecks entryChecks(const SaveChecks &concession, const SaveChecks &manualChecks)
{
    const QString payment = QStringLiteral("cboPayment");
    SaveChecks c;
    c.push_back(keepingSave(check(QStringLiteral("payment"), [](const ManualState &s) { return blank(s.in.payment); },
                                  QStringLiteral("Select Payment Type"), payment)));
    c.push_back(keepingSave(check(QStringLiteral("acctPartyUpi"),
                                  [](const ManualState &s) { return s.mode == kAcctMode && s.in.payment.trimmed() == u"UPI"; },
                                  QStringLiteral("Select Correct Payment Type"), payment)));
    for (const char *name : {"start", "workBranch"}) c.push_back(namedCheck(manualChecks, QLatin1String(name)));
    for (const char *name : {"otherBranchCash", "bookingDate", "month", "from1", "from2", "to1", "to2"})
        c.push_back(namedCheck(concession, QLatin1String(name)));
    for (const char *name : {"gstIdLength", "gstMobile", "gstIdValid"}) c.push_back(namedCheck(manualChecks, QLatin1String(name)));
    for (const char *name : {"mobileNo", "acctPartyGst", "bookingType", "cityCode", "destination", "cityOfDestination", "region", "pieces", "weight",
                             "cashPartyCode", "documentWeight", "zeroAmount", "smsCity"})
        c.push_back(namedCheck(concession, QLatin1String(name)));
    return c;
}

// The premium route's check with the amount read as a number: an amount that does not
// convert as a whole (12A) counts as none ("Enter Orvane Amount"), not as its leading
// digits.
SaveCheck orvaneAmountReadAsNumber(SaveCheck orvane)
{
    orvane.prepare = [leading = orvane.prepare](SaveState &base) {
        leading(base);
        ConcessionState &s = concession(base);
        if (s.type != kOrvaneType || asNumber(s.entry.amountText)) return;
        if (!s.refusal || s.refusal->focus == u"txtAmount")
            s.refusal = StepRefusal{QStringLiteral("Enter Orvane Amount"), QString(), QStringLiteral("txtAmount")};
    };
    return orvane;
}

// After the number: the destination's region, the typed amount as the charge, the
// account party's customer id, the pincode agreement and a paid booking's charge.
SaveChecks chargeChecks(const SaveChecks &manualChecks)
{
    SaveChecks c;
    c.push_back(step(QStringLiteral("destinationRegion"), [](ManualState &s) { s.result.region = destinationRegion(s.entry); }));
    c.push_back(step(QStringLiteral("typedAmount"), [](ManualState &s) {
        s.result.amount = asNumber(s.entry.amountText).value_or(0);
        s.result.customerId = s.mode == kAcctMode ? GetCustomerId(s.ctx.main, s.partyCode) : 0;
    }));
    const SaveChecks &base = baseSaveChecks();
    for (const char *name : {"customerId", "pincode", "postalCode"}) c.push_back(namedCheck(base, QLatin1String(name)));
    for (const char *name : {"zeroCharge", "taxes"}) c.push_back(namedCheck(manualChecks, QLatin1String(name)));
    return c;
}

InvoiceRow premiumRow(const ManualState &s)
{
    InvoiceRow row = concessionRow(s);
    // The server's time of the save as its style 114 gives it: "HH:mm:ss:mmm".
    row.BookingTime = s.serverNow.time().toString(QStringLiteral("HH:mm:ss:zzz"));
    row.Amount = s.result.amount;
    row.Pincode = s.entry.postId;
    return row;
}

}  // namespace

PremiumEntry premiumEntryOf(const BookingEntry &entry)
{
    PremiumEntry m;
    static_cast<ConcessionEntry &>(m) = concessionTextsOf(entry);
    m.bookingAmount = entry.amount;
    m.docWeightLimit = entry.typedDocLimit;
    return m;
}

PremiumContext PremiumContext::fromSession()
{
    PremiumContext c;
    static_cast<ManualContext &>(c) = ManualContext::fromSession();
    return c;
}

const SaveChecks &premiumSaveChecks()
{
    static const SaveChecks checks = [] {
        const SaveChecks &concession = concessionSaveChecks();
        const SaveChecks &manualChecks = manualSaveChecks();
        SaveChecks c = entryChecks(concession, manualChecks);
        c.push_back(orvaneAmountReadAsNumber(namedCheck(concession, QStringLiteral("orvane"))));
        c.push_back(namedCheck(concession, QStringLiteral("employeeCode")));
        for (const SaveChecks &more : {typedPrePrinted().checks, chargeChecks(manualChecks)}) c.insert(c.end(), more.begin(), more.end());
        return c;
    }();
    return checks;
}

const InvoiceColumns &premiumColumns()
{
    static const InvoiceColumns columns = [] {
        InvoiceColumns c = typedCounterColumns();
        for (const InvoiceColumn &col : invoiceFullColumns())
            if (col.name == u"PAYMENT_TYPE") c.push_back(col);
        // Rated as the counters store theirs, so the sub-branch statements count it.
        c.push_back({QStringLiteral("RATE_TYPE"), [](const InvoiceRow &) { return QVariant(QStringLiteral("NORMAL")); }});
        return c;
    }();
    return columns;
}

std::optional<LineRefusal> senderPhoneRefusal(const QString &line5)
{
    if (blank(line5)) return LineRefusal{QStringLiteral("Enter Mobile/Phone No."), false, QStringLiteral("Orvane Booking")};
    bool ok = false;
    line5.toDouble(&ok);  // the text as it stands: a blank inside is no number
    if (!ok) return LineRefusal{QStringLiteral("Enter Valid Mobile/Phone No"), true, QStringLiteral("Orvane")};
    if (line5.size() != 10) return LineRefusal{QStringLiteral("Enter Valid Mobile No"), true};
    return std::nullopt;
}

std::optional<LineRefusal> contentsRefusal(int line, const QString &text)
{
    if (!blank(text)) return std::nullopt;
    if (line == 1) return LineRefusal{QStringLiteral("Enter Contains Entry"), true};
    if (line == 3) return LineRefusal{QStringLiteral("Enter Flyer No"), false};
    return std::nullopt;
}

ConcessionResult savePremiumBooking(const PremiumEntry &e, const PremiumContext &ctx)
{
    ManualState s(e, ctx);
    s.mode = e.bookingMode.trimmed();
    ConcessionResult r;
    // The customer records go to the configuration file after the booking: the booking's
    // wait for the disk runs beside their commit.
    std::optional<db::SyncBeside> beside;
    if (recordsBeside(e, ctx)) beside.emplace(ctx.main);
    db::OneWriteTurn turn;  // the booking's commit and its steps' in one turn of the folder
    if (!checkAndStore(s, r, premiumSaveChecks(), [&s] { return premiumRow(s); }, premiumColumns(), typedPrePrinted())) return r;
    r.amount = s.result.amount;
    // After the commit the booking stays stored whatever fails: each step runs on its own.
    runAfterCommit({autoManifestStep(s, r.row, r)}, customerRecordSteps(s, r.row), r, beside ? &*beside : nullptr, turn);
    return r;
}

}  // namespace booking
