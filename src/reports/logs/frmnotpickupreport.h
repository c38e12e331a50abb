#pragma once

#include "reports/screen/reportscreen.h"

namespace reports {

// frmNotPickupReport: the parties sp_Pickup_Report gives for a range and a number of
// days, and their CSV file.
class NotPickupReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit NotPickupReportWindow(QWidget *parent = nullptr);

    QLineEdit *txtNoOfDays = nullptr;
    QPushButton *cmdShow = nullptr;

    void cmdShow_Click() { cmdPreview_Click(); }
};

ReportDeclaration notPickupReportDeclaration();

}  // namespace reports
