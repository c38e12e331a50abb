#pragma once

#include "reports/screen/reportscreen.h"
#include "reports/mismatches/core/sortingcode.h"

namespace reports {

// frmSortingMismatch (`mismatch`) and frmSortingCodeWiseBookRpt: the bookings of a
// period manifested for another code than, or for, their pincode's expected code.
class SortingCodeWindow : public ReportScreen {
    Q_OBJECT
public:
    SortingCodeWindow(bool mismatch, QWidget *parent = nullptr);

    QPushButton *cmdView = nullptr;
    void cmdView_Click() { cmdPreview_Click(); }
};

// frmPincodeReport: the pincode entry and missing lists and the sorting-code runs.
class PincodeReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit PincodeReportWindow(QWidget *parent = nullptr);

    QPushButton *cmdView = nullptr;
    void cmdView_Click() { cmdPreview_Click(); }

protected:
    bool onEnter(QWidget *control) override;
};

ReportDeclaration sortingCodeDeclaration(bool mismatch);
ReportDeclaration pincodeReportDeclaration();

}  // namespace reports
