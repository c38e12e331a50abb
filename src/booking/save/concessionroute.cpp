// The concession save's checks by booking type and mode (premium service, COD, SMS
// destinations), the employee code, volumetric weight, content value and number series,
// then its charge steps.
#include "booking/save/concessionstate.h"

#include "booking/save/notice.h"
#include "booking/save/numbersource.h"
#include "booking/save/series.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/procedures/tariffrules.h"
#include "data/statementcache.h"

namespace booking {

namespace {
using State = ConcessionState;
using Refusal = StepRefusal;
}  // namespace

bool numericText(const QString &t)
{
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}

// Turns a function that finds a refusal into a check. It runs once, in prepare, and its outcome
// goes into s.refusal, which the other three functions read. All checks made here share that one
// field, so a check's test, text and effects must run before the next check's prepare.
SaveCheck refusalCheck(const QString &name, std::function<std::optional<StepRefusal>(ConcessionState &)> find)
{
    SaveCheck c;
    c.name = name;
    // The outcome is stored even when it is nullopt, and that clears whatever an earlier check
    // left in the field.
    c.prepare = [find](SaveState &s) { concession(s).refusal = find(concession(s)); };
    c.refuses = [](const SaveState &s) { return concession(s).refusal.has_value(); };
    c.text = [](const SaveState &s) { return concession(s).refusal->text; };
    c.effects = [](const SaveState &s, SaveResult &r) {
        const Refusal &f = *concession(s).refusal;
        r.msg.title = f.title;
        // keepFocus wins over a named control: the focus is then passed on as empty.
        r.msg.focus = f.keepFocus ? QString() : f.focus;
        if (f.fieldText) r.fieldTexts.append(*f.fieldText);
    };
    return c;
}

// For entries that must be typed anew: the same control gets the focus and an empty text.
StepRefusal emptied(const QString &text, const QString &title, const QString &control)
{
    return {text, title, control, QPair<QString, QString>{control, QString()}};
}

// An empty line passes, so a caller that needs a number must ask for it separately. The length is
// tested before the digits: "12345678901" gets the message for 11 characters, "12345abc" the one
// for a text that is not a number.
std::optional<StepRefusal> mobileLineRefusal(const QString &text, const QString &control)
{
    const QString line = text.trimmed();
    if (line.isEmpty()) return std::nullopt;
    const QString title = QStringLiteral("Enter Mobile No.");
    if (line.size() > 10) return emptied(QStringLiteral("Enter 10 Digits Mobile No."), title, control);
    if (!numericText(line)) return emptied(QStringLiteral("Enter Mobile No. (10 digits)"), title, control);
    return std::nullopt;
}

// Tests in screen order and returns the first fault found: address lines, contents, pickup staff,
// amount. The state is const here, so nothing is stored. The flag adds a minimum length for the
// consignee's phone line; orvaneRefusal calls this without it.
std::optional<StepRefusal> orvaneEntryRefusal(const ConcessionState &s, bool tenDigitConsignee)
{
    const QString title = QStringLiteral("Orvane Booking");
    for (int side = 0; side < 2; ++side) {
        if (side == 0 && s.mode != kPaidMode) continue;  // the consignor's lines in mode "Paid" only
        const QString *lines = side == 0 ? s.entry.fromAddr : s.entry.toAddr;
        const QString prefix = side == 0 ? QStringLiteral("From") : QStringLiteral("To");
        // Each box name keeps its %1, because QString::arg returns a new string. The same pattern
        // can so be filled with a different line number at every use below.
        const QString box = side == 0 ? QStringLiteral("txtFAddr%1") : QStringLiteral("txtTAddr%1");
        // Starts at the third line, index 2, since the first two are asked for by the from and to
        // checks of the customer list. For i = 2 the message names Address3 and the box is
        // txtFAddr3 or txtTAddr3.
        for (int i = 2; i < 5; ++i)
            if (blank(lines[i])) return Refusal{QStringLiteral("Enter %1 Address%2").arg(prefix).arg(i + 1), title, box.arg(i + 1)};
        // Index 4 is the fifth line and holds the phone number. The loop above has already made
        // sure that it is not blank.
        if (!numericText(lines[4])) return emptied(QStringLiteral("Enter Mobile/Phone No"), QStringLiteral("Orvane"), box.arg(5));
        if (tenDigitConsignee && side == 1 && lines[4].trimmed().size() < 10)
            return Refusal{QStringLiteral("Enter 10 digit Mobile No."), QString(), box.arg(5)};
    }
    if (blank(s.entry.contain[0])) return Refusal{QStringLiteral("Enter Contain1"), QStringLiteral("Orvane"), QStringLiteral("txtContain1")};
    if (blank(s.entry.containValue) || valueOf(s.entry.containValue) == 0)
        return Refusal{QStringLiteral("Enter Contain Value"), QStringLiteral("Orvane"), QStringLiteral("txtContainValue")};
    if (blank(s.in.pickup)) return Refusal{QStringLiteral("Enter Pickup Staff Name"), QString(), QStringLiteral("txtPickup")};
    const double amount = valueOf(s.entry.amountText);
    // Zero gets its own message, as it means that no amount was entered. From there up to 100 the
    // entry is refused and emptied: 99.50 is refused, 100 passes.
    if (amount == 0) return Refusal{QStringLiteral("Enter Orvane Amount"), QString(), QStringLiteral("txtAmount")};
    if (amount < 100)
        return emptied(QStringLiteral("Enter Correct Orvane Amount. Enter Greater than Rs.100"), QString(), QStringLiteral("txtAmount"));
    return std::nullopt;
}

namespace {

std::optional<Refusal> consigneeMobile(const State &s)
{
    return mobileLineRefusal(s.entry.toAddr[4], QStringLiteral("txtTAddr5"));
}

// The premium service: the addresses, contents, pickup staff and its amount, then the
// tariff's minimum.
std::optional<Refusal> orvaneRefusal(State &s)
{
    // The entry faults are reported first, so the minimum is compared only for a complete entry.
    if (auto r = orvaneEntryRefusal(s, false)) return r;
    // With a minimum of 150 and a booking amount of 120 the save is refused and 150 is written
    // into the amount box, ready for the next try. Equal amounts pass.
    if (s.in.tariffMinimum > s.in.bookingAmount) {
        const QString min = charges::plainNumber(s.in.tariffMinimum);
        return Refusal{QStringLiteral("This Orv Consignment Minimum Rate is :") + min, QString(), QStringLiteral("txtAmount"),
                       QPair<QString, QString>{QStringLiteral("txtAmount"), min}};
    }
    // Stored only once all the tests have passed.
    s.pickup = s.in.pickup.trimmed();
    return std::nullopt;
}

// An account party's COD booking: the invoice amount, the addresses and the city's and party's COD terms.
std::optional<Refusal> codRefusal(State &s)
{
    if (blank(s.entry.codInvAmount) || valueOf(s.entry.codInvAmount) == 0)
        return Refusal{QStringLiteral("Enter COD Invoice Amount"), QString(), QStringLiteral("txtCODInvAmt")};
    // Lines three to five are required for COD, whatever the city. The mobile test further down
    // therefore never meets a blank line here.
    for (int i = 2; i < 5; ++i)
        if (blank(s.entry.toAddr[i]))
            return Refusal{QStringLiteral("Enter All To Address Fields"), QStringLiteral("COD Booking"), QStringLiteral("txtTAddr%1").arg(i + 1)};
    // The city must have an active COD row. Its second column, COD_Rate, is read again below for
    // the charge, so the order of the selected columns matters.
    const auto city = db::proc::cachedFirstRow(s.ctx.main, QStringLiteral("SELECT CityCode, COD_Rate FROM TBL_COD_City_Master"
                                                              " WHERE CityCode = ? AND Active_Status = 1"),
                                   {s.entry.cityCode.trimmed()});
    if (!city)
        return Refusal{QStringLiteral("COD Booking is not Avilable in this City. Kindly Check the Booking Type"), QString(),
                       QStringLiteral("txtDestinationCode")};
    // The format of the mobile number is tested only for a city in the SMS list, as found by the
    // smsCity step.
    if (s.smsCity == 1)
        if (auto r = consigneeMobile(s)) return r;
    s.codInvAmount = valueOf(s.entry.codInvAmount);
    const auto party = db::proc::cachedFirstRow(s.ctx.main, QStringLiteral("SELECT Charge_Type, COD_Rate FROM TBL_COD_Party_Master"
                                                               " WHERE PartyCode = ? AND Active_Status = 1"),
                                    {s.partyCode});
    // The party's own terms are optional. Without an active row the rate stays empty, and the
    // charge is worked out from the city's rate and the invoice amount.
    std::optional<charges::CodPartyRate> rate;
    if (party) rate = charges::CodPartyRate{party->value(0).toString(), party->value(1).toDouble()};
    const charges::CodCharge charge = charges::codCharge(city->value(1).toDouble(), rate, s.codInvAmount);
    s.codChargeType = charge.chargeType;
    s.codCharge = charge.charge;
    return std::nullopt;
}

// Shared by the COD check and, negated, by the account-only check, so that a booking cannot fall
// under both.
bool accountCod(const State &s)
{
    return s.type == kCod && s.mode == kAcctMode;
}

// A step that runs its finding only when the booking takes that route.
SaveCheck routeCheck(const QString &name, std::function<bool(const State &)> takes,
                     std::function<std::optional<Refusal>(State &)> find)
{
    // When the route is not taken the result is nullopt, which also clears the shared refusal. The
    // find function then does not run, so its queries are skipped and its state fields stay as
    // they are.
    return refusalCheck(name, [takes, find](State &s) { return takes(s) ? find(s) : std::nullopt; });
}

}  // namespace

SaveCheck orvaneCheck()
{
    return routeCheck(QStringLiteral("orvane"), [](const State &s) { return s.type == kOrvaneType; }, orvaneRefusal);
}

SaveCheck codCheck()
{
    return routeCheck(QStringLiteral("cod"), accountCod, codRefusal);
}

SaveCheck codAccountOnlyCheck()
{
    // An invoice amount on a booking that is neither Orvane nor an account party's COD is refused
    // and set back to "0". The last value, true, is keepFocus, so no control is named for the
    // focus.
    return routeCheck(QStringLiteral("codAccountOnly"),
                      [](const State &s) { return s.type != kOrvaneType && !accountCod(s) && valueOf(s.entry.codInvAmount) != 0; },
                      [](State &) -> std::optional<Refusal> {
                          return Refusal{QStringLiteral("COD Allowed for only Account Party"), QString(), QString(),
                                         QPair<QString, QString>{QStringLiteral("txtCODInvAmt"), QStringLiteral("0")}, true};
                      });
}

SaveCheck smsDestinationCheck()
{
    // Applies to normal bookings without a COD amount, in paid or account mode, whose city is in
    // the SMS list.
    return routeCheck(QStringLiteral("smsDestination"),
                      [](const State &s) {
                          return s.type == kNormalType && (s.mode == kPaidMode || s.mode == kAcctMode) && s.smsCity == 1
                              && valueOf(s.entry.codInvAmount) == 0;
                      },
                      [](State &s) -> std::optional<Refusal> {
                          // Within the "LOCAL" region the third address line may stay blank;
                          // elsewhere it is required. A blank mobile line passes in both cases,
                          // because consigneeMobile accepts it.
                          if (s.entry.region.trimmed() != u"LOCAL" && blank(s.entry.toAddr[2]))
                              return Refusal{QStringLiteral("Enter To Address3"), QString(), QStringLiteral("txtTAddr3")};
                          return consigneeMobile(s);
                      });
}

SaveChecks premiumRouteChecks()
{
    // The conditions exclude each other, so at most one of the four can refuse a given booking.
    // The second and the fourth need smsCity to be set already.
    return {orvaneCheck(), codCheck(), codAccountOnlyCheck(), smsDestinationCheck()};
}

namespace {

std::optional<Refusal> employeeRefusal(State &s)
{
    // The dash is set before any test, so it stands for modes without an employee code and also
    // after a refusal. Only an accepted code of two or more characters replaces it.
    s.empCode = QStringLiteral("-");
    if (s.mode != kAcctMode) return std::nullopt;
    const QString code = s.in.empCode.trimmed();
    if (code.isEmpty()) return Refusal{QStringLiteral("Enter Employee Code"), QString(), QStringLiteral("txtEmpCode")};
    if (code.size() < 2) return emptied(QStringLiteral("Enter Correct Employee Code"), QString(), QStringLiteral("txtEmpCode"));
    s.empCode = code;
    return std::nullopt;
}

// The chargeable weight: the volumetric step for status "Yes", else the actual weight.
std::optional<Refusal> volumetricRefusal(State &s)
{
    const double actual = valueOf(s.entry.weight);
    const VolumetricEntry &v = s.entry.volumetric;
    // Without the status "Yes" the volumetric boxes are set to "0" and the sizes and volumetric
    // weight to zero, so figures from an earlier entry are not saved. The total is then the actual
    // weight, shown with three decimals: 1.5 becomes "1.500".
    if (v.status.trimmed() != u"Yes") {
        static const QString boxes[] = {QStringLiteral("txtVolume"), QStringLiteral("txtWidth"), QStringLiteral("txtHeight"),
                                        QStringLiteral("txtVolWgt")};
        for (const QString &box : boxes) s.result.fieldTexts.append({box, QStringLiteral("0")});
        s.result.fieldTexts.append({QStringLiteral("txtTotWgt"), QString::number(actual, 'f', 3)});
        std::fill(std::begin(s.sizes), std::end(s.sizes), 0.0);
        s.volWeight = 0;
        s.totWeight = s.chargeWeight = actual;
        return std::nullopt;
    }
    const charges::VolumetricStep step = charges::volumetricStep(s.cx.volumetricSetting, s.entry.documentType, v.length,
                                                                 v.width, v.height, s.entry.pieces, actual);
    // Returns before anything is stored, so a refused entry does not change the sizes or weights
    // in the state.
    if (step.refusal) return Refusal{*step.refusal, QString(), step.focus};
    s.sizes[0] = valueOf(v.length);
    s.sizes[1] = valueOf(v.width);
    s.sizes[2] = valueOf(v.height);
    s.volWeight = step.weights.volumetric;
    // Total and chargeable weight are set together in both branches. The charge and tax steps read
    // s.chargeWeight, so this check has to run before them.
    s.totWeight = s.chargeWeight = step.weights.total;
    s.result.fieldTexts.append({QStringLiteral("txtVolWgt"), QString::number(s.volWeight, 'f', 3)});
    s.result.fieldTexts.append({QStringLiteral("txtTotWgt"), QString::number(s.totWeight, 'f', 3)});
    return std::nullopt;
}

}  // namespace

SaveChecks concessionRouteChecks()
{
    SaveChecks c = premiumRouteChecks();
    c.push_back(refusalCheck(QStringLiteral("employeeCode"), employeeRefusal));
    c.push_back(refusalCheck(QStringLiteral("postal"), [](State &s) -> std::optional<Refusal> {
        if (s.mode == kPaidMode && (blank(s.in.postalCodeText) || valueOf(s.in.postalCodeText) == 0))
            return Refusal{QStringLiteral("Enter Pincode"), QString(), QStringLiteral("txtPostalCode")};
        return std::nullopt;
    }));
    c.push_back(refusalCheck(QStringLiteral("volumetric"), volumetricRefusal));
    // Applies to normal bookings only. The higher bound is tested first and both bounds are
    // inclusive: 10000 is refused, 2500 adds a notice and the save goes on, 1999 passes without a
    // word.
    c.push_back(refusalCheck(QStringLiteral("normalValue"), [](State &s) -> std::optional<Refusal> {
        if (s.type != kNormalType) return std::nullopt;
        const double v = valueOf(s.entry.containValue);
        if (v >= 10000)
            return Refusal{QStringLiteral("Contain Value is Greater than Rs. 10000 Is Not Accepted Normal Booking."), QString(),
                           QStringLiteral("txtContainValue")};
        if (v >= 2000)
            s.result.notices << QStringLiteral("Contain Value is Greater than Rs. 2000 Is Not Accepted in Normal Booking. Kindly"
                                               " Collect Special Rate and Declartion Copy");
        return std::nullopt;
    }));
    // Takes the place of the base "series" check, which concessionSaveChecks leaves out. Only the
    // first check of the mode's series is used, so that list must not be empty.
    c.push_back(modeSeries().checks.front());  // the number's series, given to the mode
    return c;
}

SaveChecks concessionChargeChecks()
{
    SaveChecks c;
    // The steps in this list build on each other: this one leaves the region, rate type and
    // booking amount in the state, packing adds its charge, and taxes reads them all. Keep them in
    // this order.
    c.push_back(refusalCheck(QStringLiteral("charge"), [](State &s) -> std::optional<Refusal> {
        const BookingEntry &e = s.entry;
        const QString region = destinationRegion(e);
        s.result.region = region;
        s.rateType = charges::rateTypeFor(s.ctx.main, s.mode, e.documentType, valueOf(e.containValue));
        charges::SaveAmountInputs in;
        // The values are matched to the members by position, so a change to the order of the
        // tariff inputs must be followed here and in the taxes step.
        in.tariff = {s.mode, s.type, e.documentType, s.partyCode, region, s.in.postalCodeText.trimmed(), s.rateType,
                     valueOf(e.containValue), bookingMidnight(s), s.workBranch};
        in.chargeWeight = s.chargeWeight;
        in.typedAmount = valueOf(e.amountText);
        in.bookingAmount = s.in.bookingAmount;
        in.tariffMinimum = s.in.tariffMinimum;
        in.cashMinRateCheck = s.ctx.cashMinRateCheck;
        s.amount = charges::saveAmount(s.ctx.main, in);
        // The outcome is copied to the state and the result before the refusal is looked at, so
        // these fields are filled even when the save is refused.
        s.bookingAmount = s.amount.bookingAmount;
        s.tariffMinimum = s.amount.tariffMinimum;
        s.result.customerId = s.amount.customerId;
        s.result.podParty = s.amount.podParty;
        s.result.minimumRate = s.tariffMinimum;
        // The amount box is written here only when the charge was accepted. On a refusal its text
        // comes from the refusal itself, through fieldText below, so the two do not both write to
        // the box.
        if (s.amount.amountText && !s.amount.refusal) s.result.fieldTexts.append({QStringLiteral("txtAmount"), *s.amount.amountText});
        if (!s.amount.refusal) return std::nullopt;
        const charges::ChargeRefusal &r = *s.amount.refusal;
        Refusal out{r.text, QString(), r.focus};
        if (r.amountText) out.fieldText = QPair<QString, QString>{QStringLiteral("txtAmount"), *r.amountText};
        return out;
    }));
    c.push_back(refusalCheck(QStringLiteral("packing"), [](State &s) -> std::optional<Refusal> {
        // The minimum is looked up only when packing is "Yes" with an amount other than zero,
        // which spares other bookings the query. savePacking runs in every case, so s.packing is
        // filled for the tax step.
        if (s.in.packing.trimmed() == u"Yes" && !blank(s.in.packingAmount) && valueOf(s.in.packingAmount) != 0)
            s.minPackingCharge = charges::minimumPackingCharge(s.ctx.main, s.bookingDate);
        s.packing = charges::savePacking(s.in.packing, s.in.packingAmount, s.minPackingCharge);
        if (s.packing.refusal) return Refusal{s.packing.refusal->text, QString(), s.packing.refusal->focus};
        return std::nullopt;
    }));
    // This step does not refuse; it uses the same form as the others to fill the GST split and the
    // ODA charge, and returns nullopt at its end.
    c.push_back(refusalCheck(QStringLiteral("taxes"), [](State &s) -> std::optional<Refusal> {
        charges::GstInputs g;
        g.mode = s.mode;
        g.bookingDate = s.bookingDate;
        g.bookingAmount = s.bookingAmount;
        g.packingCharge = s.packing.charge;
        // Taken from the state and not from the input, because the partyGst step may have put the
        // party's own number there.
        g.custGstId = s.custGstId;
        g.gtaStatus = s.cx.gtaStatus;
        g.chargeWeight = s.chargeWeight;
        // The GTA weight counts only where the GTA rates are in use (gtaApplies).
        if (g.gtaStatus == 1) s.result.gtaWeight = g.gtaWeight = GetGtaWeight(s.ctx.main, s.mode);
        // The conditions run from left to right, so the region is queried only for a paid booking
        // to which the GTA rates apply. Keep the query last.
        g.regionTakesGta = s.mode == kPaidMode && charges::gtaApplies(g.gtaStatus, g.chargeWeight, g.gtaWeight)
            && db::proc::cachedScalar(s.ctx.main, QStringLiteral("SELECT Region FROM GTA_REGION WHERE Region = ?"), {s.result.region})
                   .isValid();  // a row found holds the region itself (never null)
        s.gst = charges::gstSplit(s.ctx.main, g);
        // The same tariff inputs as in the charge step, except that 0 stands in place of the
        // contents' value. The region is the one the charge step left in the result.
        charges::TariffInputs t{s.mode, s.type, s.entry.documentType, s.partyCode, s.result.region,
                                s.in.postalCodeText.trimmed(), s.rateType, 0, bookingMidnight(s), s.workBranch};
        // Both weights are passed: the one typed in and the total, which differ when the
        // volumetric step has changed the total.
        s.oda = charges::odaCharge(s.ctx.main, t, valueOf(s.entry.weight), s.totWeight);
        return std::nullopt;
    }));
    return c;
}

}  // namespace booking
