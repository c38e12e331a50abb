#pragma once

#include "reports/collectionstatus.h"
#include "reports/reportwindow.h"

class QTableView;

namespace reports {

// frmCollectionStatus: the day's collection by mode with the paid split per operator
// and the number runs (View, Print), the branch-wise detail (Det.View, Det.Print) and
// the book stock (Con Book Stock, Excel).
class CollectionStatusWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit CollectionStatusWindow(QWidget *parent = nullptr);

    QDateEdit *dtpCollectionDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdDetailView = nullptr;
    QPushButton *cmdDetailPrint = nullptr;
    QPushButton *cmdStock = nullptr;
    QPushButton *cmdCalculator = nullptr;
    QFrame *fraStock = nullptr;
    QTableView *msgGrid = nullptr;
    QPushButton *cmdStockExcel = nullptr;
    QPushButton *cmdCancel = nullptr;

    CollectionFilter filter() const;
    void FillBranchList();
    void cmdView_Click();
    void cmdPrint_Click();
    void cmdDetailView_Click();
    void cmdDetailPrint_Click();
    void cmdStock_Click();
    void cmdExcel_Click();
    void cmdSubmit_Click();

    bool noCollection() const { return m_noCollection; }
    const BookStock &stock() const { return m_stock; }

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    void hideView();
    void tellNoCollection();
    CollectionPrint printBase() const;

    ReportGridModel *m_stockModel = nullptr;
    BookStock m_stock;
    bool m_noCollection = false;
    bool m_branchWisePrint = false;
};

}  // namespace reports
