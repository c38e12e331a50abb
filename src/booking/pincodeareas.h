#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The serviceable pincodes (TBL_ZIPCODE_MASTER): the origins that serve a six-digit
// pincode, its delivery areas and whether documents reach every area daily.
namespace booking {

// The typed six-digit pincode: Empty (nothing or 0), Wrong (longer than six digits or one
// repeated digit 1-9), Short (under six digits), Ok.
enum class PincodeText { Empty, Wrong, Short, Ok };
PincodeText checkPincodeText(const QString &typed);

// One delivery area: its name and the document and parcel delivery ("NO": not booked).
struct PincodeArea {
    QString area, documents, parcels;
};
// One row of the pincode pick: pincode, area name, origin code.
struct PincodePick {
    qint64 pincode = 0;
    QString area, origin;
};

// The distinct origin codes of the pincode's active rows, in code order.
QStringList pincodeOrigins(QSqlDatabase main, qint64 pincode);
// The pincode's areas, by area name.
QList<PincodeArea> pincodeAreas(QSqlDatabase main, qint64 pincode);
// An area of the pincode whose documents are delivered other than daily ("DAILY", "DALIY").
bool pincodeWithoutDailyDelivery(QSqlDatabase main, qint64 pincode);
// The pincode's active rows for the pick, by pincode.
QList<PincodePick> pincodePicks(QSqlDatabase main, qint64 pincode);

}  // namespace booking
