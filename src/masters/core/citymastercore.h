#pragma once

#include "editor/core/editorcore.h"
#include "print/core/linedocument.h"
#include "print/core/linesettings.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The destination cities (CityMaster) and their place names (ServiceCityMaster),
// without widgets: the city screen's save, delete, lists and printed list.
namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::city {

struct CityEntry {
    QString mode;  // "New", "Edit" or empty
    QString code;
    QString name;
    QString hub;
    QString region;
    QString state;
    QString loadedCode;  // Edit: the city as it was taken from the list
    QString loadedName;
};

bool cityExists(QSqlDatabase cn, const QString &code);
// In one transaction. New: the city and its own place name (unless that pair
// stands). Edit: the city of the loaded code, its own place name, and every other
// place name of the loaded code follows a changed code.
Outcome saveCity(QSqlDatabase cn, const CityEntry &entry, const QString &loginUser, const QString &timeOfDay);
// The city and its own place name (other place names of the code stay).
Outcome deleteCity(QSqlDatabase cn, const QString &code, const QString &name);

struct CityRow {
    QString code, name, hub, region, state;
};
QList<CityRow> cities(QSqlDatabase cn);  // by name
std::optional<CityRow> findCity(QSqlDatabase cn, const QString &code);
QStringList hubCodes(QSqlDatabase cn);   // by hub name
QStringList states(QSqlDatabase cn);
QStringList regions(QSqlDatabase cn);
// List item: name in 30, code in 10.
QString cityItemText(const CityRow &row);

// The printed city list: 45 cities a page, each page with its heading.
struct ListStyle : print::LineSettings {
    QString companyName;
    QString companyCity;
};
print::LineDocument cityList(const QList<CityRow> &rows, const ListStyle &style);

}  // namespace masters::city
