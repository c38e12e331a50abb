#pragma once

#include "reports/manifests/core/hotcdocs.h"
#include "reports/screen/reportscreen.h"

// The HOTC documents reports: overall (frmOverAllHOTCReport), HOTC only (frmHOTCReport)
// and the regional office's outgoing consignments (frmROHOTCReport).
class QLabel;

namespace reports {

enum class HotcDocsKind { Overall, HotcOnly, RegionalOffice };

ReportDeclaration hotcDocsDeclaration(HotcDocsKind kind);

class HotcDocsWindow : public ReportScreen {
    Q_OBJECT
public:
    HotcDocsWindow(HotcDocsKind kind, QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboDest = nullptr, *cboRegion = nullptr;  // no region list HOTC only
    QLineEdit *txtWeight = nullptr;
    QLabel *Label3 = nullptr;  // "Kgs"
    QPushButton *cmdScreen = nullptr;
    void cmdScreen_Click() { cmdPreview_Click(); }
};

}  // namespace reports
