#pragma once

#include "reports/paidnewformat.h"
#include "reports/reportwindow.h"

namespace reports {

// frmPaidStatement: the paid statement in the new format (Preview, Print on ZVN3).
class PaidStatementWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit PaidStatementWindow(QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;

    PaidStatementFilter filter() const;
    void cmdPreview_Click();
    void cmdPrint_Click();

protected:
    bool onEnter(QWidget *control) override;

private:
    // The statement; nothing when the read failed (told).
    std::optional<PaidStatement> read();
};

}  // namespace reports
