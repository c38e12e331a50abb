/*
 * Works out what a booking costs by asking the database and cleaning up what comes back. Paid,
 * account-party, ODA and Orv amounts come from server procedures; slab, city, vendor, tax and GTA
 * figures come from plain selects, with the arithmetic done here or in the tariff namespace. A
 * missing row or a Null ends as 0 or a fixed default, so a caller cannot tell "no tariff" from "a
 * tariff of zero". The two slab functions differ only in their tables and share partySlabAmount.
 * Nothing is remembered between calls except their two statement texts.
 */
#include "booking/save/tariffs.h"

#include "booking/save/lookups.h"
#include "data/database.h"
#include "data/statementcache.h"
#include "data/procedures/tariffs.h"

namespace booking {

namespace {

// Reads an absent value and a Null alike as 0, so the callers can round or multiply the result
// without a test of their own.
double orZero(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// The statements partySlabAmount reads a party's slab with, for its rate and master tables.
struct SlabTexts {
    QString rate, method;
};

// A table name cannot be a bound value, so it is joined into the text: pass only names fixed in
// the code, as the two callers do. Party and region stay bound.
SlabTexts slabTexts(const QString &rateTable, const QString &masterTable)
{
    return {QStringLiteral("SELECT DocWeight, DocAmount, DocAddlWeight, DocAddlAmount,"
                           " DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1,"
                           " DocAboveWeight2, DocAboveAmount2, WeightRound FROM ")
                + rateTable + QStringLiteral(" WHERE PartyCode = ? AND Region = ?"),
            QStringLiteral("SELECT RateCalcMethod FROM ") + masterTable + QStringLiteral(" WHERE PartyCode = ?")};
}

// Slab amount of a party from its rate table and master table (the shared tariff), by the
// tables' statements (made once a kind of party, kept prepared: each save of the party's
// booking type asks them).
PartyAmount partySlabAmount(QSqlDatabase cn, const SlabTexts &texts, const QString &partyCode, const QString &region, double weight)
{
    const QString party = partyCode.trimmed();
    const auto rate = db::proc::cachedFirstRow(cn, texts.rate, {party, region.trimmed()});
    // Without a rate row both the amount and the document weight are 0, and the method is not
    // asked for.
    if (!rate) return {};
    const tariff::SlabRate slab = tariff::SlabRate::fromRecord(*rate);
    // A party without a master row, or with a Null method, is priced by method 0.
    const QVariant method = db::proc::cachedScalar(cn, texts.method, {party});
    return {tariff::slabAmount(slab, method.isValid() && !method.isNull() ? method.toInt() : 0, weight), slab.docWeight};
}

}  // namespace

// Built in the machine's local time zone, so the instant it stands for follows that setting.
QDateTime paidTariffCutOver()
{
    return QDateTime(QDate(2024, 9, 1), QTime(0, 0));
}

namespace {

// Whether the booking date is at or before the cut-over: a local day before 31 August
// 2024 always is, one after 1 September never; those two days (and a date-time not in
// local time) are compared in full.
bool atOrBeforeCutOver(const QDateTime &d)
{
    if (d.isValid() && d.timeSpec() == Qt::LocalTime) {
        const QDate day = d.date();
        if (day < QDate(2024, 8, 31)) return true;
        if (day > QDate(2024, 9, 1)) return false;
    }
    // The comparison includes the instant itself: 1 September 00:00 still takes the earlier
    // procedure, 1 September 00:01 the later one.
    return d <= paidTariffCutOver();
}

}  // namespace

double GetPaidPartyAmount(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branchCode,
                          const QString &region, double weight, const QString &pincode, const QString &documentType,
                          const QString &rateTypeIn, double declaredValueIn)
{
    // Both defaults reach only the later procedure; the earlier one takes neither value. Only an
    // empty rate type is replaced, so one made of blanks is passed on as it is.
    const QString rateType = rateTypeIn.isEmpty() ? QStringLiteral("NORMAL") : rateTypeIn;
    const double declaredValue = declaredValueIn == 0 ? 100.0 : declaredValueIn;
    // The booking's own date chooses the procedure, not today's, so pricing an August 2024 booking
    // again later still uses the earlier tariff.
    const QVariant v = atOrBeforeCutOver(bookingDate)
        ? db::proc::UDF_Get_Paid_Party_Amount(cn, bookingDate, branchCode, region, weight, pincode.trimmed(),
                                              documentType.trimmed())
        : db::proc::UDF_Get_Paid_Party_Amount_Manual(cn, bookingDate, branchCode, region, weight, pincode.trimmed(),
                                                     documentType.trimmed(), rateType, declaredValue);
    return tariff::roundMoney(orZero(v));
}

// Takes its arguments in another order than GetOdaChargeAmount. Most of them are QStrings, so two
// swapped ones would still compile.
double GetOdaCharge(QSqlDatabase cn, const QDateTime &bookingDate, const QString &region, double weight,
                    const QString &transactionMode, const QString &partyCode, const QString &pincode,
                    const QString &documentType)
{
    // The mode is compared untrimmed and by case: "paid" or "Paid " gives 0.
    if (transactionMode != QLatin1String("Acct. Party") && transactionMode != QLatin1String("Paid"))
        return 0;
    return GetOdaChargeAmount(cn, partyCode, region, weight, bookingDate, transactionMode, pincode, documentType);
}

double GetOdaChargeAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                          const QDateTime &bookingDate, const QString &transactionMode, const QString &pincode,
                          const QString &documentType)
{
    // Only the pincode and document type are trimmed here; party, region and mode go to the
    // procedure as the caller gave them.
    return tariff::roundMoney(orZero(db::proc::UDF_GET_ODA_CHARGE(cn, bookingDate, pincode.trimmed(), transactionMode,
                                                                  partyCode, documentType.trimmed(), region, weight)));
}

double GetGtaWeight(QSqlDatabase cn, const QString &transactionMode)
{
    const QVariant v = db::proc::cachedScalar(cn,
                                  QStringLiteral("SELECT WEIGHT FROM TBL_GTA_WEIGHT WHERE TRANMODE = ?"
                                                 " ORDER BY GTA_DATE DESC LIMIT 1"),
                                  {transactionMode});
    // Only the newest row is read. If its WEIGHT is Null the fixed default applies, not the weight
    // of an older row.
    if (v.isValid() && !v.isNull()) return v.toDouble();
    return transactionMode == QLatin1String("Paid") ? 0.051 : 0.501;
}

double GetCityRateAmount(QSqlDatabase cn, const QString &cityCode, double weight)
{
    const auto r = db::firstRow(cn,
                                QStringLiteral("SELECT Rate, Wgt_Round FROM tbl_City_Rate_Master"
                                               " WHERE Active_Status = 1 AND CityCode = ? LIMIT 1"),
                                {cityCode.trimmed()});
    if (!r) return 0;
    const double rate = r->value(0).toDouble();
    // A Null Wgt_Round reads as 0 here and so means a price per kg.
    const double step = r->value(1).toDouble();
    const qint64 stepT = tariff::thousandths(step);
    // This test must stay ahead of the division below, which would otherwise divide by zero.
    if (step == 0 || stepT == 0)  // no step (or one below a thousandth): price per kg
        return tariff::roundMoney(rate * weight);
    const qint64 wt = tariff::thousandths(tariff::roundUpToStep(weight, step));
    // Steps are counted in whole thousandths, so binary fractions cannot add or lose one, and a
    // started step counts in full. At Rate 40 and Wgt_Round 0.5, a weight of 1.2 is 3 steps and
    // costs 120.
    const qint64 steps = wt / stepT + (wt % stepT != 0 ? 1 : 0);
    return tariff::roundMoney(static_cast<double>(steps) * rate);
}

double GetVendorRateAmount(QSqlDatabase cn, const QDateTime &bookingDate, const QString &categoryName,
                           const QString &region, double boxWeight, int boxes)
{
    const QVariant id = db::proc::cachedScalar(cn, QStringLiteral("SELECT Category_Id FROM tbl_Category_Master WHERE Category_Name = ?"),
                                               {categoryName});
    // An unknown category becomes id 0 and the rate is still looked up with it; the result is 0
    // unless the rate table has a row for that id.
    const int categoryId = id.isValid() && !id.isNull() ? id.toInt() : 0;
    // The newest rate already in effect on the booking date wins: with rates from 1 January and 1
    // June, a booking of 15 May takes January's. WEIGHT must equal the box weight; there is no
    // nearest bracket.
    const auto r = db::proc::cachedFirstRow(cn,
                                            QStringLiteral("SELECT Booking_Rate FROM tbl_Vendor_Rate_Master WHERE Category_Id = ?"
                                                           " AND Region = ? AND Effect_Date <= ? AND WEIGHT = ?"
                                                           " ORDER BY Effect_Date DESC LIMIT 1"),
                                            {categoryId, region.trimmed(), bookingDate, boxWeight});
    if (!r) return 0;
    // The box weight has only picked the row and is not multiplied in: 3 boxes at 150 cost 450.
    return tariff::roundMoney(boxes * orZero(r->value(0)));
}

TaxRates GetTaxRates(QSqlDatabase cn, const QDateTime &firstDate, const QDateTime &lastDate, const QString &gstStatus)
{
    const bool gst = gstStatus == QLatin1String("GST");
    const QString table = gst ? QStringLiteral("GST_MASTER") : QStringLiteral("ServiceTax");
    // The constant 0 gives both tables two columns, so one pair of statements serves both.
    const QString cols = gst ? QStringLiteral("IGST, 0") : QStringLiteral("TaxRate, OtherTaxRate");
    // The earliest row inside the period wins. For 1 to 30 April with rows of 1 January and 10
    // April, the rates of 10 April are returned for the whole period.
    auto r = db::firstRow(cn, QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM ") + table
                                  + QStringLiteral(" WHERE EffectDate >= ? AND EffectDate <= ? ORDER BY EffectDate"),
                          {firstDate, lastDate});
    // No rate begins within the period, so the last one from before its first day still holds.
    if (!r)
        r = db::firstRow(cn, QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM ") + table
                                 + QStringLiteral(" WHERE EffectDate < ? ORDER BY EffectDate DESC LIMIT 1"),
                         {firstDate});
    if (!r) return {};
    return {orZero(r->value(0)), gst ? 0.0 : orZero(r->value(1))};
}

// Only the existence of an active row counts; the discount itself is not read.
bool PartyHasDiscount(QSqlDatabase cn, const QString &partyCode)
{
    return db::firstRow(cn, QStringLiteral("SELECT 1 FROM tbl_Party_Discount_Det WHERE PartyCode = ? AND Active_Status = 1"),
                        {partyCode.trimmed()})
        .has_value();
}

PartyAmount GetPartyAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                           const QDateTime &bookingDate, const QString &pincode, const QString &documentType)
{
    PartyAmount out;
    out.amount = tariff::roundMoney(orZero(db::proc::UDF_Get_Party_Amount(
        cn, partyCode, region, weight, bookingDate, pincode.trimmed(), documentType.trimmed())));
    // A separate look-up, made whatever the amount was, so the document weight can be set while
    // the amount is 0.
    out.docWeight = partyDocWeight(cn, partyCode, region);
    return out;
}

PartyAmount GetPaidPartySlabAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &)
{
    // Built at the first call and kept for the life of the program. The booking date is not used:
    // the slab is chosen by party and region only.
    static const SlabTexts texts = slabTexts(QStringLiteral("Paid_PartyRateMaster"), QStringLiteral("Paid_PartyMaster"));
    return partySlabAmount(cn, texts, partyCode, region, weight);
}

PartyAmount GetBulkPartySlabAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &)
{
    static const SlabTexts texts = slabTexts(QStringLiteral("Bulk_PartyRateMaster"), QStringLiteral("Bulk_PartyMaster"));
    return partySlabAmount(cn, texts, partyCode, region, weight);
}

double GetOrvAmount(QSqlDatabase cn, const QString &region, double weight, double declaredValue)
{
    // Not rounded here, unlike the other amounts that come from a procedure.
    return orZero(db::proc::UDF_Get_Orv_Amount_Booking(cn, region, weight, declaredValue));
}

}  // namespace booking
