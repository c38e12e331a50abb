#pragma once

#include "reports/collections/core/dailycollection.h"
#include "reports/screen/reportscreen.h"

class QRadioButton;

namespace reports {

// frmDailyCollectionRpt: the collection report of a booked branch's day (the filter
// cascade branch, sub-branch, payment, user, system) and its cash-printer printout of
// the rows shown.
ReportDeclaration dailyCollectionDeclaration();

class DailyCollectionWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit DailyCollectionWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QComboBox *cboSubBranch = nullptr;
    QComboBox *cboPayment = nullptr;
    QComboBox *cboUserName = nullptr;
    QComboBox *cboSystem = nullptr;
    QRadioButton *optDetailed = nullptr;
    QRadioButton *optCumulative = nullptr;
    QPushButton *cmdShow = nullptr;
};

}  // namespace reports
