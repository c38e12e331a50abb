#pragma once

#include "reports/statements/core/statementbooking.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports {

// frmStatementBooking: books the chosen party bills of a statement month. Not a report
// declaration: it stores bookings and prints their notes, where a report only reads.
class StatementBookingWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatementBookingWindow(QWidget *parent = nullptr);

    QDateEdit *dtpMonth = nullptr;
    QComboBox *cboBranch = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QListWidget *lstParty = nullptr;
    QLineEdit *txtConsignNo = nullptr;
    QLabel *lblPrevConNo = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

    void openMonth();
    void fillParties();
    void checkNumber();
    void cmdPrint_Click();
    const QList<StatementBill> &listed() const { return m_bills; }

private:
    StatementBookingContext context() const;
    void refuse(const QString &message, const QString &title = {});

    QString m_monthDb;
    QList<StatementBill> m_bills;
};

}  // namespace reports
