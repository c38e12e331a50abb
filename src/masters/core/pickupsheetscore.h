#pragma once

#include "masters/core/pickupcore.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// The day's pickup sheets of a branch (frmPickupPrint), without widgets: the area list,
// the save of one numbered sheet per chosen area and the list of sheets to print.
namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::pickup {

struct Area {
    QString code, name;
};

// The branches that have pickup areas (Party_Pickup_Mapping), by code: every one in
// head-office mode, else only the user's own branch when it has areas.
QStringList mappingBranches(QSqlDatabase cn, bool headOffice, const QString &userBranch);
// An area list row: the name in 30 characters, "|", the code in 10; and back.
QString areaEntry(const Area &area);
Area areaOf(const QString &entry);
// The branch's pickup areas as list rows, by name.
QStringList pickupAreas(QSqlDatabase cn, const QString &branch);

struct SavedSheets {
    QList<qint64> numbers;  // the sheets stored, in the areas' order
    bool noNumber = false;  // the numbering gave 0: the save stopped there
};
inline const QString kNoPickupNumbersText =
    QStringLiteral("There is No Starting and Ending Number Settings for Pickup Entry. Kindly Contact Administrator");

// One sheet per area, in order: its number from the shared range ("HO", "Pickup"), then
// the stored unprinted sheet (a transaction each), each sheet whole or not at all. A 0
// stops the save; the sheets stored before stay. Throws db::DbError.
SavedSheets savePickupSheets(QSqlDatabase cn, const QDate &day, const QString &branch, const QList<Area> &areas, const Writer &who);

enum class Paper { All, A4, Cutsheet };
inline constexpr int kCutsheetParties = 11;
// The sheets of the day and branch (printed ones when `reprint`), with their party count
// ("number    |count"), fewest parties first; Cutsheet: at most 11 parties, A4: more.
// A sheet whose area has no party is not listed.
QStringList pickupSheets(QSqlDatabase cn, const QDate &day, const QString &branch, bool reprint, Paper paper);
// The sheet number of a sheet list row.
qint64 sheetNumberOf(const QString &row);

// What a sheet prints: its heading values in their widths and its parties by code.
struct SheetPrint {
    qint64 number = 0;
    QString branch, areaName, day;  // 10, 30 and 11 characters ("dd-MMM-yyyy")
    QList<std::pair<QString, QString>> parties;  // (code in 10, name in 40)
    QString printedAt;                          // the server's "yyyy-MM-dd HH:mm:ss"
};
inline constexpr int kSheetPartiesPerPage = 22;
// The sheet of the day and branch with its parties (none when it has no party). Throws
// db::DbError.
std::optional<SheetPrint> readSheetPrint(QSqlDatabase cn, const QDate &day, const QString &branch, qint64 number);
// Marks a sheet printed (again for a reprint).
void markSheetPrinted(QSqlDatabase cn, qint64 number);

}  // namespace masters::pickup
