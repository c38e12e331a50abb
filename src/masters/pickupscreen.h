/*
 * Declares a dialog built on TableEditor whose controls and command handlers are public, so code
 * outside the class can fill a field or run a command without a button press. The steps behind
 * them, such as building fields, refilling the grid and proposing the next entry, are private.
 */
#pragma once

#include "masters/core/pickupcore.h"
#include "editor/tableeditor.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QTableWidget;

namespace masters {

// A master is a table editor: the editor's names are its own.
using namespace editor;

// Entry of a printed pickup sheet's results, party by party, and their corrections.
class PickupEntryWindow : public TableEditor {
    Q_OBJECT
public:
    explicit PickupEntryWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdFind_Click();
    void cmdSearch_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdEditFind_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();

    // These pointers have no initialiser here, so each must be set during construction before a
    // handler reads it; until then its value is indeterminate.
    QDateEdit *dtpDate;
    QComboBox *cboBranch;
    QLineEdit *txtAreaCode, *txtPickupArea, *txtPickupId, *txtTotalCovers, *txtStaffName, *txtMobileNo,
        *txtVehicleNo, *txtPartyCode, *txtCovers, *txtReason, *txtEnteredDocs;
    QTableWidget *msgGrid;
    QGroupBox *Frame1;
    QLineEdit *txtEditId, *txtEditPCode, *txtEditCovers;

private:
    void buildCorrection();
    QLineEdit *headerField(const QString &name, int maxLength, FieldKind kind, const QString &emptyMessage,
                           const std::function<void()> &next);
    pickup::SheetRef sheet() const;
    pickup::Writer writer() const;
    void FillPickupGrid();
    void proposeNext(QWidget *noneFocus);
    void SavePickupReason();
    void coversEnter();
    void reasonEnter();
    void inputsEnabled(bool enabled);
    QDate serverDay();
    void failed(const QString &what, const QString &detail);
};

}  // namespace masters
