#pragma once

#include "reports/reportwindow.h"

class QComboBox;

namespace reports {

// frmBookingReportBranch: the account-party statement of one branch (and party).
class BookingReportBranchWindow : public ReportWindow {
    Q_OBJECT
public:
    // The menu gives the account-party mode, branch by branch; its own title when none is given.
    explicit BookingReportBranchWindow(const screenargs::Statement &statement, QWidget *parent = nullptr);

    QComboBox *cboBranchName = nullptr;
    QComboBox *cboPartyCode = nullptr;

    StatementFilter filter() const;

    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdReprint_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;
};

}  // namespace reports
