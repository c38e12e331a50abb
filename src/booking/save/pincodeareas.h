#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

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
// The question of a pincode no origin serves, naming the firm's web site (the setting's
// text; with none the question keeps its blank place: "... Please check  Website").
QString noServiceQuestion(const QString &website);
// The service-network page to open when such a pincode is not booked: the setting's address
// when it is an http or https address, else none.
QString serviceNetworkPage(const QString &setting);

// The pincode's active rows for the pick, by pincode.
QList<PincodePick> pincodePicks(QSqlDatabase main, qint64 pincode);

// The pincode search's rows, each pincode with an origin and the origin's city name (the
// area column of the pick). From the local copy (PincodeMaster.XML: PINCODE, ORIGIN_CODE,
// CityName): the rows whose pincode begins with the typed digits (every row for none), in
// the copy's order, the city name cut to 25 characters, at most `limit` rows.
// (`columns` and `rows` as common::MasterCopy holds them.)
QList<PincodePick> pincodeCopyPicks(const QStringList &columns, const QList<QVariantList> &rows, const QString &typed,
                                    int limit);
inline constexpr int kPincodeCopyRows = 21;
// From the server: the active pincodes beginning with the digits, each origin once with
// its city name (empty when the city is missing), by pincode; none for a text that is not
// digits.
QList<PincodePick> pincodesStartingWith(QSqlDatabase main, const QString &digits);

}  // namespace booking
