#pragma once

#include "reports/statements/core/dailyoverall.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmDailyReport: the daily overall ("Daily Transaction Report") of a branch's day.
class DailyOverallWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit DailyOverallWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBCode = nullptr;
    QComboBox *cboSubBranch = nullptr;
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }
};

// frmHODailyReport: the daily cumulative report of every branch, exported to a workbook.
class HODailyOverallWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit HODailyOverallWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }
};

ReportDeclaration dailyOverallDeclaration();
ReportDeclaration hoDailyOverallDeclaration();

}  // namespace reports
