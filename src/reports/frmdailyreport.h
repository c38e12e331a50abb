#pragma once

#include "reports/dailyoverall.h"
#include "reports/reportwindow.h"

namespace reports {

// frmDailyReport: the daily overall ("Daily Transaction Report") of a branch's day.
class DailyReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit DailyReportWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBCode = nullptr;
    QComboBox *cboSubBranch = nullptr;
    QPushButton *cmdView = nullptr;

    DailyOverallScope scope() const;
    void FillBranchList();
    void FillSubBranchList();
    void cmdView_Click();
    void cmdPrint_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    // The branch and, for a centre's login, the sub-branch are chosen (else told).
    bool choicesMade();
};

// frmHODailyReport: the daily cumulative report of every branch, exported to a workbook.
class HODailyReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit HODailyReportWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QPushButton *cmdView = nullptr;

    void FillBranchList();
    void cmdView_Click();
    // The Excel command: the grid as it stands; returns the file's path (empty: failed, told).
    QString cmdExcel_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;
};

}  // namespace reports
