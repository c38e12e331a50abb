/*
 * Keeps each destination city in step across two tables: CityMaster holds the city itself, and
 * ServiceCityMaster holds a place-name row with the same name and code. saveCity and deleteCity
 * change both inside one transaction, so a failure on the second table leaves the first unchanged.
 * The city readers share one column list and one row mapper and hand out trimmed CityRow values.
 * cityList turns such rows into a paged print document without touching the database.
 */
#include "masters/core/citymastercore.h"

#include "data/database.h"
#include "print/core/pagedwriter.h"

#include <QSqlQuery>

namespace masters::city {

bool cityExists(QSqlDatabase cn, const QString &code)
{
    return db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityCode = ?"), {code.trimmed()})
               .toLongLong() > 0;
}

// New inserts, Edit updates the row found by the loaded code, and another mode returns an empty
// not-written result before the database is touched. The code is not tested for a duplicate up
// front: the statement is simply tried, and the "already exists" notice is handed to inTransaction
// for the case that the key refuses it.
Outcome saveCity(QSqlDatabase cn, const CityEntry &e, const QString &user, const QString &timeOfDay)
{
    if (e.mode != QLatin1String("New") && e.mode != QLatin1String("Edit")) return Outcome::notWritten({});
    const QString code = e.code.trimmed(), name = e.name.trimmed();
    const Notice exists{QStringLiteral("City Code Already Exists!"), QStringLiteral("City Master"),
                        ui::Icon::Information, QStringLiteral("txtCityCode")};
    return inTransaction(
        cn,
        [&] {
            // Looks for the exact pair of name and code, since one code may carry several place
            // names and the code alone does not tell which row is the city's own.
            auto placeExists = [&](const QString &n, const QString &c) {
                return db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM ServiceCityMaster WHERE SCityName = ? AND CityCode = ?"),
                                  {n, c})
                           .toLongLong() > 0;
            };
            if (e.mode == QLatin1String("New")) {
                db::exec(cn,
                         QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, CreateUser, "
                                        "CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {code, name, e.hub.trimmed(), e.region.trimmed(), e.state.trimmed(), user, timeOfDay});
                // A pair that is already there stays as it is, with its first creator and date, so
                // the new city adds no second row for it.
                if (!placeExists(name, code))
                    db::exec(cn,
                             QStringLiteral("INSERT INTO ServiceCityMaster (SCityName, CityCode, CreateUser, CreateDate) "
                                            "VALUES (?, ?, ?, ?)"),
                             {name, code, user, timeOfDay});
                return Outcome::done({}, 1);
            }
            // The loaded values find the old rows while the typed ones replace them. Changing code
            // A1 to B2 sets B2 where the code is A1; a search by the new code would miss the row.
            const QString oldCode = e.loadedCode.trimmed(), oldName = e.loadedName.trimmed();
            const int n = db::execCount(cn,
                                        QStringLiteral("UPDATE CityMaster SET CityCode = ?, CityName = ?, HubCode = ?, "
                                                       "Region = ?, State = ?, ModiUser = ?, ModiDate = ? WHERE CityCode = ?"),
                                        {code, name, e.hub.trimmed(), e.region.trimmed(), e.state.trimmed(), user,
                                         timeOfDay, oldCode});
            // Zero rows means that no city has the loaded code any longer. Returning here leaves
            // the place-name table untouched.
            if (n == 0)
                return Outcome::notWritten({QStringLiteral("Not Updated: the city was changed or deleted at another "
                                                           "counter."),
                                            QStringLiteral("City Master"), ui::Icon::Information, QStringLiteral("cmdNew")});
            // Only the city's own place-name row (its loaded name and code) takes the new name
            // and code; the other place names of the code stay as they are, as a delete leaves
            // them.
            if (placeExists(oldName, oldCode))
                db::exec(cn,
                         QStringLiteral("UPDATE ServiceCityMaster SET SCityName = ?, CityCode = ?, ModiUser = ?, ModiDate = ? "
                                        "WHERE CityCode = ? AND SCityName = ?"),
                         {name, code, user, timeOfDay, oldCode, oldName});
            return Outcome::done({}, n);
        },
        {}, exists);
}

// Removes the city by its code, but a place-name row only where code and name both match, so the
// name passed in must be the stored one. The count in the result covers the CityMaster rows, not
// the place names.
Outcome deleteCity(QSqlDatabase cn, const QString &code, const QString &name)
{
    return inTransaction(cn, [&] {
        const int n = db::execCount(cn, QStringLiteral("DELETE FROM CityMaster WHERE CityCode = ?"), {code.trimmed()});
        db::exec(cn, QStringLiteral("DELETE FROM ServiceCityMaster WHERE CityCode = ? AND SCityName = ?"),
                 {code.trimmed(), name.trimmed()});
        return Outcome::done({QStringLiteral("City Successfully Deleted."), QStringLiteral("City Master"),
                              ui::Icon::Information, QStringLiteral("cmdNew")},
                             n);
    });
}

namespace {

// rowOf reads these columns by position, so this order, the indexes there and the field order of
// CityRow must change together.
const QString kCityColumns = QStringLiteral("CityCode, CityName, HubCode, Region, State");

CityRow rowOf(const QSqlQuery &q)
{
    // NULL becomes an empty string and outer blanks are dropped, so callers need not tell the two
    // apart.
    auto t = [&](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString().trimmed(); };
    return {t(0), t(1), t(2), t(3), t(4)};
}

}  // namespace

QList<CityRow> cities(QSqlDatabase cn)
{
    // The code as second sort key gives cities of the same name a fixed order.
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT %1 FROM CityMaster ORDER BY CityName, CityCode").arg(kCityColumns));
    QList<CityRow> out;
    while (q.next()) out << rowOf(q);
    return out;
}

std::optional<CityRow> findCity(QSqlDatabase cn, const QString &code)
{
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT %1 FROM CityMaster WHERE CityCode = ?").arg(kCityColumns),
                           {code.trimmed()});
    if (!q.next()) return std::nullopt;
    return rowOf(q);
}

QStringList hubCodes(QSqlDatabase cn)
{
    return db::texts(cn, QStringLiteral("SELECT HubCODE FROM HubMaster ORDER BY HubNAME"));
}

QStringList states(QSqlDatabase cn)
{
    return db::texts(cn, QStringLiteral("SELECT State FROM StateMaster ORDER BY State"));
}

QStringList regions(QSqlDatabase cn)
{
    return db::texts(cn, QStringLiteral("SELECT RegionName FROM RegionMaster ORDER BY RegionName"));
}

// Gives 40 characters, the name in positions 0 to 29 and the code in 30 to 39, so the code can be
// found by position even when the name contains blanks.
QString cityItemText(const CityRow &row)
{
    return fixedLeft(row.name, 30) + fixedLeft(row.code, 10);
}

print::LineDocument cityList(const QList<CityRow> &rows, const ListStyle &st)
{
    const QString m = st.leftMargin;
    const QString dashes = m + QString(80, QLatin1Char('-'));
    const print::PrintFont normal(st.fontNormal);
    print::LineDocument doc(normal);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &, int page) {
        doc.line(m).line(m);
        doc.line(m + QString(65, QLatin1Char(' ')) + QStringLiteral("Page No  :  ") + QString::number(page) +
                 QLatin1Char(' '));
        doc.line(m);
        doc.line(print::PrintFont(st.fontWide, 16), m + QString(6, QLatin1Char(' ')) + st.companyName.toUpper());
        doc.line(print::PrintFont(st.fontWide, 10), m);
        doc.line(m + QString(15, QLatin1Char(' ')) + st.companyCity.toUpper());
        doc.line(m);
        doc.line(print::PrintFont(st.fontWide, 10, true), m + QString(14, QLatin1Char(' ')) + QStringLiteral("City Report"));
        doc.font(normal).line(m).line(dashes);
        doc.line(m + QStringLiteral("S.No  City Name") + QString(19, QLatin1Char(' ')) + QStringLiteral("City Code    Hub Code     State"));
        doc.line(dashes).line(m);
    };
    // The widths 3+3+25+3+10+3+10+3+20 add up to the 80 dashes of the rules. Name, city code, hub
    // and state start at 6, 34, 47 and 60 after the margin, where the heading's captions start
    // too, so a changed width needs the same change in the heading. The index counts from 0, the
    // printed number from 1.
    layout.row = [&](print::LineDocument &, int i) {
        const CityRow &r = rows[i];
        doc.line(m + QString::number(i + 1).rightJustified(3) + QStringLiteral("   ") + fixedLeft(r.name, 25) +
                     QStringLiteral("   ") + fixedLeft(r.code, 10) + QStringLiteral("   ") + fixedLeft(r.hub, 10) +
                     QStringLiteral("   ") + fixedLeft(r.state, 20),
                 50);
    };
    layout.pageClose = [&](print::LineDocument &) { doc.line(dashes); };
    print::writePaged(doc, {print::Flow::CheckBefore, 45}, int(rows.size()), layout);
    doc.line(dashes);
    return doc;
}

}  // namespace masters::city
