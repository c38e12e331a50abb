#pragma once

#include "reports/books/core/bookamount.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmBookingAmtVer: the paid books of a day and branch whose bookings add up otherwise.
class BookAmountWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit BookAmountWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBCode = nullptr;
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }
};

ReportDeclaration bookAmountDeclaration();

}  // namespace reports
