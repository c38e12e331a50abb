#pragma once

#include "reports/books/bookentryreport.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmDlyConsBkRpt: the book register's entries of a period with their totals; printed
// and exported at the head office only.
class DlyConsBkRptWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit DlyConsBkRptWindow(QWidget *parent = nullptr);

    QComboBox *cboBranchName = nullptr;
};

ReportDeclaration dlyConsBkRptDeclaration();

}  // namespace reports
