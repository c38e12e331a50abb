#pragma once

#include "reports/collections/core/collectionstatus.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmCollectionStatus: the day's collection by mode with the paid split per operator
// and the number runs (View, Print), the branch-wise detail (Det.View, Det.Print) and
// the book stock (Con Book Stock: a panel with Excel).
ReportDeclaration collectionStatusDeclaration();

class CollectionStatusWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit CollectionStatusWindow(QWidget *parent = nullptr);

    enum { DetailView = 1, StockView = 2 };
    QDateEdit *dtpCollectionDate = nullptr;
    QComboBox *cboBranch = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdDetailView = nullptr;
    QPushButton *cmdDetailPrint = nullptr;
    QPushButton *cmdStock = nullptr;
};

}  // namespace reports
