#pragma once

#include "reprint/reprintform.h"

#include <QSqlDatabase>

class QCheckBox;
class QListWidget;

// frmDummyPoD: POD pages of a party's live, undelivered consignments, marked in a list.
namespace reprint {

// The party's live undelivered bookings (any branch and mode), by number.
QList<qint64> undeliveredConsignments(QSqlDatabase main, const QString &partyCode);

class DummyPodWindow : public ReprintForm {
    Q_OBJECT
public:
    explicit DummyPodWindow(QWidget *parent = nullptr);
    void find();
    void toggleAll();
    void printMarked();

protected:
    bool onKey(QLineEdit *, int) override { return false; }

private:
    QLineEdit *m_branch = nullptr, *m_party = nullptr, *m_name = nullptr;
    QCheckBox *m_all = nullptr;
    QLabel *m_status = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_find = nullptr, *m_print = nullptr, *m_exit = nullptr;
};

}  // namespace reprint
