#pragma once

#include "reports/dailycollection.h"
#include "reports/reportwindow.h"

class QRadioButton;

namespace reports {

// frmDailyCollectionRpt: the collection report of a booked branch's day (the filter
// cascade branch, sub-branch, payment, user, system) and its cash-printer printout.
class DailyCollectionWindow : public ReportWindow {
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

    DailyCollectionFilter filter() const;
    void cmdShow_Click();
    void cmdPrint_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;
    void showEvent(QShowEvent *event) override;

private:
    // Fills one list; false when it told that nothing was found.
    bool fill(CollectionList which);
    QList<QVariantList> m_rows;   // the grid's rows as shown
};

}  // namespace reports
