#pragma once

#include "reports/books/core/bookentryreport.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmDlyConsBkRpt: the book register's entries of a period with their totals; printed
// and exported at the head office only.
class BookEntryReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit BookEntryReportWindow(QWidget *parent = nullptr);

    QComboBox *cboBranchName = nullptr;
};

ReportDeclaration bookEntryReportDeclaration();

}  // namespace reports
