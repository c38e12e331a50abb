#pragma once

#include "masters/core/pickupsheetscore.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace masters {

// A master is a table editor: the editor's names are its own.
using namespace editor;

// frmPickupPrint: the day's pickup sheets of a branch. New takes the server's date and
// the branch list; Enter in the branch lists its areas; Save stores one numbered sheet
// per selected area; the paper options and Paper Select list the sheets to print (the
// printed ones with Reprint); Print prints each selected sheet and marks it printed.
class PickupPrintWindow : public QDialog {
    Q_OBJECT
public:
    explicit PickupPrintWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdSave_Click();
    void chkSelect_Click();
    void cmdPrintSelect_Click();
    // Prints the selected sheets in list order; the sheets printed.
    int cmdPrint_Click();
    // The sheet list for the checked paper option.
    void FillPickupList();

    QComboBox *cboBranch;
    QDateEdit *dtpDate;
    QListWidget *lstPickup, *lstPrint;
    QCheckBox *chkSelect, *chkReprint;
    QPushButton *cmdNew, *cmdSave, *cmdExit, *cmdPrintSelect, *cmdPrint;
    QRadioButton *optAll, *optA4, *optCut;

private:
    bool FillPickupAreaList();
    void failed(const QString &detail);
};

}  // namespace masters
