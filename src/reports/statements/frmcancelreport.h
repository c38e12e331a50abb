#pragma once

#include "reports/statements/core/cancelreport.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmCancelReport: the day's cancelled bills, Overall or Individual (the menu's scope).
class CancelReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit CancelReportWindow(const screenargs::Report &report, QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }
};

ReportDeclaration cancelReportDeclaration(const screenargs::Report &report);

}  // namespace reports
