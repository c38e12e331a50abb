/*
 * Creates numbered pickup sheets for chosen areas, lists them for printing and reads one back with
 * its parties. Areas and sheets travel as fixed-width text rows that areaOf and sheetNumberOf cut
 * apart by position, so the widths used in writing and reading must agree. pickupSheets selects by
 * Print_Status, and markSheetPrinted moves a sheet from the first-print list to the reprint list.
 * Party lists and counts come from the mapping table at the time of the query; they are not stored
 * with the sheet.
 */
#include "masters/core/pickupsheetscore.h"

#include "data/database.h"
#include "data/procedures/pickup.h"
#include "masters/core/pickupcore.h"

#include <QSqlQuery>

namespace masters::pickup {

namespace {
// leftJustified pads but does not cut, so left() has to shorten first. At width 5, "12" gets three
// blanks and "1234567" becomes "12345".
QString fitted(const QString &text, int width) { return text.left(width).leftJustified(width, QLatin1Char(' ')); }
}  // namespace

QString areaEntry(const Area &area) { return fitted(area.name, 30) + QLatin1Char('|') + fitted(area.code, 10); }

// Cuts by position from both ends and never looks for the bar, so a "|" inside a name does no
// harm. A row has 41 characters: name 0 to 29, bar 30, code 31 to 40. Longer names come back
// shortened to 30.
Area areaOf(const QString &entry) { return {entry.right(10).trimmed(), entry.left(30).trimmed()}; }

QStringList mappingBranches(QSqlDatabase cn, bool headOffice, const QString &userBranch)
{
    return branchesIn(cn, QStringLiteral("Party_Pickup_Mapping"), QStringLiteral("BranchCode"), headOffice, userBranch);
}

QStringList pickupAreas(QSqlDatabase cn, const QString &branch)
{
    // DISTINCT works on the pair, so a code stored under two area names gives two rows.
    QSqlQuery q = db::exec(cn,
                           "SELECT DISTINCT PickupArea_Code, PickupArea FROM Party_Pickup_Mapping WHERE BranchCode = ? "
                           "ORDER BY PickupArea",
                           {branch.trimmed()});
    QStringList rows;
    while (q.next()) rows << areaEntry({q.value(0).toString().trimmed(), q.value(1).toString().trimmed()});
    return rows;
}

SavedSheets savePickupSheets(QSqlDatabase cn, const QDate &day, const QString &branch, const QList<Area> &areas, const Writer &who)
{
    SavedSheets saved;
    for (const Area &area : areas) {
        // The number is taken and committed first, then the sheet stored: the counter lives
        // in the configuration, and on SQLite a transaction over both files commits them one
        // by one, so a counter ended between the two would leave the range behind its sheets
        // and every later save refused. A save ended between the steps only skips a number.
        const qint64 number = db::proc::sp_Auto_LASER_INVOICENO(cn, QStringLiteral("HO"), QStringLiteral("Pickup"));
        if (number == 0) {
            saved.noNumber = true;
            return saved;
        }
        // Code and name are cut to the widths of the list row, so an area that did not come
        // through areaOf is stored in the same form.
        db::proc::SP_INSERT_PICKUP_DATA(cn, number, day, branch.trimmed(), area.code.left(10).trimmed(), area.name.left(30).trimmed(),
                                        who.hostName, who.loginUser);
        // Added only after the store has returned, so the list holds no number that was merely
        // taken.
        saved.numbers << number;
    }
    return saved;
}

QStringList pickupSheets(QSqlDatabase cn, const QDate &day, const QString &branch, bool reprint, Paper paper)
{
    // The party count decides the paper: with the limit of 11, a sheet of 11 parties goes to
    // Cutsheet and one of 12 to A4. Paper::All adds no HAVING and lists both.
    const QString having = paper == Paper::Cutsheet ? QStringLiteral(" HAVING COUNT(*) <= %1").arg(kCutsheetParties)
                           : paper == Paper::A4     ? QStringLiteral(" HAVING COUNT(*) > %1").arg(kCutsheetParties)
                                                    : QString();
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT M.PickupId, COUNT(*) FROM PARTY_PICKUP_MASTER M JOIN Party_Pickup_Mapping P "
                                          "ON P.BranchCode = M.Branch AND P.PickupArea_Code = M.PickupAreaId "
                                          "WHERE M.PickupDate = ? AND M.Branch = ? AND M.Print_Status = ? GROUP BY M.PickupId")
                               + having + QStringLiteral(" ORDER BY COUNT(*), M.PickupId"),
                           {day, branch.trimmed(), reprint ? 1 : 0});
    QStringList rows;
    while (q.next()) rows << fitted(q.value(0).toString(), 10) + QLatin1Char('|') + fitted(q.value(1).toString(), 5);
    return rows;
}

// Reads back the first column of a pickupSheets row: "57        |12   " gives 57. Text that is not
// a number gives 0.
qint64 sheetNumberOf(const QString &row) { return row.left(10).trimmed().toLongLong(); }

std::optional<SheetPrint> readSheetPrint(QSqlDatabase cn, const QDate &day, const QString &branch, qint64 number)
{
    QSqlQuery q = db::exec(cn,
                           "SELECT M.Branch, M.PickupAreaName, M.PickupDate, P.PartyCode, P.PartyName FROM PARTY_PICKUP_MASTER M "
                           "JOIN Party_Pickup_Mapping P ON P.BranchCode = M.Branch AND P.PickupArea_Code = M.PickupAreaId "
                           "WHERE M.PickupDate = ? AND M.Branch = ? AND M.PickupId = ? ORDER BY P.PartyCode",
                           {day, branch.trimmed(), number});
    SheetPrint s;
    s.number = number;
    while (q.next()) {
        // The join repeats the heading values on each row, so they are taken once, while no party
        // has been added yet.
        if (s.parties.isEmpty()) {
            s.branch = fitted(q.value(0).toString(), 10);
            s.areaName = fitted(q.value(1).toString(), 30);
            s.day = fitted(db::toDateTime(q.value(2)).date().toString(QStringLiteral("dd-MMM-yyyy")), 11);
        }
        s.parties << std::pair{fitted(q.value(3).toString(), 10), fitted(q.value(4).toString(), 40)};
    }
    if (s.parties.isEmpty()) return std::nullopt;
    // The server's time is asked for only once there is something to print.
    s.printedAt = db::serverNow(cn).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return s;
}

void markSheetPrinted(QSqlDatabase cn, qint64 number)
{
    // Also makes the sheet visible to kSheetLookup, which lists printed sheets only; results are
    // entered from there. Repeating it for a reprint changes nothing.
    db::exec(cn, "UPDATE PARTY_PICKUP_MASTER SET Print_Status = 1 WHERE PickupId = ?", {number});
}

}  // namespace masters::pickup
