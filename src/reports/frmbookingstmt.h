#pragma once

#include "reports/dailypaid.h"
#include "reports/reportwindow.h"

namespace reports {

// frmBookingStmt: the daily paid statement ("Booking A/c Statement").
class BookingStmtWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit BookingStmtWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;   // the booking day
    QPushButton *cmdView = nullptr;

    DailyPaidScope scope() const;
    void cmdView_Click();
    void cmdPrint_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;
};

}  // namespace reports
