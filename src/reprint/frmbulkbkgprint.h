#pragma once

#include "reprint/reprintform.h"

class QProgressBar;

// frmBulkBkgPrint: the notes of a range of consignment numbers.
namespace reprint {

class RangePrintWindow : public ReprintForm {
    Q_OBJECT
public:
    explicit RangePrintWindow(QWidget *parent = nullptr);
    void startEntry();
    void printRange();

protected:
    bool onKey(QLineEdit *box, int key) override;

private:
    void enableBoxes(bool on);

    QLineEdit *m_from = nullptr, *m_to = nullptr;
    QPushButton *m_new = nullptr, *m_print = nullptr, *m_exit = nullptr;
    QProgressBar *m_progress = nullptr;
};

}  // namespace reprint
