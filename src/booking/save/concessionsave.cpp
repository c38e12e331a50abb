/*
 * Saves a concession booking and then makes the follow-up writes, which may fail without losing
 * it. saveConcessionBooking wraps the entry and context in one ConcessionState; checkAndStore has
 * the checks fill that state, turns it into a row and stores it. Once the row is stored, the
 * after-commit steps are built and runAfterCommitSteps runs them in order, grouped by connection.
 * The steps hold references to the state, the row and the result, so these must outlive the run.
 * The entry itself is made from a form's BookingEntry, and a ConcessionRun counts stored bookings
 * towards the next bill.
 */
#include "booking/save/concessionsave.h"

#include "booking/save/automanifest.h"
#include "booking/save/concessionstate.h"
#include "booking/save/invoicefit.h"
#include "booking/save/numbersource.h"
#include "booking/save/series.h"
#include "data/diskwait.h"
#include "data/database.h"
#include "data/transaction.h"
#include "data/procedures/customer.h"
#include "session/session.h"

#include <algorithm>

namespace booking {

// Starts from the base row and sets the concession fields over it. Most values come from what the
// checks left in the state, so it is called after they pass; a state fresh from its constructor
// would give zero sizes, weights and amounts.
InvoiceRow concessionRow(const ConcessionState &s)
{
    const ConcessionEntry &e = s.in;
    const ConcessionContext &ctx = s.cx;
    InvoiceRow row = buildBookingRow(s);
    row.Region = s.result.region;
    row.Amount = s.bookingAmount;
    row.PartyCode = s.partyCode;
    row.BranchCode = s.workBranch;
    row.BookingTime = db::clockText(s.serverNow.time(), true);  // the server's time to the millisecond
    // A number, not the typed text: whatever does not begin with a number is stored as 0.
    row.Pincode = valueOf(e.postalCodeText);
    row.Weight_Type = charges::weightType(e.documentType, ctx.scaleWeight);
    row.BOOKING_TYPE = s.type;
    row.Pickup = s.pickup;
    row.SMS_Status = s.smsCity;
    row.Emp_Code = s.empCode;
    row.COD_INV_AMOUNT = s.codInvAmount;
    row.COD_CHARGES_AMOUNT = s.codCharge;
    row.COD_CHARGE_TYPE = s.codChargeType;
    row.PACKING_TYPE = s.packing.type;
    row.PACKING_CHARGE = s.packing.charge;
    row.OBCShareAmount = 0;
    row.CUST_GST_ID = s.custGstId.trimmed();
    row.IGST_STATUS = s.gst.split.IGST_STATUS;
    row.GTA_STATUS = s.gst.gtaStatus;
    row.MOBILE_No = e.mobileNo.trimmed();
    // The comparison is exact after trimming: " Yes " gives 1, while "YES", "No" and an empty text
    // give 0.
    row.CC_Priority = e.ccPriority.trimmed() == u"Yes" ? 1 : 0;
    row.Ver_No = ctx.version;
    row.VOL_METRIC_STATUS = e.volumetric.status.trimmed() == u"Yes" ? 1 : 0;
    row.PAR_LENGTH = s.sizes[0];
    row.PAR_WIDTH = s.sizes[1];
    row.PAR_HEIGHT = s.sizes[2];
    row.VOL_WEIGHT = s.volWeight;
    row.TOT_WEIGHT = s.totWeight;
    row.ODA_CHARGE = s.oda;
    row.SUB_BRANCHCODE = ctx.centreCode;
    row.PAYMENT_TYPE = e.payment.trimmed();
    row.PAYMENT_REFNO = e.paymentRefNo.trimmed();
    row.BOOKING_WEIGHT = charges::bookingWeight(s.mode, valueOf(e.weight));
    row.DELIVERY_TYPE = s.deliveryType;
    row.RATE_TYPE = s.rateType;
    row.COMP_CODE = QStringLiteral("ZVN");
    row.LOCAL_BOOKING_STATUS = 0;
    return row;
}

// Consecutive steps on one database share one transaction, so they cost one flushed
// commit instead of one each. Each step is a savepoint of its own: a failing step is
// undone alone and the others are kept. When the shared commit itself fails, the
// group's steps are reported as failed and what they told the result is taken back.
// Whether each step has anything to write is asked first: a group with nothing to write
// begins no transaction at all.
void runAfterCommitSteps(const std::vector<AfterCommitStep> &steps, ConcessionResult &r)
{
    for (size_t i = 0; i < steps.size();) {
        // Only neighbouring steps are grouped, so the order of the list is kept: connections A, A,
        // B, A make three groups, not two.
        size_t end = i + 1;
        while (end < steps.size() && steps[end].db.connectionName() == steps[i].db.connectionName()) ++end;
        // Per step of the group: run it, or not, or its failure to tell (in the steps' order).
        std::vector<bool> runs(end - i, true);
        // An empty text means the step's question did not fail; a failure's text is never empty,
        // as it holds at least " failed: ".
        std::vector<QString> failed(end - i);
        const auto fails = [&steps, &r](size_t k) {
            if (steps[k].endsScreen) r.closesScreen = true;
        };
        // The questions are asked before the group's transaction begins, and those of a later
        // group only after the earlier groups have finished, so they see what those committed. A
        // step without a question counts as having something to write.
        for (size_t k = i; k < end; ++k) {
            if (!steps[k].writes) continue;
            try {
                runs[k - i] = steps[k].writes();
            } catch (const db::DbError &err) {
                runs[k - i] = false;
                failed[k - i] = steps[k].name + QStringLiteral(" failed: ") + err.message();
                fails(k);
            }
        }
        const bool writes = std::find(runs.begin(), runs.end(), true) != runs.end();
        if (!writes) {
            // No transaction is needed here, but a step whose question failed must still be
            // reported before the group is skipped.
            for (const QString &failure : failed)
                if (!failure.isEmpty()) r.afterCommitFailures << failure;
            i = end;
            continue;
        }
        // Taken after the questions and before any step runs, so that going back to it removes the
        // messages and verdicts the group's steps put in the result, but nothing from earlier
        // groups.
        const ConcessionResult before = r;
        QStringList kept;
        size_t reached = i;  // the steps before it have run (or been told failed)
        bool monthDecides = true;
        // Only steps that will run have a say: one running step without the flag makes the whole
        // group an ordinary write, while a skipped one changes nothing.
        for (size_t k = i; k < end; ++k)
            if (runs[k - i] && !steps[k].monthDecides) monthDecides = false;
        try {
            db::Transaction group(steps[i].db, monthDecides ? db::Transaction::Kind::MonthDecides : db::Transaction::Kind::Write);
            for (; reached < end; ++reached) {
                const size_t k = reached;
                if (!runs[k - i]) {
                    if (!failed[k - i].isEmpty()) r.afterCommitFailures << failed[k - i];
                    continue;
                }
                // The inner catch keeps a step's database error from reaching the outer one. The
                // outer catch therefore sees either a group that could not begin, with reached
                // still at i, or a failed shared commit, with reached at end.
                try {
                    db::Transaction step(steps[k].db);
                    steps[k].run();
                    step.commit();
                    kept << steps[k].name;
                } catch (const db::DbError &err) {
                    r.afterCommitFailures << steps[k].name + QStringLiteral(" failed: ") + err.message();
                    fails(k);
                }
            }
            group.commit();
        } catch (const db::DbError &err) {
            // The failures and the closing of the screen are saved before the result is put back,
            // as both must survive it. Say A was kept, B failed and C had nothing to write when
            // the commit fails: the list then holds B's own error followed by A with the commit's
            // error, and C is not mentioned.
            QStringList failures = r.afterCommitFailures;
            const bool closes = r.closesScreen;
            r = before;
            r.closesScreen = closes;
            for (size_t k = i; k < reached; ++k)  // the steps kept, undone with the group
                if (runs[k - i] && kept.contains(steps[k].name)) {
                    failures << steps[k].name + QStringLiteral(" failed: ") + err.message();
                    fails(k);
                }
            // A group that could not begin ran none of its steps: each is told, never dropped.
            for (size_t k = reached; k < end; ++k) {
                if (runs[k - i]) {
                    failures << steps[k].name + QStringLiteral(" failed: ") + err.message();
                    fails(k);
                } else if (!failed[k - i].isEmpty()) failures << failed[k - i];
            }
            r.afterCommitFailures = failures;
        }
        i = end;
    }
}

// The steps run after this function has returned, so its local texts are captured by value; the
// state and the row are reached by reference. The questions look only at those copied texts and
// cost no read.
std::vector<AfterCommitStep> customerRecordSteps(const ConcessionState &s, const InvoiceRow &row)
{
    const ConcessionEntry &e = s.in;
    const ConcessionContext &ctx = s.cx;
    const QString mobile = e.mobileNo.trimmed();
    const QString gstId = row.CUST_GST_ID;
    const QString to5 = e.toAddr[4].trimmed();
    return {
        {QStringLiteral("the customer GST number"), ctx.config,
         [&, mobile] { db::proc::SP_INSERT_CUST_GST_DETAILS(ctx.config, row.CUST_GST_ID, mobile, ctx.branch); },
         [gstId] { return !gstId.isEmpty(); }},
        {QStringLiteral("the sender's address"), ctx.config,
         [&, mobile] {
             std::array<QString, 5> from;
             for (int i = 0; i < 5; ++i) from[static_cast<size_t>(i)] = e.fromAddr[i].trimmed();
             db::proc::SP_INSERT_CUSTOMER_ADDRESS_DETAILS(ctx.config, mobile, from, ctx.branch);
         },
         [mobile] { return !mobile.isEmpty(); }},
        {QStringLiteral("the consignee's address"), ctx.config,
         [&, to5] {
             std::array<QString, 4> to;
             for (int i = 0; i < 4; ++i) to[static_cast<size_t>(i)] = e.toAddr[i].trimmed();
             // The post office's pincode when one was chosen, else the six-digit pincode.
             qint64 pin = static_cast<qint64>(valueOf(e.pinCode));
             if (pin == 0) pin = static_cast<qint64>(valueOf(e.postalCodeText));
             db::proc::SP_INSERT_TO_CUSTOMER_ADDRESS_DETAILS(ctx.config, to5, row.CityCode, pin, to, ctx.branch, row.PartyCode);
         },
         [to5] { return !to5.isEmpty(); }},
    };
}

AfterCommitStep autoManifestStep(const ConcessionState &s, const InvoiceRow &row, ConcessionResult &r)
{
    const ConcessionEntry &e = s.in;
    const ConcessionContext &ctx = s.cx;
    const qint64 n = row.ConsignmentNo;
    // Three cases: not manifesting gives no message and no write, manifesting with a destination
    // writes, and manifesting without one only sets the message below.
    const bool files = ctx.manifesting && !e.mfDestination.trimmed().isEmpty();
    if (ctx.manifesting && !files) {  // told at once: nothing is written for it
        r.manifestMessage = QStringLiteral("Consign No : %1 not Manifested. Please Remove from Manifest Tray.").arg(n);
        r.manifestTitle = QStringLiteral("Manifest Error");
    }
    return {QStringLiteral("the manifest"), ctx.main,
            [&s, &e, &ctx, &r, n] {
                const AutoManifestInput in{s.bookingDate, e.mfDestination.trimmed(), n, valueOf(e.weight), e.contain[0],
                                           e.pieces, ctx.loginUser, ctx.regionCode, ctx.branch, ctx.hostName, e.clock};
                r.manifestMessage = AutoManifest(ctx.main, ctx.config, in).message;
                r.manifestTitle = QStringLiteral("Auto Manifest");
            },
            [files] { return files; }, true};  // a completed packet's number: the month's rows prove it
}

// The question reads the series when this step's group is reached, not when the step is built. The
// verdict is set only if close returns; otherwise seriesClosed stays as it was.
AfterCommitStep seriesCloseStep(QSqlDatabase config, qint64 n, std::function<bool()> close, ConcessionResult &r)
{
    return {QStringLiteral("the series close"), config, [close, &r] { r.seriesClosed = close(); },
            [config, n] { return AnyOpenSeriesEndsAt(config, n); }};
}

namespace {

std::vector<AfterCommitStep> afterCommitSteps(const ConcessionState &s, const InvoiceRow &row, ConcessionResult &r)
{
    const ConcessionEntry &e = s.in;
    const ConcessionContext &ctx = s.cx;
    const qint64 n = row.ConsignmentNo;
    const qint64 pin = static_cast<qint64>(valueOf(e.postalCodeText));
    std::vector<AfterCommitStep> steps = {
        {QStringLiteral("the pincode log"), ctx.main,
         [&, n, pin] { db::proc::sp_No_Service_Pincode(ctx.main, pin, n, ctx.loginUser.trimmed()); },
         [&ctx, pin] { return !db::proc::IsZipcodeKnown(ctx.main, pin); }, true},  // the month alone
        autoManifestStep(s, row, r),
    };
    // Must come before the customer steps are appended, while the manifest is still the last
    // element.
    steps.back().endsScreen = true;  // a failed manifest closes the screen (the booking stays)
    const std::vector<AfterCommitStep> customer = customerRecordSteps(s, row);
    steps.insert(steps.end(), customer.begin(), customer.end());
    // Needs both the mode "Paid" and a GST id in the row; the mode was trimmed at the start of the
    // save, so the plain comparison is enough.
    const bool einvoice = s.mode == u"Paid" && !row.CUST_GST_ID.isEmpty();
    steps.push_back({QStringLiteral("the e-invoice request"), ctx.main,
                     [&, n] { db::proc::SP_PAID_GST_EINVOICE(ctx.main, n, s.bookingDate); }, [einvoice] { return einvoice; }});
    steps.push_back(seriesCloseStep(ctx.config, n, [&, n] { return modeSeries().afterStore(ctx, s, n); }, r));
    return steps;
}

}  // namespace

bool checkAndStore(ConcessionState &s, ConcessionResult &r, const SaveChecks &checks,
                   const std::function<InvoiceRow()> &row, const InvoiceColumns &columns, const NumberSource &number)
{
    // Copies the working values into the result on each way out. It has to run after the base part
    // of r is assigned, because that assignment replaces workBranch, bookingDate and the other
    // inherited fields. A region already in the result is kept.
    auto found = [&s, &r] {
        r.workBranch = s.workBranch;
        r.bookingDate = s.bookingDate;
        r.rateType = s.rateType;
        r.tariffMinimum = s.tariffMinimum;
        r.gst = s.gst;
        r.smsCity = s.smsCity;
        r.gtaWeight = s.result.gtaWeight;
        if (r.region.isEmpty()) r.region = s.result.region;
    };
    try {
        if (auto refused = runSaveChecksInOneRead(checks, s)) {
            static_cast<SaveResult &>(r) = *refused;
            found();
            return false;
        }
        static_cast<SaveResult &>(r) = s.result;
        // The fitted row is kept in the result and is the one stored, so the after-commit steps
        // and the run's count work from the same values.
        r.row = fittedToColumns(row());
        // The optional hook runs once the checks have passed and the row is ready. A DbError from
        // it is handled like a failed store, and the booking is not written.
        if (s.ctx.beforeStore) s.ctx.beforeStore();
        storeBooking(s.ctx, r.row, columns, number);  // a failure rolls back: nothing is stored
        r.kind = SaveResult::Kind::Stored;
    } catch (const db::DbError &err) {
        // This replaces the whole base part, the row included, so the notices and field texts the
        // checks gathered are copied back afterwards.
        static_cast<SaveResult &>(r) = saveFailure(err, s.result.region);
        r.notices = s.result.notices;
        r.fieldTexts = s.result.fieldTexts;
        found();
        return false;
    }
    found();
    noteSorting(s.ctx.main, s.entry, r);  // the prints take the sorting code and its sector from here
    return true;
}

ConcessionEntry concessionTextsOf(const BookingEntry &entry)
{
    ConcessionEntry c;
    // Assigning through the base reference fills only the inherited part; the concession's own
    // members keep their defaults until they are set.
    static_cast<BookingEntry &>(c) = entry;
    // Pairs each form key with the member it fills. A new text member needs a pair here, or it
    // stays empty whatever the form gives. The texts are copied untrimmed.
    const std::pair<const char *, QString ConcessionEntry::*> texts[] = {
        {"bookingType", &ConcessionEntry::bookingType}, {"branchCode", &ConcessionEntry::branchCode},
        {"deliveryType", &ConcessionEntry::deliveryType}, {"postalCodeText", &ConcessionEntry::postalCodeText},
        {"custGstId", &ConcessionEntry::custGstId},     {"payment", &ConcessionEntry::payment},
        {"paymentRefNo", &ConcessionEntry::paymentRefNo}, {"pickup", &ConcessionEntry::pickup},
        {"empCode", &ConcessionEntry::empCode},         {"ccPriority", &ConcessionEntry::ccPriority},
        {"packing", &ConcessionEntry::packing},         {"packingAmount", &ConcessionEntry::packingAmount}};
    for (const auto &[key, member] : texts) c.*member = entry.extraValue(QLatin1String(key));
    return c;
}

ConcessionEntry concessionEntryOf(const BookingEntry &entry)
{
    ConcessionEntry c = concessionTextsOf(entry);
    c.consignNoChecked = entry.numberChecked;
    c.nonDailyDelivery = entry.noDailyService;
    c.tariffMinimum = entry.minimumRate;
    c.bookingAmount = entry.amount;
    // A limit of 0.5 is taken as it is; 0 or less means none was set and gives 0.25.
    c.docWeightLimit = entry.typedDocLimit > 0 ? entry.typedDocLimit : 0.25;
    return c;
}

ConcessionContext ConcessionContext::fromSession()
{
    ConcessionContext c;
    static_cast<SaveContext &>(c) = SaveContext::fromSession();
    const Session &s = session();
    c.volumetricSetting = s.gstrVolumetricWeight;
    c.scaleWeight = s.gblnScaleWeight;
    c.gtaStatus = s.gintGtaStatus;
    c.version = s.gstrVersion;
    c.centreCode = s.gstrCentreCode;
    c.regionCode = s.gstrRegionCode;
    return c;
}

const InvoiceColumns &concessionColumns()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const InvoiceColumns columns = withColumns(invoiceBaseColumnTable(), invoiceFullColumns());
    return columns;
}

// With documents at 3, Normal 100 sets first to 100 but counts nothing, so Concession 101 moves
// first to 101 and makes the count 1. Normal 102 only moves last; Concession 103 and 104 bring the
// count to 3 and the answer is true. The count returns to 0, but first and last stay at 101 and
// 104 for the bill. With documents at 0 no bill falls due, as the count is at least 1 when
// compared.
bool ConcessionRun::add(const QString &bookingType, qint64 number, double documents)
{
    if (count == 0) first = number;
    last = number;
    if (bookingType.trimmed() != u"Concession" || ++count != documents) return false;
    count = 0;
    return true;
}

void countInRun(ConcessionRun &run, ConcessionResult &r, const BookingEntry &entry)
{
    if (r.kind != SaveResult::Kind::Stored) return;
    r.runBillDue = run.add(r.row.BOOKING_TYPE, r.row.ConsignmentNo, charges::fieldValue(entry.extraValue(QStringLiteral("noOfDocs"))));
    // Copied after add(), so when the bill is due the copy has a count of 0 and its range in first
    // and last.
    r.run = run;
}

ConcessionResult saveConcessionBooking(const ConcessionEntry &e, const ConcessionContext &ctx)
{
    // The booking's commit and its steps' commit on the month wait for the disk once, here
    // at the end (a refused or failed save: when it made the guard wait for anything).
    db::OneDiskWait wait(ctx.main);
    db::OneWriteTurn turn;  // the booking's commit and its steps' in one turn of the folder
    ConcessionState s(e, ctx);
    // Set before the checks run, as the row's booking weight and the e-invoice step read the mode
    // from the state.
    s.mode = e.bookingMode.trimmed();
    ConcessionResult r;
    if (!checkAndStore(s, r, concessionSaveChecks(), [&s] { return concessionRow(s); }, concessionColumns(), modeSeries()))
        return r;
    r.amount = s.bookingAmount;
    // After the commit the booking stays stored whatever fails: each step runs, and each
    // failure is reported by its name.
    runAfterCommitSteps(afterCommitSteps(s, r.row, r), r);
    // The turn is given up before the wait for the disk is settled, so that other writers are not
    // held up by it.
    turn.release();
    settleDiskWait(wait, r);
    return r;
}

}  // namespace booking
