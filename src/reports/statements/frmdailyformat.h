#pragma once

#include <QDialog>

class QPushButton;

namespace reports {

// frmDailyFormat: Print sends the blank daily statement form (dailyformat.h) to the cash
// printer when it is installed (it then stays the current printer), else to the current
// printer; Exit closes. Not a report declaration: it reads nothing and shows no grid.
class DailyFormatWindow : public QDialog {
    Q_OBJECT
public:
    explicit DailyFormatWindow(QWidget *parent = nullptr);

    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

    // True when the form was sent.
    bool cmdPrint_Click();
};

}  // namespace reports
