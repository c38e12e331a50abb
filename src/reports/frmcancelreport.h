#pragma once

#include "reports/cancelreport.h"
#include "reports/reportwindow.h"

namespace reports {

// frmCancelReport: the day's cancelled bills, Overall or Individual (the menu's scope).
class CancelReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit CancelReportWindow(const screenargs::Report &report, QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QPushButton *cmdView = nullptr;

    CancelFilter filter() const;
    void FillBranchList();
    void cmdView_Click();
    void cmdPrint_Click();
    void cmdSubmit_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    // Branch mode: a branch must be chosen (else told).
    bool branchChosen();
    // The report's rows; nothing (told) when there are none or the read failed.
    std::optional<ReportData> readRows();

private:
    screenargs::Report m_report;
};

}  // namespace reports
