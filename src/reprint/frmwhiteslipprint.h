/*
 * Declares the dialog that takes a customer, a day and a number range and prints their white slip.
 */
#pragma once

#include "reprint/reprintform.h"
#include "reprint/whiteslip.h"

class QDateEdit;
class QRadioButton;

// frmWhiteSlipPrint: the paid white slip of a customer's bulk cash bookings.
namespace reprint {

class WhiteSlipWindow : public ReprintForm {
    Q_OBJECT
public:
    explicit WhiteSlipWindow(QWidget *parent = nullptr);
    void print();  // cmdCPrint_Click

protected:
    bool onKey(QLineEdit *box, int key) override;
    void showEvent(QShowEvent *event) override;

private:
    // Built from the current state of the widgets on each call.
    WhiteSlipFilter filter() const;
    // True also when the check itself failed; shows the message and moves the focus to the date.
    bool dayClosed();

    QRadioButton *optPartyCode = nullptr, *optMobileNo = nullptr;
    QLabel *lblName = nullptr;
    QLineEdit *txtMobileNo = nullptr, *txtSNo = nullptr, *txtENo = nullptr, *txtTotDocs = nullptr;
    QDateEdit *dtpBookingDate = nullptr;
    QPushButton *cmdCPrint = nullptr, *cmdCancel = nullptr;
};

}  // namespace reprint
