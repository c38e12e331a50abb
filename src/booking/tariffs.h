#pragma once

#include "data/procedures/tariffrules.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The shared tariff procedures every booking screen calls: the paid tariff with its
// cut-over, ODA, GTA weight, flat city rate, seasonal vendor rate, tax rates, party
// amounts and the slab tariffs of paid and bulk parties. Each takes the connection it
// runs on (the monthly connection) and raises db::DbError to its caller; none shows a
// message. Their last results are left in the module values below (and in the session's
// gdblGtaWeight / gdblDocWeight), which the prints and other screens read.
namespace booking {

struct TariffModule {
    double gdblOtherTaxRate = 0;
    double gdblExtraCharge = 0;
    QString gstrExtraChargeLabel;
};
TariffModule &tariffModule();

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
// 0.501 for any other mode. Also left in session().gdblGtaWeight.
double GetGtaWeight(QSqlDatabase cn, const QString &transactionMode);
// Flat city rate: Rate per step of Wgt_Round kg (Rate x weight when Wgt_Round is 0); 0 for a
// city without an active row.
double GetCityRateAmount(QSqlDatabase cn, const QString &cityCode, double weight);
// Seasonal rate per box x boxes.
double GetVendorRateAmount(QSqlDatabase cn, const QDateTime &bookingDate, const QString &categoryName,
                           const QString &region, double boxWeight, int boxes);
// TaxRate of the ServiceTax row of the period (or the last one before it), or under GST
// ("GST" in gstStatus) the IGST of GST_MASTER. Sets tariffModule().gdblOtherTaxRate outside GST.
double GetTaxRates(QSqlDatabase cn, const QDateTime &firstDate, const QDateTime &lastDate, const QString &gstStatus);
bool PartyHasDiscount(QSqlDatabase cn, const QString &partyCode);
inline double RoundUpToStep(double value, double step) { return tariff::roundUpToStep(value, step); }
inline double TruncateDecimals(double value, int decimals) { return tariff::truncateDecimals(value, decimals); }

// Account-party amount from the server; sets session().gdblDocWeight from PartyRateMaster.
double GetPartyAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                      const QDateTime &bookingDate, const QString &pincode, const QString &documentType);
// Slab amounts of paid and bulk parties (method from the party master, any ActiveStatus);
// set session().gdblDocWeight.
double GetPaidPartySlabAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &bookingDate);
double GetBulkPartySlabAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &bookingDate);
// ODA charge for the correction screens: asks the server for every transaction mode.
double GetOdaChargeAmount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                          const QDateTime &bookingDate, const QString &transactionMode, const QString &pincode,
                          const QString &documentType);
// Premium-service amount as the server gives it (0 when it gives nothing).
double GetOrvAmount(QSqlDatabase cn, const QString &region, double weight, double declaredValue);

}  // namespace booking
