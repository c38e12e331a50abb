/*
 * Maintains the vehicles and the daily groups that give a vehicle its sectors. saveVehicle checks
 * the entry, then inserts, or updates under a row version that vehicleVersion supplied earlier.
 * For groups, freeSectors or groupRows fills the item list, the chosen flags say what to do with
 * each item, and saveGroup passes the entry to insertGroup or updateGroup. A group has one detail
 * row per sector, tied together by date and group number.
 */
#include "masters/core/otcvehiclescore.h"

#include "data/database.h"

namespace masters::otc {

const QString kHubQuery = QStringLiteral("Select HubCODE,HubNAME,CreateUser From HubMaster Order By HubCODE");
const QString kVehicleQuery =
    QStringLiteral("Select VEHICLE_NO,OWNED_BY,ACTIVE_STATUS From TBL_OTC_VEHICLE_MASTER Order By VEHICLE_NO");
// Gives one line per sector row, so a group of three sectors shows three times. Group numbers
// start again at 1 on each date, which is why the date is needed to tell equal numbers apart.
const QString kGroupQuery = QStringLiteral(
    "Select GROUP_ID as Group_Id, CAST(TRAN_DATE AS VARCHAR(10)) as Tran_Date, VEHICLE_NO "
    "From TBL_OTC_VEHICLE_DETAILS Order By GROUP_ID");

namespace {

const QString kTitle;  // the messages of these screens carry no title

// firstRefusal reports one failure at a time, so the order here decides which message comes first
// when both fields are blank.
Checks<VehicleEntry> vehicleChecks()
{
    return {
        Check<VehicleEntry>{QStringLiteral("vehicleNo"), [](const VehicleEntry &e) { return e.vehicleNo.trimmed().isEmpty(); },
         Notice::info(QStringLiteral("Enter Vehicle No."), QStringLiteral("txtVehicleName"))},
        Check<VehicleEntry>{QStringLiteral("ownedBy"), [](const VehicleEntry &e) { return e.ownedBy.trimmed().isEmpty(); },
         Notice::info(QStringLiteral("Enter Owned By"), QStringLiteral("txtCityCode"))},
    };
}

// The except number leaves the edited vehicle out of the count: saving AB1 under its own number
// finds no duplicate, while renaming it to an existing AB2 does.
bool vehicleExists(QSqlDatabase cn, const QString &vehicleNo, const QString &except = {})
{
    return db::scalar(cn,
                      QStringLiteral("SELECT COUNT(*) FROM TBL_OTC_VEHICLE_MASTER WHERE VEHICLE_NO = ? "
                                     "AND VEHICLE_NO <> ?"),
                      {vehicleNo, except})
               .toLongLong() > 0;
}

const Notice kDuplicateVehicle = Notice::info(QStringLiteral("Vehicle No. Already Exists"), QStringLiteral("txtVehicleName"));

}  // namespace

// The number to keep as keptVersion for a later saveVehicle. It must be read when the vehicle is
// loaded; read just before the save it would hide a change made in between. A vehicle that is not
// found gives 0.
int vehicleVersion(QSqlDatabase cn, const QString &vehicleNo)
{
    return db::scalar(cn, QStringLiteral("SELECT ROW_VERSION FROM TBL_OTC_VEHICLE_MASTER WHERE VEHICLE_NO = ?"),
                      {vehicleNo.trimmed()})
        .toInt();
}

// The blank-field checks run before the mode is looked at, and an unknown mode ends in an empty
// not-written result. Within the transaction the duplicate test gives the plain refusal, while the
// notice passed to inTransaction answers for a clash that the test could not yet see.
Outcome saveVehicle(QSqlDatabase cn, const VehicleEntry &e, const Writer &who)
{
    if (auto refusal = firstRefusal(vehicleChecks(), e)) return Outcome::refused(*refusal);
    const QString number = e.vehicleNo.trimmed();
    const QString owner = e.ownedBy.trimmed();
    const int active = e.active ? 1 : 0;
    if (e.mode == QLatin1String("New")) {
        return inTransaction(cn, [&] {
            if (vehicleExists(cn, number)) return Outcome::refused(kDuplicateVehicle);
            db::exec(cn,
                     QStringLiteral("INSERT INTO TBL_OTC_VEHICLE_MASTER (VEHICLE_NO, OWNED_BY, ACTIVE_STATUS, "
                                    "CREATE_USER, CREATE_DATE) VALUES (?, ?, ?, ?, ?)"),
                     {number, owner, active, who.loginUser, db::serverNow(cn)});
            return Outcome::done(Notice::info(QStringLiteral("Successfully Saved"), QStringLiteral("cmdNew")), 1);
        }, kTitle, kDuplicateVehicle);  // two counters adding one number at once: the key refuses the later
    }
    if (e.mode == QLatin1String("Edit")) {
        if (e.keptVehicleNo.trimmed().isEmpty())
            return Outcome::notWritten(Notice::info(QStringLiteral("Select Vehicle No"), QStringLiteral("cmdFindVeh")));
        return inTransaction(cn, [&] {
            if (vehicleExists(cn, number, e.keptVehicleNo.trimmed())) return Outcome::refused(kDuplicateVehicle);
            // The row is found by its kept number, so the number itself may be changed. Both
            // counters may have loaded version 3: the first save matches it and writes 4, the
            // second still asks for 3, matches no row and gets the message below instead of
            // overwriting the first.
            const int n = db::execCount(
                cn,
                QStringLiteral("UPDATE TBL_OTC_VEHICLE_MASTER SET VEHICLE_NO = ?, OWNED_BY = ?, ACTIVE_STATUS = ?, "
                               "MODI_USER = ?, MODI_DATE = ?, ROW_VERSION = ROW_VERSION + 1 "
                               "WHERE VEHICLE_NO = ? AND ROW_VERSION = ?"),
                {number, owner, active, who.loginUser, db::serverNow(cn), e.keptVehicleNo.trimmed(), e.keptVersion});
            if (n == 0)
                return Outcome::notWritten(Notice::info(
                    QStringLiteral("Not Updated: the vehicle was changed or removed at another counter. "
                                   "Select the Vehicle No again."),
                    QStringLiteral("cmdFindVeh")));
            return Outcome::done(Notice::info(QStringLiteral("Successfully Updated"), QStringLiteral("cmdNew")), n);
        }, kTitle, kDuplicateVehicle);
    }
    return Outcome::notWritten({});
}

// Code and name take 10 and 30 characters with a "|" between, 41 in all; the id adds at least 6 in
// front.
QString sectorItemText(const SectorItem &item, bool withId)
{
    const QString sector = fixedLeft(item.code, 10) + QLatin1Char('|') + fixedLeft(item.name, 30);
    if (!withId) return sector;
    const QString id = QString::number(item.tranId);
    // The id is padded but never cut, because a shortened id would name another row: 42 becomes
    // "42" and three blanks, while 123456 stays whole and moves the rest one place right.
    return (id.size() >= 5 ? id : id.leftJustified(5, QLatin1Char(' '))) + QLatin1Char('|') + sector;
}

// Lists the sectors that no vehicle has on the day. They have no detail row yet, so the id is 0,
// and they start unchosen: the user picks the ones to add.
QList<SectorItem> freeSectors(QSqlDatabase cn, const QDate &day)
{
    QList<SectorItem> out;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT SECTORCODE, SECTORNAME FROM OTCSECTORMASTER s WHERE NOT EXISTS "
                                          "(SELECT 1 FROM TBL_OTC_VEHICLE_DETAILS d WHERE d.TRAN_DATE = ? "
                                          "AND d.SECTOR_CODE = s.SECTORCODE) ORDER BY SECTORCODE"),
                           {day});
    while (q.next()) out.append({0, q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), false});
    return out;
}

// The rows start as chosen, since updateGroup deletes what is not chosen; saving an untouched list
// therefore keeps the whole group. The id is carried along because the update finds each row by
// it.
QList<SectorItem> groupRows(QSqlDatabase cn, const QDate &groupDate, int groupId)
{
    QList<SectorItem> out;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT DISTINCT TRAN_ID, SECTOR_CODE, SECTOR_NAME FROM TBL_OTC_VEHICLE_DETAILS "
                                          "WHERE TRAN_DATE = ? AND GROUP_ID = ? ORDER BY TRAN_ID"),
                           {groupDate, groupId});
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(), true});
    return out;
}

namespace {

// Saves all chosen sectors or none. Every sector is checked before the first insert, and a single
// one already taken on the date refuses the whole group, naming the vehicle that has it.
Outcome insertGroup(QSqlDatabase cn, const GroupEntry &e, const Writer &who)
{
    QList<SectorItem> chosen;
    for (const SectorItem &i : e.items)
        if (i.chosen) chosen << i;
    if (chosen.isEmpty())
        return Outcome::notWritten(Notice::info(QStringLiteral("Select the Sectors of the Vehicle. Nothing was saved."),
                                        QStringLiteral("lstSector")));
    return inTransaction(cn, [&] {
        // The lock must come before the checks and the group number. Without it two counters could
        // both find a sector free, or both read the same highest number and mix their rows in one
        // group.
        lockForWrite(cn, QStringLiteral("TBL_OTC_VEHICLE_DETAILS"));
        for (const SectorItem &i : chosen) {
            const QVariant taken = db::scalar(
                cn, QStringLiteral("SELECT VEHICLE_NO FROM TBL_OTC_VEHICLE_DETAILS WHERE TRAN_DATE = ? AND SECTOR_CODE = ?"),
                {e.tranDate, i.code.left(10).trimmed()});
            // A valid value means that a row was found, whatever its text; testing the text
            // instead would overlook a row with a blank vehicle number.
            if (taken.isValid())
                return Outcome::refused(Notice::info(QStringLiteral("Sector %1 Already Has Vehicle %2 On This Date. "
                                                            "Nothing was saved.")
                                                 .arg(i.code.trimmed(), taken.toString().trimmed()),
                                             QStringLiteral("dtpTranDate")));
        }
        // Numbers run per date: groups 1 and 2 on the day give 3, and a day without rows gives 1.
        // When the highest group is deleted its number is given out again.
        const int group = db::scalar(cn,
                                     QStringLiteral("SELECT COALESCE(MAX(GROUP_ID), 0) + 1 FROM TBL_OTC_VEHICLE_DETAILS "
                                                    "WHERE TRAN_DATE = ?"),
                                     {e.tranDate})
                              .toInt();
        // Time and machine are read once, so all rows of the group carry the same stamp.
        const QDateTime now = db::serverNow(cn);
        const QString machine = db::clientHostName(cn);
        for (const SectorItem &i : chosen)
            db::exec(cn,
                     QStringLiteral("INSERT INTO TBL_OTC_VEHICLE_DETAILS (TRAN_DATE, GROUP_ID, VEHICLE_NO, SECTOR_CODE, "
                                    "SECTOR_NAME, REMARKS, CREATE_USER, CREATE_DATE, CREATE_MACHINE) "
                                    "VALUES (?, ?, ?, ?, ?, NULL, ?, ?, ?)"),
                     {e.tranDate, group, e.vehicleNo.trimmed(), i.code.left(10).trimmed(), i.name.left(30).trimmed(),
                      who.loginUser, now, machine});
        return Outcome::done(Notice::info(QStringLiteral("Successfully Saved"), QStringLiteral("cmdNew")), chosen.size());
    });
}

// Chosen rows take the entry's date and vehicle, and the others are deleted, so clearing every
// choice removes the group. Sectors cannot be added here, as each statement works on an existing
// row. Group number 0 or an empty list means that no group was loaded.
Outcome updateGroup(QSqlDatabase cn, const GroupEntry &e, const Writer &who)
{
    if (e.groupId == 0 || e.items.isEmpty())
        return Outcome::notWritten(Notice::info(QStringLiteral("Select the Group to Edit. Nothing was updated."),
                                        QStringLiteral("cmdFindTranId")));
    return inTransaction(cn, [&] {
        const QDateTime now = db::serverNow(cn);
        const QString machine = db::clientHostName(cn);
        qint64 rows = 0;
        for (const SectorItem &i : e.items) {
            if (i.chosen)
                rows += db::execCount(cn,
                                      QStringLiteral("UPDATE TBL_OTC_VEHICLE_DETAILS SET TRAN_DATE = ?, VEHICLE_NO = ?, "
                                                     "MODI_USER = ?, MODI_DATE = ?, MODI_MACHINE = ? "
                                                     "WHERE GROUP_ID = ? AND TRAN_ID = ?"),
                                      {e.tranDate, e.vehicleNo.trimmed(), who.loginUser, now, machine, e.groupId,
                                       i.tranId});
            else
                rows += db::execCount(cn,
                                      QStringLiteral("DELETE FROM TBL_OTC_VEHICLE_DETAILS WHERE GROUP_ID = ? AND TRAN_ID = ?"),
                                      {e.groupId, i.tranId});
        }
        // Updates and deletes count together. Zero means that none of the listed rows was left; if
        // one of three was removed elsewhere, the other two are still saved and the result says 2.
        if (rows == 0)
            return Outcome::notWritten(
                Notice::info(QStringLiteral("Not Updated: the group was changed or removed at another counter."),
                     QStringLiteral("cmdFindTranId")));
        return Outcome::done(Notice::info(QStringLiteral("Successfully Updated"), QStringLiteral("cmdNew")), rows);
    });
}

}  // namespace

// The vehicle is required in both modes, so it is tested here once, before the mode picks the
// path. An unknown mode writes nothing and returns an empty notice.
Outcome saveGroup(QSqlDatabase cn, const GroupEntry &e, const Writer &who)
{
    if (e.vehicleNo.trimmed().isEmpty())
        return Outcome::refused(Notice::info(QStringLiteral("Enter Vehicle Name"), QStringLiteral("txtVehicleName")));
    if (e.mode == QLatin1String("New")) return insertGroup(cn, e, who);
    if (e.mode == QLatin1String("Edit")) return updateGroup(cn, e, who);
    return Outcome::notWritten({});
}

}  // namespace masters::otc
