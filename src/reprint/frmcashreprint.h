#pragma once

#include "reprint/reprintform.h"

// frmCashReprint: the duplicate cash bill of a paid counter booking.
namespace reprint {

class CashReprintWindow : public ReprintForm {
    Q_OBJECT
public:
    explicit CashReprintWindow(QWidget *parent = nullptr);
    void reprint();

protected:
    bool onKey(QLineEdit *box, int key) override;

private:
    QLineEdit *m_number = nullptr;
    QPushButton *m_reprint = nullptr, *m_exit = nullptr;
};

}  // namespace reprint
