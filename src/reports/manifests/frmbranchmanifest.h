#pragma once

#include "reports/manifests/core/branchmanifest.h"
#include "reports/screen/reportscreen.h"

class QRadioButton;

namespace reports {

ReportDeclaration branchManifestDeclaration();

// frmBranchRpt: the day, the branch (a branch installation: its own), the view; Show and Excel.
class BranchManifestWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit BranchManifestWindow(QWidget *parent = nullptr);

    QDateEdit *dtpMFDate = nullptr;
    QComboBox *cboBranchCode = nullptr;
    QRadioButton *optCumulative = nullptr, *optDestn = nullptr, *optMF = nullptr;
    QPushButton *cmdShow = nullptr;
    void cmdShow_Click() { cmdPreview_Click(); }
};

}  // namespace reports
