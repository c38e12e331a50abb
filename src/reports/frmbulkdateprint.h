#pragma once

#include "reports/datewisestatement.h"
#include "reports/reportwindow.h"

class QCheckBox;
class QListWidget;

// frmBulkDatePrint: the bulk-print parties of a range of days (and a branch) in a list
// with a check box each; Screen shows one party's bookings, Excel exports each ticked
// party's, Print New prints every ticked party's statement (one continuous job on the
// dot-matrix printer, a job a party on the laser printer).
namespace reports {

class BulkDatePrintWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit BulkDatePrintWindow(QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
    QCheckBox *chkAmount = nullptr, *chkWeight = nullptr, *chkPiece = nullptr, *chkToAddress3 = nullptr;
    QListWidget *lstPartyName = nullptr;
    QLabel *lblPartyName = nullptr;
    QPushButton *cmdSelect = nullptr, *cmdPrintNew = nullptr;

    DatewiseFilter filter() const;
    QStringList tickedEntries() const;
    void cmdScreen_Click();
    void cmdSelect_Click();
    void cmdPrintNew_Click();
    void cmdExcel_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    bool fillGrid(const QString &partyCode);
    void fillBranches();
    void fillParties();
    void showList();
};

}  // namespace reports
