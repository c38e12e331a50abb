#pragma once

#include "data/procedures/tariffrules.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The shared tariff procedures every booking screen calls: the paid tariff with its
// cut-over, ODA, GTA weight, flat city rate, seasonal vendor rate, tax rates, party
// amounts and the slab tariffs of paid and bulk parties. Each takes the connection it
// runs on (the monthly connection) and raises db::DbError to its caller; none shows a
// message. Every result is returned: nothing is left in the session or a module value.
namespace booking {

// A party's amount with the document weight of its rate row (0 when it has none): the
// note prints "Parcel" for a booking heavier than that.
struct PartyAmount {
    double amount = 0;
    double docWeight = 0;
};

// Tax rates of a period: under GST the IGST alone; before it the service tax and its
// other rate.
struct TaxRates {
    double rate = 0;
    double otherRate = 0;  // 0 under GST
};

// The instant after which the rate-typed paid tariff applies: 1 September 2024, 00:00.
QDateTime paidTariffCutOver();

// Amount of a "Paid" booking. Empty rate type = "NORMAL", declared value 0 = 100. Up to the
// cut-over instant UDF_Get_Paid_Party_Amount (six values), after it
// UDF_Get_Paid_Party_Amount_Manual (eight). Rounded to the even cent.
double GetPaidPartyAmount(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branchCode,
                          const QString &region, double weight, const QString &pincode, const QString &documentType,
                          const QString &rateType, double declaredValue);
// ODA charge of an "Acct. Party" or "Paid" booking (exact texts); 0 without a query otherwise.
double GetOdaCharge(QSqlDatabase cn, const QDateTime &bookingDate, const QString &region, double weight,
                    const QString &transactionMode, const QString &partyCode, const QString &pincode,
                    const QString &documentType);
// GTA weight of a transaction mode: the latest TBL_GTA_WEIGHT row, else 0.051 for "Paid" and
// 0.501 for any other mode.
double GetGtaWeight(QSqlDatabase cn, const QString &transactionMode);
// Flat city rate: Rate per step of Wgt_Round kg (Rate x weight when Wgt_Round is 0); 0 for a
// city without an active row.
double GetCityRateAmount(QSqlDatabase cn, const QString &cityCode, double weight);
// Seasonal rate per box x boxes.
double GetVendorRateAmount(QSqlDatabase cn, const QDateTime &bookingDate, const QString &categoryName,
                           const QString &region, double boxWeight, int boxes);
// TaxRate and OtherTaxRate of the ServiceTax row of the period (or the last one before
// it), or under GST ("GST" in gstStatus) the IGST of GST_MASTER.
TaxRates GetTaxRates(QSqlDatabase cn, const QDateTime &firstDate, const QDateTime &lastDate, const QString &gstStatus);
bool PartyHasDiscount(QSqlDatabase cn, const QString &partyCode);
inline double RoundUpToStep(double value, double step) { return tariff::roundUpToStep(value, step); }
inline double TruncateDecimals(double value, int decimals) { return tariff::truncateDecimals(value, decimals); }

// Account-party amount from the server, with the DocWeight of its PartyRateMaster row.
PartyAmount GetPartyAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                      const QDateTime &bookingDate, const QString &pincode, const QString &documentType);
// Slab amounts of paid and bulk parties (method from the party master, any ActiveStatus),
// with the rate row's document weight.
PartyAmount GetPaidPartySlabAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &bookingDate);
PartyAmount GetBulkPartySlabAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &bookingDate);
// ODA charge for the correction screens: asks the server for every transaction mode.
double GetOdaChargeAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                          const QDateTime &bookingDate, const QString &transactionMode, const QString &pincode,
                          const QString &documentType);
// Premium-service amount as the server gives it (0 when it gives nothing).
double GetOrvAmount(QSqlDatabase cn, const QString &region, double weight, double declaredValue);

}  // namespace booking
