#pragma once

#include "reports/reportwindow.h"

class QComboBox;

namespace reports {

// frmBookingReport: the statement of one transaction mode (the menu's argument):
// paid, to-pay, not-paid, I.O.C. and overall account-party statements.
class BookingReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit BookingReportWindow(const screenargs::Statement &statement, QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
    QComboBox *cboSubBranch = nullptr;
    QComboBox *cboBMode = nullptr;
    QComboBox *cboPayment = nullptr;
    QComboBox *cboRate = nullptr;

    // The filters as the statement and the reprint read them.
    StatementFilter filter() const;

    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdReprint_Click();
    void cmdExcel_Click();

protected:
    bool onEnter(QWidget *control) override;

private:
    void toDateEnter();
    void FillSubBranchList();
    void FillBookingModeList();
    void FillPaymentTypeList();
    void FillRateTypeList();
    bool subBranchRequired() const;
};

}  // namespace reports
