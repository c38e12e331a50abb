#pragma once

#include "reprint/reprintform.h"

class QRadioButton;

// frmPODFormReprint: one to three bookings of this machine on one P.O.D. form sheet.
namespace reprint {

class PodFormReprintWindow : public ReprintForm {
    Q_OBJECT
public:
    explicit PodFormReprintWindow(QWidget *parent = nullptr);

    void confirm(QLineEdit *box);  // Enter in a number box
    void reprint();                // cmdReprint_Click

protected:
    bool onKey(QLineEdit *box, int key) override;

private:
    int chosenForms() const;  // 0 when no option is chosen

    QRadioButton *m_opt[3] = {};
    QLineEdit *m_box[3] = {};
    QPushButton *m_reprint = nullptr;
    QPushButton *m_exit = nullptr;
};

}  // namespace reprint
