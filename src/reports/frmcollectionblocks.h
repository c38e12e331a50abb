#pragma once

#include "reports/collectionblocks.h"
#include "reports/reportwindow.h"

namespace reports {

// frmUserCollection and frmSystemWiseCollectionReport: one screen shape, a block per
// user (scope from gstrCollectionScope, booked-branch list) or per machine (machine list).
class CollectionBlocksWindow : public ReportWindow {
    Q_OBJECT
public:
    enum class Kind { User, System };
    explicit CollectionBlocksWindow(Kind kind, QWidget *parent = nullptr);

    QDateEdit *dtpCollectionDate = nullptr;
    QComboBox *cboList = nullptr;        // cboBranch (users) or cboSystem (machines)
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCalculator = nullptr;

    void FillList();
    // The report, or nothing (told) when there is no user or machine.
    std::optional<BlockReport> read();
    void cmdView_Click();
    void cmdPrint_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    void clearView();
    Kind m_kind;
};

}  // namespace reports
