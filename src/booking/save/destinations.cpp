/*
 * Looks up cities, service places and post offices, and lays the found ones out as fixed-width
 * list rows. Lookups of a single record return nullopt when no row matches; searches return a list
 * that may be empty. Typed values are bound as parameters, and just the fixed clauses, column
 * names and the engine's clock are joined into the SQL text. A scope can narrow the city lookups
 * to codes present in the city rate table.
 */
#include "booking/save/destinations.h"

#include "data/database.h"
#include "data/dialect.h"

namespace booking {

namespace {

QString text(const QSqlRecord &r, int i)
{
    const QVariant v = r.value(i);
    return v.isNull() ? QString() : v.toString();
}

// Cuts and pads to exactly the width, so columns line up: "ABCDEF" at width 4 gives "ABCD", and
// "AB" gives "AB" with two spaces.
QString field(const QString &s, int width)
{
    return s.left(width).leftJustified(width, QLatin1Char(' '));
}

// The condition a scope adds on a city code column.
QString scopeCondition(const QString &column, CityScope scope)
{
    // Each clause starts with AND, so it can only follow an existing WHERE condition. The column
    // is a parameter because the joined query has to qualify it with its table alias.
    switch (scope) {
    case CityScope::All: return {};
    case CityScope::ActiveCityRate:
        return QStringLiteral(" AND ") + column + QStringLiteral(" IN (SELECT CityCode FROM tbl_City_Rate_Master WHERE Active_Status = 1)");
    case CityScope::AnyCityRate:
        return QStringLiteral(" AND ") + column + QStringLiteral(" IN (SELECT CityCode FROM tbl_City_Rate_Master)");
    }
    return {};
}

// Reads by position: both city queries must select code, name, hub, region and district in this
// order.
City cityOf(const QSqlRecord &r)
{
    return {text(r, 0), text(r, 1), text(r, 2), text(r, 3), text(r, 4)};
}

}  // namespace

std::optional<City> findCityByCode(QSqlDatabase main, const QString &code, CityScope scope)
{
    const auto r = db::firstRow(main, QStringLiteral("SELECT CityCode, CityName, HubCode, Region, District FROM CityMaster"
                                                     " WHERE CityCode = ?") + scopeCondition(QStringLiteral("CityCode"), scope),
                                {code.trimmed()});
    if (!r) return std::nullopt;
    return cityOf(*r);
}

// The name returned is the service place's own, not that of the city it belongs to. The inner join
// means a place whose code is not in CityMaster is not found.
std::optional<City> findCityByPlaceName(QSqlDatabase main, const QString &placeName, CityScope scope)
{
    const auto r = db::firstRow(main, QStringLiteral("SELECT c.CityCode, s.SCityName, c.HubCode, c.Region, c.District"
                                                     " FROM ServiceCityMaster s JOIN CityMaster c ON c.CityCode = s.CityCode"
                                                     " WHERE s.SCityName = ?")
                                          + scopeCondition(QStringLiteral("s.CityCode"), scope),
                                {placeName.trimmed()});
    if (!r) return std::nullopt;
    return cityOf(*r);
}

std::optional<QString> cityRegion(QSqlDatabase main, const QString &code)
{
    const auto r = db::firstRow(main, QStringLiteral("SELECT Region FROM CityMaster WHERE CityCode = ?"), {code});
    if (!r) return std::nullopt;
    // An unknown code gives nullopt, while a known city with a null region gives an empty string,
    // so callers can tell the two apart.
    return text(*r, 0);
}

QList<Place> searchPlaces(QSqlDatabase main, const QString &prefix, const QString &cityCode, CityScope scope, bool byCityCode)
{
    QString sql = QStringLiteral("SELECT SCityName, CityCode FROM ServiceCityMaster WHERE SCityName LIKE ?") + db::kLikeEscape;
    QVariantList values{db::likePrefix(prefix.trimmed().toUpper())};
    if (!cityCode.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CityCode = ?");
        // Values are appended in the order of the question marks in the SQL; the scope clause adds
        // none.
        values << cityCode.trimmed();
    }
    sql += scopeCondition(QStringLiteral("CityCode"), scope);
    // Without this flag no order is requested, and the rows come as the database returns them.
    if (byCityCode) sql += QStringLiteral(" ORDER BY CityCode, SCityName");
    QSqlQuery q = db::exec(main, sql, values);
    QList<Place> out;
    while (q.next()) out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

// The name fills positions 0 to 24, a space follows, and the code starts at 26, for 36 characters
// in all.
QString cityListRow(const Place &p)
{
    return field(p.name, 25) + QLatin1Char(' ') + field(p.code, 10);
}

// Builds one WHERE clause from the boxes that are filled in. Outside the district box, the city
// code is used alone when district and pincode are both empty, then the pincode alone, then the
// district with the pincode. From the district box, a typed district wins over the destination's
// district, and the city code is the last resort.
QList<PostOffice> searchPostOffices(QSqlDatabase main, const PostOfficeQuery &in)
{
    const QString c = in.cityCode.trimmed().toUpper();
    const QString d = in.district.trimmed();
    const QString p = in.pincode.trimmed().toUpper();
    QString where;
    QVariantList values;
    if (!in.fromDistrictBox) {
        if (d.isEmpty() && p.isEmpty()) {
            where = QStringLiteral("SORT_CODE LIKE ?") + db::kLikeEscape;
            values << db::likePrefix(c);
        } else if (d.isEmpty()) {
            where = QStringLiteral("PINCODE LIKE ?") + db::kLikeEscape;
            // The leading % lets the typed digits match past the start of the pincode: "001" finds
            // 110001.
            values << QLatin1Char('%') + db::likePrefix(p);
        } else if (in.sortCodeIsCity && !in.cityCode.trimmed().isEmpty()) {
            where = QStringLiteral("DISTRICT = ? AND SORT_CODE = ? AND PINCODE LIKE ?") + db::kLikeEscape;
            values << d << in.cityCode.trimmed() << QLatin1Char('%') + db::likePrefix(p);
        } else {
            where = QStringLiteral("DISTRICT = ? AND PINCODE LIKE ?") + db::kLikeEscape;
            values << d << QLatin1Char('%') + db::likePrefix(p);
        }
    } else if (!d.isEmpty()) {
        where = QStringLiteral("DISTRICT LIKE ?") + db::kLikeEscape;
        values << db::likePrefix(d.toUpper());
    } else if (!in.destDistrict.isEmpty()) {
        where = QStringLiteral("DISTRICT = ? AND SORT_CODE LIKE ?") + db::kLikeEscape;
        values << in.destDistrict << db::likePrefix(c);
    } else {
        where = QStringLiteral("SORT_CODE LIKE ?") + db::kLikeEscape;
        values << db::likePrefix(c);
    }
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, POST_ID FROM TBL_PINCODE_MASTER WHERE ")
                               + where + QStringLiteral(" ORDER BY PINCODE"),
                           values);
    QList<PostOffice> out;
    while (q.next()) {
        PostOffice po;
        po.pincode = q.value(0).isNull() ? QString() : q.value(0).toString();
        // The first list column depends on the box that asked: the district for the district box,
        // the post office name otherwise.
        po.first = in.fromDistrictBox ? q.value(1).toString() : q.value(2).toString();
        po.sortCode = q.value(3).toString();
        po.postId = q.value(4).toLongLong();
        out.append(po);
    }
    return out;
}

// Several offices can share a pincode; ordering by POST_ID makes the one with the lowest id the
// answer each time.
std::optional<PostOffice> postOfficeOfPincode(QSqlDatabase main, qint64 pincode)
{
    const auto r = db::firstRow(main,
                                QStringLiteral("SELECT POSTOFFICENAME, SORT_CODE, PINCODE, POST_ID FROM TBL_PINCODE_MASTER"
                                               " WHERE PINCODE = ? ORDER BY POST_ID"),
                                {QString::number(pincode)});
    if (!r) return std::nullopt;
    return PostOffice{r->value(0).toString(), r->value(1).toString(), r->value(2).toString(), r->value(3).toLongLong()};
}

// Fixed positions: the sort code starts at 31, the pincode at 42 and the post id at 49, with a bar
// before each.
QString postOfficeRow(const PostOffice &p)
{
    return field(p.first, 30) + QLatin1Char('|') + field(p.sortCode, 10) + QLatin1Char('|') + field(p.pincode, 6)
        + QLatin1Char('|') + field(QString::number(p.postId), 6);
}

QList<CityHotKey> parseCityHotKeys(const QStringList &settingValues)
{
    QList<CityHotKey> keys;
    // The list has 16 entries whatever the settings hold, so an entry's index stays its key's
    // position; missing values become empty pairs and values past the sixteenth are ignored.
    for (int i = 0; i < 16; ++i) {
        const QString v = i < settingValues.size() ? settingValues.at(i) : QString();
        // Only the first comma splits: "a, b,c" gives "A" and "B,C", and a value without a comma
        // leaves the second part empty.
        const qsizetype comma = v.indexOf(QLatin1Char(','));
        if (comma < 0) keys.append({v.trimmed().toUpper(), QString()});
        else keys.append({v.left(comma).trimmed().toUpper(), v.mid(comma + 1).trimmed().toUpper()});
    }
    return keys;
}

void LogMissingPincode(QSqlDatabase main, qint64 consignNo, const QString &cityCode, qint64 typedPincode,
                       const QString &branchCode)
{
    // The entry time is the database engine's own clock expression, so it is joined into the text,
    // and four values are bound for five columns.
    db::exec(main,
             QStringLiteral("INSERT INTO tbl_Missing_pincode (ConsignmentNo, CityCode, Pincode, BranchCode, EntryDate)"
                            " VALUES (?, ?, ?, ?, ")
                 + db::dialect(main).now() + QLatin1Char(')'),
             {consignNo, cityCode.trimmed(), typedPincode, branchCode});
}

}  // namespace booking
