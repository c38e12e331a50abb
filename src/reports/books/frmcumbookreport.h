#pragma once

#include "reports/books/core/cumbookreport.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmCumConsBkRpt: the register's documents per day, branch and book type of a period.
class CumBookReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit CumBookReportWindow(QWidget *parent = nullptr);

    QComboBox *cboBranchName = nullptr;
};

ReportDeclaration cumBookReportDeclaration();

}  // namespace reports
