#pragma once

#include "reports/statements/frmbookingreport.h"

namespace reports {

// frmBookingReportBranch: the account-party statement of one branch (and party).
class BookingReportBranchWindow : public ReportScreen {
    Q_OBJECT
public:
    // The menu gives the account-party mode, branch by branch; its own title when none is given.
    explicit BookingReportBranchWindow(const screenargs::Statement &statement, QWidget *parent = nullptr);

    QComboBox *cboBranchName = nullptr;
    QComboBox *cboPartyCode = nullptr;
    // The filters as the statement and the reprint read them.
    StatementFilter filter() const;
};

ReportDeclaration bookingReportBranchDeclaration(screenargs::Statement statement);

}  // namespace reports
