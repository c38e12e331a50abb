#pragma once

#include "reports/statements/core/outstanding.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmManifestDetails: the month's account-party outstanding of the work branch, its
// print and its page-range print (Reprint).
ReportDeclaration outstandingDeclaration();

class OutstandingWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit OutstandingWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboDestination = nullptr;
    QPushButton *cmdReprint = nullptr;
};

}  // namespace reports
