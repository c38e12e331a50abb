#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The server procedures of the pickup sheets: the sheet numbers of one range shared by
// every branch, and the stored sheet.
namespace db::proc {

// The next number of the ranged counter `branch|purpose` of the configuration
// (TBL_NUMBER_COUNTER, "HO|Pickup"): its START_NO first, then one more each call, each
// number once across counters. 0, nothing taken, without the row, without a range or
// past END_NO. One transaction (the caller's when one is open).
qint64 sp_Auto_LASER_INVOICENO(QSqlDatabase cnMain, const QString &branch, const QString &purpose);

// Stores an unprinted sheet of a pickup area (PARTY_PICKUP_MASTER). Throws DbError
// (a number stored already: duplicate).
void SP_INSERT_PICKUP_DATA(QSqlDatabase cnMain, qint64 pickupId, const QDate &pickupDate, const QString &branch,
                           const QString &areaCode, const QString &areaName, const QString &machine, const QString &user);

}  // namespace db::proc
