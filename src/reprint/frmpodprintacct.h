#pragma once

#include "reprint/acctpod.h"
#include "reprint/reprintform.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QListWidget;
class QProgressBar;

// frmPodPrintAcct: the POD pages of one account party's bookings of a day, in one run.
namespace reprint {

class AcctPodWindow : public ReprintForm {
    Q_OBJECT
public:
    explicit AcctPodWindow(QWidget *parent = nullptr);
    void fillSystems();
    void fillParties();
    void fillConsignments();
    void printList();

protected:
    bool onKey(QLineEdit *, int) override { return false; }

private:
    AcctFilter filter() const;

    QDateEdit *m_date = nullptr;
    QComboBox *m_system = nullptr;
    QCheckBox *m_unprinted = nullptr;
    QListWidget *m_parties = nullptr, *m_consignments = nullptr;
    QPushButton *m_new = nullptr, *m_print = nullptr, *m_exit = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
};

}  // namespace reprint
