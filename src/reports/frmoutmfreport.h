#pragma once

#include "reports/manifestdetails.h"
#include "reports/reportscreen.h"

// The outgoing manifest details of a day (frmOutMFReport, with the reprint of a page
// range) and the same printed by destination (frmOutMFDestRpt).
namespace reports {

ReportDeclaration outMFReportDeclaration();
ReportDeclaration outMFDestDeclaration();

class OutMFReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit OutMFReportWindow(QWidget *parent = nullptr, ReportDeclaration declaration = outMFReportDeclaration());

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboDest = nullptr;
    QPushButton *cmdScreen = nullptr;
    QPushButton *cmdReprint = nullptr;
    void cmdScreen_Click() { cmdPreview_Click(); }
};

class OutMFDestWindow : public OutMFReportWindow {
    Q_OBJECT
public:
    explicit OutMFDestWindow(QWidget *parent = nullptr) : OutMFReportWindow(parent, outMFDestDeclaration()) {}
};

}  // namespace reports
