#pragma once

#include "masters/core/otcvehiclescore.h"
#include "editor/tableeditor.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace masters {

// A master is a table editor: the editor's names are its own.
using namespace editor;

// The OTC vehicle master: number, owning hub, active or not.
class OtcVehicleMasterWindow : public TableEditor {
    Q_OBJECT
public:
    explicit OtcVehicleMasterWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdFindVeh_Click();
    void cmdFindCity_Click();
    void cmdSave_Click();

    QLineEdit *txtVehicleName;
    QLineEdit *txtCityCode;
    QCheckBox *chkStatus;

private:
    QString m_mode;
    QString m_keptVehicleNo;
    int m_keptVersion = 0;
};

// The outgoing vehicles entry: for a booking date, which vehicle serves which sectors.
class VehicleEntryWindow : public TableEditor {
    Q_OBJECT
public:
    explicit VehicleEntryWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdFindVeh_Click();
    void cmdFindTranId_Click();
    void cmdSave_Click();
    void cmdMaster_Click();
    // "&Vehicle Master": the vehicle master through the screen registry, modeless over
    // this screen (set where the screens are bound; unset, the master is made here).
    static inline std::function<void(QWidget *parent)> openVehicleMaster;

    QDateEdit *dtpTranDate;
    QLineEdit *txtVehicleName;
    QListWidget *lstSector;

private:
    void FillSectorList();

    QString m_mode;
    QDate m_groupDate;
    int m_groupId = 0;
    QList<otc::SectorItem> m_items;
};

}  // namespace masters
