#pragma once

#include "reports/screen/reportscreen.h"
#include "reports/books/core/stockreport.h"

namespace reports {

// frmStockReport: the open number series of a branch (every branch at the head office).
class StockReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit StockReportWindow(QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
    QPushButton *cmdShow = nullptr;

    void cmdShow_Click() { cmdPreview_Click(); }
};

ReportDeclaration stockReportDeclaration();

}  // namespace reports
