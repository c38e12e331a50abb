#pragma once

#include "data/pipeline.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// This system's own tariff and charge functions of the server, called by the booking
// procedures on the monthly connection with the values in the order the counter sends
// them. Each is one statement on the caller's connection (so one consistent view, inside
// the caller's transaction when it has one). A null QVariant is the server's Null (the
// callers count it as 0). The rules and the tables they read are in DESIGN.md.
namespace db::proc {

// Walk-in ("Paid") tariff: the TBL_PAID_TARIFF row of the region with RATE_TYPE NORMAL in
// force on the booking date (branch row before 'ALL', document-type row before 'ALL'),
// priced by its slab method. Null when no row is in force.
QVariant UDF_Get_Paid_Party_Amount(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branchCode,
                                   const QString &region, double weight, const QString &pincode,
                                   const QString &documentType);

// The same with the rate type (a row of that type before NORMAL) and the declared value:
// FOV_PERCENT of the declared value above FOV_LIMIT is added.
QVariant UDF_Get_Paid_Party_Amount_Manual(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branchCode,
                                          const QString &region, double weight, const QString &pincode,
                                          const QString &documentType, const QString &rateType,
                                          double declaredValue);

// Account party: its PartyRateMaster row for the region, priced by the row's
// RateCalcMethod. Null when the party is not in force or has no row for the region.
QVariant UDF_Get_Party_Amount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &bookingDate, const QString &pincode, const QString &documentType);
// The same in two halves, for a save that sends its reads together: the rate row's read
// (a typed statement), and the amount from its rows.
db::Statement partyAmountRead(const QString &partyCode, const QString &region);
QVariant partyAmountFrom(const db::StatementRows &rateRows, double weight);

// Premium-service ("Orvane") amount: the RATE_TYPE 'ORVANE' tariff of the region in force
// today, with its declared-value charge. Null when there is none.
QVariant UDF_Get_Orv_Amount_Booking(QSqlDatabase cn, const QString &region, double weight, double declaredValue);

// Out-of-delivery-area charge of a six-digit pincode: from the TBL_ODA_MASTER row in force
// on the booking date (the latest EffectDate on or before it, when active):
// max(MIN_CHARGE, PER_KG x weight rounded up to whole kg). 0 for any other pincode.
QVariant UDF_GET_ODA_CHARGE(QSqlDatabase cn, const QDateTime &bookingDate, const QString &pincode,
                            const QString &transactionMode, const QString &partyCode, const QString &documentType,
                            const QString &region, double weight);

// Rate type of a paid booking: the TBL_RATE_TYPE_RULE row of the document type (or 'ALL')
// with the highest MIN_VALUE not above the declared value; "NORMAL" when none.
QString UDF_GET_RATE_TYPE(QSqlDatabase cn, const QString &documentType, double declaredValue);

// Minimum packing charge of a packing type in force on the date; Null when none.
QVariant UDF_GET_PACKING_RATE(QSqlDatabase cn, const QDate &date, const QString &packingType);

}  // namespace db::proc
