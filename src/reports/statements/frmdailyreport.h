#pragma once

#include "reports/statements/dailyoverall.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmDailyReport: the daily overall ("Daily Transaction Report") of a branch's day.
class DailyReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit DailyReportWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBCode = nullptr;
    QComboBox *cboSubBranch = nullptr;
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }
};

// frmHODailyReport: the daily cumulative report of every branch, exported to a workbook.
class HODailyReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit HODailyReportWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }
};

ReportDeclaration dailyReportDeclaration();
ReportDeclaration hoDailyReportDeclaration();

}  // namespace reports
