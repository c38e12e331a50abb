#pragma once

#include "reports/statements/core/dailypaid.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmBookingStmt: the daily paid statement ("Booking A/c Statement").
class DailyPaidWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit DailyPaidWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;   // the booking day
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }
};

// The declaration of the screen.
ReportDeclaration dailyPaidDeclaration();

}  // namespace reports
