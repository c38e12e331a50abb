#pragma once

#include "reports/collectionblocks.h"
#include "reports/reportwindow.h"

namespace reports {

// frmUserCollection and frmSystemWiseCollectionReport: one screen shape, a block per
// user (the menu's scope, booked-branch list) or per machine (machine list).
class CollectionBlocksWindow : public ReportWindow {
    Q_OBJECT
public:
    enum class Kind { User, System };
    CollectionBlocksWindow(Kind kind, const screenargs::Report &report, QWidget *parent = nullptr);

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
    screenargs::Report m_report;
    bool overall() const { return m_report.scope != screenargs::Scope::Individual; }
};

}  // namespace reports
