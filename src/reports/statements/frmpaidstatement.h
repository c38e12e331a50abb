#pragma once

#include "reports/statements/core/paidstatement.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmPaidStatement: the paid statement in the new format (Preview, Print on ZVN3).
class PaidStatementWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit PaidStatementWindow(QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
};

// The declaration of the screen; failed reads are titled with the company's name.
ReportDeclaration paidStatementDeclaration(const QString &companyName);

}  // namespace reports
