#pragma once

#include "reprint/acctpod.h"
#include "reprint/reprintform.h"

#include <functional>

class QDateEdit;

// frmPODReprint: the POD page of one booking, typed or scanned (region code allowed in
// front): a first print marks the booking, a later one logs the reprint.
namespace reprint {

class PodReprintWindow : public ReprintForm {
    Q_OBJECT
public:
    explicit PodReprintWindow(QWidget *parent = nullptr);
    // The longest values the boxes show whole (characters).
    static constexpr int kNumberChars = 17, kDestinationChars = 25, kAddressChars = 30, kModeChars = 8;
    void enter();
    // "Dummy POD": the undelivered-consignment POD screen through the screen registry,
    // modal, once this screen has closed (set where the screens are bound; unset, it is
    // made and shown here).
    static inline std::function<void(QWidget *owner)> openDummyPod;

protected:
    bool onKey(QLineEdit *box, int key) override;

private:
    void showBooking(const QSqlRecord &row);

    QLineEdit *m_number = nullptr;
    QDateEdit *m_date = nullptr;
    QLineEdit *m_destination = nullptr, *m_mode = nullptr, *m_from = nullptr, *m_to = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_exit = nullptr, *m_dummy = nullptr;
};

}  // namespace reprint
