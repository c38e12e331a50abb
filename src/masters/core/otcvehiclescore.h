#pragma once

#include "editor/core/editorcore.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The OTC vehicle master and the vehicles that serve the OTC sectors on a
// booking day, without widgets: the two screens call these and show the result.
namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::otc {

// Who writes: the login user; the machine's name is the server's.
struct Writer {
    QString loginUser;
};

// The vehicle master's save. `keptVehicleNo`/`keptVersion`: the row the lookup
// picked in this edit (the key of the update).
struct VehicleEntry {
    QString mode;  // "New", "Edit" or empty
    QString vehicleNo;
    QString ownedBy;
    bool active = true;
    QString keptVehicleNo;
    int keptVersion = 0;
};
Outcome saveVehicle(QSqlDatabase cn, const VehicleEntry &entry, const Writer &who);
// The version of a vehicle row as it stands (0 when it is gone).
int vehicleVersion(QSqlDatabase cn, const QString &vehicleNo);

// One item of the sector list: the detail row (Edit) or none (New), the sector.
struct SectorItem {
    qint64 tranId = 0;
    QString code;
    QString name;
    bool chosen = false;
};
// Item text: "code(10)|name(30)" in New, "id(5)|code(10)|name(30)" in Edit.
QString sectorItemText(const SectorItem &item, bool withId);

// New: the sectors without a vehicle on the day. Edit: the rows of the group.
QList<SectorItem> freeSectors(QSqlDatabase cn, const QDate &day);
QList<SectorItem> groupRows(QSqlDatabase cn, const QDate &groupDate, int groupId);

struct GroupEntry {
    QString mode;  // "New", "Edit" or empty
    QDate tranDate;
    QString vehicleNo;
    QDate groupDate;  // Edit: the group picked (its date and number)
    int groupId = 0;
    QList<SectorItem> items;
};
// New: one group of the chosen sectors under the date's next group number,
// refused when a chosen sector got a vehicle on that day meanwhile.
// Edit: chosen rows move to the date and vehicle, unchosen rows are deleted.
Outcome saveGroup(QSqlDatabase cn, const GroupEntry &entry, const Writer &who);

// The lookups of the two screens.
extern const QString kHubQuery;
extern const QString kVehicleQuery;
extern const QString kGroupQuery;

}  // namespace masters::otc
