#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// Destination, city list and post-office lookups of the counter booking screens
// (monthly connection). Typed values are statement parameters; errors reach the caller.
namespace booking {

struct City {
    QString code, name, hubCode, region, district;  // district empty when Null
};

// Which cities a look-up admits: every city, or only those with a city rate
// (tbl_City_Rate_Master): a row in force, or any row.
enum class CityScope { All, ActiveCityRate, AnyCityRate };

// CityMaster by the trimmed code.
std::optional<City> findCityByCode(QSqlDatabase main, const QString &code, CityScope scope = CityScope::All);
// ServiceCityMaster joined with CityMaster by the exact trimmed place name; `name` is the
// place name (the first row the server returns).
std::optional<City> findCityByPlaceName(QSqlDatabase main, const QString &placeName, CityScope scope = CityScope::All);
// The region of a city code (CityRegion); nothing when the code is unknown.
std::optional<QString> cityRegion(QSqlDatabase main, const QString &code);

struct Place {
    QString name, code;
};
// F1 city list: place names starting with the upper-cased trimmed prefix; from the name box
// with a city code given, only that city's names. `byCityCode`: in the order of city code,
// then place name (as the local copy of the service cities holds them), else as the
// database returns them.
QList<Place> searchPlaces(QSqlDatabase main, const QString &prefix, const QString &cityCode = {},
                          CityScope scope = CityScope::All, bool byCityCode = false);
// "name (25) code (10)" with one blank between: 36 characters.
QString cityListRow(const Place &p);

struct PostOffice {
    QString first;     // post office name, or the district when searched from the district box
    QString sortCode;
    QString pincode;   // empty when Null
    qint64 postId = 0;
};
struct PostOfficeQuery {
    bool fromDistrictBox = false;
    QString cityCode;   // C
    QString district;   // D, the district box
    QString pincode;    // P, the pincode box
    QString destDistrict;  // mstrDistrict
    bool sortCodeIsCity = false;  // with a district and a city code: SORT_CODE equals the code
};
// The post office of a six-digit pincode (the first row of TBL_PINCODE_MASTER with that
// PINCODE, its name in `first`); nothing when the master has none.
std::optional<PostOffice> postOfficeOfPincode(QSqlDatabase main, qint64 pincode);
// The post-office search of the pincode and district boxes, ordered by pincode.
QList<PostOffice> searchPostOffices(QSqlDatabase main, const PostOfficeQuery &q);
// "first (30)|sort code (10)|pincode (6)|post id (6)": 55 characters.
QString postOfficeRow(const PostOffice &p);

// City hot keys F5..F12 and Shift+F5..Shift+F12: installation data of the settings file
// (section CITY_HOT_KEYS, keys F5..F12 and SHIFT_F5..SHIFT_F12, each "CODE,PLACE NAME").
struct CityHotKey {
    QString code, name;  // both empty: the key puts nothing
};
// The 16 keys from the 16 setting values, F5..F12 then Shift+F5..Shift+F12.
QList<CityHotKey> parseCityHotKeys(const QStringList &settingValues);

// A pincode accepted although the master lacks it: number, city code, the typed top
// pincode (0 when none), login branch, the server's time.
void LogMissingPincode(QSqlDatabase main, qint64 consignNo, const QString &cityCode, qint64 typedPincode,
                       const QString &branchCode);

}  // namespace booking
