#pragma once

#include "reports/manifests/core/entrytime.h"
#include "reports/screen/reportscreen.h"

class QLabel;
class QRadioButton;

namespace reports {

ReportDeclaration entryTimeDeclaration();

// frmEntryTimeReport: the cascade date, destination, user, machine; the view (a line a
// consignment or a packet) and the document type (Doc or HOTC); Show and Excel.
class EntryTimeWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit EntryTimeWindow(QWidget *parent = nullptr);

    QDateEdit *dtpEntryDate = nullptr;
    QComboBox *cboDestination = nullptr, *cboUserName = nullptr, *cboMachine = nullptr;
    QRadioButton *optConNo = nullptr, *optPacket = nullptr, *optDoc = nullptr, *optNonDoc = nullptr;
    QComboBox *cboPkt = nullptr;  // hidden until Packet Wise takes an Enter
    QLabel *lblPkt = nullptr;
    QPushButton *cmdScreen = nullptr;
    void cmdScreen_Click();

protected:
    bool onEnter(QWidget *control) override;
};

ReportDeclaration weightTypeDeclaration();

// frmWeightTypeRpt: the date, the destination and the weight type; Show and Excel.
class WeightTypeWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit WeightTypeWindow(QWidget *parent = nullptr);

    QDateEdit *dtpEntryDate = nullptr;
    QComboBox *cboDestination = nullptr;
    QRadioButton *optAutomatic = nullptr, *optManual = nullptr;
    QPushButton *cmdScreen = nullptr;
    void cmdScreen_Click();
};

}  // namespace reports
