#pragma once

#include "reports/bookingtype.h"
#include "reports/reportscreen.h"

class QRadioButton;

namespace reports {

// frmBookingTypeWiseReport: the booking-type statement, detailed or cumulative, over
// the cascade To date, branch, booking type, booking mode; Preview, Print on ZVN3, Excel.
ReportDeclaration bookingTypeDeclaration();

class BookingTypeWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit BookingTypeWindow(QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
    QComboBox *cboBookingType = nullptr;
    QComboBox *cboBookingMode = nullptr;
    QRadioButton *optDetail = nullptr;
    QRadioButton *optCumulative = nullptr;
};

}  // namespace reports
