#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace booking {

// The small screens that update a booked consignment (booking/save/postbooking.h).

// frmPaymentModeChange: a paid counter booking of the day between "Cash" and "UPI".
class PaymentModeChangeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PaymentModeChangeWindow(QWidget *parent = nullptr);

private:
    void lookUp();
    void referenceEntered();
    void update();
    void ResetPaymentEntry();

    QLineEdit *txtConNo = nullptr, *txtRefNo = nullptr;
    QComboBox *cboPayment = nullptr;
    QTableWidget *LynxGrid1 = nullptr;
    QPushButton *cmdNew = nullptr, *cmdUpdate = nullptr, *cmdExit = nullptr;
};

// frmInternationalEntry: the international number of an International counter booking.
class InternationalEntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit InternationalEntryWindow(QWidget *parent = nullptr);

    // The screen's copies of the premium-service note and label. No control or key of the
    // screen starts them. The note prints the live computer "Orvane" booking of the number
    // that passed the check ("Enter Correct Orvane Consignment No." without one), then
    // stores the international number as Save does and starts a fresh entry; the label
    // prints that booking of the given number. A print that fails stores nothing and
    // leaves the focus on Exit. True when it printed.
    bool PrintOrvNote();
    bool PrintOrvLabel(qint64 consignNo);

private:
    QLineEdit *txtConNo = nullptr, *txtOrvConNo = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdNew = nullptr, *cmdExit = nullptr;
    qint64 mlngConsignNo = 0;
};

// frmPackingTypeEntry: the kind of packing a booking made with packing received.
class PackingTypeEntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit PackingTypeEntryWindow(QWidget *parent = nullptr);

private:
    QComboBox *cboPackingType = nullptr;
    QLineEdit *txtConsignNo = nullptr;
    QPushButton *cmdSave = nullptr, *cmdNew = nullptr, *cmdExit = nullptr;
};

}  // namespace booking
