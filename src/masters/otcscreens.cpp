/*
 * Runs two entry screens: one keeps the vehicles and their owners, the other assigns a vehicle to
 * a day's sectors. Each window holds its mode ("New" or "Edit") and the row picked by a lookup,
 * and its save passes these with the field contents to otc::saveVehicle or otc::saveGroup, which
 * accept or refuse. The screen shows the returned notice and moves on only after a successful
 * save. Each step calls applyState with the controls to switch on, those to switch off and the one
 * to focus; a control named in neither list stays as it was.
 */
#include "masters/otcscreens.h"

#include "data/database.h"
#include "common/datepicker.h"
#include "data/dberror.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace masters {

namespace {

otc::Writer writer()
{
    // Read from the session at each save, not kept in the window.
    return {session().gstrLoginUser};
}

QHBoxLayout *row(const QList<QWidget *> &ws)
{
    // The layout has no parent here; the caller must add it to the window's layout, which then
    // owns it.
    auto *h = new QHBoxLayout;
    for (QWidget *w : ws) h->addWidget(w);
    return h;
}

// Shows a save's outcome; the database's refusal keeps the screen as it was.
bool showOutcome(TableEditor *w, const Outcome &out)
{
    // The notice is shown for a success too; the returned flag alone tells the caller whether to
    // go on to the next state.
    w->showNotice(out.notice);
    return out.saved();
}

}  // namespace

// ---------------------------------------------------------------- vehicle master

OtcVehicleMasterWindow::OtcVehicleMasterWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmOtcVechicleMaster"), QStringLiteral("OTC Vehicle Master"), parent)
{
    // Exit starts switched off, so Escape must switch it on before it can take the focus.
    const auto toExit = [this] { applyState({{QStringLiteral("cmdExit")}, {}, QStringLiteral("cmdExit")}); };
    // New and Edit both leave Save switched off; Return on the status box is the step that
    // switches it on.
    const auto toSave = [this] { applyState({{QStringLiteral("cmdSave")}, {}, QStringLiteral("cmdSave")}); };
    txtVehicleName = textField(QStringLiteral("txtVehicleName"), 20);
    keys(txtVehicleName)->on(Qt::Key_Escape, toExit)->on(Qt::Key_Return, [this] {
        if (txtVehicleName->text().trimmed().isEmpty())
            showNotice({QStringLiteral("Enter Vehicle No."), {}, ui::Icon::Information, QStringLiteral("txtVehicleName")});
        else
            focusControl(QStringLiteral("cmdFindCity"));
    });
    // Read-only, so an owner gets in only through the hub lookup or with a picked vehicle.
    txtCityCode = textField(QStringLiteral("txtCityCode"), 10, FieldKind::ReadOnly);
    chkStatus = new QCheckBox(QStringLiteral("Active Status"), this);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    keys(chkStatus)->on(Qt::Key_Return, toSave)->on(Qt::Key_Escape, [this] { focusControl(QStringLiteral("cmdExit")); });
    auto *findVeh = command(QStringLiteral("cmdFindVeh"), QStringLiteral("..."), [this] { cmdFindVeh_Click(); });
    auto *findCity = command(QStringLiteral("cmdFindCity"), QStringLiteral("..."), [this] { cmdFindCity_Click(); });
    auto *cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    auto *cmdEdit = command(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); });
    auto *cmdSave = command(QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); });
    auto *cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Vehicle No."), this), 0, 0);
    grid->addWidget(txtVehicleName, 0, 1);
    grid->addWidget(findVeh, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Owned By"), this), 1, 0);
    grid->addWidget(txtCityCode, 1, 1);
    grid->addWidget(findCity, 1, 2);
    grid->addWidget(chkStatus, 2, 1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(QStringLiteral("OTC Vehicle Master")));
    v->addLayout(grid);
    v->addLayout(row({cmdNew, cmdEdit, cmdSave, cmdExit}));

    // Gives the two text fields one name, so the applyState calls can switch them together as
    // "fields".
    defineGroup(QStringLiteral("fields"), {txtVehicleName, txtCityCode});
    applyState({{QStringLiteral("cmdNew"), QStringLiteral("cmdEdit"), QStringLiteral("cmdFindVeh"),
                 QStringLiteral("cmdFindCity"), QStringLiteral("chkStatus")},
                {QStringLiteral("fields"), QStringLiteral("cmdSave"), QStringLiteral("cmdExit")},
                QStringLiteral("cmdNew")});
}

void OtcVehicleMasterWindow::cmdNew_Click()
{
    // The mode is sent with the save and tells saveVehicle whether this is a new row or a change,
    // so it must be set before anything is entered.
    m_mode = QStringLiteral("New");
    txtVehicleName->clear();
    txtCityCode->clear();
    // A new vehicle starts as active; the user clears the box for one that is not.
    chkStatus->setChecked(true);
    applyState({{QStringLiteral("fields"), QStringLiteral("cmdFindCity"), QStringLiteral("cmdExit"),
                 QStringLiteral("chkStatus")},
                {QStringLiteral("cmdFindVeh"), QStringLiteral("cmdSave"), QStringLiteral("cmdEdit")},
                QStringLiteral("txtVehicleName")});
}

void OtcVehicleMasterWindow::cmdEdit_Click()
{
    m_mode = QStringLiteral("Edit");
    // Forgets the vehicle of an earlier edit, so a save before a new pick cannot carry the old
    // key.
    m_keptVehicleNo.clear();
    txtVehicleName->clear();
    txtCityCode->clear();
    applyState({{QStringLiteral("fields"), QStringLiteral("cmdFindVeh"), QStringLiteral("cmdFindCity"),
                 QStringLiteral("cmdExit"), QStringLiteral("chkStatus")},
                {QStringLiteral("cmdSave"), QStringLiteral("cmdEdit")},
                QStringLiteral("cmdFindVeh")});
}

void OtcVehicleMasterWindow::cmdFindVeh_Click()
{
    // Cleared before the list opens, so a cancelled pick also leaves no key behind.
    m_keptVehicleNo.clear();
    // The values come back in the order of the columns named here: 0 is the number, 1 the owner, 2
    // the status. Changing that order means changing the indexes below.
    const auto v = pick({otc::kVehicleQuery,
                         {QStringLiteral("VEHICLE_NO"), QStringLiteral("OWNED_BY"), QStringLiteral("ACTIVE_STATUS")},
                         QStringLiteral("OTC Vehicle Entry"),
                         {QStringLiteral("VEHICLE NO"), QStringLiteral("Owned By"), QStringLiteral("ACTIVE_STATUS")},
                         {1500, 1500, 1500},
                         QStringLiteral("TBL_OTC_VEHICLE_MASTER"),
                         {}});
    if (!v) {
        showNotice({QStringLiteral("Select Vehicle No"), {}, ui::Icon::Information, QStringLiteral("cmdFindVeh")});
        return;
    }
    m_keptVehicleNo = (*v)[0].trimmed();
    try {
        // The lookup does not return the version, so it is read here, right after the pick. Number
        // and version go to saveVehicle together as the key of the update.
        m_keptVersion = otc::vehicleVersion(gcnMain(), m_keptVehicleNo);
    } catch (const db::DbError &e) {
        // Without its version the picked number is no usable key, so it is dropped. The fields are
        // not yet touched and keep what they showed.
        m_keptVehicleNo.clear();
        showNotice({failureText(QStringLiteral("The vehicle could not be read."), e.message()), {},
                    ui::Icon::Critical, {}});
        return;
    }
    // The field remains editable while m_keptVehicleNo keeps the picked number, so the save
    // receives both the old number and the one now typed.
    txtVehicleName->setText(m_keptVehicleNo);
    txtCityCode->setText((*v)[1].trimmed());
    // Only the text "1" counts as active; any other value, an empty one included, clears the box.
    chkStatus->setChecked((*v)[2].trimmed() == QLatin1String("1"));
    focusControl(txtVehicleName);
}

void OtcVehicleMasterWindow::cmdFindCity_Click()
{
    const auto v = pick({otc::kHubQuery,
                         {QStringLiteral("HubCODE"), QStringLiteral("HubNAME"), QStringLiteral("CreateUser")},
                         QStringLiteral("Hub Master"),
                         {QStringLiteral("Hub CODE"), QStringLiteral("Hub NAME"), QStringLiteral("Create User")},
                         {1500, 1500, 1500},
                         QStringLiteral("HubMaster"),
                         {}});
    if (!v) {
        showNotice({QStringLiteral("Select Owned By"), {}, ui::Icon::Information, QStringLiteral("cmdFindCity")});
        return;
    }
    // The hub's code is stored as the owner; its name serves only to find it in the list.
    txtCityCode->setText((*v)[0].trimmed());
    focusControl(chkStatus);
}

void OtcVehicleMasterWindow::cmdSave_Click()
{
    // The raw field texts are passed on, with the mode and the kept key; nothing is checked on
    // this side.
    const Outcome out = otc::saveVehicle(gcnMain(),
                                         {m_mode, txtVehicleName->text(), txtCityCode->text(), chkStatus->isChecked(),
                                          m_keptVehicleNo, m_keptVersion},
                                         writer());
    // After a refusal the fields, the mode and the kept key all stay, so the user can correct the
    // entry and save again.
    if (!showOutcome(this, out)) return;
    // The kept version belongs to the row before this save, so the key is dropped and a further
    // edit has to pick the vehicle again.
    m_keptVehicleNo.clear();
    applyState({{}, {QStringLiteral("cmdSave"), QStringLiteral("fields"), QStringLiteral("cmdFindVeh"),
                     QStringLiteral("cmdFindCity")},
                QStringLiteral("cmdNew")});
}

// ---------------------------------------------------------------- outgoing vehicles entry

VehicleEntryWindow::VehicleEntryWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmVehicleEntry"), QStringLiteral("Outgoing Vehicles Entry"), parent)
{
    dtpTranDate = new common::DatePicker(this);
    dtpTranDate->setObjectName(QStringLiteral("dtpTranDate"));
    dtpTranDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpTranDate->setCalendarPopup(true);
    const auto toExit = [this] { applyState({{QStringLiteral("cmdExit")}, {}, QStringLiteral("cmdExit")}); };
    keys(dtpTranDate)->on(Qt::Key_Escape, toExit)->on(Qt::Key_Return, [this] { focusControl(QStringLiteral("cmdFindVeh")); });
    // Read-only: the number comes from the vehicle lookup in New and from the picked group in
    // Edit.
    txtVehicleName = textField(QStringLiteral("txtVehicleName"), 20, FieldKind::ReadOnly);
    lstSector = new QListWidget(this);
    lstSector->setObjectName(QStringLiteral("lstSector"));
    lstSector->setSelectionMode(QAbstractItemView::MultiSelection);
    // The item texts are columns padded with blanks, which line up only in a fixed-width font.
    lstSector->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstSector->setMinimumWidth(380);
    // As in the vehicle master, Return on the last input is what switches Save on.
    keys(lstSector)->on(Qt::Key_Escape, toExit)->on(Qt::Key_Return, [this] {
        applyState({{QStringLiteral("cmdSave")}, {}, QStringLiteral("cmdSave")});
    });
    auto *findVeh = command(QStringLiteral("cmdFindVeh"), QStringLiteral("..."), [this] { cmdFindVeh_Click(); });
    auto *findTran = command(QStringLiteral("cmdFindTranId"), QStringLiteral("..."), [this] { cmdFindTranId_Click(); });
    auto *cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    auto *cmdEdit = command(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); });
    auto *cmdSave = command(QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); });
    auto *cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });
    auto *cmdMaster =
        command(QStringLiteral("cmdMaster"), QStringLiteral("&Vehicle Master"), [this] { cmdMaster_Click(); });

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Booking Date"), this), 0, 0);
    grid->addWidget(dtpTranDate, 0, 1);
    grid->addWidget(findTran, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Vehicle No."), this), 1, 0);
    grid->addWidget(txtVehicleName, 1, 1);
    grid->addWidget(findVeh, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Sector Code"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(lstSector, 2, 1, 1, 2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(QStringLiteral("OTC Vehicle Entry")));
    v->addLayout(grid);
    v->addLayout(row({cmdNew, cmdEdit, cmdSave, cmdMaster, cmdExit}));
    // Tab follows the screen's rows: after the vehicle look-up comes the sector list.
    const QList<QWidget *> tabs{dtpTranDate, findTran, findVeh, lstSector, cmdNew, cmdEdit, cmdSave, cmdMaster, cmdExit};
    // Each call links two neighbours, so the list above is the whole tab order; a new control
    // belongs in it at its place on the screen.
    for (int i = 1; i < tabs.size(); ++i) setTabOrder(tabs.at(i - 1), tabs.at(i));

    const bool admin = session().gstrUserCategory == QLatin1String("Administrator");  // exactly, case and all
    // None of this window's applyState calls names cmdMaster, so what is set here holds while the
    // window lives. Adding it to one of those lists would override the category check.
    cmdMaster->setEnabled(admin);
    // The booking date starts as the server's day; if the database cannot be asked, the program's
    // clock fills in, so the window still opens.
    try {
        dtpTranDate->setDate(db::serverDay(gcnMain()));
    } catch (const db::DbError &) {
        dtpTranDate->setDate(appclock::today());
    }
    // Both lookup buttons are on before a mode is chosen, but their handlers return at once until
    // New or Edit has set m_mode.
    applyState({{QStringLiteral("cmdNew"), QStringLiteral("cmdEdit"), QStringLiteral("cmdFindVeh"),
                 QStringLiteral("cmdFindTranId"), QStringLiteral("lstSector")},
                {QStringLiteral("txtVehicleName"), QStringLiteral("cmdSave"), QStringLiteral("cmdExit")},
                QStringLiteral("cmdNew")});
}

void VehicleEntryWindow::cmdNew_Click()
{
    m_mode = QStringLiteral("New");
    txtVehicleName->clear();
    lstSector->clear();
    // The list and m_items are matched by index when saving, so they must be emptied together.
    m_items.clear();
    applyState({{QStringLiteral("dtpTranDate"), QStringLiteral("txtVehicleName"), QStringLiteral("cmdFindVeh"),
                 QStringLiteral("lstSector"), QStringLiteral("cmdExit")},
                {QStringLiteral("cmdNew"), QStringLiteral("cmdSave"), QStringLiteral("cmdEdit")},
                QStringLiteral("dtpTranDate")});
}

void VehicleEntryWindow::cmdEdit_Click()
{
    m_mode = QStringLiteral("Edit");
    txtVehicleName->clear();
    lstSector->clear();
    m_items.clear();
    // A save before a group is picked then carries group number 0 and not the group of an earlier
    // edit.
    m_groupId = 0;
    applyState({{QStringLiteral("dtpTranDate"), QStringLiteral("txtVehicleName"), QStringLiteral("cmdFindVeh"),
                 QStringLiteral("lstSector"), QStringLiteral("cmdFindTranId")},
                {QStringLiteral("cmdSave"), QStringLiteral("cmdEdit")},
                QStringLiteral("cmdFindTranId")});
}

void VehicleEntryWindow::cmdFindVeh_Click()
{
    // Works in New only, although Edit leaves the button on: there the vehicle comes with the
    // picked group.
    if (m_mode != QLatin1String("New")) return;
    const auto v = pick({otc::kVehicleQuery,
                         {QStringLiteral("VEHICLE_NO"), QStringLiteral("OWNED_BY"), QStringLiteral("ACTIVE_STATUS")},
                         QStringLiteral("OTC Vehicle Entry"),
                         {QStringLiteral("VEHICLE NO"), QStringLiteral("OWNED BY"), QStringLiteral("ACTIVE STATUS")},
                         {1500, 1500, 1500},
                         QStringLiteral("TBL_OTC_VEHICLE_MASTER"),
                         {}});
    if (!v) return;
    txtVehicleName->setText((*v)[0].trimmed());
    // Reads the free sectors of the date shown at this moment, so the date has to be set before
    // the vehicle is picked.
    FillSectorList();
}

void VehicleEntryWindow::cmdFindTranId_Click()
{
    if (m_mode != QLatin1String("Edit")) return;
    const auto v = pick({otc::kGroupQuery,
                         {QStringLiteral("Group_Id"), QStringLiteral("Tran_Date"), QStringLiteral("VEHICLE_NO")},
                         QStringLiteral("OTC Vehicle Entry"),
                         {QStringLiteral("Group Id"), QStringLiteral("Tran DATE"), QStringLiteral("VEHICLE_NO")},
                         {1500, 1500, 1500},
                         QStringLiteral("TBL_OTC_VEHICLE_DETAILS"),
                         {}});
    if (!v) return;
    // A group is its date and number together: numbers start at 1 on every date.
    m_groupId = (*v)[0].trimmed().toInt();
    // Only the first ten characters are parsed, so a time after the date does not disturb the
    // reading.
    m_groupDate = QDate::fromString((*v)[1].trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    txtVehicleName->setText((*v)[2].trimmed());
    FillSectorList();
}

void VehicleEntryWindow::FillSectorList()
{
    lstSector->clear();
    const bool edit = m_mode == QLatin1String("Edit");
    try {
        // Edit asks by the picked group's own date and number, New by the date in the field; that
        // is why m_groupDate and m_groupId must be set before this is called.
        m_items = edit ? otc::groupRows(gcnMain(), m_groupDate, m_groupId) : otc::freeSectors(gcnMain(), dtpTranDate->date());
    } catch (const db::DbError &e) {
        // The visible list is already empty, so the items go too; otherwise a save would send
        // sectors that the user cannot see.
        m_items.clear();
        showNotice({failureText(QStringLiteral("The sectors could not be read."), e.message()), {},
                    ui::Icon::Critical, {}});
        return;
    }
    // Items are added in the order of m_items, and cmdSave_Click relies on that to match each line
    // with its sector.
    for (const otc::SectorItem &i : m_items) {
        // Passing the list as parent appends the item and gives the list its ownership. It must be
        // in the list before setSelected can have an effect.
        auto *item = new QListWidgetItem(otc::sectorItemText(i, edit), lstSector);
        item->setSelected(i.chosen);
    }
    if (m_items.isEmpty()) showNotice({QStringLiteral("There is No Sector Details"), {}, ui::Icon::Information, QStringLiteral("dtpTranDate")});
}

void VehicleEntryWindow::cmdSave_Click()
{
    // Works on a copy, so a refused save leaves m_items as it was loaded.
    QList<otc::SectorItem> items = m_items;
    // The selection replaces the loaded flags. All items are sent, not just the selected ones:
    // with three lines and the first and last selected, the flags are true, false, true. In Edit
    // the unselected one is a row to delete.
    for (int i = 0; i < items.size() && i < lstSector->count(); ++i) items[i].chosen = lstSector->item(i)->isSelected();
    // Two dates go along: the field's date is the one to store, while m_groupDate with m_groupId
    // names the group being edited. They differ when a group is moved to another day.
    const Outcome out = otc::saveGroup(
        gcnMain(), {m_mode, dtpTranDate->date(), txtVehicleName->text(), m_groupDate, m_groupId, items}, writer());
    if (!showOutcome(this, out)) return;
    applyState({{QStringLiteral("cmdNew"), QStringLiteral("cmdEdit"), QStringLiteral("cmdExit")},
                {QStringLiteral("cmdSave"), QStringLiteral("dtpTranDate"), QStringLiteral("txtVehicleName"),
                 QStringLiteral("cmdFindVeh"), QStringLiteral("lstSector")},
                QStringLiteral("cmdNew")});
}

void VehicleEntryWindow::cmdMaster_Click()
{
    // If an opener has been set, it takes over completely; the code below is the way without one.
    if (openVehicleMaster) {
        openVehicleMaster(this);
        return;
    }
    // Looks for a master window that is still open, so a second click brings that one forward
    // instead of making another.
    auto *m = findChild<OtcVehicleMasterWindow *>();
    if (!m) {
        m = new OtcVehicleMasterWindow(this);
        // A closed window is deleted, so findChild no longer finds it and the next click starts
        // with a fresh one.
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->setWindowFlag(Qt::Window);
    }
    // Not modal, so this entry screen stays usable while the master is open.
    m->setModal(false);
    m->show();
    m->raise();
}

}  // namespace masters
