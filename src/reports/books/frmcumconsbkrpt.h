#pragma once

#include "reports/books/cumbookreport.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmCumConsBkRpt: the register's documents per day, branch and book type of a period.
class CumConsBkRptWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit CumConsBkRptWindow(QWidget *parent = nullptr);

    QComboBox *cboBranchName = nullptr;
};

ReportDeclaration cumConsBkRptDeclaration();

}  // namespace reports
