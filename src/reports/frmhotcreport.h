#pragma once

#include "reports/hotcdocs.h"
#include "reports/reportscreen.h"

// The HOTC documents reports: overall (frmOverAllHOTCReport) and HOTC only (frmHOTCReport).
namespace reports {

ReportDeclaration hotcDocsDeclaration(bool hotcOnly);

class HotcDocsWindow : public ReportScreen {
    Q_OBJECT
public:
    HotcDocsWindow(bool hotcOnly, QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboDest = nullptr, *cboRegion = nullptr;  // no region list HOTC only
    QLineEdit *txtWeight = nullptr;
    QPushButton *cmdScreen = nullptr;
    void cmdScreen_Click() { cmdPreview_Click(); }
};

}  // namespace reports
