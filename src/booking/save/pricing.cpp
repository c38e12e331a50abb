/*
 * Turns a booking entry, the save's context and a weight into the amount a screen shows and
 * stores, by booking mode. Each factory returns a function that screens call directly and that
 * pricedChecks puts into the save's price step, where priceBooking runs it. That step takes a paid
 * booking's `amount` as its minimum rate, but an account party's `bookingAmount` and `docWeight`
 * as the charge, so a pricing must fill the right one. Tariffs are read from ctx.main, and
 * database errors pass through to the caller.
 */
#include "booking/save/pricing.h"

#include "booking/save/lookups.h"
#include "booking/save/masssave.h"
#include "booking/save/tariffs.h"
#include "data/procedures/tariffrules.h"

#include <algorithm>
#include <stdexcept>

namespace booking {

namespace {

using charges::EntryAmount;

// The booking's amount stays the entry's until a mode prices it.
EntryAmount unpriced(const BookingEntry &e)
{
    EntryAmount a;
    a.bookingAmount = e.amount;
    return a;
}

// The field shows the amount with two decimals and opens or closes.
void shownIn(EntryAmount &a, double amount, bool open)
{
    // `bookingAmount` is not touched here: a mode that must also store the shown amount sets it
    // separately.
    a.setsAmount = true;
    a.amount = amount;
    a.amountEnabled = open;
}

// A paid tariff: the field shows it with two decimals, which is the minimum rate.
void tariffShown(EntryAmount &a, double tariff)
{
    // The minimum is read back from the text so that it equals what the field shows: a tariff of
    // 45.678 gives "45.68" and a minimum of 45.68, while `amount` keeps 45.678.
    a.amount = tariff;
    a.amountText = QString::number(tariff, 'f', 2);
    a.tariffMinimum = a.amountText->toDouble();
}

void accountPriced(EntryAmount &a, const PartyAmount &p)
{
    // Both amounts are set because the save stores `bookingAmount` for an account party.
    a.amount = a.bookingAmount = p.amount;
    a.docWeight = p.docWeight;
}

EntryAmount counterPrice(const BookingEntry &e, const SaveContext &ctx, double weight)
{
    EntryAmount a = unpriced(e);
    const QString mode = e.bookingMode.trimmed();
    const QString region = e.region.trimmed();
    if (mode == charges::kAcctParty) {
        accountPriced(a, GetPartyAmount(ctx.main, e.partyCode.trimmed(), region, weight, ctx.pcNow, QString(), QString()));
    } else if (mode == charges::kIoc) {
        shownIn(a, 0, false);
        a.bookingAmount = 0;
    } else if (mode == charges::kPaid) {
        tariffShown(a, GetPaidPartyAmount(ctx.main, ctx.pcNow, ctx.workBranch, region, weight, QString(), QString(), QString(), 0));
    }
    return a;
}

}  // namespace

Pricing counterPricing()
{
    return counterPrice;
}

Pricing cityRatePricing()
{
    return [](const BookingEntry &e, const SaveContext &ctx, double weight) {
        if (e.bookingMode.trimmed() != charges::kPaid) return counterPrice(e, ctx, weight);
        EntryAmount a = unpriced(e);
        a.amount = GetCityRateAmount(ctx.main, e.cityCode.trimmed(), weight);
        // Up to 15 significant digits without trailing zeros: a rate of 45.50 shows as "45.5", and
        // the minimum follows that text.
        a.amountText = shortNumber(a.amount);
        a.tariffMinimum = charges::fieldValue(*a.amountText);
        return a;
    };
}

Pricing manualNumberPricing()
{
    return [](const BookingEntry &e, const SaveContext &ctx, double weight) {
        EntryAmount a = counterPrice(e, ctx, weight);
        if (e.bookingMode.trimmed() == charges::kAcctParty) {
            // counterPrice has already put the party's tariff in `bookingAmount`, so the closed
            // field shows the very amount that is stored.
            shownIn(a, a.bookingAmount, false);
            a.showCost = true;
        }
        return a;
    };
}

Pricing concessionPricing()
{
    return [](const BookingEntry &e, const SaveContext &ctx, double weight) {
        charges::TariffInputs in{e.bookingMode, e.extraValue(QStringLiteral("bookingType")), e.documentType, e.partyCode,
                                 e.region, e.extraValue(QStringLiteral("postalCodeText")), QString(),
                                 charges::fieldValue(e.containValue), ctx.pcNow, ctx.workBranch};
        // Filled last, since the look-up reads the mode, document type and contents value from the
        // same struct.
        in.rateType = charges::rateTypeFor(ctx.main, in.mode, in.documentType, in.containValue);
        return charges::entryAmountRule(ctx.main, in, weight);
    };
}

Pricing olderConcessionPricing()
{
    return [](const BookingEntry &e, const SaveContext &ctx, double weight) {
        const QString region = e.region.trimmed();
        const QString party = e.partyCode.trimmed();
        const QString type = e.extraValue(QStringLiteral("bookingType")).trimmed();
        const QString mode = e.bookingMode.trimmed();
        // Midnight of the PC's date, so the time of day does not reach these tariffs, unlike the
        // counter's, which get pcNow whole.
        const QDateTime day(ctx.pcNow.date(), QTime(0, 0));
        EntryAmount a = unpriced(e);
        if (mode == charges::kAcctParty) {
            // Only the field goes to 0.00; `bookingAmount` remains the entry's.
            if (type == u"Orvane") shownIn(a, 0, true);
            else accountPriced(a, GetPartyAmount(ctx.main, party, region, weight, day, QString(), QString()));
        } else if (mode == charges::kIoc) {
            shownIn(a, 0, false);
        } else if (mode == charges::kPaid) {
            if (type == u"Normal") {
                tariffShown(a, GetPaidPartyAmount(ctx.main, day, ctx.workBranch, region, weight, QString(), QString(), QString(), 0));
            } else if (type == u"Concession" || type == u"Orv Economic") {
                tariffShown(a, GetPaidPartySlabAmount(ctx.main, party, region, weight, day).amount);
            } else if (type == u"Bulk Party") {
                tariffShown(a, GetBulkPartySlabAmount(ctx.main, party, region, weight, day).amount);
                a.amountOpen = false;
            } else {
                shownIn(a, 0, true);
            }
        }
        return a;
    };
}

Pricing massPricing(std::shared_ptr<RegionalRates> kept)
{
    // Copies of this function share one `kept`, which must not be null. If party A's pair is 40
    // and 10 and party B has none for its region, B is priced on 40 and 10, so the order of
    // bookings matters.
    return [kept = std::move(kept)](const BookingEntry &e, const SaveContext &ctx, double weight) {
        EntryAmount a = unpriced(e);
        const QString mode = e.bookingMode.trimmed();
        if (mode == charges::kIoc) {
            shownIn(a, 0, false);
            return a;
        }
        if (mode != charges::kAcctParty) return a;
        // Set before the party look-up, so the field closes for an unknown party too.
        a.amountOpen = false;
        const QString party = e.partyCode.trimmed();
        if (!findParty(ctx.main, party)) return a;  // the field keeps its text
        if (const auto rates = partyRegionalRates(ctx.main, party, e.regionIndex)) *kept = *rates;
        a.amount = regionalAccountAmount(kept->base, kept->additional, weight);
        a.amountText = QString::number(a.amount, 'f', 2);
        return a;
    };
}

Pricing typedPricing()
{
    return [](const BookingEntry &e, const SaveContext &, double) {
        EntryAmount a = unpriced(e);
        // Other modes open the field without setting an amount, so what was typed stands.
        if (e.bookingMode.trimmed() == charges::kAcctParty) shownIn(a, 0, true);
        else a.amountOpen = true;
        return a;
    };
}

SaveChecks pricedChecks(SaveChecks checks, const Pricing &pricing)
{
    // Only the first step of that name changes, and only its `prepare`; its place in the list
    // stays. The list is taken by value, so the caller's own is unaffected.
    const auto price = std::find_if(checks.begin(), checks.end(), [](const SaveCheck &c) { return c.name == u"price"; });
    if (price == checks.end()) throw std::logic_error("the save checks have no price step");
    price->prepare = [pricing](SaveState &s) { priceBooking(s, pricing); };
    return checks;
}

}  // namespace booking
