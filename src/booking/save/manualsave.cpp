#include "booking/save/manualsave.h"

#include "booking/save/manualstate.h"
#include "booking/save/invoicefit.h"
#include "booking/save/notice.h"
#include "booking/save/numbersource.h"
#include "booking/save/pricing.h"
#include "data/database.h"
#include "data/procedures/gst.h"
#include "data/statementcache.h"
#include "session/session.h"

namespace booking {

SaveCheck manualsteps::check(const QString &name, std::function<bool(const ManualState &)> refuses, const QString &message,
                             const QString &focus)
{
    SaveCheck c;
    c.name = name;
    c.refuses = [refuses](const SaveState &s) { return refuses(manual(s)); };
    c.notice.message = message;
    c.notice.focus = focus;
    return c;
}

SaveCheck manualsteps::step(const QString &name, std::function<void(ManualState &)> prepare)
{
    SaveCheck c;
    c.name = name;
    c.prepare = [prepare](SaveState &s) { prepare(manual(s)); };
    return c;
}

namespace {

using manualsteps::check;
using manualsteps::step;

void emptying(SaveCheck &c, const QString &control)
{
    c.effects = [control](const SaveState &, SaveResult &r) { r.fieldTexts.append({control, QString()}); };
}

// Steps before the month check: the working values, the branch, the pickup centre and the date.
SaveChecks entryChecks(const SaveChecks &concession)
{
    SaveChecks c;
    c.push_back(step(QStringLiteral("start"), [](ManualState &s) {
        s.type = s.in.bookingType.trimmed();
        s.partyCode = s.in.partyCode.trimmed();
        s.custGstId = s.in.custGstId;
    }));
    // The branch named in the list, by its code (unchanged when it has none).
    c.push_back(step(QStringLiteral("workBranch"), [](ManualState &s) {
        s.workBranch = s.in.branchCode.isEmpty() ? s.ctx.workBranch : s.in.branchCode;
    }));
    c.push_back(namedCheck(concession, QStringLiteral("otherBranchCash")));
    c.push_back(check(QStringLiteral("pickupCentre"), [](const ManualState &s) { return blank(s.me.pickupCentre); },
                      QStringLiteral("Select Pickup Centre Name"), QStringLiteral("cboPickupCenter")));
    c.push_back(namedCheck(concession, QStringLiteral("bookingDate")));
    c.push_back(namedCheck(concession, QStringLiteral("month")));
    return c;
}

// The addresses, the customer GST id with the server's own verdict, the mobile number.
SaveChecks customerChecks(const SaveChecks &concession)
{
    SaveChecks c;
    for (const char *name : {"from1", "from2", "to1", "to2"}) c.push_back(namedCheck(concession, QLatin1String(name)));
    const QString gstBox = QStringLiteral("txtCustGSTId");
    auto hasGst = [](const ManualState &s) { return !blank(s.in.custGstId); };
    c.push_back(check(QStringLiteral("gstIdLength"), [hasGst](const ManualState &s) { return hasGst(s) && s.in.custGstId.size() != 15; },
                      QStringLiteral("Enter Correct Customer GST Id"), gstBox));
    SaveCheck mobile = check(QStringLiteral("gstMobile"),
                             [hasGst](const ManualState &s) {
                                 return hasGst(s) && (blank(s.entry.mobileNo) || valueOf(s.entry.mobileNo) == 0);
                             },
                             QStringLiteral("Enter Mobile No. (Booking Customer)"), QStringLiteral("txtMobileNo"));
    emptying(mobile, QStringLiteral("txtMobileNo"));
    c.push_back(mobile);
    SaveCheck valid;
    valid.name = QStringLiteral("gstIdValid");
    valid.prepare = [hasGst](SaveState &base) {
        ManualState &s = manual(base);
        s.gstVerdict = hasGst(s) ? db::proc::SP_GST_ID_Validation(s.ctx.config, s.in.custGstId.trimmed()) : QString();
    };
    valid.refuses = [hasGst](const SaveState &s) { return hasGst(manual(s)) && manual(s).gstVerdict != u"VALID GST"; };
    valid.text = [](const SaveState &s) { return manual(s).gstVerdict; };  // the server's words, as they stand
    valid.notice.icon = ui::Icon::None;
    valid.notice.focus = gstBox;
    c.push_back(valid);
    c.push_back(namedCheck(concession, QStringLiteral("mobileNo")));
    c.push_back(namedCheck(concession, QStringLiteral("acctPartyGst")));
    return c;
}

// The destination, pieces and weight (the base's), the document, amount, SMS city, COD,
// staff code and the contents value limit.
SaveChecks bookingChecks(const SaveChecks &concession)
{
    SaveChecks c;
    for (const char *name : {"cityCode", "destination", "cityOfDestination", "region", "pieces", "weight", "containValue", "cashPartyCode",
                             "documentWeight", "documentContain1", "documentContainValue", "zeroAmount", "smsCity",
                             "codAccountOnly", "smsDestination", "employeeCode"})
        c.push_back(namedCheck(concession, QLatin1String(name)));
    c.push_back(check(QStringLiteral("valueLimit"), [](const ManualState &s) { return valueOf(s.entry.containValue) >= 1000; },
                      manualValueLimitMessage(), QStringLiteral("txtContainValue")));
    return c;
}

// The charge of the booking mode on the booking date and the branch booked for: "Paid" by
// the paid tariff (the typed amount kept when the minimum-rate check is on, else the
// tariff), "Acct. Party" by the party's tariff with its POD mark and customer id; other
// modes keep the amount the field confirmed.
SaveCheck priceStep()
{
    return step(QStringLiteral("price"), [](ManualState &s) {
        SaveContext ctx = s.ctx;
        ctx.pcNow = QDateTime(s.bookingDate, QTime(0, 0));
        ctx.workBranch = s.workBranch;
        SaveState priced{s.entry, ctx, s.mode, s.number, s.serverNow, s.result};
        priceBooking(priced, manualNumberPricing());
        s.result = priced.result;
        if (s.mode == kPaidMode && !s.ctx.cashMinRateCheck)
            s.result.fieldTexts.append({QStringLiteral("txtAmount"), QString::number(s.result.amount, 'f', 2)});
    });
}

// After the charge: a paid booking needs one; the weight type, packing and GST split.
SaveChecks taxChecks()
{
    SaveChecks c;
    c.push_back(check(QStringLiteral("zeroCharge"), [](const ManualState &s) { return s.mode == kPaidMode && s.result.amount == 0; },
                      QStringLiteral("Booking Amount is Zero. Please Check Destination/Weight/Region"), QStringLiteral("txtWeight")));
    c.push_back(step(QStringLiteral("taxes"), [](ManualState &s) {
        s.bookingAmount = s.result.amount;
        s.packing = charges::Packing{};  // the packing list offers "No" alone
        charges::GstInputs g;
        g.mode = s.mode;
        g.bookingDate = s.bookingDate;
        g.bookingAmount = s.bookingAmount;
        g.custGstId = s.custGstId.trimmed();
        g.gtaStatus = s.cx.gtaStatus;
        g.chargeWeight = valueOf(s.entry.weight);
        g.gtaWeight = s.mx.gtaWeight;
        g.regionTakesGta = s.mode == kPaidMode && charges::gtaApplies(g.gtaStatus, g.chargeWeight, g.gtaWeight)
            && db::proc::cachedFirstRow(s.ctx.main, QStringLiteral("SELECT Region FROM GTA_REGION WHERE Region = ?"), {s.result.region});
        s.gst = charges::gstSplit(s.ctx.main, g);
    }));
    return c;
}

InvoiceRow manualRow(const ManualState &s)
{
    InvoiceRow row = concessionRow(s);
    row.Amount = s.result.amount;
    row.Pincode = s.entry.postId;
    row.SUB_BRANCHCODE = s.me.pickupCentre.trimmed();
    return row;
}

}  // namespace

QString manualValueLimitMessage()
{
    return QStringLiteral("Contain Value Greater than Rs. 1000 Is Not Accepted in Normal Booking. Kindly Select Orvane Or Enter"
                          " Less than Rs.1000.");
}

ManualEntry manualEntryOf(const BookingEntry &entry)
{
    ManualEntry m;
    static_cast<ConcessionEntry &>(m) = concessionTextsOf(entry);
    m.tariffMinimum = entry.minimumRate;
    m.bookingAmount = entry.amount;
    m.docWeightLimit = entry.typedDocLimit;
    m.pickupCentre = entry.extraValue(QStringLiteral("pickupCentre"));
    return m;
}

ManualContext ManualContext::fromSession()
{
    ManualContext c;
    static_cast<ConcessionContext &>(c) = ConcessionContext::fromSession();
    c.gtaWeight = session().gdblGtaWeight;
    c.manifesting = false;  // the menu item turns the automatic manifest off; the window says
    return c;
}

const SaveChecks &manualSaveChecks()
{
    static const SaveChecks checks = [] {
        const SaveChecks &concession = concessionSaveChecks();
        const SaveChecks &base = baseSaveChecks();
        SaveChecks c = entryChecks(concession);
        for (const SaveChecks &more : {customerChecks(concession), bookingChecks(concession), prePrintedBooks().checks})
            c.insert(c.end(), more.begin(), more.end());
        c.push_back(priceStep());
        for (const char *name : {"minimumRate", "customerId", "pincode", "postalCode"})
            c.push_back(namedCheck(base, QLatin1String(name)));
        const SaveChecks tax = taxChecks();
        c.insert(c.end(), tax.begin(), tax.end());
        return c;
    }();
    return checks;
}

const InvoiceColumns &typedCounterColumns()
{
    static const InvoiceColumns columns = [] {
        static const QStringList kept = {
            QStringLiteral("Weight_Type"),     QStringLiteral("BOOKING_TYPE"),       QStringLiteral("Pickup"),
            QStringLiteral("SMS_Status"),      QStringLiteral("Emp_Code"),           QStringLiteral("COD_INV_AMOUNT"),
            QStringLiteral("COD_CHARGES_AMOUNT"), QStringLiteral("COD_CHARGE_TYPE"), QStringLiteral("PACKING_TYPE"),
            QStringLiteral("PACKING_CHARGE"),  QStringLiteral("OBCShareAmount"),     QStringLiteral("CUST_GST_ID"),
            QStringLiteral("IGST_STATUS"),     QStringLiteral("GTA_STATUS"),         QStringLiteral("MOBILE_No"),
            QStringLiteral("CC_Priority"),     QStringLiteral("Ver_No"),             QStringLiteral("SUB_BRANCHCODE"),
        };
        InvoiceColumns extra;
        for (const InvoiceColumn &col : invoiceFullColumns())
            if (kept.contains(col.name)) extra.push_back(col);
        return withColumns(invoiceBaseColumnTable(), extra);
    }();
    return columns;
}

const InvoiceColumns &manualColumns()
{
    // A manual booking is paid and rated as the counters store theirs.
    static const InvoiceColumns columns = withColumns(
        typedCounterColumns(),
        {{QStringLiteral("PAYMENT_TYPE"), [](const InvoiceRow &) { return QVariant(QStringLiteral("Cash")); }},
         {QStringLiteral("RATE_TYPE"), [](const InvoiceRow &) { return QVariant(QStringLiteral("NORMAL")); }}});
    return columns;
}

bool recordsBeside(const ConcessionEntry &e, const SaveContext &ctx)
{
    const bool writes = !e.custGstId.trimmed().isEmpty() || !e.mobileNo.trimmed().isEmpty() || !e.toAddr[4].trimmed().isEmpty();
    return writes && ctx.config.connectionName() != ctx.main.connectionName();
}

void runAfterCommit(const std::vector<AfterCommitStep> &month, const std::vector<AfterCommitStep> &config, ConcessionResult &r,
                    db::SyncBeside *beside, db::OneWriteTurn &turn)
{
    runAfterCommitSteps(month, r);
    if (beside) beside->start();  // nothing more on the month's connection until it ends
    runAfterCommitSteps(config, r);
    turn.release();
    if (!beside) return;
    if (const std::optional<QString> failed = beside->finish())
        r.afterCommitFailures << QStringLiteral("the booking's wait for the disk failed: ") + *failed;
}

ConcessionResult saveManualBooking(const ManualEntry &e, const ManualContext &ctx)
{
    ManualState s(e, ctx);
    s.mode = e.bookingMode.trimmed();
    s.result.amount = e.amount;
    ConcessionResult r;
    // The customer records go to the configuration file after the booking: the booking's
    // wait for the disk runs beside their commit.
    std::optional<db::SyncBeside> beside;
    if (recordsBeside(e, ctx)) beside.emplace(ctx.main);
    db::OneWriteTurn turn;  // the booking's commit and its steps' in one turn of the folder
    if (!checkAndStore(s, r, manualSaveChecks(), [&s] { return manualRow(s); }, manualColumns(), prePrintedBooks())) return r;
    // After the commit the booking stays stored whatever fails: each step runs on its own.
    std::vector<AfterCommitStep> steps = customerRecordSteps(s, r.row);
    const qint64 n = r.row.ConsignmentNo;
    steps.push_back(seriesCloseStep(ctx.config, n, [&, n] { return prePrintedBooks().afterStore(ctx, s, n); }, r));
    // With the automatic manifest on, the packet of the manifest destination first (or the
    // "not Manifested" message), then the customer records; a failed manifest closes the
    // screen once they have run (the booking stays stored).
    AfterCommitStep manifest = autoManifestStep(s, r.row, r);
    manifest.endsScreen = true;
    runAfterCommit({manifest}, steps, r, beside ? &*beside : nullptr, turn);
    return r;
}

}  // namespace booking
